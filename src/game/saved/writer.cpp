// Writes games and series as compact JSON: every member, in order, absent values as null.

#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <limits>
#include <utility>

#include "game/saved/json/strings.hpp"
#include "game/saved/layout.hpp"

namespace rummy {
namespace saved {
namespace {

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  template <Record T>
  void serialize(const T& record) {
    out_ += '{';
    for_each_member<T>([&](const auto& member, std::size_t /*index*/) {
      write_name(member.key);
      out_ += ':';
      serialize(record.*member.field);
      out_ += ',';
    });
    close('}');
  }

 private:
  template <Enumeration T>
  void serialize(T value) {
    write_name(Layout<T>::kNames[std::to_underlying(value)]);
  }

  template <class T>
  void serialize(const std::vector<T>& list) {
    out_ += '[';
    for (const T& element : list) {
      serialize(element);
      out_ += ',';
    }
    close(']');
  }

  void serialize(const PointsMap& scores) {
    out_ += '{';
    for (const auto& [id, points] : scores) {
      serialize(id);
      out_ += ':';
      serialize(points);
      out_ += ',';
    }
    close('}');
  }

  template <class T>
  void serialize(const std::optional<T>& value) {
    if (value) {
      serialize(*value);
    } else {
      out_ += "null";
    }
  }

  void serialize(const std::string& text) { json::write_string(out_, text); }

  void serialize(bool flag) { out_ += flag ? "true" : "false"; }

  template <std::unsigned_integral T>
  void serialize(T number) {
    std::array<char, std::numeric_limits<T>::digits10 + 1> digits{};
    out_.append(digits.data(),
                std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
  }

  /// Our own names need no escapes.
  void write_name(std::string_view name) {
    out_ += '"';
    out_ += name;
    out_ += '"';
  }

  /// Every item is followed by a comma, and the last one's gives way to the bracket.
  void close(char bracket) {
    if (out_.back() == ',') out_.pop_back();
    out_ += bracket;
  }

  std::string& out_;
};

}  // namespace
}  // namespace saved

void IndianRummyGame::serialize(std::string& out) const { saved::Writer(out).serialize(*this); }

std::string SyndicateGame::serialize() const {
  std::string out;
  saved::Writer(out).serialize(*this);
  return out;
}

}  // namespace rummy
