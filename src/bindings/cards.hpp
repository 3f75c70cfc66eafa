#pragma once

#include <node_api.h>

#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bindings/values.hpp"
#include "lib/card.hpp"

namespace rummy::bindings {

/// A card as JavaScript sees it. Written, each text is one letter; read, it can be anything.
struct JsCard {
  std::string rank;
  std::string suit;

  static JsCard from(Card card);

  /// Parses the two texts joined, so either of them may hold both letters.
  [[nodiscard]] std::expected<Card, RummyError> to_card() const;
};

std::vector<JsCard> to_js_cards(std::span<const Card> cards);
std::optional<JsCard> to_optional_js_card(std::optional<Card> card);

/// A card that does not parse is thrown behind `prefix`.
std::optional<Card> to_optional_card(const std::optional<JsCard>& card, std::string_view prefix);

/// A card array as read: its cards, or why the first bad one does not parse. That error waits here
/// because a fault in the shape of any later element or argument comes first.
using JsHand = std::expected<Cards, RummyError>;

template <>
JsCard from_js(napi_env env, napi_value value);
/// For a whole argument, where both `undefined` and `null` mean no card.
template <>
std::optional<JsCard> from_js(napi_env env, napi_value value);
template <>
JsHand from_js(napi_env env, napi_value value);

napi_value to_js(napi_env env, const JsCard& card);
napi_value to_js(napi_env env, const std::vector<JsCard>& cards);

}  // namespace rummy::bindings
