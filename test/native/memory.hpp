#pragma once

#include <cstddef>
#include <functional>

namespace rummy {

/// Runs `body` with only so many allocations to be had, and says whether it threw for want of more.
bool runs_out_of_memory(std::size_t allocations, const std::function<void()>& body);

}  // namespace rummy
