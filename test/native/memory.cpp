#include "memory.hpp"

#include <cstdlib>
#include <limits>
#include <new>

namespace {

constexpr std::size_t kPlenty = std::numeric_limits<std::size_t>::max();
thread_local std::size_t allocations_left = kPlenty;

}  // namespace

// These take the place of the standard library's, so that a test can make an allocation fail.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  if (allocations_left == 0) return nullptr;
  --allocations_left;
  return std::malloc(size);
}

void* operator new(std::size_t size) {
  if (void* block = operator new(size, std::nothrow)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }

bool rummy::runs_out_of_memory(std::size_t allocations, const std::function<void()>& body) {
  bool ran_out = false;
  allocations_left = allocations;
  try {
    body();
  } catch (const std::bad_alloc&) {
    ran_out = true;
  }
  allocations_left = kPlenty;
  return ran_out;
}
