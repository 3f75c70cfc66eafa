#pragma once

#include <node_api.h>

#include <exception>
#include <expected>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "lib/concat.hpp"

namespace rummy::bindings {

/// A failure at the boundary. It travels as a C++ exception up to `guarded`, which turns it into a
/// JavaScript `Error` whose `code` names the status.
struct Error {
  napi_status status;
  std::string message;
};

/// Throws if a host call failed. The pieces of the message are joined only then.
template <class... Pieces>
void check(napi_status status, const Pieces&... message) {
  if (status != napi_ok) [[unlikely]] {
    throw Error(status, concat(message...));
  }
}

/// The value of an operation of the engine. Its error is thrown behind `prefix`.
template <class T, class E>
T value_or_throw(std::expected<T, E> outcome, std::string_view prefix) {
  if (!outcome) throw Error(napi_generic_failure, concat(prefix, outcome.error()));
  return *std::move(outcome);
}

std::string_view status_name(napi_status status) noexcept;

/// Leaves a JavaScript exception pending: the one that already is, or else a new `Error`.
void throw_to_host(napi_env env, napi_status status, std::string_view message) noexcept;

/// Runs `body` on behalf of the host, which no C++ exception may reach.
template <class Body>
napi_value guarded(napi_env env, const Body& body) noexcept {
  try {
    return body();
  } catch (const Error& error) {
    throw_to_host(env, error.status, error.message);
  } catch (const std::bad_alloc&) {
    throw_to_host(env, napi_generic_failure, "Out of memory");
  } catch (const std::exception& error) {
    throw_to_host(env, napi_generic_failure, error.what());
  }
  return nullptr;
}

}  // namespace rummy::bindings
