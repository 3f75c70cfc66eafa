#pragma once

#include <string>
#include <string_view>

namespace rummy {

/// Puts `text` in double quotes for an error message, escaping whatever would be invisible in a
/// log or would disturb the text around it.
std::string debug_quote(std::string_view text);

}  // namespace rummy
