/*
 * Converts between UTF-8 bytes and code points, one character at a time. The leading ones of a
 * first byte decide how many bytes are cut off the text and which of its bits carry payload;
 * encoding builds the same marker in reverse.
 */
#include "lib/utf8.hpp"

#include <algorithm>
#include <bit>

namespace rummy::utf8 {
namespace {

// A continuation byte is 10xxxxxx.
constexpr unsigned kContinuation = 0x80;
constexpr unsigned kPayloadBits = 6;
constexpr unsigned kPayloadMask = 0x3F;

unsigned leading_ones(char byte) {
  return static_cast<unsigned>(std::countl_one(static_cast<unsigned char>(byte)));
}

}  // namespace

std::string_view take_character(std::string_view& text) {
  if (text.empty()) return {};
  // Plain ASCII has no leading ones and a stray continuation byte has one, so both yield one byte;
  // substr shortens a character that the end of the text cuts off.
  const std::string_view character = text.substr(0, std::clamp(leading_ones(text[0]), 1U, 4U));
  text.remove_prefix(character.size());
  return character;
}

char32_t decode(std::string_view character) {
  // Bytes C3 A9 give 0xC3 & 0x1F = 3, then 3 << 6 | 0x29 = 0xE9. The view must not be empty.
  char32_t code_point =
      static_cast<unsigned char>(character[0]) & (0x7FU >> leading_ones(character[0]));
  for (const char byte : character.substr(1)) {
    code_point = (code_point << kPayloadBits) | (static_cast<unsigned char>(byte) & kPayloadMask);
  }
  return code_point;
}

void append(std::string& text, char32_t code_point) {
  if (code_point < 0x80) {
    text += static_cast<char>(code_point);
    return;
  }
  unsigned continuations = 1;
  if (code_point >= 0x800) ++continuations;
  if (code_point >= 0x10000) ++continuations;

  // The first byte starts with as many ones as the character has bytes.
  const unsigned length_marker = 0xFF80U >> continuations;
  // The cast keeps the low byte: one continuation makes the marker 0x7FC0, which becomes 0xC0.
  text += static_cast<char>(length_marker | (code_point >> (kPayloadBits * continuations)));
  while (continuations-- > 0) {
    const unsigned payload = (code_point >> (kPayloadBits * continuations)) & kPayloadMask;
    text += static_cast<char>(kContinuation | payload);
  }
}

}  // namespace rummy::utf8
