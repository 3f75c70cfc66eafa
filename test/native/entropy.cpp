#include "entropy.hpp"

#include <cstddef>
#include <random>
#include <span>
#include <thread>
#include <utility>

namespace {

thread_local rummy::EntropySource current_source = std::mt19937{};

}  // namespace

// Takes the place of the C library's, so that every deal in these tests can be repeated.
extern "C" int getentropy(void* buffer, std::size_t length) {
  for (auto& word :
       std::span(static_cast<std::uint32_t*>(buffer), length / sizeof(std::uint32_t))) {
    const auto next = current_source();
    if (!next) return -1;
    word = *next;
  }
  return 0;
}

void rummy::with_entropy(EntropySource source, const std::function<void()>& body) {
  // A new thread has no entropy left over from before.
  std::thread([&] {
    current_source = std::move(source);
    body();
  }).join();
}
