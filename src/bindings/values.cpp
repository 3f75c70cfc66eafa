/*
 * Reads plain values out of JavaScript handles and makes new handles from plain values. Each read
 * asks the host for the wanted type and lets the host's status decide; only after a failure is the
 * value inspected again, to say in the error what was found instead. Lists are built on the string
 * reader, and maps on `ObjectWriter`.
 */
#include "bindings/values.hpp"

#include <array>
#include <cstddef>

#include "lib/debug_quote.hpp"

namespace rummy::bindings {
namespace {

// Expects `text` to be empty, since a short string is appended to it. Returns the status rather
// than throwing, so that each caller can word its own failure.
napi_status read_string(napi_env env, napi_value value, std::string& text) {
  // Letters, names and most ids fit this buffer and so cost one host call instead of two. The host
  // stops early rather than split a character, so the text is whole if one more would have fitted.
  constexpr std::size_t kLongestCharacter = 4;
  std::array<char, 64> buffer;
  std::size_t size = 0;
  napi_status status = napi_get_value_string_utf8(env, value, buffer.data(), buffer.size(), &size);
  if (status != napi_ok) return status;
  // One byte of the 64 goes to the closing NUL, leaving 63 for text. A read cut short has at least
  // 60 bytes, because a character of four would still fit after 59. So 59 proves the text whole,
  // while 60 leads to the second way even if nothing was cut.
  if (size + kLongestCharacter < buffer.size()) {
    text.append(buffer.data(), size);
    return napi_ok;
  }

  // Without a buffer the host only reports the length in bytes, not counting the NUL.
  status = napi_get_value_string_utf8(env, value, nullptr, 0, &size);
  if (status != napi_ok) return status;
  text.resize(size);
  // The extra byte is for the host's NUL, which lands on the terminator that the string already
  // keeps after its text.
  return napi_get_value_string_utf8(env, value, text.data(), size + 1, &size);
}

/// For primitives only: converting an object would run the caller's code.
std::string primitive_text(napi_env env, napi_value value) {
  std::string text;
  check(napi_coerce_to_string(env, value, &value));
  check(read_string(env, value, text));
  return text;
}

std::string describe(napi_env env, napi_value value) {
  napi_valuetype type = napi_undefined;
  check(napi_typeof(env, value, &type));
  switch (type) {
    case napi_undefined: return "undefined";
    case napi_null: return "null";
    case napi_boolean: return concat("boolean `", primitive_text(env, value), '`');
    case napi_number: return concat("number `", primitive_text(env, value), '`');
    case napi_bigint: return concat("bigint `", primitive_text(env, value), '`');
    case napi_string: return concat("string ", debug_quote(primitive_text(env, value)));
    // JavaScript throws when a symbol is converted to a string, so only the type is named.
    case napi_symbol: return "symbol";
    case napi_function: return "function";
    default: return "object";
  }
}

void check_read(napi_status status, napi_env env, napi_value value, std::string_view expected) {
  if (status != napi_ok) {
    // A 7 passed for a flag gives "Expected a boolean, got number `7`".
    throw Error(status, concat("Expected a ", expected, ", got ", describe(env, value)));
  }
}

}  // namespace

template <>
bool from_js(napi_env env, napi_value value) {
  bool flag = false;
  check_read(napi_get_value_bool(env, value, &flag), env, value, "boolean");
  return flag;
}

template <>
std::uint32_t from_js(napi_env env, napi_value value) {
  std::uint32_t number = 0;
  check_read(napi_get_value_uint32(env, value, &number), env, value, "number");
  return number;
}

template <>
std::string from_js(napi_env env, napi_value value) {
  std::string text;
  check_read(read_string(env, value, text), env, value, "string");
  return text;
}

template <>
std::vector<std::string> from_js(napi_env env, napi_value value) {
  std::vector<std::string> texts;
  for_each_element(env, value,
                   [&](napi_value text) { texts.push_back(from_js<std::string>(env, text)); });
  return texts;
}

napi_value js_null(napi_env env) {
  napi_value value = nullptr;
  check(napi_get_null(env, &value), "Failed to create JavaScript null");
  return value;
}

napi_value js_undefined(napi_env env) {
  napi_value value = nullptr;
  check(napi_get_undefined(env, &value), "Failed to create JavaScript undefined");
  return value;
}

napi_value to_js(napi_env env, bool flag) {
  napi_value value = nullptr;
  check(napi_get_boolean(env, flag, &value), "Failed to convert a flag to a JavaScript boolean");
  return value;
}

napi_value to_js(napi_env env, std::uint32_t number) {
  napi_value value = nullptr;
  check(napi_create_uint32(env, number, &value),
        "Failed to convert an integer to a JavaScript number");
  return value;
}

napi_value to_js(napi_env env, std::string_view text) {
  napi_value value = nullptr;
  // The length is passed along, so the text needs no terminator and may contain NULs.
  check(napi_create_string_utf8(env, text.data(), text.size(), &value),
        "Failed to convert a text to a JavaScript string");
  return value;
}

napi_value to_js(napi_env env, const std::map<std::string, std::uint32_t>& entries) {
  ObjectWriter writer(env);
  // The map yields its keys in byte order, but JavaScript lists integer-like keys first and by
  // number: "10" is defined before "9", yet comes after it when the object is listed.
  for (const auto& [key, number] : entries) writer.define(key, number);
  return writer.object();
}

}  // namespace rummy::bindings
