/*
 * Lays a hand down by backtracking over positions rather than cards, which keeps equal cards
 * apart. Each step proposes groups that contain the first unplaced card, classifies them, and
 * recurses on the rest for each group that is a meld. An arrangement is recorded once no card is
 * left. The lists of chosen positions and of melds are changed in place, so each push is undone
 * before the next try.
 */
#include "lib/arrangement.hpp"

#include <algorithm>
#include <bitset>

#include "lib/meld.hpp"

namespace rummy {
namespace {

using Positions = std::vector<std::size_t>;

/// Calls `visit` with `chosen` extended by each choice of `k` of `positions`, in lexicographic
/// order.
template <class Visit>
void combinations_indices(std::span<const std::size_t> positions, std::size_t k, Positions& chosen,
                          const Visit& visit) {
  // Nothing is left to choose, so `chosen` is complete. A `k` of 0 from the start therefore gives
  // one empty choice.
  if (k == 0) {
    visit();
    return;
  }
  // Stops when too few positions remain: of 4 positions with `k` = 3, only the first two can come
  // first. A `k` above the number of positions gives nothing.
  for (std::size_t next = 0; next + k <= positions.size(); ++next) {
    chosen.push_back(positions[next]);
    combinations_indices(positions.subspan(next + 1), k - 1, chosen, visit);
    chosen.pop_back();
  }
}

void pick(std::span<const Card> cards, const Positions& positions, Cards& picked) {
  picked.clear();
  for (const std::size_t position : positions) picked.push_back(cards[position]);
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
  Positions chosen{unplaced.front()};
  Cards group;
  const auto try_meld = [&] {
    pick(hand, chosen, group);
    const auto set_type = classify(group, designated_joker);
    if (!set_type) return;
    // A copy, so the next group tried at this level starts from the same unplaced cards.
    auto now_placed = placed;
    for (const std::size_t position : chosen) now_placed.set(position);
    melds.push_back({group, *set_type});
    backtrack_arrangements(hand, designated_joker, melds, now_placed, results);
    melds.pop_back();
  };
  // With one or two cards left the loop does not run, and this branch ends without a result.
  for (std::size_t size = kMinMeldSize; size <= std::min(unplaced.size(), kMaxMeldSize); ++size) {
    // The first unplaced position is already in `chosen`, so it is left out here and one card
    // fewer is picked.
    combinations_indices(std::span(unplaced).subspan(1), size - 1, chosen, try_meld);
  }
}

}  // namespace

std::vector<Cards> combinations(std::span<const Card> cards, std::size_t k) {
  Positions all;
  while (all.size() < cards.size()) all.push_back(all.size());
  std::vector<Cards> choices;
  Positions chosen;
  // Each visit appends an empty list, which `pick` then fills.
  combinations_indices(all, k, chosen, [&] { pick(cards, chosen, choices.emplace_back()); });
  return choices;
}

std::vector<Arrangement> find_all_possible_arrangements(std::span<const Card> hand,
                                                        std::optional<Card> designated_joker) {
  std::vector<Arrangement> results;
  // The search reads exactly `kHandSize` positions, so a shorter hand would be read past its end.
  if (hand.size() == kHandSize) {
    Arrangement melds;
    backtrack_arrangements(hand, designated_joker, melds, {}, results);
  }
  return results;
}

}  // namespace rummy
