#pragma once

// Turns plain C++ functions into callbacks for the host.

#include <node_api.h>

#include <array>
#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "bindings/errors.hpp"
#include "bindings/instances.hpp"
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

  /// Like `apply`, but converts the result as well.
  template <class Function>
  [[nodiscard]] napi_value answer(const Function& function) const {
    if constexpr (std::is_void_v<decltype(apply(function))>) {
      apply(function);
      return js_undefined(env_);
    } else {
      return to_js(env_, apply(function));
    }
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
  return guarded(env, [&] { return CallOf<Function>(env, info).answer(Function); });
}

template <class Result, class Native>
Native class_of(Result Native::*);

template <class Method>
constexpr bool kIsConstMethod = false;
template <class Result, class Native, class... Parameters>
constexpr bool kIsConstMethod<Result (Native::*)(Parameters...) const> = true;

/// Converting an argument can run a getter that calls back into the same object. That is harmless,
/// since the method has not started by then, and its result is a copy.
template <auto Method>
napi_value method_callback(napi_env env, napi_callback_info info) noexcept {
  return guarded(env, [&] {
    const CallOf<Method> call(env, info);
    auto& self = find_attachment<decltype(class_of(Method))>(
        env, call.self(), "Failed to unwrap exclusive reference of");
    napi_value result = call.answer(std::bind_front(Method, &self.native));
    if constexpr (!kIsConstMethod<decltype(Method)>) self.report_footprint(env);
    return result;
  });
}

template <class Native>
napi_value constructor_callback(napi_env env, napi_callback_info info) noexcept {
  return guarded(env, [&] {
    const CallOf<Native::create> call(env, info);
    napi_value new_target = nullptr;
    check(napi_get_new_target(env, info, &new_target));
    if (new_target == nullptr) {
      throw Error(napi_generic_failure,
                  concat("Class constructor `", Native::kName, "` must be called with `new`"));
    }
    if (!take_factory_flag(env, new_target)) {
      attach(env, call.self(), call.apply(Native::create), "constructor");
    }
    return call.self();
  });
}

/// `this` is the class to make an instance of. None of its code runs unless the text loads.
template <class Native>
napi_value deserialize_callback(napi_env env, napi_callback_info info) noexcept {
  return guarded(env, [&] {
    const CallOf<Native::deserialize> call(env, info);
    Native native = call.apply(Native::deserialize);
    napi_value instance = create_hollow_instance(env, call.self());
    attach(env, instance, std::move(native), "deserialize");
    return instance;
  });
}

}  // namespace rummy::bindings
