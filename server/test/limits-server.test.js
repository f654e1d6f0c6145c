'use strict';
// A running room server against bare clients that ask too much: each is
// refused with an error that says what was over which figure, and the
// players who keep within the figures play on.
const test = require('node:test');
const assert = require('node:assert');
const { LIMITS } = require('../limits');
const { startServer, matchmake, BareClient, waitFor } = require('../testing/harness');

const VERSION = 'limits-test';

function roomOptions(roomName, userId, roomOptions) {
  const body = { roomName, gameVersion: VERSION, userId, nickName: userId, properties: {} };
  if (roomOptions) body.roomOptions = roomOptions;
  return body;
}

test('the room server keeps each player, address and room to its figures', async (t) => {
  const server = await startServer(['--port', '0']);
  t.after(() => server.kill());
  const port = server.port;

  await t.test('room names and listed keys out of bounds are refused, with what was wrong', async () => {
    const cases = [
      ['a'.repeat(LIMITS.ROOM_NAME_CHARS + 1), undefined, /BadOptions: the room name is longer than 127 characters/],
      ['bell\u0007', undefined, /BadOptions: the room name holds a control character/],
      ['half \ud83d', undefined, /BadOptions: the room name holds half of a surrogate pair/],
      ['keys', { lobbyKeys: Array.from({ length: LIMITS.LOBBY_KEYS + 1 }, (_, i) => `k${i}`) }, /at most 16 listed keys/],
      ['long key', { lobbyKeys: ['k'.repeat(LIMITS.LOBBY_KEY_CHARS + 1)] }, /a listed key is longer than 64/],
      ['big listed value', { lobbyKeys: ['k'], customProperties: { k: 'v'.repeat(2000) } }, /listed room property "k" takes \d+ bytes: at most 1024/],
      ['big properties', { customProperties: { a: 'v'.repeat(30000), b: 'v'.repeat(6000) } }, /room properties would take \d+ bytes: at most 32768/],
    ];
    for (const [name, options, expected] of cases) {
      const { reply } = await matchmake(port, 'create', 'relay', roomOptions(name, 'names-user', options));
      assert.match(reply.error || '', expected, name.slice(0, 20));
    }
    // Within the figures: the longest name, made of characters outside the BMP.
    const longest = '😀'.repeat(LIMITS.ROOM_NAME_CHARS);
    const host = await BareClient.join(port, 'create', 'relay', roomOptions(longest, 'names-user'));
    const [welcome] = await host.seen('the welcome', (c) => c.of('welcome'));
    assert.strictEqual(welcome.room.name, longest);
    host.close();
  });

  await t.test('a matchmaking body over its limit is refused before it is read whole', async () => {
    // A declared gibibyte of which 1 KiB is sent: the answer comes without the rest.
    const big = await matchmake(port, 'joinOrCreate', 'relay', Buffer.alloc(2048, 32), { declaredLength: 1024 ** 3 });
    assert.strictEqual(big.status, 413);
    assert.match(big.reply.error, /BodyTooLarge: a matchmaking request holds at most 65536 bytes/);
    // A body whose length is not declared up front is cut where it passes the limit.
    const name = 'x'.repeat(LIMITS.MATCHMAKE_BODY_BYTES);
    const chunked = await new Promise((resolve, reject) => {
      const http = require('node:http');
      const req = http.request({ host: '127.0.0.1', port, method: 'POST', path: '/matchmake/joinOrCreate/relay' }, (res) => {
        let text = '';
        res.on('data', (d) => { text += d; });
        res.on('end', () => resolve({ status: res.statusCode, reply: JSON.parse(text) }));
      });
      req.on('error', (e) => (e.code === 'EPIPE' || e.code === 'ECONNRESET' ? undefined : reject(e)));
      req.write(JSON.stringify(roomOptions(name, 'body-user')));
      req.end();
    });
    assert.strictEqual(chunked.status, 413);
    assert.match(chunked.reply.error, /BodyTooLarge/);
  });

  await t.test('rooms per user id and per address', async () => {
    const kept = [];
    for (let i = 0; i < LIMITS.ROOMS_PER_USER; ++i) {
      kept.push(await BareClient.join(port, 'create', 'relay', roomOptions(`mine ${i}`, 'many-rooms', undefined), { localAddress: '127.0.0.2' }));
    }
    const fifth = await matchmake(port, 'create', 'relay', roomOptions('mine 4', 'many-rooms'), { localAddress: '127.0.0.3' });
    assert.match(fifth.reply.error, /TooManyRooms: a user id may have made at most 4 rooms at once/);
    const sameAddress = await matchmake(port, 'create', 'relay', roomOptions('theirs', 'another-user'), { localAddress: '127.0.0.2' });
    assert.match(sameAddress.reply.error, /TooManyRooms: an address may have made at most 4 rooms at once/);
    // Another user from another address still makes its room; a room that
    // ended no longer counts.
    const other = await BareClient.join(port, 'create', 'relay', roomOptions('theirs', 'another-user'), { localAddress: '127.0.0.3' });
    other.close();
    const lobby = await BareClient.join(port, 'joinOrCreate', 'lobby', { userId: 'watcher', gameVersion: VERSION }, { localAddress: '127.0.0.9' });
    await lobby.seen('the list', (c) => c.of('rooms'));
    kept[0].close();
    await lobby.seen('the room gone', (c) => c.of('-').includes(kept[0].roomId));
    const again = await BareClient.join(port, 'create', 'relay', roomOptions('mine again', 'many-rooms'), { localAddress: '127.0.0.4' });
    kept.push(again, lobby);
    for (const c of kept) c.close();
  });

  await t.test('the event cache keeps a player to its entries and bytes', async () => {
    const host = await BareClient.join(port, 'create', 'relay', roomOptions('cache room', 'cache-host'), { localAddress: '127.0.0.5' });
    const guest = await BareClient.join(port, 'join', 'relay', roomOptions('cache room', 'cache-guest'), { localAddress: '127.0.0.6' });
    await host.seen('the guest', (c) => c.of('join').length === 1);
    // Event 4 is anyone's; cached for the room (1).
    for (let i = 0; i < LIMITS.CACHE_ENTRIES_PER_PLAYER + 1; ++i) guest.send('ev', [4, [i], 0, [], 1]);
    const [refusal] = await guest.seen('the refusal', (c) => c.of('err'));
    assert.strictEqual(refusal.type, 'ev');
    assert.match(refusal.reason, /CacheFull: a player may keep 16 cached events of 65536 bytes in all/);
    await host.seen('the relayed events', (c) => c.of('ev').length === LIMITS.CACHE_ENTRIES_PER_PLAYER);
    // Bytes: the host's second event of 40 kB passes the 64 KiB.
    host.send('ev', [4, ['h'.repeat(40000)], 0, [], 1]);
    host.send('ev', [4, ['h'.repeat(40000)], 0, [], 1]);
    const [bytes] = await host.seen('the byte refusal', (c) => c.of('err'));
    assert.match(bytes.reason, /CacheFull/);
    // A later joiner receives what the cache kept, no more.
    const late = await BareClient.join(port, 'join', 'relay', roomOptions('cache room', 'cache-late'), { localAddress: '127.0.0.7' });
    await late.seen('the welcome', (c) => c.of('welcome').length === 1);
    await host.seen('the late joiner', (c) => c.of('join').length === 2);
    assert.strictEqual(late.of('ev').length, LIMITS.CACHE_ENTRIES_PER_PLAYER + 1);
    // Events that are not cached still go out.
    guest.send('ev', [4, ['live'], 0, [], 0]);
    await late.seen('a live event', (c) => c.of('ev').some((e) => e[1][0] === 'live'));
    for (const c of [host, guest, late]) c.close();
  });

  await t.test('a player over the message rate is refused, then cut', async () => {
    const host = await BareClient.join(port, 'create', 'relay', roomOptions('flood room', 'flooder'), { localAddress: '127.0.0.8' });
    const frame = require('../testing/harness').dataFrame('pp', { n: 1 });
    for (let i = 0; i < LIMITS.MESSAGES_PER_SECOND_PER_USER * 2; ++i) host.ws.send(frame);
    await host.seen('the cut', (c) => c.closed !== null);
    assert.ok(host.of('err').some((e) => /TooManyMessages: over 3000 messages a second from one user id/.test(e.reason)));
    assert.ok(host.of('pp').length < LIMITS.MESSAGES_PER_SECOND_PER_USER * 2, 'the messages over the rate did not go out');
  });

  await t.test('a lobby frame never passes its size, however many rooms there are', async () => {
    // Rooms as large as a room may list: 40 of them pass the frame's size.
    const keys = ['a', 'b', 'c', 'd'];
    const props = Object.fromEntries(keys.map((k) => [k, k.repeat(1000)]));
    const made = [];
    for (let i = 0; i < 40; ++i) {
      const address = `127.0.1.${Math.floor(i / LIMITS.ROOMS_PER_ADDRESS) + 1}`;
      const name = `${String(i).padStart(2, '0')} ${'n'.repeat(120)}`;
      made.push(await BareClient.join(port, 'create', 'relay',
        roomOptions(name, `lister-${i}`, { lobbyKeys: keys, customProperties: props }), { localAddress: address }));
    }
    const lobby = await BareClient.join(port, 'joinOrCreate', 'lobby', { userId: 'looker', gameVersion: VERSION }, { localAddress: '127.0.2.1' });
    const listFrames = [];
    lobby.ws.on('message', (data) => { if (data.length > 100) listFrames.push(data.length); });
    lobby.send('list', true);
    const lists = await lobby.seen('the room lists', (c) => (c.of('rooms').length >= 2 ? c.of('rooms') : null));
    await waitFor('the frames measured', () => listFrames.length >= 1);
    for (const size of listFrames) assert.ok(size <= LIMITS.LOBBY_FRAME_BYTES, `a lobby frame of ${size} bytes`);
    const shown = lists[lists.length - 1];
    const ours = shown.filter((r) => r.metadata.roomName.endsWith('n'.repeat(120)));
    assert.ok(ours.length > 16 && ours.length < made.length, `${ours.length} rooms shown, frames of ${listFrames}`);
    for (const room of shown) {
      assert.deepStrictEqual(Object.keys(room).sort(), ['clients', 'maxClients', 'metadata', 'name', 'roomId']);
    }
    lobby.close();
    for (const c of made) c.close();
  });
});
