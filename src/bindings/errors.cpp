#include "bindings/errors.hpp"

#include <array>
#include <cstddef>

namespace rummy::bindings {
namespace {

// Indexed by `napi_status`.
constexpr auto kStatusNames = std::to_array<std::string_view>({
    "Ok",
    "InvalidArg",
    "ObjectExpected",
    "StringExpected",
    "NameExpected",
    "FunctionExpected",
    "NumberExpected",
    "BooleanExpected",
    "ArrayExpected",
    "GenericFailure",
    "PendingException",
    "Cancelled",
    "EscapeCalledTwice",
    "HandleScopeMismatch",
    "CallbackScopeMismatch",
    "QueueFull",
    "Closing",
    "BigintExpected",
    "DateExpected",
    "ArrayBufferExpected",
    "DetachableArraybufferExpected",
    "WouldDeadlock",
    "NoExternalBuffersAllowed",
});

/// A message that quotes the caller's text can be longer than any JavaScript string. It is cut
/// short then, or the call would look like a success.
napi_status create_message(napi_env env, std::string_view text, napi_value* message) {
  constexpr std::size_t kShortLength = 1024;
  if (napi_create_string_utf8(env, text.data(), text.size(), message) == napi_ok) return napi_ok;
  const std::string_view start = text.substr(0, kShortLength);
  return napi_create_string_utf8(env, start.data(), start.size(), message);
}

}  // namespace

std::string_view status_name(napi_status status) noexcept {
  const auto index = static_cast<std::size_t>(status);
  return index < kStatusNames.size() ? kStatusNames[index] : "Unknown";
}

void throw_to_host(napi_env env, napi_status status, std::string_view message) noexcept {
  // A worker that is being ended also answers "pending exception", and has no one left to tell.
  if (status == napi_pending_exception) return;
  bool is_pending = false;
  if (napi_is_exception_pending(env, &is_pending) != napi_ok || is_pending) return;

  const std::string_view code = status_name(status);
  napi_value js_code = nullptr;
  napi_value js_message = nullptr;
  napi_value error = nullptr;
  if (napi_create_string_utf8(env, code.data(), code.size(), &js_code) == napi_ok &&
      create_message(env, message, &js_message) == napi_ok &&
      napi_create_error(env, js_code, js_message, &error) == napi_ok) {
    napi_throw(env, error);
  }
}

}  // namespace rummy::bindings
