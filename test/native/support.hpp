#pragma once

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "game/game.hpp"
#include "lib/card.hpp"

namespace rummy {

inline std::ostream& operator<<(std::ostream& out, Card card) { return out << to_string(card); }

inline Card card(std::string_view text) { return Card::from_str(text).value(); }

/// The empty text is no card.
inline std::optional<Card> maybe_card(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return card(text);
}

/// Cards separated by blanks.
inline Cards cards(const std::string& text) {
  Cards list;
  std::istringstream words(text);
  for (std::string word; words >> word;) list.push_back(card(word));
  return list;
}

/// Every card of a game. In a new one, this is the order of the deal.
inline Cards all_cards(const IndianRummyGame& game) {
  Cards all;
  const auto add = [&](const Cards& pile) { all.insert(all.end(), pile.begin(), pile.end()); };
  for (const Player& player : game.players) add(player.hand);
  add({game.designated_joker});
  add(game.open_pile_stack);
  add(game.closed_cards);
  return all;
}

inline std::string saved_text(const IndianRummyGame& game) {
  std::string text;
  game.serialize(text);
  return text;
}

inline std::ostream& operator<<(std::ostream& out, const IndianRummyGame& game) {
  return out << saved_text(game);
}

}  // namespace rummy
