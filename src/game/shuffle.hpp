#pragma once

#include <span>

#include "lib/card.hpp"

namespace rummy {

/// Puts `cards` in a uniformly random order. False if the system's entropy cannot be read.
[[nodiscard]] bool shuffle(std::span<Card> cards);

}  // namespace rummy
