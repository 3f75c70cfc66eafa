/*
 * Describes each saved record as a tuple that pairs keys with pointers to fields, and each saved
 * enumeration as a list of names. Generic code selects a type by the `Record` or `Enumeration`
 * concept, according to which constant its `Layout` has, and walks a record with
 * `for_each_member`. The order of a tuple matters to the reader as well: a record may also be
 * saved as an array, where position takes the place of the key.
 */
#pragma once

// The saved format, for both the writer and the reader. Users keep their games for years: a name,
// a key or the order of members cannot change.

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>

#include "game/game.hpp"
#include "game/series.hpp"

namespace rummy::saved {

// Both parameters are deduced from the field pointer. Since the field's type is part of the
// member's type, the reader can tell at compile time whether a field is optional.
template <class Owner, class Value>
struct Member {
  std::string_view key;
  Value Owner::* field;
};

/// A record has a `kName` for messages and its `kMembers`; an enumeration has its `kNames`.
template <class T>
struct Layout;

// `Layout` has no general definition, so for a type without its own, such as `std::string`, this
// is false and not a compile error. Overloads can then be chosen by it.
template <class T>
concept Record = requires { Layout<T>::kMembers; };

template <class T>
concept Enumeration = requires { Layout<T>::kNames; };

/// Calls `visit` with each member of a record and its index.
template <Record T>
void for_each_member(const auto& visit) {
  // The comma fold runs from left to right, so indexes follow the tuple. It cannot stop early,
  // short of an exception: a visitor that is done must ignore the remaining calls.
  std::size_t index = 0;
  std::apply([&](const auto&... member) { (visit(member, index++), ...); }, Layout<T>::kMembers);
}

// The reader casts a name's position to the enumeration, so the names must follow its values from
// 0: "Seven" is read as value 6.
template <>
struct Layout<Rank> {
  static constexpr auto kNames =
      std::to_array<std::string_view>({"Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
                                       "Eight", "Nine", "Ten", "Jack", "Queen", "King"});
};

template <>
struct Layout<Suit> {
  static constexpr auto kNames =
      std::to_array<std::string_view>({"Spades", "Clubs", "Diamonds", "Hearts", "Joker"});
};

template <>
struct Layout<MoveType> {
  static constexpr auto kNames = kMoveTypeNames;
};

template <>
struct Layout<Card> {
  static constexpr std::string_view kName = "struct Card";
  static constexpr std::tuple kMembers{
      Member{"rank", &Card::rank},
      Member{"suit", &Card::suit},
  };
};

template <>
struct Layout<Player> {
  static constexpr std::string_view kName = "struct Player";
  static constexpr std::tuple kMembers{
      Member{"id", &Player::id},
      Member{"name", &Player::name},
      Member{"hand", &Player::hand},
  };
};

// The two cards are optional and may be null or, in an object, left out. In an array all five
// places must be filled: ["a","Fold",null,null,false].
template <>
struct Layout<Move> {
  static constexpr std::string_view kName = "struct Move";
  static constexpr std::tuple kMembers{
      Member{"player_id", &Move::player_id},
      Member{"move_type", &Move::move_type},
      Member{"card_received", &Move::card_received},
      Member{"card_discarded", &Move::card_discarded},
      Member{"did_claim_win", &Move::did_claim_win},
  };
};

// The reader does not compare members with one another, so `next_turn_player_index` may name no
// seat in `players`.
template <>
struct Layout<IndianRummyGame> {
  static constexpr std::string_view kName = "struct IndianRummyGame";
  static constexpr std::tuple kMembers{
      Member{"players", &IndianRummyGame::players},
      Member{"initial_drop_points", &IndianRummyGame::initial_drop_points},
      Member{"middle_drop_points", &IndianRummyGame::middle_drop_points},
      Member{"n_decks", &IndianRummyGame::n_decks},
      Member{"designated_joker", &IndianRummyGame::designated_joker},
      Member{"open_pile_stack", &IndianRummyGame::open_pile_stack},
      Member{"closed_cards", &IndianRummyGame::closed_cards},
      Member{"next_turn_player_index", &IndianRummyGame::next_turn_player_index},
      Member{"initial_folders", &IndianRummyGame::initial_folders},
      Member{"middle_folders", &IndianRummyGame::middle_folders},
      Member{"moves", &IndianRummyGame::moves},
      Member{"winner", &IndianRummyGame::winner},
      Member{"final_scores", &IndianRummyGame::final_scores},
      Member{"is_complete", &IndianRummyGame::is_complete},
  };
};

template <>
struct Layout<SyndicateGame> {
  static constexpr std::string_view kName = "struct SyndicateGame";
  static constexpr std::tuple kMembers{
      Member{"games", &SyndicateGame::games},
      Member{"player_ids", &SyndicateGame::player_ids},
  };
};

}  // namespace rummy::saved
