/*
 * Splits the reading of JSON into steps that a caller puts together. `open` takes a bracket; then
 * `next_element` or `next_key` comes before each item, with `first` true for the first one, until
 * it reports the closing bracket. After a key, `read_colon` must come before the value is read.
 * Every fault leaves as an exception, so a step that returns has succeeded. `skip_value` drives
 * the same steps itself for a value whose content is not wanted.
 */
#include "game/saved/json/syntax.hpp"

#include "game/saved/json/strings.hpp"
#include "lib/concat.hpp"
#include "lib/debug_quote.hpp"

namespace rummy::json {
namespace {

struct Describer {
  std::string operator()(Null /*null*/) const { return "null"; }
  std::string operator()(bool flag) const { return concat("boolean `", flag, '`'); }
  std::string operator()(Integer integer) const {
    return concat("integer `", integer.is_negative ? "-" : "", integer.magnitude, '`');
  }
  std::string operator()(double number) const {
    return concat("floating point `", format_double(number), '`');
  }
  std::string operator()(std::string_view text) const { return "string " + debug_quote(text); }
};

// The position is that of the last byte taken: a scalar of the wrong type is reported at its end,
// an array or object just before its bracket.
[[noreturn]] void fail_type(const Cursor& in, std::string_view found, std::string_view expected) {
  in.fail(concat("invalid type: ", found, ", expected ", expected));
}

/// Reads a scalar. An array or an object is refused at its bracket, unread.
Scalar expect_scalar(Cursor& in, std::string_view expected) {
  const char first = in.peek_token(Inside::Value);
  if (first == '[') fail_type(in, "sequence", expected);
  if (first == '{') fail_type(in, "map", expected);
  return read_scalar(in);
}

// A mismatch is reported at the wrong byte itself. What follows the literal is not looked at:
// "nullx" reads as null, and the next step refuses the x.
Scalar read_literal(Cursor& in, std::string_view literal, Scalar value) {
  for (const char byte : literal) {
    if (in.take(Inside::Value) != byte) in.fail("expected ident");
  }
  return value;
}

/// Moves to the next item of an array or an object, or takes `closing` and returns false.
bool next_item(Cursor& in, bool first, char closing, Inside inside) {
  if (in.peek_token(inside) == closing) {
    in.advance();
    return false;
  }
  if (first) return true;
  if (!in.take_if(',')) in.fail_at_next(concat("expected `,` or `", closing, '`'));
  // For "[1,]" the comma is taken and the bracket found here. Otherwise the caller would go on to
  // read an element that does not exist.
  if (in.peek_token(Inside::Value) == closing) in.fail_at_next("trailing comma");
  return true;
}

/// Moves to the next value inside what `bracket` opened, or closes that and returns false.
bool next_value(Cursor& in, bool first, char bracket) {
  if (bracket == '[') return next_element(in, first);
  if (!next_key(in, first)) return false;
  read_colon(in);
  return true;
}

}  // namespace

std::string describe(const Scalar& value) { return std::visit(Describer{}, value); }

Scalar read_scalar(Cursor& in) {
  const char first = in.peek_token(Inside::Value);
  switch (first) {
    case '"': return read_string(in);
    case 'n': return read_literal(in, "null", Null{});
    case 't': return read_literal(in, "true", true);
    case 'f': return read_literal(in, "false", false);
    default:
      if (first != '-' && !is_digit(first)) in.fail_at_next("expected value");
      return std::visit([](auto number) { return Scalar(number); }, read_number(in));
  }
}

// The scalar is read in full before its type is checked, so "1." where a string is expected gives
// "invalid number" and not a type error.
template <class T>
T read(Cursor& in, std::string_view expected) {
  const Scalar value = expect_scalar(in, expected);
  if (const T* wanted = std::get_if<T>(&value)) return *wanted;
  fail_type(in, describe(value), expected);
}

// The body of `read` is visible in this file alone, so a further `T` needs its own line here or it
// will not link.
template Null read(Cursor&, std::string_view);
template bool read(Cursor&, std::string_view);
template Integer read(Cursor&, std::string_view);
template std::string_view read(Cursor&, std::string_view);

void open(Cursor& in, char bracket, std::string_view expected) {
  if (in.peek_token(Inside::Value) != bracket) {
    // This does not return: `expect_scalar` itself refuses the other kind of bracket, and a scalar
    // is read just to be named in the message.
    fail_type(in, describe(expect_scalar(in, expected)), expected);
  }
  in.advance();
}

bool next_element(Cursor& in, bool first) { return next_item(in, first, ']', Inside::List); }

std::optional<std::string_view> next_key(Cursor& in, bool first) {
  if (!next_item(in, first, '}', Inside::Object)) return std::nullopt;
  if (!in.rest().starts_with('"')) in.fail_at_next("key must be a string");
  return read_string(in);
}

void read_colon(Cursor& in) {
  if (in.peek_token(Inside::Object) != ':') in.fail_at_next("expected `:`");
  in.advance();
}

// With room for two elements, "[1,2,]" is a trailing comma, while "[1,2,3]" and "[1,2 3]" have
// trailing characters, reported at the 3.
void close_full_array(Cursor& in) {
  in.peek_token(Inside::List);
  if (in.take_if(']')) return;
  if (in.take_if(',')) in.skip_whitespace();
  in.fail_at_next(in.rest().starts_with(']') ? "trailing comma" : "trailing characters");
}

void skip_value(Cursor& in) {
  // A stack of our own, so that no depth can exhaust the call stack.
  std::string open_brackets;
  // Each round starts at a value. For {"a":[1]}, the brace is pushed and the key and colon taken;
  // the bracket is pushed; 1 is read; then the inner loop takes "]" and "}" and pops both.
  // `just_opened` must be cleared after a pop, since the outer bracket already holds an item and
  // now needs a comma or its end.
  do {
    const char byte = in.peek_token(Inside::Value);
    bool just_opened = byte == '[' || byte == '{';
    if (just_opened) {
      open_brackets += in.take(Inside::Value);
    } else {
      read_scalar(in);
    }
    while (!open_brackets.empty() && !next_value(in, just_opened, open_brackets.back())) {
      open_brackets.pop_back();
      just_opened = false;
    }
  } while (!open_brackets.empty());
}

void read_end(Cursor& in) {
  in.skip_whitespace();
  if (!in.rest().empty()) in.fail_at_next("trailing characters");
}

}  // namespace rummy::json
