/*
 * Converts between quoted JSON strings and their bytes. Reading takes the run up to the first
 * quote, backslash or control byte; if a quote ends it, the result is a view of the text itself
 * and nothing is copied. Otherwise the rest is decoded into the cursor's scratch buffer, which the
 * next string with an escape overwrites. Writing goes byte by byte and shares the reader's test
 * for plain bytes and its escape tables.
 */
#include "game/saved/json/strings.hpp"

#include <charconv>
#include <cstddef>

#include "lib/utf8.hpp"

namespace rummy::json {
namespace {

// The short escapes: each letter stands for the byte below it.
constexpr std::string_view kEscapeLetters = R"("\/bfnrt)";
// An index found in one table is used in the other, so both need the same order. The slash serves
// reading alone: it is a plain byte, so `write_escape` is not called for it.
constexpr std::string_view kEscapedBytes = "\"\\/\b\f\n\r\t";

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;

constexpr auto is_plain = [](char byte) {
  // Where `char` is signed, the bytes of non-ASCII UTF-8 are negative and would count as control
  // characters without the cast.
  return byte != '"' && byte != '\\' && static_cast<unsigned char>(byte) >= ' ';
};

// The subtraction is unsigned: a unit below the range wraps to a huge value, so one comparison
// checks both ends.
bool is_among(char32_t surrogates, char32_t unit) { return unit - surrogates < kSurrogateCount; }

char32_t read_four_hex_digits(Cursor& in) {
  char32_t unit = 0;
  for (int i = 0; i < 4; ++i) {
    const char byte = in.take(Inside::String);
    unsigned digit = 0;
    if (std::from_chars(&byte, &byte + 1, digit, 16).ec != std::errc{}) in.fail("invalid escape");
    unit = (unit * 16) + digit;
  }
  return unit;
}

/// Reads what follows `\u`, and the second escape of a surrogate pair.
char32_t read_code_point(Cursor& in) {
  constexpr std::string_view kLoneSurrogate = "lone leading surrogate in hex escape";
  const char32_t first = read_four_hex_digits(in);
  if (is_among(kLowSurrogates, first)) in.fail(kLoneSurrogate);
  if (!is_among(kHighSurrogates, first)) return first;

  if (in.take(Inside::String) != '\\' || in.take(Inside::String) != 'u') {
    in.fail("unexpected end of hex escape");
  }
  const char32_t second = read_four_hex_digits(in);
  if (!is_among(kLowSurrogates, second)) in.fail(kLoneSurrogate);
  // Each half carries 10 bits: D83D and DE00 give 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
  return 0x10000 + ((first - kHighSurrogates) * kSurrogateCount) + (second - kLowSurrogates);
}

/// Reads what follows a backslash.
void read_escape(Cursor& in, std::string& decoded) {
  const char letter = in.take(Inside::String);
  if (letter == 'u') {
    utf8::append(decoded, read_code_point(in));
    return;
  }
  const std::size_t index = kEscapeLetters.find(letter);
  if (index == std::string_view::npos) in.fail("invalid escape");
  decoded += kEscapedBytes[index];
}

void write_escape(std::string& out, char byte) {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  if (const std::size_t index = kEscapedBytes.find(byte); index != std::string_view::npos) {
    out += {'\\', kEscapeLetters[index]};
  } else {
    const auto code = static_cast<unsigned char>(byte);
    out += {'\\', 'u', '0', '0', kHexDigits[code / 16], kHexDigits[code % 16]};
  }
}

}  // namespace

std::string_view read_string(Cursor& in) {
  in.advance();
  const std::string_view plain = in.take_while(is_plain);
  if (in.take_if('"')) return plain;

  std::string& decoded = in.scratch();
  decoded = plain;
  // `take` throws at the end of the text, so an unclosed string cannot keep this loop running.
  for (char byte = in.take(Inside::String); byte != '"'; byte = in.take(Inside::String)) {
    if (byte != '\\') in.fail(R"(control character (\u0000-\u001F) found while parsing a string)");
    read_escape(in, decoded);
    decoded += in.take_while(is_plain);
  }
  return decoded;
}

void write_string(std::string& out, std::string_view text) {
  out += '"';
  for (const char byte : text) {
    if (is_plain(byte)) {
      out += byte;
    } else {
      write_escape(out, byte);
    }
  }
  out += '"';
}

}  // namespace rummy::json
