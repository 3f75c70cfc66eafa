/*
 * Moves cards between JavaScript objects and the engine, with `JsCard`, a pair of texts, as the
 * halfway form. On the way in, `from_js` reads the two texts and `to_card` parses them, so a fault
 * in an object's shape is found apart from a card that does not parse. On the way out,
 * `JsCard::from` spells the card and `card_writer` builds the object.
 */
#include "bindings/cards.hpp"

#include <utility>

namespace rummy::bindings {
namespace {

/// Cards are most of a snapshot, so the cards of an array share their two keys.
auto card_writer(napi_env env) {
  return [env, rank = SharedKey(env, "rank"), suit = SharedKey(env, "suit")](const JsCard& card) {
    return ObjectWriter(env).set(rank, card.rank).set(suit, card.suit).object();
  };
}

}  // namespace

JsCard JsCard::from(Card card) { return {to_string(card.rank), to_string(card.suit)}; }

std::expected<Card, RummyError> JsCard::to_card() const { return Card::from_str(rank + suit); }

std::vector<JsCard> to_js_cards(std::span<const Card> cards) {
  std::vector<JsCard> js_cards;
  js_cards.reserve(cards.size());
  for (const Card card : cards) js_cards.push_back(JsCard::from(card));
  return js_cards;
}

std::optional<JsCard> to_optional_js_card(std::optional<Card> card) {
  if (!card) return std::nullopt;
  return JsCard::from(*card);
}

std::optional<Card> to_optional_card(const std::optional<JsCard>& card, std::string_view prefix) {
  if (!card) return std::nullopt;
  return value_or_throw(card->to_card(), prefix);
}

template <>
JsCard from_js(napi_env env, napi_value value) {
  const ObjectReader card(env, value, "JsCard");
  return {card.required<std::string>("rank"), card.required<std::string>("suit")};
}

template <>
std::optional<JsCard> from_js(napi_env env, napi_value value) {
  napi_valuetype type = napi_undefined;
  check(napi_typeof(env, value, &type), "Failed to get the type of an optional card");
  if (type == napi_undefined || type == napi_null) return std::nullopt;
  return from_js<JsCard>(env, value);
}

template <>
JsHand from_js(napi_env env, napi_value value) {
  JsHand hand;
  // Room for a full hand and one more card; a longer array just makes the vector grow.
  hand->reserve(kHandSize + 1);
  for_each_element(env, value, [&](napi_value element) {
    // Read even after a failure, so that a misshapen fifth card still throws when the second has
    // not parsed.
    const JsCard js_card = from_js<JsCard>(env, element);
    if (!hand) return;
    if (auto card = js_card.to_card()) {
      hand->push_back(*card);
    } else {
      // From here on `hand` holds an error, so later cards are not parsed and the first parse
      // error stays.
      hand = std::unexpected(std::move(card.error()));
    }
  });
  return hand;
}

napi_value to_js(napi_env env, const JsCard& card) { return card_writer(env)(card); }

napi_value to_js(napi_env env, const std::vector<JsCard>& cards) {
  return to_js_array(env, cards, card_writer(env));
}

}  // namespace rummy::bindings
