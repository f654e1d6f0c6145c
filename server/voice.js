'use strict';
// Room voice, on the room's own connection. A player joins voice ("vjoin"
// true) and leaves it ("vjoin" false, or by leaving the room: the flag lives
// with the connection). Its encoded frames ("vf": [sequence, bytes]) go out
// stamped with its actor to every other player that joined voice; frames of
// a player that has not joined, or whose user id the host put in the room's
// muted list, are dropped here, so a room-wide mute holds even against a
// client that keeps sending. The server never decodes a frame: receivers
// drop what does not decode.

const { pack } = require('./wire');

const MUTED_KEY = 'com.orvex.mutedPlayers';
// One 20 ms Opus frame is a few hundred bytes at most.
const MAX_VOICE_FRAME = 4096;

function isMutedForRoom(roomProperties, userId) {
  const muted = roomProperties[MUTED_KEY];
  return Array.isArray(muted) && muted.includes(userId);
}

function joinedVoice(player) {
  return !!(player.client && player.client.userData && player.client.userData.voice === true);
}

// Handlers in the relay room's form: `this` is the room; null when done,
// or why the message was refused.
const handlers = {
  vjoin(sender, body) {
    if (typeof body !== 'boolean') return 'wrong items';
    sender.client.userData.voice = body;
    return null;
  },

  vf(sender, body) {
    if (!Array.isArray(body) || body.length !== 2 || !Number.isInteger(body[0]) || !(body[1] instanceof Uint8Array)) {
      return 'wrong items';
    }
    if (body[1].length === 0) return 'an empty voice frame';
    if (body[1].length > MAX_VOICE_FRAME) return `a voice frame over ${MAX_VOICE_FRAME} bytes`;
    // Not refused: a frame can still be on its way when its sender leaves
    // voice or is muted.
    if (!joinedVoice(sender) || isMutedForRoom(this.properties, sender.userId)) return null;
    const listeners = this.activePlayers().filter((p) => p !== sender && joinedVoice(p));
    if (listeners.length === 0) return null;
    const bytes = pack([sender.actor, body[0], body[1]]);
    for (const p of listeners) p.client.sendBytes('vf', bytes);
    return null;
  },
};

module.exports = { handlers, isMutedForRoom, MUTED_KEY, MAX_VOICE_FRAME };
