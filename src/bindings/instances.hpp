#pragma once

// Ties native objects to JavaScript objects. `Native` is one of the classes that JavaScript sees:
// it has a `kName`, a `create`, a `deserialize` and a `footprint`.

#include <node_api.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "bindings/errors.hpp"

namespace rummy::bindings {

/// What a JavaScript object owns.
template <class Native>
struct Attachment {
  Native native;
  std::int64_t reported_bytes = 0;

  /// The garbage collector sees only a tiny object. Unless it is told what hangs on to it, it lets
  /// dead games and series pile up.
  void report_footprint(napi_env env) {
    report(env, static_cast<std::int64_t>(native.footprint()));
  }

  static void finalize(napi_env env, void* data, void* /*hint*/) {
    const std::unique_ptr<Attachment> self(static_cast<Attachment*>(data));
    self->report(env, 0);
  }

 private:
  void report(napi_env env, std::int64_t bytes) {
    std::int64_t total = 0;
    napi_adjust_external_memory(env, bytes - std::exchange(reported_bytes, bytes), &total);
  }
};

/// The address in the tag tells the classes apart, and also two copies of this module in one
/// process, whose objects may be laid out differently.
template <class Native>
napi_type_tag type_tag() {
  constexpr std::uint64_t kThisModule = 0x8f3c'51d7'a9e2'4b06;
  return {kThisModule, reinterpret_cast<std::uintptr_t>(&Native::kName)};
}

/// What `value` owns. `failure` begins the message if that is no native object of this class.
template <class Native>
Attachment<Native>& find_attachment(napi_env env, napi_value value, std::string_view failure) {
  const napi_type_tag tag = type_tag<Native>();
  void* data = nullptr;
  bool is_ours = false;
  // Unwrapping comes first because the tag test throws the host's TypeError for null.
  napi_status status = napi_unwrap(env, value, &data);
  if (status == napi_ok) status = napi_check_object_type_tag(env, value, &tag, &is_ours);
  if (status == napi_ok && !is_ours) status = napi_invalid_arg;
  check(status, failure, " `", Native::kName, "` type from napi value");
  return *static_cast<Attachment<Native>*>(data);
}

/// Hands `native` over to `object`, or throws and leaves `object` as it was. `member` is the
/// caller's name, for the message.
template <class Native>
void attach(napi_env env, napi_value object, Native native, std::string_view member) {
  const auto check_step = [member](napi_status status) {
    check(status, "Failed to initialize class `", member, '`');
  };

  auto owned = std::make_unique<Attachment<Native>>(std::move(native));
  check_step(napi_wrap(env, object, owned.get(), Attachment<Native>::finalize, nullptr, nullptr));
  Attachment<Native>* attachment = owned.release();

  // A wrap can be undone and a tag cannot, so the tag comes last.
  const napi_type_tag tag = type_tag<Native>();
  const napi_status status = napi_type_tag_object(env, object, &tag);
  if (status != napi_ok && napi_remove_wrap(env, object, nullptr) == napi_ok) {
    owned.reset(attachment);
  }
  check_step(status);
  attachment->report_footprint(env);
}

/// Calls `constructor`, a class of ours or a subclass, for an instance with no native object yet.
napi_value create_hollow_instance(napi_env env, napi_value constructor);

/// Whether a constructor call with this `new.target` is the one that `create_hollow_instance`
/// waits for. That is true once, so other objects made on the way are constructed in full. Only one
/// of the very same subclass, made before `super()`, cannot be told apart; the restore then fails.
bool take_factory_flag(napi_env env, napi_value new_target);

}  // namespace rummy::bindings
