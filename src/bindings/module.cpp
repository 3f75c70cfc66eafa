// What the module exports, and the entry point that defines it in each JavaScript environment.

#include <node_api.h>

#include <array>
#include <mutex>
#include <string>
#include <string_view>

#include "bindings/callback.hpp"
#include "bindings/errors.hpp"
#include "bindings/hand_functions.hpp"
#include "bindings/values.hpp"
#include "game/records.hpp"

namespace rummy::bindings {
namespace {

struct Function {
  const char* name;
  const char* native_name;
  napi_callback callback;
};

constexpr auto kFunctions = std::to_array<Function>({
    {"score", "score", function_callback<score>},
    {"isCompleteDeck", "is_complete_deck", function_callback<is_complete_deck>},
    {"isCompletedHand", "is_completed_hand", function_callback<is_completed_hand>},
    {"completedHandExists", "completed_hand_exists", function_callback<completed_hand_exists>},
});

void set_export(napi_env env, napi_value exports, const char* name, napi_value value) {
  check(napi_set_named_property(env, exports, name, value), "Failed to register export `", name,
        '`');
}

void export_function(napi_env env, napi_value exports, const Function& function) {
  napi_value value = nullptr;
  check(napi_create_function(env, function.name, NAPI_AUTO_LENGTH, function.callback, nullptr,
                             &value),
        "Failed to register function `", function.native_name, '`');
  set_export(env, exports, function.name, value);
}

void export_move_types(napi_env env, napi_value exports) {
  napi_value object = nullptr;
  check(napi_create_object(env, &object), "Failed to create napi object");
  for (const std::string_view name : kMoveTypeNames) {
    check(napi_set_named_property(env, object, std::string(name).c_str(), to_js(env, name)),
          "Failed to defined enum `JsMoveType`");
  }
  set_export(env, exports, "JsMoveType", object);
}

/// Tries every export and throws the first failure. The host defines nothing while an exception is
/// pending, so that failure is set aside until the end.
void export_all(napi_env env, napi_value exports) {
  napi_value first_failure = nullptr;
  const auto attempt = [&](auto define, const auto&... record) {
    const bool succeeded = guarded(env, [&] {
                             define(env, exports, record...);
                             return exports;
                           }) != nullptr;
    if (succeeded) return;
    napi_value failure = nullptr;
    napi_get_and_clear_last_exception(env, &failure);
    if (first_failure == nullptr) first_failure = failure;
  };

  for (const Function& function : kFunctions) attempt(export_function, function);
  attempt(export_move_types);

  if (first_failure != nullptr) napi_throw(env, first_failure);
}

}  // namespace
}  // namespace rummy::bindings

extern "C" NAPI_MODULE_EXPORT napi_value napi_register_module_v1(napi_env env, napi_value exports) {
  // Recursive, because a setter on `exports` may load the module again.
  static std::recursive_mutex registration;
  const std::scoped_lock lock(registration);
  rummy::bindings::export_all(env, exports);
  return exports;
}
