#include "game/shuffle.hpp"

// Players may try to predict a deal from the cards they have seen. So every draw is fresh entropy
// from the operating system, and there is no generator whose state could be worked out.

#include <sys/random.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace rummy {
namespace {

class Entropy {
 public:
  /// A number from 0 to `bound` - 1, each equally likely.
  std::optional<std::uint32_t> below(std::uint32_t bound) {
    // Without the lowest 2^32 mod `bound` words, every remainder comes from equally many.
    const std::uint32_t surplus = -bound % bound;
    while (unused_ > 0 || refill()) {
      const std::uint32_t word = words_[--unused_];
      if (word >= surplus) return word % bound;
    }
    return std::nullopt;
  }

 private:
  bool refill() {
    if (getentropy(words_.data(), sizeof words_) != 0) return false;
    unused_ = words_.size();
    return true;
  }

  // 256 bytes, the most that one call gives.
  std::array<std::uint32_t, 64> words_{};
  std::size_t unused_ = 0;
};

}  // namespace

bool shuffle(std::span<Card> cards) {
  static thread_local Entropy entropy;
  for (auto count = static_cast<std::uint32_t>(cards.size()); count > 1; --count) {
    const auto chosen = entropy.below(count);
    if (!chosen) return false;
    std::swap(cards[count - 1], cards[*chosen]);
  }
  return true;
}

}  // namespace rummy
