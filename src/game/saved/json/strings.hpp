#pragma once

#include <string>
#include <string_view>

#include "game/saved/json/cursor.hpp"

namespace rummy::json {

/// Reads and decodes the string whose opening quote is the next byte. The result is valid until
/// the next string is read.
std::string_view read_string(Cursor& in);

/// Appends `text` in quotes, escaping only what JSON requires.
void write_string(std::string& out, std::string_view text);

}  // namespace rummy::json
