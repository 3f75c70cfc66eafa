// Another module, which wraps and tags objects in its own way.

#include <node_api.h>

#include <cstddef>

namespace {

/// Applies `Action` to the first argument and returns whether it succeeded.
template <napi_status (*Action)(napi_env, napi_value)>
napi_value attempt(napi_env env, napi_callback_info info) {
  // There is room for one argument; a call without any leaves `object` as undefined.
  std::size_t count = 1;
  napi_value object = nullptr;
  napi_get_cb_info(env, info, &count, &object, nullptr, nullptr);
  napi_value succeeded = nullptr;
  // A refusal becomes false instead of an exception, so a script can see that an object already
  // wrapped or tagged does not accept another.
  napi_get_boolean(env, Action(env, object) == napi_ok, &succeeded);
  return succeeded;
}

napi_status wrap(napi_env env, napi_value object) {
  // Static, so that the wrapped pointer stays valid after the call. Nothing has to be freed, hence
  // no finalizer.
  static char not_a_game;
  return napi_wrap(env, object, &not_a_game, nullptr, nullptr, nullptr);
}

napi_status tag(napi_env env, napi_value object) {
  constexpr napi_type_tag kTag{1, 2};
  return napi_type_tag_object(env, object, &kTag);
}

void export_function(napi_env env, napi_value exports, const char* name, napi_callback callback) {
  napi_value function = nullptr;
  napi_create_function(env, name, NAPI_AUTO_LENGTH, callback, nullptr, &function);
  napi_set_named_property(env, exports, name, function);
}

}  // namespace

extern "C" NAPI_MODULE_EXPORT napi_value napi_register_module_v1(napi_env env, napi_value exports) {
  // With the action as a template argument, each instance is a plain function that Node-API
  // accepts as a callback.
  export_function(env, exports, "wrap", attempt<wrap>);
  export_function(env, exports, "tag", attempt<tag>);
  return exports;
}
