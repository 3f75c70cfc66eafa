/** Ace, Two to Nine, Ten, Jack, Queen, King. */
export type Rank = 'A' | '2' | '3' | '4' | '5' | '6' | '7' | '8' | '9' | 'T' | 'J' | 'Q' | 'K';

/** Spades, Clubs, Diamonds, Hearts, or "J" for a printed joker. */
export type Suit = 'S' | 'C' | 'D' | 'H' | 'J';

/** One card. */
export interface JsCard {
  /** The rank; a printed joker has one too. */
  rank: Rank;
  /** The suit. */
  suit: Suit;
}

/** A complete hand that was found. */
export interface JsCompletedHandResult {
  /** The 13 cards of the hand, in the order given. */
  completedHand: JsCard[];
  /** The card left over from 14; empty if 13 were given. */
  remainingCards: JsCard[];
}

/** The penalty points of a hand: 0 if it is complete. Jokers count 0. */
export function score(hand: readonly JsCard[], designatedJoker?: JsCard | null): number;

/** Whether the cards are exactly one deck of 48: no Tens, no printed jokers. */
export function isCompleteDeck(cards: readonly JsCard[]): boolean;

/** Whether 13 cards all lie in melds, with at least two sequences, one of them without a joker. */
export function isCompletedHand(hand: readonly JsCard[], designatedJoker?: JsCard | null): boolean;

/** Finds a complete hand in 13 or 14 cards; null if there is none, or for any other count. */
export function completedHandExists(
  cards: readonly JsCard[],
  designatedJoker?: JsCard | null,
): JsCompletedHandResult | null;

/** The kinds of move, by name. */
export const JsMoveType: {
  /** Draw the top of the open pile, then discard. */
  readonly OpenCard: 'OpenCard';
  /** Draw the top of the closed pile, then discard. */
  readonly CloseCard: 'CloseCard';
  /** Drop out of the game. */
  readonly Fold: 'Fold';
};

/** A kind of move. */
export type JsMoveType = (typeof JsMoveType)[keyof typeof JsMoveType];

/** One turn of one player. */
export interface JsMove {
  /** Who moves. */
  playerId: string;
  /** The kind of move. */
  moveType: JsMoveType;
  /** The top card of the chosen pile. A draw needs it; null is an error. */
  cardReceived?: JsCard | undefined;
  /** A card from the hand, or the one just drawn. A draw needs it; null is an error. */
  cardDiscarded?: JsCard | undefined;
  /** Whether the player claims a complete hand after the discard. A fold ignores it. */
  didClaimWin: boolean;
}

/** Penalty points by player id. */
export type Points = Record<string, number>;

/** What became of a move. */
export interface JsMoveResult {
  /** False if the move broke a rule. The game is then unchanged, unless a claim failed. */
  isValid: boolean;
  /** True only for a claim that held; false for a fold that ended the game. */
  isWin: boolean;
  /** The winner's id, if `isWin`. */
  winner?: string;
  /** Everyone's final points if `isWin`; otherwise empty. */
  scores: Points;
  /** Why the move is not valid. It can name hidden cards. */
  errorMessage?: string;
}

/** One seat. */
export interface JsPlayer {
  /** The id given when the game was created. */
  id: string;
  /** The name given when the game was created. */
  name: string;
  /** The cards, the most recently drawn last. */
  hand: JsCard[];
}

/** A snapshot of a game. It shows every hand. */
export interface JsGameState {
  /** The players, in seat order. */
  players: JsPlayer[];
  /** The card whose rank is wild in this game. */
  designatedJoker: JsCard;
  /** The top of the open pile, unless it is empty. */
  openPileTop?: JsCard;
  /** The id of the player at the turn; empty if a restored game's turn names no seat. */
  nextTurnPlayer: string;
  /** Whether the game has ended. */
  isComplete: boolean;
  /** The winner's id. A game can end without one. */
  winner?: string;
  /** Everyone's final points once the game has ended; empty until then. */
  finalScores: Points;
}

/** One game. */
export class JsIndianRummyGame {
  #private;
  /** Shuffles `nDecks` decks together and deals to two or more players; the first moves first. */
  constructor(playerIds: readonly string[], playerNames: readonly string[], nDecks: number);
  /** Restores a saved game as an instance of the class on which it is called. */
  static deserialize<T extends JsIndianRummyGame>(
    this: new (...args: never[]) => T,
    json: string,
  ): T;
  /** The first player with this id, or null. */
  getPlayer(id: string): JsPlayer | null;
  /** A snapshot, which later moves do not change. */
  getState(): JsGameState;
  /** The hidden top card of the closed pile, or null once that is empty. */
  getTopClosedCard(): JsCard | null;
  /** The top card of the open pile, or null if that is empty. */
  getTopOpenCard(): JsCard | null;
  /** Whether the game has ended. */
  isGameComplete(): boolean;
  /** Checks that the game runs, the turn, and that a draw is possible; not its cards or claim. */
  isValidMove(move: JsMove): boolean;
  /** Checks and plays a move. A broken rule is a result; only a malformed move throws. */
  processMove(move: JsMove): JsMoveResult;
  /** The whole game as JSON, hidden cards included. */
  serialize(): string;
}

/** A series of games. */
export class JsSyndicateGame {
  #private;
  /** Starts a series that counts the points of these ids. */
  constructor(playerIds: readonly string[]);
  /** Restores a saved series as an instance of the class on which it is called. */
  static deserialize<T extends JsSyndicateGame>(this: new (...args: never[]) => T, json: string): T;
  /** Adds a copy of the game as it is now. It counts only if it has ended. */
  addRummyGame(game: JsIndianRummyGame): void;
  /** How many games were added, ended or not. */
  getGameCount(): number;
  /** One row for each id, fewest points first and ties by id. The points are strings. */
  getLeaderboard(): [playerId: string, points: string][];
  /** Each id's total over the games that have ended. */
  getPlayerPoints(): Points;
  /** The whole series as JSON, hidden cards included. */
  serialize(): string;
}
