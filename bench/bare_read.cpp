// The benchmark's unit: reads `rank` and `suit` of each card in an array, and does nothing else.

#include <node_api.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace {

napi_value read_cards(napi_env env, napi_callback_info info) {
  std::size_t count = 1;
  napi_value cards = nullptr;
  // With no argument the host fills `cards` with `undefined`; the length call then fails, `length`
  // stays 0 and the loop is skipped.
  napi_get_cb_info(env, info, &count, &cards, nullptr, nullptr);
  std::uint32_t length = 0;
  napi_get_array_length(env, cards, &length);

  for (std::uint32_t index = 0; index < length; ++index) {
    napi_value card = nullptr;
    napi_get_element(env, cards, index, &card);
    for (const char* key : {"rank", "suit"}) {
      napi_value letter = nullptr;
      napi_get_named_property(env, card, key, &letter);
      std::array<char, 8> text;
      std::size_t size = 0;
      // The size limit counts the closing NUL, so at most 7 bytes of text fit into the 8, and
      // longer text is cut rather than overrun.
      napi_get_value_string_utf8(env, letter, text.data(), text.size(), &size);
    }
  }
  return nullptr;
}

}  // namespace

extern "C" NAPI_MODULE_EXPORT napi_value napi_register_module_v1(napi_env env,
                                                                 napi_value /*exports*/) {
  napi_value function = nullptr;
  napi_create_function(env, "bareRead", NAPI_AUTO_LENGTH, read_cards, nullptr, &function);
  // A returned value other than `exports` replaces it, so loading the module yields the function
  // itself.
  return function;
}
