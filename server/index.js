'use strict';
// The room server: `node index.js [--host H] [--port P] [--redis URL]`.
// Port 0 takes a free one; the line "listening on H:P" says which. With
// --redis (or ORVEX_REDIS_URL) several processes share rooms through it.
const { Server, matchMaker } = require('@colyseus/core');
const { WebSocketTransport } = require('@colyseus/ws-transport');
const { RelayRoom, RELAY } = require('./relay-room');
const { GameLobbyRoom } = require('./lobby-room');
const { installMatchmakeGate, dropForwardedFor, LOBBY_OF } = require('./matchmake-gate');
const { watchProcesses } = require('./process-watch');

// Over this a frame closes its connection.
const MAX_FRAME = 64 * 1024;
const LOBBY = 'lobby';

function option(name, fallback) {
  const i = process.argv.indexOf(`--${name}`);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

// A room's address is the connection's: nothing stands in front of the
// server to vouch for a forwarding header.
class GameTransport extends WebSocketTransport {
  onConnection(rawClient, req) {
    dropForwardedFor(req);
    return super.onConnection(rawClient, req);
  }
}

async function main() {
  const host = option('host', process.env.ORVEX_ROOM_HOST || '127.0.0.1');
  const port = Number(option('port', process.env.ORVEX_ROOM_PORT || 2567));
  const redis = option('redis', process.env.ORVEX_REDIS_URL || '');

  const settings = {
    transport: new GameTransport({ maxPayload: MAX_FRAME }),
    greet: false,
    // A room is made on the process that was asked: each process keeps its
    // own lobby, and a player reaches its rooms through the server it chose
    // (the framework's pick by room counts, which lag, piled every room on
    // one process).
    selectProcessIdToCreateRoom: async () => matchMaker.processId,
  };
  if (redis) {
    const { RedisPresence } = require('@colyseus/redis-presence');
    const { RedisDriver } = require('@colyseus/redis-driver');
    settings.presence = new RedisPresence(redis);
    settings.driver = new RedisDriver(redis);
    // Each process must be reachable by the others' clients: rooms say where.
    settings.publicAddress = `${host}:${port}`;
  }
  const gameServer = new Server(settings);
  installMatchmakeGate(gameServer, LOBBY);
  gameServer.define(LOBBY, GameLobbyRoom).filterBy([LOBBY_OF]);
  gameServer.define(RELAY, RelayRoom).filterBy(['roomName', 'gameVersion']).enableRealtimeListing();
  await gameServer.listen(port, host);
  if (redis) watchProcesses();
  const address = gameServer.transport.server.address();
  console.log(`listening on ${address.address}:${address.port}`);
}

main().catch((e) => {
  console.error(`room server: ${e.message}`);
  process.exit(1);
});
