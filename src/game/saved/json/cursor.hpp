#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rummy::json {

/// What is being read, for the message if the text ends there.
enum class Inside : std::uint8_t { Value, List, Object, String };

/// The state of one pass over a JSON text. Every fault is thrown as a `ReaderError`.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text), rest_(text) {}

  /// The bytes not yet taken.
  [[nodiscard]] std::string_view rest() const { return rest_; }

  void advance() { rest_.remove_prefix(1); }

  bool take_if(char byte) {
    if (!rest_.starts_with(byte)) return false;
    advance();
    return true;
  }

  template <class Predicate>
  std::string_view take_while(Predicate wanted) {
    std::size_t count = 0;
    while (count < rest_.size() && wanted(rest_[count])) ++count;
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  /// Takes the next byte, which must exist.
  char take(Inside inside) {
    if (rest_.empty()) fail_at_end(inside);
    const char byte = rest_.front();
    advance();
    return byte;
  }

  void skip_whitespace() {
    take_while(
        [](char byte) { return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r'; });
  }

  /// Skips whitespace and looks at the next byte, which must exist.
  char peek_token(Inside inside) {
    skip_whitespace();
    if (rest_.empty()) fail_at_end(inside);
    return rest_.front();
  }

  /// Room to decode a string with escapes, reused for each.
  std::string& scratch() { return scratch_; }

  /// Reports a fault at the last byte taken.
  [[noreturn]] void fail(std::string_view message) const;

  /// Reports a fault at the next byte, or at the last one if the text ends here.
  [[noreturn]] void fail_at_next(std::string_view message);

 private:
  [[noreturn]] void fail_at_end(Inside inside) const;

  std::string_view text_;
  std::string_view rest_;
  std::string scratch_;
};

}  // namespace rummy::json
