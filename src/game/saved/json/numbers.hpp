#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "game/saved/json/cursor.hpp"

namespace rummy::json {

struct Integer {
  bool is_negative;
  std::uint64_t magnitude;
};

constexpr bool is_digit(char byte) { return byte >= '0' && byte <= '9'; }

/// Reads the number that starts at the next byte. It is a double if it has a fraction or an
/// exponent, if its magnitude does not fit 64 bits, or if it is minus zero.
std::variant<Integer, double> read_number(Cursor& in);

/// The shortest text that reads back as `number` and shows it to be no integer: 25.0, 1e16, 1e-7.
std::string format_double(double number);

}  // namespace rummy::json
