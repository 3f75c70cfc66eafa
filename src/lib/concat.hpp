#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace rummy {

/// Joins the printed forms of `pieces`: texts as they are, flags as "true" or "false", and
/// anything else by its `to_string`.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
  std::string text;
  [[maybe_unused]] const auto append = [&text]<class Piece>(const Piece& piece) {
    if constexpr (std::convertible_to<Piece, std::string_view> || std::same_as<Piece, char>) {
      text += piece;
    } else if constexpr (std::same_as<Piece, bool>) {
      text += piece ? "true" : "false";
    } else {
      using std::to_string;
      text += to_string(piece);
    }
  };
  (append(pieces), ...);
  return text;
}

/// Joins what `print` makes of each item, with ", " between them.
template <class Items, class Print>
std::string comma_separated(const Items& items, const Print& print) {
  std::string text;
  for (std::string_view separator; const auto& item : items) {
    text += separator;
    text += print(item);
    separator = ", ";
  }
  return text;
}

}  // namespace rummy
