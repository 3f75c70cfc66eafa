/*
 * Feeds JSON text to the readers of games and series and compares the resulting value or the exact
 * fault, down to its line and column. Broken input comes as short texts with a marker, which
 * expect_faults removes and turns into the expected column. The prefix it takes puts the same
 * fault in different places, so that known and skipped values can be held to the same rules.
 * Columns count bytes, not characters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "game/series.hpp"
#include "support.hpp"

namespace rummy {
namespace {

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

// The "no fault" text makes wrongly accepted input show up as a plain mismatch of strings.
std::string fault_in(std::string_view text) {
  const auto game = IndianRummyGame::deserialize(text);
  return game ? "no fault" : to_string(game.error());
}

/// Each text holds a '|' just after the byte at which its fault must be reported.
void expect_faults(const std::string& prefix, Cases cases) {
  for (const auto& [marked, message] : cases) {
    std::string text = prefix + marked;
    const std::size_t column = text.find('|');
    text.erase(column, 1);
    EXPECT_EQ(fault_in(text), concat(message, " at line 1 column ", column)) << text;
  }
}

// One game in as many of the forms that the writer never uses as fit.
const std::string kUnusualGame = R"( {
  "is_complete" : false, "note": {"x": [1, -2.5e+3, [{}, []], "\u00e9", null, true]}, "note": 0,
  "pl\u0061yers": [["a", "\/\u0041\u00E9\u20ac\uD83C\udca1", [["Ace", "Spades"]]]], "Players": 1,
  "final_scores": {"a": 1, "\u0062": 3, "a": 2},
  "moves": [["a", {"Fold": null}, null, null, false],
            {"did_claim_win": true, "move_type": "Open\u0043ard", "player_id": "b"}],
  "designated_joker": {"suit": { "Joker" : null }, "rank": "Ten"},
  "initial_drop_points": 25, "middle_drop_points": 50, "n_decks": 0, "next_turn_player_index": 0,
  "open_pile_stack": [ ], "closed_cards": [], "initial_folders": [], "middle_folders": []
})";

// Records come as arrays or objects, and keys may be escaped. "Players" counts as unknown because
// names are case-sensitive, and unknown keys may repeat. A repeated score keeps the last value, so
// a ends with 2. The absent winner and cards read as empty. Fields not set in expected keep the
// defaults of the struct, which the text has to match.
TEST(Reader, TakesEveryForm) {
  IndianRummyGame expected;
  expected.players = {{"a", "/Aé€🂡", cards("AS")}};
  expected.designated_joker = card("TJ");
  expected.moves = {{"a", MoveType::Fold}, {"b", MoveType::OpenCard, {}, {}, true}};
  expected.final_scores = {{"a", 2}, {"b", 3}};
  EXPECT_EQ(IndianRummyGame::deserialize(kUnusualGame + " \t\r\n").value(), expected);

  // A record written as an array is read by position: the eighth value is the turn index and the
  // twelfth the winner.
  const auto series = SyndicateGame::deserialize(
      R"([[[[],1,2,3,["Two","Clubs"],[],[],4,[],[],[],"w",{},true]],["a"]])");
  EXPECT_EQ(series.value().games.at(0).next_turn_player_index, 4U);
  EXPECT_EQ(series.value().games.at(0).winner, "w");
}

TEST(Reader, RefusesAGameCutAtAnyByte) {
  for (std::size_t size = 0; size < kUnusualGame.size(); ++size) {
    const std::string text = kUnusualGame.substr(0, size);
    const auto game = IndianRummyGame::deserialize(text);
    ASSERT_FALSE(game) << text;
    const auto& [message, line, column] = game.error();
    // A cut inside a number, as after "-2.", is reported as an invalid number and not as an early
    // end.
    EXPECT_TRUE(message.starts_with("EOF while parsing ") || message == "invalid number") << text;
    EXPECT_EQ(line, 1U + static_cast<std::size_t>(std::ranges::count(text, '\n')));
    // Before the first line break rfind gives npos, and adding 1 wraps it to 0, so the column is
    // the whole size.
    EXPECT_EQ(column, size - (text.rfind('\n') + 1));
  }
}

TEST(Reader, SkipsAnUnknownMemberOfAnyDepth) {
  constexpr std::size_t kDepth = 1'000'000;
  // A million nested lists would be likely to exhaust the call stack of a reader that recursed
  // once per level.
  const std::string deep = std::string(kDepth, '[') + std::string(kDepth, ']');
  EXPECT_TRUE(SyndicateGame::deserialize(R"({"games":[],"x":)" + deep + R"(,"player_ids":[]})"));
}

TEST(Reader, ReportsASeriesFaultAsAParseError) {
  for (const auto& [text, fault] : Cases{
           {"{\n}", "missing field `games` at line 2 column 1"},
           {"[[],[\"\n", R"(control character (\u0000-\u001F) found while parsing a string)"
                         " at line 2 column 0"},
           {"[[]]",
            "invalid length 1, expected struct SyndicateGame with 2 elements at line 1 column 4"},
           {"[[],[],[]]", "trailing characters at line 1 column 8"},
           {R"({"games":[],"player_ids":[]} x)", "trailing characters at line 1 column 30"},
           {R"([[],["é",1]])", "invalid type: integer `1`, expected a string at line 1 column 11"},
       }) {
    const auto series = SyndicateGame::deserialize(text);
    ASSERT_FALSE(series) << text;
    EXPECT_EQ(to_string(series.error()), "Parsing error: " + fault);
  }
}

// A scalar of the wrong type is reported after it has been read, but a list or map just before its
// opening bracket. The x in some texts would be a fault of its own and shows that reading stops at
// the first one. A byte order mark and a form feed do not count as blanks. 4294967296 is one more
// than 32 bits can hold.
TEST(Reader, FaultsOfRecords) {
  expect_faults(
      "",
      {
          {"   |", "EOF while parsing a value"},
          {"\xEF|\xBB\xBF{}", "expected value"},
          {"\f|{}", "expected value"},
          {"null|", "invalid type: null, expected struct IndianRummyGame"},
          {"{}| ", "missing field `players`"},
          {"[]|", "invalid length 0, expected struct IndianRummyGame with 14 elements"},
          {R"({"winner":null,"winner" |x)", "duplicate field `winner`"},
          {R"({"players":|{x)", "invalid type: map, expected a sequence"},
          {R"({"players":[true|)", "invalid type: boolean `true`, expected struct Player"},
          {R"({"players":[{"hand":[],"id":""}|)", "missing field `name`"},
          {R"({"moves":[["a","Fold"]|)", "invalid length 2, expected struct Move with 5 elements"},
          {R"({"moves":[{"card_received":0|})", "invalid type: integer `0`, expected struct Card"},
          {R"({"winner": |[x)", "invalid type: sequence, expected a string"},
          {R"({"winner":no|ne)", "expected ident"},
          {R"({"final_scores":|[])", "invalid type: sequence, expected a map"},
          {R"({"final_scores":{"a":-1|})", "invalid value: integer `-1`, expected uint32"},
          {R"({"is_complete":"a\n\u007f"|)",
           R"(invalid type: string "a\n\u{7f}", expected a boolean)"},
          {R"({"initial_drop_points":4294967296|,)",
           "invalid value: integer `4294967296`, expected uint32"},
      });
  // A card takes two elements. After the second, a comma followed by a closing bracket is a
  // trailing comma, while a comma with something else or nothing after it gives trailing
  // characters.
  expect_faults(R"({"designated_joker":["Ace")", {
                                                     {", ]|", "trailing comma"},
                                                     {",|", "EOF while parsing a value"},
                                                     {R"( "|Spades"])", "expected `,` or `]`"},
                                                     {R"(,"Spades" |)", "EOF while parsing a list"},
                                                     {R"(,"Spades", ]|)", "trailing comma"},
                                                     {R"(,"Spades",|)", "trailing characters"},
                                                     {R"(,"Spades", 1|2])", "trailing characters"},
                                                     {R"(,"Spades"}|)", "trailing characters"},
                                                 });
}

// A variant is a string, or an object with one member whose value is null. Another first byte,
// such as n or [, is refused at once, so null fails after its n. A variant name is checked before
// the colon is looked for, and a second member fails at its comma.
TEST(Reader, FaultsOfEnumerations) {
  const std::string unknown =
      "unknown variant `fo\"ld`, expected one of `OpenCard`, `CloseCard`, `Fold`";
  expect_faults(R"({"moves":[["a",)",
                {
                    {R"("fo\"ld"| )", unknown},
                    {R"({"fo\"ld"|:null})", unknown},
                    {"n|ull", "expected value"},
                    {"[|]", "expected value"},
                    {"{}|", "expected value"},
                    {"{12|:null}", "invalid type: integer `12`, expected variant identifier"},
                    {"{ |", "EOF while parsing an object"},
                    {R"({"Fold"|)", "EOF while parsing an object"},
                    {R"({"Fold"}|)", "expected `:`"},
                    {R"({"Fold":|)", "EOF while parsing a value"},
                    {R"({"Fold":1|})", "invalid type: integer `1`, expected unit"},
                    {R"({"Fold":null|)", "EOF while parsing an object"},
                    {R"({"Fold":null |,)", "expected value"},
                });
}

// A number with a fraction or exponent is floating even when its value is whole, and so are -0 and
// integers beyond 64 bits: 18446744073709551616 turns into 1.8446744073709552e19. Values too small
// for a double become a signed zero, while values too large are out of range.
TEST(Reader, FaultsOfNumbers) {
  const auto floating = [](std::string_view text) {
    return concat("invalid type: floating point `", text, "`, expected size_t");
  };
  // Four hundred zeros outweigh the exponents used with them: a 1 before them stays out of range
  // despite e-9, and a 1 after them still rounds to 0.0 despite e9.
  const std::string zeros(400, '0');
  expect_faults(R"({"n_decks":)",
                {
                    {"-18446744073709551615|",
                     "invalid value: integer `-18446744073709551615`, expected size_t"},
                    {"18446744073709551616|}", floating("1.8446744073709552e19")},
                    {"25.0|}", floating("25.0")},
                    {"-0|}", floating("-0.0")},
                    {"1E+15|}", floating("1000000000000000.0")},
                    {"1e16|}", floating("1e16")},
                    {"1e-5|}", floating("0.00001")},
                    {"-0.00000015|}", floating("-1.5e-7")},
                    {"5e-324|}", floating("5e-324")},
                    {"-1e-400|}", floating("-0.0")},
                    {"0." + zeros + "1e9|}", floating("0.0")},
                    {"0e99999999999999999999|}", floating("0.0")},
                    {"1e-99999999999999999999|}", floating("0.0")},
                    {"0.1e99999999999999999999|}", "number out of range"},
                    {"1" + zeros + "|}", "number out of range"},
                    {"1" + zeros + "e-9|}", "number out of range"},
                    {"01|2", "invalid number"},
                    {"-x|", "invalid number"},
                    {"1.e|5", "invalid number"},
                    {"1e+-|5", "invalid number"},
                    {"-|", "invalid number"},
                    {"1.|", "invalid number"},
                    {"1e|", "invalid number"},
                    {"+|1", "expected value"},
                });
}

// Skipped values are checked as strictly as known ones, down to their escapes. A high surrogate,
// U+D800 to U+DBFF, must be followed by an escaped low one, U+DC00 to U+DFFF. The number 1e400 is
// refused for its range before its type matters, though initial_folders holds strings.
TEST(Reader, FaultsOfSyntaxAreTheSameInKnownAndSkippedValues) {
  for (const std::string prefix : {R"({"initial_folders":)", R"({"unknown":)"}) {
    expect_faults(prefix, {
                              {"[ |", "EOF while parsing a list"},
                              {R"([""|)", "EOF while parsing a list"},
                              {R"(["",|)", "EOF while parsing a value"},
                              {R"(["", ]|)", "trailing comma"},
                              {R"([""}|)", "expected `,` or `]`"},
                              {"[,|]", "expected value"},
                              {"[tru|", "EOF while parsing a value"},
                              {"[falz|e]", "expected ident"},
                              {"[1e400|]", "number out of range"},
                              {R"(["a\|)", "EOF while parsing a string"},
                              {R"(["\u12|)", "EOF while parsing a string"},
                              {R"(["\ud800\|)", "EOF while parsing a string"},
                              {R"(["\x|41"])", "invalid escape"},
                              {R"(["\u1-|23"])", "invalid escape"},
                              {R"(["\udc00|\ud800"])", "lone leading surrogate in hex escape"},
                              {R"(["\udbff\ue000|"])", "lone leading surrogate in hex escape"},
                              {R"(["\ud800"|])", "unexpected end of hex escape"},
                              {R"(["\ud800\n|"])", "unexpected end of hex escape"},
                          });
  }
  // The object is in turn a record, a map of scores and a skipped value. The key a with the value
  // 1 is acceptable in all three, so only the syntax can be at fault.
  for (const std::string prefix : {"", R"({"final_scores":)", R"({"unknown":[)"}) {
    expect_faults(prefix, {
                              {"{ |", "EOF while parsing an object"},
                              {R"({"a" |)", "EOF while parsing an object"},
                              {R"({"a":1|)", "EOF while parsing an object"},
                              {R"({"a":1,|)", "EOF while parsing a value"},
                              {R"({"a":1, }|)", "trailing comma"},
                              {R"({"a":1]|)", "expected `,` or `}`"},
                              {R"({"a" 1|})", "expected `:`"},
                              {R"({"a":1,b|:2})", "key must be a string"},
                          });
  }
}

}  // namespace
}  // namespace rummy
