/*
 * Declares the free functions that the module exports for scoring and checking hands and decks.
 * Hands are taken by value, so the definitions can move the cards, or the parse error waiting in
 * their place, out of them.
 */
#pragma once

#include <node_api.h>

#include <optional>
#include <vector>

#include "bindings/cards.hpp"
#include "lib/points.hpp"

namespace rummy::bindings {

struct JsCompletedHandResult {
  std::vector<JsCard> completed_hand;
  std::vector<JsCard> remaining_cards;
};

napi_value to_js(napi_env env, const JsCompletedHandResult& result);

Points score(JsHand hand, const std::optional<JsCard>& designated_joker);

bool is_complete_deck(JsHand cards);

bool is_completed_hand(JsHand hand, const std::optional<JsCard>& designated_joker);

std::optional<JsCompletedHandResult> completed_hand_exists(
    JsHand cards, const std::optional<JsCard>& designated_joker);

}  // namespace rummy::bindings
