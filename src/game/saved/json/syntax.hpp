#pragma once

// The grammar of JSON, as steps for a reader that knows what it expects next. Each step skips the
// whitespace before it. Callers see the messages and their positions, so both are fixed.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "game/saved/json/cursor.hpp"
#include "game/saved/json/numbers.hpp"

namespace rummy::json {

struct Null {};

/// A string is valid until the next one is read.
using Scalar = std::variant<Null, bool, Integer, double, std::string_view>;

/// How a message names a value that was found.
std::string describe(const Scalar& value);

/// Reads a value that is known to be neither an array nor an object.
Scalar read_scalar(Cursor& in);

/// Reads a scalar of the type `T`. Any other value is refused as not being `expected`.
template <class T>
T read(Cursor& in, std::string_view expected);

/// Takes `bracket`. Any other value is refused as not being `expected`.
void open(Cursor& in, char bracket, std::string_view expected);

/// Moves to the next element of an array, or takes the closing bracket and returns false.
bool next_element(Cursor& in, bool first);

/// Reads the next key of an object, or takes the closing brace and returns none.
std::optional<std::string_view> next_key(Cursor& in, bool first);

void read_colon(Cursor& in);

/// Takes the closing bracket of an array that may have no further element.
void close_full_array(Cursor& in);

/// Checks and drops one value of any depth.
void skip_value(Cursor& in);

/// Checks that the text is over.
void read_end(Cursor& in);

}  // namespace rummy::json
