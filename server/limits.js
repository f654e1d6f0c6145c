'use strict';
// What one player, one address and one room may take of the server. Each
// figure keeps a single client from growing the server's memory or every
// other player's frames without end; each sits well above what the game
// itself ever does. The README lists them.
const { pack } = require('./wire');

const LIMITS = {
  // A room's name: the characters the game's name field takes.
  ROOM_NAME_CHARS: 127,
  // The game version a client names, its user id (a random room's name is
  // the id and a time, within the name's characters) and its nick name.
  GAME_VERSION_CHARS: 32,
  USER_ID_CHARS: 100,
  NICK_NAME_CHARS: 64,
  // The keys the lobby lists for a room, and the length of each.
  LOBBY_KEYS: 16,
  LOBBY_KEY_CHARS: 64,
  // The encoded size of one listed value, and of all of a room's listed values.
  LISTED_VALUE_BYTES: 1024,
  LISTED_BYTES: 4096,
  // The encoded size of a room's properties, and of one player's.
  ROOM_PROPERTIES_BYTES: 32 * 1024,
  PLAYER_PROPERTIES_BYTES: 16 * 1024,
  // Rooms that exist at once made by one user id, and from one address.
  ROOMS_PER_USER: 4,
  ROOMS_PER_ADDRESS: 4,
  // One lobby frame (the game reads frames of up to 256 KiB): a longer list
  // shows the rooms that fit.
  LOBBY_FRAME_BYTES: 128 * 1024,
  // The event cache: entries and bytes per player, and per room.
  CACHE_ENTRIES_PER_PLAYER: 16,
  CACHE_BYTES_PER_PLAYER: 64 * 1024,
  CACHE_ENTRIES_PER_ROOM: 256,
  CACHE_BYTES_PER_ROOM: 1024 * 1024,
  // A matchmaking request's body, refused before it is read past this.
  MATCHMAKE_BODY_BYTES: 64 * 1024,
  // Matchmaking requests a second (and the burst) per address and per user id:
  // a game makes two or three when it connects and one for each room it joins.
  MATCHMAKE_PER_SECOND: 2,
  MATCHMAKE_BURST: 20,
  // Room messages a second per user id and per address, and their bursts.
  // A player of a room sends about 300 a second at its peak (its streams
  // at the headset's frame rate, voice, events): ten times a room of three
  // per address, ten times one player per user id.
  MESSAGES_PER_SECOND_PER_USER: 3000,
  MESSAGES_PER_SECOND_PER_ADDRESS: 9000,
  // Lobby requests (the list again, the friends, the count) per user id.
  LOBBY_REQUESTS_PER_SECOND: 10,
  LOBBY_REQUESTS_BURST: 40,
};

// Why a text is not a name a player can read, or null: too long (in
// characters), a control character, or half of a surrogate pair.
function checkText(value, what, maxChars) {
  if (typeof value !== 'string') return `${what} is not a text`;
  let chars = 0;
  for (let i = 0; i < value.length; ++i) {
    const unit = value.charCodeAt(i);
    if (unit >= 0xd800 && unit <= 0xdbff) {
      const next = value.charCodeAt(i + 1);
      if (!(next >= 0xdc00 && next <= 0xdfff)) return `${what} holds half of a surrogate pair`;
      ++i;
    } else if (unit >= 0xdc00 && unit <= 0xdfff) {
      return `${what} holds half of a surrogate pair`;
    } else if (unit < 0x20 || (unit >= 0x7f && unit < 0xa0)) {
      return `${what} holds a control character`;
    }
    if (++chars > maxChars) return `${what} is longer than ${maxChars} characters`;
  }
  return null;
}

function encodedSize(value) {
  return pack(value).length;
}

// A bucket of `perSecond` tokens a second holding at most `burst`; `take`
// says whether one more is there. The clock is passed in so tests can move it.
class RateBucket {
  constructor(perSecond, burst, now) {
    this.perSecond = perSecond;
    this.burst = burst;
    this.tokens = burst;
    this.at = now;
  }

  take(now) {
    this.tokens = Math.min(this.burst, this.tokens + ((now - this.at) / 1000) * this.perSecond);
    this.at = now;
    if (this.tokens < 1) return false;
    this.tokens -= 1;
    return true;
  }

  full(now) {
    return this.tokens + ((now - this.at) / 1000) * this.perSecond >= this.burst;
  }
}

// Buckets by key (a user id, an address). Full buckets are dropped now and
// then, so keys that went quiet cost nothing.
class RateLimiter {
  constructor(perSecond, burst) {
    this.perSecond = perSecond;
    this.burst = burst;
    this.buckets = new Map();
    this.sweptAt = 0;
  }

  take(key, now = Date.now()) {
    let bucket = this.buckets.get(key);
    if (!bucket) {
      bucket = new RateBucket(this.perSecond, this.burst, now);
      this.buckets.set(key, bucket);
    }
    if (now - this.sweptAt > 10000) {
      this.sweptAt = now;
      for (const [k, b] of this.buckets) if (b !== bucket && b.full(now)) this.buckets.delete(k);
    }
    return bucket.take(now);
  }
}

module.exports = { LIMITS, checkText, encodedSize, RateBucket, RateLimiter };
