'use strict';
// The lobby: the list of visible rooms with their lobby-listed keys (closed
// ones marked), kept live; the count of connected players; and the friends
// query (which of these user ids are online, and in which room).
const { LobbyRoom } = require('@colyseus/core');
const { readFrame, pack } = require('./wire');

const ONLINE = 'orvex:online';
const IN_ROOM = 'orvex:inroom';

class GameLobbyRoom extends LobbyRoom {
  async onCreate(options) {
    await super.onCreate(options);
    this.autoDispose = false;
  }

  onAuth(client, options) {
    const userId = typeof options.userId === 'string' ? options.userId : '';
    if (!userId) throw new Error('NoUserId: a player needs a user id');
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
