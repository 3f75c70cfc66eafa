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

inline std::string saved_text(const IndianRummyGame& game) {
  std::string text;
  game.serialize(text);
  return text;
}

inline std::ostream& operator<<(std::ostream& out, const IndianRummyGame& game) {
  return out << saved_text(game);
}

}  // namespace rummy
