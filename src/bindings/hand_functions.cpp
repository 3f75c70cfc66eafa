/*
 * Runs the engine's hand and deck rules on cards from JavaScript. The arguments arrive already
 * read; `to_cards`, called directly or through `apply_rule`, throws a parse error that was waiting
 * in the `JsHand`, and only then does the rule run on plain cards.
 */
#include "bindings/hand_functions.hpp"

#include <utility>

#include "deck_validation/deck.hpp"
#include "lib/hand.hpp"

namespace rummy::bindings {
namespace {

Cards to_cards(JsHand hand) { return value_or_throw(std::move(hand), "Invalid card: "); }

std::optional<Card> js_card_option_to_card_option(const std::optional<JsCard>& designated_joker) {
  return to_optional_card(designated_joker, "Invalid designated joker: ");
}

/// A bad card in the hand is reported before a bad joker.
template <class Rule>
auto apply_rule(Rule rule, JsHand hand, const std::optional<JsCard>& designated_joker) {
  // A statement of its own, because C++ leaves open the order in which the arguments of one call
  // are evaluated.
  const Cards cards = to_cards(std::move(hand));
  return rule(cards, js_card_option_to_card_option(designated_joker));
}

}  // namespace

napi_value to_js(napi_env env, const JsCompletedHandResult& result) {
  return ObjectWriter(env)
      .set("completedHand", result.completed_hand)
      .set("remainingCards", result.remaining_cards)
      .object();
}

Points score(JsHand hand, const std::optional<JsCard>& designated_joker) {
  // Without `rummy::` the name would mean this function, not the engine's.
  return apply_rule(rummy::score, std::move(hand), designated_joker);
}

bool is_complete_deck(JsHand cards) {
  return deck_validation::is_complete_deck(to_cards(std::move(cards)));
}

bool is_completed_hand(JsHand hand, const std::optional<JsCard>& designated_joker) {
  return apply_rule(rummy::is_completed_hand, std::move(hand), designated_joker);
}

std::optional<JsCompletedHandResult> completed_hand_exists(
    JsHand cards, const std::optional<JsCard>& designated_joker) {
  const auto found = apply_rule(rummy::completed_hand_exists, std::move(cards), designated_joker);
  // Finding no completed hand is an answer, not an error, so nothing is thrown.
  if (!found) return std::nullopt;
  return JsCompletedHandResult{to_js_cards(found->completed_hand),
                               to_js_cards(found->remaining_cards)};
}

}  // namespace rummy::bindings
