#pragma once

// Conversions between JavaScript values and plain C++ ones. Every failure is thrown as `Error`.

#include <node_api.h>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bindings/errors.hpp"

namespace rummy::bindings {

/// Specialised for each type that can be read.
template <class T>
T from_js(napi_env env, napi_value value) = delete;

template <>
bool from_js(napi_env env, napi_value value);
template <>
std::uint32_t from_js(napi_env env, napi_value value);
template <>
std::string from_js(napi_env env, napi_value value);
template <>
std::vector<std::string> from_js(napi_env env, napi_value value);

/// Frees the handles made during its life, rather than at the end of the call.
class HandleScope {
 public:
  explicit HandleScope(napi_env env) : env_(env) { check(napi_open_handle_scope(env, &scope_)); }
  HandleScope(const HandleScope&) = delete;
  HandleScope& operator=(const HandleScope&) = delete;
  ~HandleScope() { napi_close_handle_scope(env_, scope_); }

 private:
  napi_env env_;
  napi_handle_scope scope_ = nullptr;
};

/// Calls `visit` with each element of a JavaScript array. The array's length is only a claim, so
/// nothing is reserved for it, and handles do not pile up along it.
template <std::invocable<napi_value> Visit>
void for_each_element(napi_env env, napi_value array, const Visit& visit) {
  bool is_array = false;
  check(napi_is_array(env, array, &is_array), "Failed to check given napi value is array");
  if (!is_array) throw Error(napi_invalid_arg, "Given napi value is not an array");
  std::uint32_t length = 0;
  check(napi_get_array_length(env, array, &length), "Failed to get Array length");

  constexpr std::uint32_t kBatchSize = 256;
  for (std::uint32_t index = 0; index < length;) {
    const HandleScope scope(env);
    for (const auto end = index + std::min(kBatchSize, length - index); index < end; ++index) {
      napi_value element = nullptr;
      check(napi_get_element(env, array, index, &element), "Failed to get element with index `",
            index, '`');
      visit(element);
    }
  }
}

/// Reads the properties of a record, and says in a failure where it happened.
class ObjectReader {
 public:
  ObjectReader(napi_env env, napi_value object, std::string_view type_name)
      : env_(env), object_(object), type_name_(type_name) {}

  /// Only `undefined` counts as absent; `null` is a value.
  template <class T>
  std::optional<T> optional(const char* key) const {
    try {
      napi_value value = nullptr;
      check(napi_get_named_property(env_, object_, key, &value),
            "Failed to get property with field `", key, '`');
      napi_valuetype type = napi_undefined;
      check(napi_typeof(env_, value, &type));
      if (type == napi_undefined) return std::nullopt;
      return from_js<T>(env_, value);
    } catch (Error& error) {
      error.message += concat(" on ", type_name_, '.', key);
      throw;
    }
  }

  template <class T>
  T required(const char* key) const {
    if (auto value = optional<T>(key)) return *std::move(value);
    throw Error(napi_invalid_arg, concat("Missing field `", key, '`'));
  }

 private:
  napi_env env_;
  napi_value object_;
  std::string_view type_name_;
};

napi_value js_null(napi_env env);
napi_value js_undefined(napi_env env);

napi_value to_js(napi_env env, bool flag);
napi_value to_js(napi_env env, std::uint32_t number);
napi_value to_js(napi_env env, std::string_view text);

/// An object with one own property for each entry, whatever the text of its key.
napi_value to_js(napi_env env, const std::map<std::string, std::uint32_t>& entries);

/// An absent result is `null`.
template <class T>
napi_value to_js(napi_env env, const std::optional<T>& value) {
  return value ? to_js(env, *value) : js_null(env);
}

template <class T, std::invocable<const T&> Write>
napi_value to_js_array(napi_env env, const std::vector<T>& items, const Write& write) {
  napi_value array = nullptr;
  check(napi_create_array_with_length(env, items.size(), &array), "Failed to create napi Array");
  for (std::uint32_t index = 0; index < items.size(); ++index) {
    check(napi_set_element(env, array, index, write(items[index])),
          "Failed to set element with index `", index, '`');
  }
  return array;
}

template <class T>
napi_value to_js(napi_env env, const std::vector<T>& items) {
  return to_js_array(env, items, [env](const T& item) { return to_js(env, item); });
}

/// A property name that the host has to look up only once, however many objects get it.
struct SharedKey {
  SharedKey(napi_env env, std::string_view name) : name(name), value(to_js(env, name)) {}

  std::string_view name;
  napi_value value;
};

/// Builds a new object, its keys in the order in which they are set.
class ObjectWriter {
 public:
  explicit ObjectWriter(napi_env env) : env_(env) { check(napi_create_object(env, &object_)); }

  template <class T>
  ObjectWriter& set(const char* key, const T& value) {
    return checked(napi_set_named_property(env_, object_, key, to_js(env_, value)), key);
  }

  template <class T>
  ObjectWriter& set(const SharedKey& key, const T& value) {
    return checked(napi_set_property(env_, object_, key.value, to_js(env_, value)), key.name);
  }

  /// The key of an absent value is left out.
  template <class T>
  ObjectWriter& set(const char* key, const std::optional<T>& value) {
    return value ? set(key, *value) : *this;
  }

  /// Makes an own property of any key: `set` would lose `__proto__` and cut a key at a NUL.
  template <class T>
  ObjectWriter& define(std::string_view key, const T& value) {
    napi_property_descriptor property{};
    property.name = to_js(env_, key);
    property.value = to_js(env_, value);
    property.attributes = napi_default_jsproperty;
    return checked(napi_define_properties(env_, object_, 1, &property), key);
  }

  [[nodiscard]] napi_value object() const { return object_; }

 private:
  ObjectWriter& checked(napi_status status, std::string_view key) {
    check(status, "Failed to set property with field `", key, '`');
    return *this;
  }

  napi_env env_;
  napi_value object_ = nullptr;
};

}  // namespace rummy::bindings
