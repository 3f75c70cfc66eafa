#pragma once

// Turns plain C++ functions into callbacks for the host.

#include <node_api.h>

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "bindings/errors.hpp"
#include "bindings/values.hpp"

namespace rummy::bindings {

/// One call from JavaScript to a function with these parameters. Missing arguments are
/// `undefined`, and extra ones are never looked at.
template <class... Parameters>
class Call {
 public:
  Call(napi_env env, napi_callback_info info) : env_(env) {
    std::size_t count = arguments_.size();
    check(napi_get_cb_info(env, info, &count, arguments_.data(), &self_, nullptr),
          "Failed to initialize napi function call.");
  }

  /// The call's `this`.
  [[nodiscard]] napi_value self() const { return self_; }

  /// Converts the arguments, all of them before `function` starts, and calls it with them.
  template <class Function>
  [[nodiscard]] auto apply(const Function& function) const {
    return std::apply(function, convert(std::index_sequence_for<Parameters...>{}));
  }

 private:
  template <std::size_t... Index>
  [[nodiscard]] auto convert(std::index_sequence<Index...> /*positions*/) const {
    // Braces evaluate from left to right, so the first bad argument is the one reported.
    return std::tuple<std::remove_cvref_t<Parameters>...>{
        from_js<std::remove_cvref_t<Parameters>>(env_, arguments_[Index])...};
  }

  napi_env env_;
  napi_value self_ = nullptr;
  std::array<napi_value, sizeof...(Parameters)> arguments_{};
};

/// The `Call` that fits a function or a method.
template <class Result, class... Parameters>
Call<Parameters...> call_type(Result (*)(Parameters...));
template <class Result, class Class, class... Parameters>
Call<Parameters...> call_type(Result (Class::*)(Parameters...));
template <class Result, class Class, class... Parameters>
Call<Parameters...> call_type(Result (Class::*)(Parameters...) const);
template <auto Function>
using CallOf = decltype(call_type(Function));

template <auto Function>
napi_value function_callback(napi_env env, napi_callback_info info) noexcept {
  return guarded(env, [&] { return to_js(env, CallOf<Function>(env, info).apply(Function)); });
}

}  // namespace rummy::bindings
