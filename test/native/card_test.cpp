/*
 * Pins down the text forms of cards, errors and quoted strings. Cards are parsed and printed back
 * to show that neither direction loses anything, malformed ones are matched against the whole
 * message, and debugging output is compared with its escaped form.
 */
#include "lib/card.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "lib/debug_quote.hpp"
#include "support.hpp"

namespace rummy {
namespace {

using namespace std::string_view_literals;
using TextPairs = std::initializer_list<std::pair<std::string_view, std::string>>;

TEST(Card, PrintingAndParsingAreInverse) {
  EXPECT_EQ(cards("AS TD 2C KH JJ"), (Cards{{Rank::Ace, Suit::Spades},
                                            {Rank::Ten, Suit::Diamonds},
                                            {Rank::Two, Suit::Clubs},
                                            {Rank::King, Suit::Hearts},
                                            {Rank::Jack, Suit::Joker}}));
  // Thirteen ranks and five suits give 65 cards, among them jokers written with any rank, such as
  // AJ.
  for (const char rank : "A23456789TJQK"sv) {
    for (const char suit : "SCDHJ"sv) {
      const std::string text{rank, suit};
      EXPECT_EQ(to_string(card(text)), text);
    }
  }
}

TEST(Card, ReportsLengthThenRankThenSuit) {
  const std::string length = "Card string must be exactly 2 characters, got: ";
  // Length is counted in characters: "é" is two bytes but one character, while "A♠" is four bytes
  // and gets as far as the suit. Rank is judged before suit, so "XX" reports only its rank. The sv
  // suffix keeps the NUL byte in the text.
  for (const auto& [text, fault] : TextPairs{
           {"", length},
           {"10S", length + "10S"},
           {"AS ", length + "AS "},
           {"é", length + "é"},
           {"\xF0", length + "\xF0"},
           {"as", "Invalid rank: a"},
           {"XX", "Invalid rank: X"},
           {"🂡S", "Invalid rank: 🂡"},
           {"AX", "Invalid suit: X"},
           {"A♠", "Invalid suit: ♠"},
           {"A\0"sv, std::string("Invalid suit: \0"sv)},
       }) {
    const auto parsed = Card::from_str(text);
    ASSERT_FALSE(parsed) << text;
    EXPECT_EQ(to_string(parsed.error()), "Invalid card format: " + fault);
  }
}

TEST(RummyError, HasADisplayAndADebuggingForm) {
  EXPECT_EQ(to_string(InvalidHandSize{14}), "Invalid hand size: expected 13, got 14");
  EXPECT_EQ(to_debug_string(InvalidHandSize{14}), "InvalidHandSize(14)");
  EXPECT_EQ(to_debug_string(ParseError{"a \"b\""}), R"(ParseError("a \"b\""))");
}

TEST(DebugQuote, EscapesWhatCannotBeSeen) {
  // Codes in braces are unpadded hexadecimal. A combining accent is a code point of its own and
  // gets escaped, unlike the one built into "é".
  for (const auto& [text, quoted] : TextPairs{
           {"it's é ♠ 🂡", R"("it's é ♠ 🂡")"},
           {"\"\\\t\r\n\0"sv, R"("\"\\\t\r\n\0")"},
           {"\x01\x1b\x7f", R"("\u{1}\u{1b}\u{7f}")"},
           {"e\u0301\u200b\U000e0001", R"("e\u{301}\u{200b}\u{e0001}")"},
       }) {
    EXPECT_EQ(debug_quote(text), quoted);
  }
}

}  // namespace
}  // namespace rummy
