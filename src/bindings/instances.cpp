#include "bindings/instances.hpp"

namespace rummy::bindings {
namespace {

// The class whose next instance is to stay hollow, if any.
thread_local napi_value factory_flag = nullptr;

}  // namespace

napi_value create_hollow_instance(napi_env env, napi_value constructor) {
  constexpr const char* kFailure = "Failed to create instance of class `deserialize`";

  // A subclass constructor may restore another object before it calls `super`.
  napi_value outer_flag = std::exchange(factory_flag, constructor);
  napi_value instance = nullptr;
  const napi_status status = napi_new_instance(env, constructor, 0, nullptr, &instance);
  factory_flag = outer_flag;
  check(status, kFailure);

  // A constructor may return any object, and the host aborts when asked to wrap an opaque one,
  // such as a WebAssembly struct. Those inherit nothing.
  bool is_ordinary = false;
  check(napi_has_named_property(env, instance, "constructor", &is_ordinary), kFailure);
  if (!is_ordinary) throw Error(napi_invalid_arg, kFailure);
  return instance;
}

bool take_factory_flag(napi_env env, napi_value new_target) {
  if (factory_flag == nullptr) return false;
  bool is_awaited = false;
  check(napi_strict_equals(env, new_target, factory_flag, &is_awaited));
  if (is_awaited) factory_flag = nullptr;
  return is_awaited;
}

}  // namespace rummy::bindings
