#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace rummy {

struct InvalidCard {
  std::string payload;
};

struct InvalidHandSize {
  std::uint64_t payload;
};

struct InvalidDeck {
  std::string payload;
};

struct ParseError {
  std::string payload;
};

/// Why an operation of the rules or of a game could not produce its value.
using RummyError = std::variant<InvalidCard, InvalidHandSize, InvalidDeck, ParseError>;

/// The text that callers see, such as `Invalid deck: Need at least 2 players`.
std::string to_string(const RummyError& error);

/// The form for developers, such as `InvalidDeck("Need at least 2 players")`.
std::string to_debug_string(const RummyError& error);

}  // namespace rummy
