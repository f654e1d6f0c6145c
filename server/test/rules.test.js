'use strict';
// The game's rules and the frame reader, without a running server.
const test = require('node:test');
const assert = require('node:assert');
const { encode } = require('@msgpack/msgpack');
const rules = require('../rules');
const { readFrame } = require('../wire');

const host = { actor: 1, userId: 'h' };
const guest = { actor: 2, userId: 'g' };

test('events: host-only codes and the items that must name the sender', () => {
  const cases = [
    [guest, false, 2, null, /master's only/],
    [host, true, 2, null, null],
    [guest, false, 4, null, null], // the old host is no master
    [guest, false, 7, [1, 2, 0, 1, false, 'x'], null],
    [guest, false, 7, [1, 1, 0, 1, false, 'x'], /not the sender's actor/],
    [guest, false, 7, [1], /lacks item 1/],
    [guest, false, 7, [1, -1, -1, 1, true, 'Andromeda'], null], // a direct test send
    [guest, false, 7, [1, -1, -1, 1, false, 'x'], /not the sender's actor/],
    [guest, false, 7, [1, -1, -1, 1, 1, 'x'], /not the sender's actor/],
    [guest, false, 10, [1, 0, 'g'], null],
    [guest, false, 10, [1, 0, 'h'], /not the sender's userId/],
    [guest, false, 13, ['g', {}], null],
    [host, true, 13, ['g', {}], /not the sender's userId/],
  ];
  for (const [sender, isMaster, code, content, expected] of cases) {
    const why = rules.checkEvent(sender, isMaster, code, content);
    if (expected) assert.match(why || '', expected, `code ${code}`);
    else assert.strictEqual(why, null, `code ${code}`);
  }
});

test('room properties: host-only keys, the rest for everyone', () => {
  assert.match(rules.checkRoomProperties(false, { 'com.orvex.RoomLevel': 2 }), /master's only/);
  assert.strictEqual(rules.checkRoomProperties(false, { 'com.orvex.isPlaying': true, 'com.orvex.estimateTime': 3 }), null);
  assert.strictEqual(rules.checkRoomProperties(true, { 'com.orvex.bannedPlayers': ['x'] }), null);
  assert.ok(rules.isBanned({ 'com.orvex.bannedPlayers': ['x'] }, 'x'));
  assert.ok(!rules.isBanned({ 'com.orvex.bannedPlayers': 'x' }, 'x'));
});

test('frames: a body must be exactly one msgpack value', () => {
  const frame = (type, body) => Buffer.concat([Buffer.from([17, 0xa0 | type.length]), Buffer.from(type), Buffer.from(body)]);
  const good = readFrame(frame('ev', encode([1, 'x'])));
  assert.deepStrictEqual(good, { type: 'ev', body: [1, 'x'] });
  assert.match(readFrame(frame('ev', [0x92, 0x01])).error, /not msgpack/);
  assert.match(readFrame(frame('ev', [0x01, 0x02])).error, /not msgpack/);
  assert.match(readFrame(Buffer.from([17, 0x01, 0x02])).error, /not a string/);
  assert.match(readFrame(Buffer.from([99, 0xa1, 0x41, 0x01])).error, /frame kind/);
  assert.match(readFrame(frame('ev', [])).error, /no body/);
});

test('ownership: a player may take the beach ball for itself and nothing else', () => {
  const ball = { scene: true, prefab: 'BeachBall' };
  const cases = [
    [ball, guest, guest.actor, true],
    [ball, guest, host.actor, false], // not handed to another
    [{ scene: false, prefab: 'BeachBall' }, guest, guest.actor, false], // only the scene's ball
    [{ scene: true, prefab: 'OrvexSessionPlayer' }, guest, guest.actor, false],
  ];
  for (const [object, sender, newOwner, expected] of cases) {
    assert.strictEqual(rules.mayTakeOver(object, sender, newOwner), expected, JSON.stringify([object, newOwner]));
  }
});
