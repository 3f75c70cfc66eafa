// What the module exports, and the entry point that defines it in each JavaScript environment.

#include <node_api.h>

#include <array>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "bindings/callback.hpp"
#include "bindings/errors.hpp"
#include "bindings/game_class.hpp"
#include "bindings/hand_functions.hpp"
#include "bindings/series_class.hpp"
#include "bindings/values.hpp"
#include "game/records.hpp"

namespace rummy::bindings {
namespace {

// One exported function: `name` is what JavaScript sees, while `native_name` appears only in the
// message when creating it fails.
struct Function {
  const char* name;
  const char* native_name;
  napi_callback callback;
};

// Each callback is instantiated from the function itself, so its parameter list decides how the
// arguments are read. Inside this namespace the names mean the wrappers, not the engine's rules of
// the same name.
constexpr auto kFunctions = std::to_array<Function>({
    {"score", "score", function_callback<score>},
    {"isCompleteDeck", "is_complete_deck", function_callback<is_complete_deck>},
    {"isCompletedHand", "is_completed_hand", function_callback<is_completed_hand>},
    {"completedHandExists", "completed_hand_exists", function_callback<completed_hand_exists>},
});

struct Method {
  const char* name;
  napi_callback callback;
};

// The check of `this` and the footprint report come with `method_callback`. `processMove` is the
// one entry here whose method is not `const`, so it alone reports a new size after the call.
constexpr auto kGameMethods = std::to_array<Method>({
    {"getPlayer", method_callback<&JsIndianRummyGame::get_player>},
    {"getState", method_callback<&JsIndianRummyGame::get_state>},
    {"getTopClosedCard", method_callback<&JsIndianRummyGame::get_top_closed_card>},
    {"getTopOpenCard", method_callback<&JsIndianRummyGame::get_top_open_card>},
    {"isGameComplete", method_callback<&JsIndianRummyGame::is_game_complete>},
    {"isValidMove", method_callback<&JsIndianRummyGame::is_valid_move>},
    {"processMove", method_callback<&JsIndianRummyGame::process_move>},
    {"serialize", method_callback<&JsIndianRummyGame::serialize>},
});

constexpr auto kSeriesMethods = std::to_array<Method>({
    {"addRummyGame", method_callback<&JsSyndicateGame::add_rummy_game>},
    {"getGameCount", method_callback<&JsSyndicateGame::get_game_count>},
    {"getLeaderboard", method_callback<&JsSyndicateGame::get_leaderboard>},
    {"getPlayerPoints", method_callback<&JsSyndicateGame::get_player_points>},
    {"serialize", method_callback<&JsSyndicateGame::serialize>},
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

// Builds an enum-like object in which each name is the key of its own text.
void export_move_types(napi_env env, napi_value exports) {
  napi_value object = nullptr;
  check(napi_create_object(env, &object), "Failed to create napi object");
  for (const std::string_view name : kMoveTypeNames) {
    // The copy into a `std::string` supplies the closing NUL that the host call needs and a
    // `string_view` does not promise.
    check(napi_set_named_property(env, object, std::string(name).c_str(), to_js(env, name)),
          "Failed to defined enum `JsMoveType`");
  }
  set_export(env, exports, "JsMoveType", object);
}

// Defines the class bare, then hangs `deserialize` on the constructor and the methods on the
// prototype, and exports it last. A failure on the way therefore leaves no half-built class in
// `exports`.
template <class Native>
void export_class(napi_env env, napi_value exports, std::span<const Method> methods) {
  const auto check_step = [](napi_status status) {
    check(status, "Failed to register class `", Native::kName, "` generate by struct `",
          Native::kName, '`');
  };
  const auto define = [&](napi_value owner, Method method, napi_property_attributes attributes) {
    napi_property_descriptor property{};
    property.utf8name = method.name;
    property.attributes = attributes;
    check_step(napi_create_function(env, method.name, NAPI_AUTO_LENGTH, method.callback, nullptr,
                                    &property.value));
    check_step(napi_define_properties(env, owner, 1, &property));
  };

  // Given the methods here, the host would answer a foreign `this` itself: "Illegal invocation".
  napi_value constructor = nullptr;
  check_step(napi_define_class(env, Native::kName, NAPI_AUTO_LENGTH, constructor_callback<Native>,
                               nullptr, 0, nullptr, &constructor));
  // On the constructor, `this` in the callback is the class it was called on, so a subclass that
  // inherits it gets instances of its own. `napi_default` makes the property read-only and hidden
  // from enumeration.
  define(constructor, {"deserialize", deserialize_callback<Native>}, napi_default);
  napi_value prototype = nullptr;
  check_step(napi_get_named_property(env, constructor, "prototype", &prototype));
  // These attributes make the methods writable, enumerable and configurable, like properties set
  // by plain assignment.
  for (const Method& method : methods) define(prototype, method, napi_default_jsproperty);
  check_step(napi_set_named_property(env, exports, Native::kName, constructor));
}

/// Tries every export and throws the first failure. The host defines nothing while an exception is
/// pending, so that failure is set aside until the end.
void export_all(napi_env env, napi_value exports) {
  napi_value first_failure = nullptr;
  const auto attempt = [&](auto define, const auto&... record) {
    // `guarded` returns null after a failure, so `exports` serves here as the sign of success.
    napi_value outcome = guarded(env, [&] {
      define(env, exports, record...);
      return exports;
    });
    if (outcome != nullptr) return;
    napi_value failure = nullptr;
    // Clearing is what lets the next export go ahead. If the second and fourth exports fail, the
    // rest are still tried and the second's error is the one kept.
    napi_get_and_clear_last_exception(env, &failure);
    if (first_failure == nullptr) first_failure = failure;
  };

  for (const Function& function : kFunctions) attempt(export_function, function);
  attempt(export_move_types);
  attempt(export_class<JsIndianRummyGame>, kGameMethods);
  attempt(export_class<JsSyndicateGame>, kSeriesMethods);

  if (first_failure != nullptr) napi_throw(env, first_failure);
}

}  // namespace
}  // namespace rummy::bindings

extern "C" NAPI_MODULE_EXPORT napi_value napi_register_module_v1(napi_env env, napi_value exports) {
  // Recursive, because a setter on `exports` may load the module again.
  static std::recursive_mutex registration;
  // Held for the whole registration, so environments on different threads, such as workers,
  // register one at a time.
  const std::scoped_lock lock(registration);
  rummy::bindings::export_all(env, exports);
  return exports;
}
