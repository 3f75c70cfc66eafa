/*
 * Works out the line and column of a fault by counting through the bytes already taken, at the
 * moment it is thrown, so that taking a byte has no position to update.
 */
#include "game/saved/json/cursor.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "game/saved/reader_error.hpp"
#include "lib/concat.hpp"

namespace rummy::json {

void Cursor::fail(std::string_view message) const {
  const std::string_view taken = text_.substr(0, text_.size() - rest_.size());
  const std::size_t last_break = taken.rfind('\n');
  const std::size_t line_start = last_break == std::string_view::npos ? 0 : last_break + 1;
  throw ReaderError{
      .message = std::string(message),
      .line = 1 + static_cast<std::size_t>(std::ranges::count(taken, '\n')),
      .column = taken.size() - line_start,
  };
}

void Cursor::fail_at_next(std::string_view message) {
  if (!rest_.empty()) advance();
  fail(message);
}

void Cursor::fail_at_end(Inside inside) const {
  constexpr std::array kNames{"a value", "a list", "an object", "a string"};
  fail(concat("EOF while parsing ", kNames[std::to_underlying(inside)]));
}

}  // namespace rummy::json
