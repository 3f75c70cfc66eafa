#pragma once

#include <string>
#include <string_view>

namespace rummy::utf8 {

/// Removes the first character from `text` and returns its bytes; none if `text` is empty.
/// Malformed text is split somewhere, but never read past its end.
std::string_view take_character(std::string_view& text);

/// The code point of one character that `take_character` returned.
char32_t decode(std::string_view character);

void append(std::string& text, char32_t code_point);

}  // namespace rummy::utf8
