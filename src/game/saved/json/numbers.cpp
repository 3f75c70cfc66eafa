#include "game/saved/json/numbers.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace rummy::json {
namespace {

/// False, with `number` as it was, if the value is out of its range.
template <class T>
bool parse(std::string_view text, T& number) {
  return std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc{};
}

std::string_view take_digits(Cursor& in) {
  const std::string_view digits = in.take_while(is_digit);
  if (digits.empty()) in.fail_at_next("invalid number");
  return digits;
}

/// Empty for zero.
std::string_view take_whole_part(Cursor& in) {
  if (!in.take_if('0')) return take_digits(in);
  if (!in.rest().empty() && is_digit(in.rest().front())) in.fail_at_next("invalid number");
  return {};
}

/// An exponent beyond 32 bits is cut to them: it outweighs the digits of any text either way.
std::int64_t take_exponent(Cursor& in) {
  const bool is_negative = !in.take_if('+') && in.take_if('-');
  auto magnitude = std::numeric_limits<std::uint32_t>::max();
  parse(take_digits(in), magnitude);
  return is_negative ? -std::int64_t{magnitude} : magnitude;
}

/// For a number other than zero.
bool is_below_one(std::string_view whole, std::string_view fraction, std::int64_t exponent) {
  if (!whole.empty()) return exponent + std::ssize(whole) <= 0;
  return exponent <= static_cast<std::int64_t>(fraction.find_first_not_of('0'));
}

}  // namespace

std::variant<Integer, double> read_number(Cursor& in) {
  const std::string_view start = in.rest();
  const bool is_negative = in.take_if('-');
  const std::string_view whole = take_whole_part(in);
  const std::string_view fraction = in.take_if('.') ? take_digits(in) : "";
  const bool has_exponent = in.take_if('e') || in.take_if('E');
  const std::int64_t exponent = has_exponent ? take_exponent(in) : 0;

  if (fraction.empty() && !has_exponent) {
    if (whole.empty() && !is_negative) return Integer{false, 0};
    if (std::uint64_t magnitude = 0; parse(whole, magnitude)) {
      return Integer{is_negative, magnitude};
    }
  }

  // A number too small for a double stays this zero.
  double number = is_negative ? -0.0 : 0.0;
  const std::string_view text = start.substr(0, start.size() - in.rest().size());
  if (!parse(text, number) && !is_below_one(whole, fraction, exponent)) {
    in.fail("number out of range");
  }
  return number;
}

std::string format_double(double number) {
  const double magnitude = std::abs(number);
  const bool is_fixed = magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e16);
  const auto format = is_fixed ? std::chars_format::fixed : std::chars_format::scientific;
  std::array<char, 32> buffer{};
  const std::string text(
      buffer.data(),
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, format).ptr);
  if (is_fixed) return text.contains('.') ? text : text + ".0";

  // The exponent loses its plus sign and its padding.
  const std::size_t exponent = text.find('e') + 1;
  return text.substr(0, exponent) + std::to_string(std::stoi(text.substr(exponent)));
}

}  // namespace rummy::json
