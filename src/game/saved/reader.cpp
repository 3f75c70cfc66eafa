// Reads games and series in one pass, straight into their records. It checks the form of every
// value and no rule of the game.
//
// The calls nest as the records do, eight deep at most, whatever the text holds.

#include <algorithm>
#include <bitset>
#include <concepts>
#include <cstddef>
#include <limits>

#include "game/saved/json/syntax.hpp"
#include "game/saved/layout.hpp"

namespace rummy {
namespace saved {
namespace {

using json::Inside;

template <class T>
constexpr bool kMayBeLeftOut = false;
// Matches on the field's type, so making a field `std::optional` in its record is enough to let
// its key be absent.
template <class Owner, class Value>
constexpr bool kMayBeLeftOut<Member<Owner, std::optional<Value>>> = true;

template <Record T>
constexpr std::size_t kMemberCount = std::tuple_size_v<decltype(Layout<T>::kMembers)>;

// Runs one text through one cursor. The type of each field picks the `deserialize` overload, and
// records, lists and optionals call back into the set for what they hold. Faults travel up as
// exceptions and become a `std::expected` in `read_document`.
class Reader {
 public:
  template <Record T>
  static std::expected<T, ReaderError> read_document(std::string_view text) {
    try {
      Reader reader(text);
      // Some fields may have no value yet. That is not seen outside: a required member that is not
      // read ends in an exception, and the record is dropped.
      T record;
      reader.deserialize(record);
      // Without this, text after a complete record would be accepted.
      json::read_end(reader.in_);
      return record;
    } catch (ReaderError& error) {
      return std::unexpected(std::move(error));
    }
  }

 private:
  explicit Reader(std::string_view text) : in_(text) {}

  template <Record T>
  void deserialize(T& record) {
    // Anything but a bracket goes to the object form, whose `open` refuses what is not an object
    // and names the record.
    if (in_.peek_token(Inside::Value) == '[') {
      read_array_form(record);
    } else {
      read_object_form(record);
    }
  }

  template <Record T>
  void read_object_form(T& record) {
    std::bitset<kMemberCount<T>> seen;
    json::open(in_, '{', Layout<T>::kName);
    for (bool first = true; const auto key = json::next_key(in_, first); first = false) {
      // The value of an unknown key must still be well formed, but it is dropped, so additional
      // keys do not stop a game from loading.
      if (!read_member(record, *key, seen)) {
        json::read_colon(in_);
        json::skip_value(in_);
      }
    }

    // The closing brace is taken by now, so the fault is reported there. If several members are
    // missing, the first in layout order is named.
    for_each_member<T>([&]<class M>(const M& member, std::size_t index) {
      if (!seen[index] && !kMayBeLeftOut<M>) in_.fail(concat("missing field `", member.key, '`'));
    });
  }

  /// False, with nothing read, if the record has no such member.
  template <Record T>
  bool read_member(T& record, std::string_view key, std::bitset<kMemberCount<T>>& seen) {
    bool found = false;
    for_each_member<T>([&](const auto& member, std::size_t index) {
      // `key` is not valid any more once a value has been read.
      if (found || key != member.key) return;
      found = true;
      if (seen[index]) {
        in_.skip_whitespace();
        in_.fail(concat("duplicate field `", member.key, '`'));
      }
      seen.set(index);
      json::read_colon(in_);
      deserialize(record.*member.field);
    });
    return found;
  }

  template <Record T>
  void read_array_form(T& record) {
    json::open(in_, '[', Layout<T>::kName);
    for_each_member<T>([&](const auto& member, std::size_t index) {
      // Optional members count too. For a card, ["Ace"] closes at index 1: "invalid length 1,
      // expected struct Card with 2 elements".
      if (!json::next_element(in_, index == 0)) {
        in_.fail(concat("invalid length ", index, ", expected ", Layout<T>::kName, " with ",
                        kMemberCount<T>, " elements"));
      }
      deserialize(record.*member.field);
    });
    json::close_full_array(in_);
  }

