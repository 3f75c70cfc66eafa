#include "lib/debug_quote.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "lib/concat.hpp"
#include "lib/utf8.hpp"

namespace rummy {
namespace {

struct CodePoints {
  char32_t first;
  char32_t last;
};

// Whole blocks, so that messages do not change with the Unicode version.
constexpr auto kUnprintable = std::to_array<CodePoints>({
    {0x0000, 0x001F},    // controls
    {0x007F, 0x00A0},    // controls, no-break space
    {0x00AD, 0x00AD},    // soft hyphen
    {0x0300, 0x036F},    // combining marks
    {0x061C, 0x061C},    // Arabic letter mark
    {0x1AB0, 0x1AFF},    // combining marks
    {0x1DC0, 0x1DFF},    // combining marks
    {0x2000, 0x200F},    // spaces, joiners, direction marks
    {0x2028, 0x202F},    // line separators, direction overrides
    {0x205F, 0x206F},    // invisible operators, direction isolates
    {0x20D0, 0x20FF},    // combining marks
    {0xE000, 0xF8FF},    // private use
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFE20, 0xFE2F},    // combining marks
    {0xFEFF, 0xFEFF},    // byte-order mark
    {0xFFF0, 0xFFFB},    // annotation marks
    {0xFFFE, 0xFFFF},    // non-characters
    {0xE0000, 0x10FFFF}  // tags, variation selectors, private use
});

bool is_printable(char32_t code_point) {
  return std::ranges::none_of(kUnprintable, [code_point](CodePoints range) {
    return range.first <= code_point && code_point <= range.last;
  });
}

std::string hexadecimal(std::uint32_t number) {
  std::array<char, 8> digits{};
  return {digits.data(),
          std::to_chars(digits.data(), digits.data() + digits.size(), number, 16).ptr};
}

std::string escape(std::string_view character) {
  const char32_t code_point = utf8::decode(character);
  switch (code_point) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\t': return "\\t";
    case '\r': return "\\r";
    case '\n': return "\\n";
    case '\0': return "\\0";
    default:
      if (is_printable(code_point)) return std::string(character);
      return concat("\\u{", hexadecimal(code_point), '}');
  }
}

}  // namespace

std::string debug_quote(std::string_view text) {
  std::string quoted = "\"";
  while (!text.empty()) quoted += escape(utf8::take_character(text));
  quoted += '"';
  return quoted;
}

}  // namespace rummy
