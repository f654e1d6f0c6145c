'use strict';
// The lobby: the list of visible rooms with their lobby-listed keys (closed
// ones marked), kept live; the count of connected players; and the friends
// query (which of these user ids are online, and in which room).
const { LobbyRoom, subscribeLobby, matchMaker } = require('@colyseus/core');
const { readFrame, pack } = require('./wire');
const { LIMITS, RateLimiter, checkText } = require('./limits');

// Lobby requests a second per user id: each asks for a frame of up to the
// lobby frame's size.
const requestsByUser = new RateLimiter(LIMITS.LOBBY_REQUESTS_PER_SECOND, LIMITS.LOBBY_REQUESTS_BURST);

// What a lobby shows of a room: never what the listing keeps for the server
// alone (who made it, from where).
function listedView(room) {
  return {
    roomId: room.roomId,
    name: room.name,
    clients: room.clients,
    maxClients: room.maxClients,
    metadata: room.metadata,
  };
}

const ONLINE = 'orvex:online';
const IN_ROOM = 'orvex:inroom';

class GameLobbyRoom extends LobbyRoom {
  // The framework's lobby, keeping each room as the lobby shows it: what is
  // sent, one room ("+") or the list ("rooms"), is the room's listed view.
  async onCreate() {
    this.listing.unlisted = true;
    this.autoDispose = false;
    const send = (client, type, body) => client.send(type, body);
    this.unsubscribeLobby = await subscribeLobby((roomId, data) => {
      const at = this.rooms.findIndex((room) => room.roomId === roomId);
      const previous = at >= 0 ? this.rooms[at] : null;
      const next = data ? listedView(data) : null;
      if (next) {
        if (at >= 0) this.rooms[at] = next;
        else this.rooms.push(next);
      } else if (at >= 0) {
        this.rooms.splice(at, 1);
      }
      for (const client of this.clients) {
        const options = this.clientOptions[client.sessionId];
        if (!options) continue;
        const had = previous && this.filterItemForClient(previous, options.filter);
        const has = next && this.filterItemForClient(next, options.filter);
        if (has) send(client, '+', [roomId, next]);
        else if (had) send(client, '-', roomId);
      }
    });
    this.rooms = (await matchMaker.query({ private: false, unlisted: false })).map(listedView);
    this.onMessage('filter', (client, filter) => {
      this.clientOptions[client.sessionId].filter = filter;
      client.send('rooms', this.filterItemsForClient(this.clientOptions[client.sessionId]));
    });
  }

  onAuth(client, options) {
    const userId = typeof options.userId === 'string' ? options.userId : '';
    if (!userId) throw new Error('NoUserId: a player needs a user id');
    const why = checkText(userId, 'the user id', LIMITS.USER_ID_CHARS);
    if (why) throw new Error(`BadOptions: ${why}`);
    return { userId };
  }

  onJoin(client, options, auth) {
    client.userData = { userId: auth.userId, strikes: 0 };
    this.presence.hincrby(ONLINE, auth.userId, 1);
    super.onJoin(client, { filter: { name: 'relay', gameVersion: String(options.gameVersion || '') } });
  }

  onLeave(client) {
    super.onLeave(client);
    const userId = client.userData && client.userData.userId;
    if (!userId) return;
    Promise.resolve(this.presence.hincrby(ONLINE, userId, -1)).then((left) => {
      if (left <= 0) this.presence.hdel(ONLINE, userId);
    });
  }

  // The visible rooms of the client's game version that fit in one frame.
  filterItemsForClient(options) {
    const filter = options && options.filter;
    const shown = [];
    let size = 16;
    for (const room of this.rooms) {
      if (!this.filterItemForClient(room, filter)) continue;
      size += pack(room).length;
      if (size > LIMITS.LOBBY_FRAME_BYTES) break;
      shown.push(room);
    }
    return shown;
  }

  // Visible rooms of the same game version.
  filterItemForClient(room, filter) {
    if (!filter || room.name !== filter.name || !room.metadata) return false;
    return room.metadata.visible !== false && room.metadata.gameVersion === filter.gameVersion;
  }

  _onMessage(client, buffer) {
    if (buffer && buffer[0] !== 13 && buffer[0] !== 17) {
      super._onMessage(client, buffer);
      return;
    }
    if (!requestsByUser.take(client.userData.userId)) {
      client.sendBytes('err', pack({ type: '?', reason: `TooManyRequests: over ${LIMITS.LOBBY_REQUESTS_PER_SECOND} lobby requests a second` }));
      if (++client.userData.strikes >= 8) client.leave(4002, 'too many bad messages');
      return;
    }
    const frame = readFrame(buffer);
    let reason = frame.error;
    if (!reason && frame.type === 'friends') {
      if (!Array.isArray(frame.body) || !frame.body.every((id) => typeof id === 'string') || frame.body.length > 200) {
        reason = 'wrong items';
      } else {
        this.answerFriends(client, frame.body);
        return;
      }
    } else if (!reason && frame.type === 'list') {
      // The whole list again (a client that lost track of a removal).
      client.send('rooms', this.filterItemsForClient(this.clientOptions[client.sessionId] || {}));
      return;
    } else if (!reason && frame.type === 'count') {
      this.presence.hlen(ONLINE).then((n) => client.sendBytes('count', pack(n)));
      return;
    } else if (!reason) {
      reason = 'unknown message type';
    }
    client.sendBytes('err', pack({ type: frame.type || '?', reason }));
    if (++client.userData.strikes >= 8) client.leave(4002, 'too many bad messages');
  }

  async answerFriends(client, ids) {
    const online = (await this.presence.hgetall(ONLINE)) || {};
    const rooms = (await this.presence.hgetall(IN_ROOM)) || {};
    const answer = ids.map((id) => ({ userId: id, online: Number(online[id] || 0) > 0, room: rooms[id] || '' }));
    client.sendBytes('friends', pack(answer));
  }
}

module.exports = { GameLobbyRoom, ONLINE, IN_ROOM };
