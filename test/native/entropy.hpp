#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace rummy {

/// Gives the next word of entropy, or none if it cannot be read.
using EntropySource = std::function<std::optional<std::uint32_t>()>;

/// Runs `body` with `source` in place of the operating system's entropy.
void with_entropy(EntropySource source, const std::function<void()>& body);

}  // namespace rummy