  /// Either "Name" or {"Name":null}.
  template <Enumeration T>
  void deserialize(T& value) {
    const char first = in_.peek_token(Inside::Value);
    if (first == '"') {
      value = read_name<T>();
      return;
    }
    if (first != '{') in_.fail_at_next("expected value");

    in_.advance();
    // Makes a text that ends after the brace fail as an unfinished object; `read_name` would call
    // it an unfinished value.
    in_.peek_token(Inside::Object);
    value = read_name<T>();
    json::read_colon(in_);
    json::read<json::Null>(in_, "unit");
    if (in_.peek_token(Inside::Object) != '}') in_.fail("expected value");
    in_.advance();
  }

  template <Enumeration T>
  T read_name() {
    const auto& names = Layout<T>::kNames;
    const auto name = json::read<std::string_view>(in_, "variant identifier");
    const auto known = std::ranges::find(names, name);
    // "Clubs" is at position 1 and becomes `static_cast<Suit>(1)`. A name not in the list throws
    // below, so no value outside the names is made.
    if (known != names.end()) return static_cast<T>(known - names.begin());

    const auto quoted = [](std::string_view text) { return concat('`', text, '`'); };
    in_.fail(concat("unknown variant ", quoted(name), ", expected one of ",
                    comma_separated(names, quoted)));
  }

  // `list` must be empty on entry, because its emptiness tells `next_element` that no element came
  // before. `emplace_back` ends that state before the element is read.
  template <class T>
  void deserialize(std::vector<T>& list) {
    json::open(in_, '[', "a sequence");
    while (json::next_element(in_, list.empty())) deserialize(list.emplace_back());
  }

  /// If an id repeats, its last value counts.
  void deserialize(PointsMap& scores) {
    json::open(in_, '{', "a map");
    while (const auto id = json::next_key(in_, scores.empty())) {
      // The id is copied into the map before the value is read. The new entry also makes `scores`
      // non-empty, so the next key must follow a comma.
      Points& points = scores[std::string(*id)];
      json::read_colon(in_);
      deserialize(points);
    }
  }

  template <class T>
  void deserialize(std::optional<T>& value) {
    // No other JSON value starts with n, so one byte decides. After a null, `value` is left as it
    // was, which is empty in a new record.
    if (in_.peek_token(Inside::Value) == 'n') {
      json::read_scalar(in_);
    } else {
      deserialize(value.emplace());
    }
  }

  // The assignment copies the bytes, so the record depends neither on the text nor on the scratch
  // buffer.
  void deserialize(std::string& text) { text = json::read<std::string_view>(in_, "a string"); }

  void deserialize(bool& flag) { flag = json::read<bool>(in_, "a boolean"); }

  // `bool` meets this constraint as well, but the overload above wins for it because it is no
  // template.
  template <std::unsigned_integral T>
  void deserialize(T& number) {
    const std::string_view type_name = std::same_as<T, Points> ? "uint32" : "size_t";
    const auto integer = json::read<json::Integer>(in_, type_name);
    // The check must precede the cast, which would wrap silently. -1 is refused here, but -0
    // already in `read`, as it counts as a floating point number.
    if (integer.is_negative || integer.magnitude > std::numeric_limits<T>::max()) {
      in_.fail(concat("invalid value: ", json::describe(integer), ", expected ", type_name));
    }
    number = static_cast<T>(integer.magnitude);
  }

  json::Cursor in_;
};

}  // namespace
}  // namespace saved

std::expected<IndianRummyGame, ReaderError> IndianRummyGame::deserialize(std::string_view text) {
  return saved::Reader::read_document<IndianRummyGame>(text);
}

std::expected<SyndicateGame, RummyError> SyndicateGame::deserialize(std::string_view text) {
  auto series = saved::Reader::read_document<SyndicateGame>(text);
  // A series reports a `RummyError`, so message and position are turned into one text here,
  // whereas a single game hands on the `ReaderError` itself.
  if (!series) return std::unexpected(ParseError{to_string(series.error())});
  return *std::move(series);
}

}  // namespace rummy
