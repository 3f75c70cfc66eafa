#include "lib/arrangement.hpp"

#include <algorithm>
#include <bitset>

#include "lib/meld.hpp"

namespace rummy {
namespace {

using Positions = std::vector<std::size_t>;

template <class Item>
void extend_choice(std::span<const Item> items, std::size_t k, std::vector<Item>& chosen,
                   std::vector<std::vector<Item>>& choices) {
  if (k == 0) {
    choices.push_back(chosen);
    return;
  }
  for (std::size_t next = 0; next + k <= items.size(); ++next) {
    chosen.push_back(items[next]);
    extend_choice(items.subspan(next + 1), k - 1, chosen, choices);
    chosen.pop_back();
  }
}

template <class Item>
std::vector<std::vector<Item>> choose(std::span<const Item> items, std::size_t k) {
  std::vector<std::vector<Item>> choices;
  std::vector<Item> chosen;
  extend_choice(items, k, chosen, choices);
  return choices;
}

std::vector<Positions> combinations_indices(std::span<const std::size_t> positions, std::size_t k) {
  return choose(positions, k);
}

std::optional<SetType> classify(std::span<const Card> group, std::optional<Card> designated_joker) {
  if (is_valid_sequence(group, designated_joker)) {
    const bool has_joker =
        std::ranges::any_of(group, [&](Card card) { return is_joker(card, designated_joker); });
    return has_joker ? SetType::ImpureSequence : SetType::PureSequence;
  }
  if (is_valid_triplet(group, designated_joker)) return SetType::Triplet;
  return std::nullopt;
}

void backtrack_arrangements(std::span<const Card> hand, std::optional<Card> designated_joker,
                            Arrangement& melds, std::bitset<kHandSize> placed,
                            std::vector<Arrangement>& results) {
  Positions unplaced;
  for (std::size_t position = 0; position < kHandSize; ++position) {
    if (!placed[position]) unplaced.push_back(position);
  }
  if (unplaced.empty()) {
    results.push_back(melds);
    return;
  }

  // The first unplaced card opens the next meld, so each arrangement is reached exactly once.
  const std::size_t first = unplaced.front();
  const auto rest = std::span(unplaced).subspan(1);
  Cards group;
  for (std::size_t size = kMinMeldSize; size <= std::min(unplaced.size(), kMaxMeldSize); ++size) {
    for (const Positions& others : combinations_indices(rest, size - 1)) {
      group.assign({hand[first]});
      auto now_placed = placed;
      now_placed.set(first);
      for (const std::size_t position : others) {
        group.push_back(hand[position]);
        now_placed.set(position);
      }

      const auto set_type = classify(group, designated_joker);
      if (!set_type) continue;
      melds.push_back({group, *set_type});
      backtrack_arrangements(hand, designated_joker, melds, now_placed, results);
      melds.pop_back();
    }
  }
}

}  // namespace

std::vector<Cards> combinations(std::span<const Card> cards, std::size_t k) {
  return choose(cards, k);
}

std::vector<Arrangement> find_all_possible_arrangements(std::span<const Card> hand,
                                                        std::optional<Card> designated_joker) {
  std::vector<Arrangement> results;
  if (hand.size() == kHandSize) {
    Arrangement melds;
    backtrack_arrangements(hand, designated_joker, melds, {}, results);
  }
  return results;
}

}  // namespace rummy
