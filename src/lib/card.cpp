/*
 * Converts ranks, suits and cards to and from their letters. Both directions use the same two
 * tables: parsing turns a letter into its index, and printing turns the index back into the
 * letter. Parsing stops at the first fault and returns it as an `InvalidCard`.
 */
#include "lib/card.hpp"

#include <optional>
#include <utility>

#include "lib/concat.hpp"
#include "lib/utf8.hpp"

namespace rummy {
namespace {

// The letters must stay in the order of the enumerators, since an index is cast straight to the
// enum: 'T' is at 9, the value of `Rank::Ten`.
constexpr std::string_view kRankLetters = "A23456789TJQK";
constexpr std::string_view kSuitLetters = "SCDHJ";

template <class Enum>
std::optional<Enum> find_letter(std::string_view letters, std::string_view text) {
  // Also keeps `text[0]` from being read when the text is empty.
  if (text.size() != 1) return std::nullopt;
  const std::size_t code = letters.find(text[0]);
  if (code == std::string_view::npos) return std::nullopt;
  return static_cast<Enum>(code);
}

std::unexpected<RummyError> invalid_card(std::string_view fault, std::string_view text) {
  return std::unexpected<RummyError>(InvalidCard{concat(fault, text)});
}

}  // namespace

std::expected<Rank, RummyError> rank_from_str(std::string_view text) {
  if (const auto rank = find_letter<Rank>(kRankLetters, text)) return *rank;
  return invalid_card("Invalid rank: ", text);
}

std::expected<Card, RummyError> Card::from_str(std::string_view text) {
  std::string_view rest = text;
  const std::string_view rank_text = utf8::take_character(rest);
  const std::string_view suit_text = utf8::take_character(rest);
  // "T" leaves no suit and "TD5" leaves a rest, so both are refused here.
  if (suit_text.empty() || !rest.empty()) {
    return invalid_card("Card string must be exactly 2 characters, got: ", text);
  }

  const auto rank = rank_from_str(rank_text);
  if (!rank) return std::unexpected(rank.error());
  const auto suit = find_letter<Suit>(kSuitLetters, suit_text);
  if (!suit) return invalid_card("Invalid suit: ", suit_text);
  return Card{*rank, *suit};
}

// The braces build a string from a list of one character.
std::string to_string(Rank rank) { return {kRankLetters[std::to_underlying(rank)]}; }

std::string to_string(Suit suit) { return {kSuitLetters[std::to_underlying(suit)]}; }

std::string to_string(Card card) { return concat(card.rank, card.suit); }

}  // namespace rummy
