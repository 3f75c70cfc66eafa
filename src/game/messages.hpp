#pragma once

// The long explanations of rejected moves. Callers may match on them, so the wording is fixed.

#include <string>

#include "game/game.hpp"

namespace rummy::messages {

std::string game_over(const IndianRummyGame& game);

std::string wrong_turn(const IndianRummyGame& game, const Player& expected, const Move& move);

std::string wrong_draw(const IndianRummyGame& game, const Player& mover, Card received,
                       bool from_open_pile);

std::string wrong_discard(const IndianRummyGame& game, const Player& mover, Card received,
                          Card discarded);

}  // namespace rummy::messages
