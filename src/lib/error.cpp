/*
 * Renders an error in two forms, one for callers and one for developers. The index of the
 * variant's alternative picks the fixed words, and a visit adds the payload.
 */
#include "lib/error.hpp"

#include <array>
#include <string_view>

#include "lib/concat.hpp"
#include "lib/debug_quote.hpp"

namespace rummy {
namespace {

struct Wording {
  std::string_view name;
  std::string_view prefix;
};

// Rows must follow the order of the alternatives in `RummyError`. A forgotten last row would still
// compile, with empty texts.
constexpr std::array<Wording, std::variant_size_v<RummyError>> kWordings{{
    {"InvalidCard", "Invalid card format: "},
    {"InvalidHandSize", "Invalid hand size: expected 13, got "},
    {"InvalidDeck", "Invalid deck: "},
    {"ParseError", "Parsing error: "},
}};

// The payload's type picks the overload: texts are quoted, while a count stays bare, as in
// `InvalidHandSize(12)`.
std::string debug_form(const std::string& text) { return debug_quote(text); }
std::string debug_form(std::uint64_t count) { return std::to_string(count); }

}  // namespace

std::string to_string(const RummyError& error) {
  const std::string_view prefix = kWordings[error.index()].prefix;
  return std::visit([prefix](const auto& kind) { return concat(prefix, kind.payload); }, error);
}

std::string to_debug_string(const RummyError& error) {
  const std::string_view name = kWordings[error.index()].name;
  return std::visit(
      [name](const auto& kind) { return concat(name, '(', debug_form(kind.payload), ')'); }, error);
}

}  // namespace rummy
