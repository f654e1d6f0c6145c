'use strict';
// Two room servers sharing their rooms through one Redis: when the one
// that held the first lobby and some of the rooms dies (SIGKILL, so it
// cleans nothing up), the other still answers the lobby, and frees the
// dead one's rooms (their names can be taken again) within seconds.
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const { startServer, Process, onFreePort, BareClient, matchmake, waitFor } = require('../testing/harness');

const VERSION = 'shared-test';

function hasRedis() {
  try {
    execFileSync('redis-server', ['--version'], { stdio: 'ignore' });
    return true;
  } catch (e) {
    return false;
  }
}

function create(port, roomName, userId) {
  return BareClient.join(port, 'create', 'relay', { roomName, gameVersion: VERSION, userId, nickName: userId, properties: {} });
}

test('the survivor of two Redis-sharing servers lists rooms again and frees the dead one\'s', { skip: !hasRedis() && 'no redis-server' }, async (t) => {
  const redis = await onFreePort(async (port) => {
    const p = new Process('redis-server', ['--port', String(port), '--bind', '127.0.0.1', '--save', '', '--appendonly', 'no'],
      /Ready to accept connections/);
    await p.ready;
    p.port = port;
    return p;
  });
  t.after(() => redis.kill());
  const url = `redis://127.0.0.1:${redis.port}`;
  const start = () => onFreePort((port) => startServer(['--port', String(port), '--redis', url]));
  const doomed = await start();
  t.after(() => doomed.kill('SIGKILL'));
  const survivor = await start();
  t.after(() => survivor.kill());

  // The first lobby and the rooms, made through the server that will die.
  const firstLobby = await BareClient.join(doomed.port, 'joinOrCreate', 'lobby', { userId: 'early', gameVersion: VERSION });
  const doomedProcess = firstLobby.ws.url.split('/')[3];
  const players = [];
  for (let i = 0; i < 4; ++i) players.push(await create(doomed.port, `room ${i}`, `host-${i}`));
  const onDoomed = players.filter((p) => p.ws.url.split('/')[3] === doomedProcess);
  assert.ok(onDoomed.length > 0, 'some rooms are on the server that dies');
  await firstLobby.seen('every room listed', (c) => c.of('+').length >= 4);

  await doomed.kill('SIGKILL');
  const killedAt = Date.now();

  // The survivor's lobby answers, and within seconds shows only living rooms.
  const lobby = await BareClient.join(survivor.port, 'joinOrCreate', 'lobby', { userId: 'late', gameVersion: VERSION });
  await lobby.seen('the first list', (c) => c.of('rooms'));
  // Asked again twice a second, within the lobby's request rate.
  let askedAt = 0;
  await waitFor('the dead rooms to leave the list', () => {
    if (Date.now() - askedAt > 500) {
      askedAt = Date.now();
      lobby.send('list', true);
    }
    const latest = lobby.of('rooms').at(-1);
    return latest.length === players.length - onDoomed.length;
  }, 10000).catch((e) => { throw new Error(`${e.message}: ${JSON.stringify(lobby.of('rooms').at(-1).map((r) => r.metadata.roomName))}\n${survivor.output}`); });
  assert.ok(Date.now() - killedAt < 10000);
  // A dead room's name is free again.
  const deadName = `room ${players.indexOf(onDoomed[0])}`;
  const again = await create(survivor.port, deadName, 'new-host');
  const [welcome] = await again.seen('the welcome', (c) => c.of('welcome'));
  assert.strictEqual(welcome.room.name, deadName);
  for (const c of [...players, again, lobby]) c.close();

  // A room lookup by name no longer waits on the dead process either.
  const { reply } = await matchmake(survivor.port, 'join', 'relay', { roomName: 'room nowhere', gameVersion: VERSION, userId: 'x' });
  assert.ok(reply.error);
});
