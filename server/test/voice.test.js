'use strict';
// The voice relay's handlers on a room of fake connections: who hears a
// frame, how it is stamped, and which frames are dropped or refused.
const test = require('node:test');
const assert = require('node:assert');
const { decode } = require('@msgpack/msgpack');
const { handlers, MAX_VOICE_FRAME } = require('../voice');

function makeRoom(count) {
  const players = [];
  for (let actor = 1; actor <= count; ++actor) {
    const heard = [];
    players.push({
      actor,
      userId: `u${actor}`,
      active: true,
      heard,
      client: { userData: { actor }, sendBytes: (type, bytes) => heard.push({ type, body: decode(bytes) }) },
    });
  }
  return {
    players,
    properties: {},
    activePlayers() { return players.filter((p) => p.active); },
  };
}

const frame = (n, size = 40) => [n, new Uint8Array(size).fill(n)];

test('a frame reaches every other player in voice, stamped with its sender', () => {
  const room = makeRoom(4);
  const [a, b, c, d] = room.players;
  for (const p of [a, b, c]) assert.strictEqual(handlers.vjoin.call(room, p, true), null);
  d.active = false; // joined voice once, now gone
  d.client.userData.voice = true;
  assert.strictEqual(handlers.vf.call(room, a, frame(7)), null);
  assert.deepStrictEqual(a.heard, [], 'not back to the sender');
  for (const p of [b, c]) {
    assert.strictEqual(p.heard.length, 1);
    assert.strictEqual(p.heard[0].type, 'vf');
    const [actor, seq, bytes] = p.heard[0].body;
    assert.deepStrictEqual([actor, seq, bytes.length, bytes[0]], [1, 7, 40, 7]);
  }
  assert.deepStrictEqual(d.heard, [], 'an inactive player hears nothing');

  // Leaving voice: it neither hears nor is heard.
  handlers.vjoin.call(room, c, false);
  handlers.vf.call(room, a, frame(8));
  handlers.vf.call(room, c, frame(9));
  assert.strictEqual(b.heard.length, 2);
  assert.strictEqual(c.heard.length, 1);
});

test('frames the relay drops or refuses', () => {
  const room = makeRoom(3);
  const [a, b, c] = room.players;
  handlers.vjoin.call(room, b, true);
  handlers.vjoin.call(room, c, true);
  const cases = [
    ['not in voice', a, frame(1), null],
    ['room-wide muted', b, frame(2), null, { 'com.orvex.mutedPlayers': ['u2'] }],
    ['over 4 KiB', c, frame(3, MAX_VOICE_FRAME + 1), /over 4096 bytes/],
    ['empty', c, [4, new Uint8Array(0)], /empty/],
    ['not bytes', c, [5, 'abc'], /wrong items/],
    ['no sequence', c, [new Uint8Array(4)], /wrong items/],
  ];
  for (const [what, sender, body, expected, properties] of cases) {
    room.properties = properties || {};
    const why = handlers.vf.call(room, sender, body);
    if (expected) assert.match(why || '', expected, what);
    else assert.strictEqual(why, null, what);
  }
  assert.deepStrictEqual(b.heard, []);
  assert.deepStrictEqual(c.heard, []);

  // Exactly 4 KiB passes; the mute of someone else does not stop it.
  room.properties = { 'com.orvex.mutedPlayers': ['u3'] };
  assert.strictEqual(handlers.vf.call(room, b, frame(6, MAX_VOICE_FRAME)), null);
  assert.strictEqual(c.heard.length, 1);
  assert.strictEqual(handlers.vjoin.call(room, a, 'yes'), 'wrong items');
});
