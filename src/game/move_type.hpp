#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace rummy {

enum class MoveType : std::uint8_t {
  OpenCard,   ///< Draw from the open pile, then discard.
  CloseCard,  ///< Draw from the closed pile, then discard.
  Fold,       ///< Drop out of the game.
};

/// Indexed by `MoveType`. JavaScript and saved games use the same names.
inline constexpr auto kMoveTypeNames =
    std::to_array<std::string_view>({"OpenCard", "CloseCard", "Fold"});

}  // namespace rummy
