'use strict';
// The relay room: players with properties, a master chosen here, events to
// receiver groups with a room cache and a global cache, networked objects
// and their streams. State travels as msgpack messages, never as synced
// schema. The server stamps every sender and holds each connection to the
// user id it joined with; what the game allows lives in rules.js.
const { Room, matchMaker, updateLobby } = require('@colyseus/core');
const { ExtData } = require('@msgpack/msgpack');
const rules = require('./rules');
const { readFrame, pack } = require('./wire');
const { LIMITS, checkText, encodedSize, RateLimiter } = require('./limits');
const { CLIENT_ADDRESS } = require('./matchmake-gate');
const IN_ROOM = 'orvex:inroom';

const RELAY = 'relay';
// Bad messages a connection may send before it is cut.
const MAX_STRIKES = 8;
// A player's objects get view ids actor * VIEW_ID_BLOCK + n.
const VIEW_ID_BLOCK = 1000;

const Receivers = { Others: 0, All: 1, MasterClient: 2, Actors: 3 };
const Cache = { None: 0, Room: 1, Global: 2 };

class Refusal extends Error {
  constructor(code, message) {
    super(message);
    this.code = code;
  }
}

function isPlainObject(v) {
  return v !== null && typeof v === 'object' && !Array.isArray(v) && !(v instanceof Uint8Array) && !(v instanceof ExtData);
}

function isInt(v) {
  return Number.isInteger(v);
}

// Room messages a second, across every room of this process.
const messagesByUser = new RateLimiter(LIMITS.MESSAGES_PER_SECOND_PER_USER, LIMITS.MESSAGES_PER_SECOND_PER_USER);
const messagesByAddress = new RateLimiter(LIMITS.MESSAGES_PER_SECOND_PER_ADDRESS, LIMITS.MESSAGES_PER_SECOND_PER_ADDRESS);
// Rooms being made on this process whose listing is not saved yet: counted
// with the listed ones, so a burst of requests cannot pass the limit together.
const pendingRooms = [];

function addressOf(options) {
  return typeof options[CLIENT_ADDRESS] === 'string' ? options[CLIENT_ADDRESS] : '';
}

// Why these properties after the changes would be too large, or null.
function checkPropertySize(current, changes, maxBytes, what) {
  const next = Object.assign({}, current);
  merge(next, changes);
  const size = encodedSize(next);
  return size > maxBytes ? `${what} would take ${size} bytes: at most ${maxBytes}` : null;
}

function checkListedValues(properties, lobbyKeys) {
  let total = 0;
  for (const key of lobbyKeys) {
    if (!(key in properties)) continue;
    const size = encodedSize(properties[key]);
    if (size > LIMITS.LISTED_VALUE_BYTES) return `the listed room property "${key}" takes ${size} bytes: at most ${LIMITS.LISTED_VALUE_BYTES}`;
    total += size;
  }
  return total > LIMITS.LISTED_BYTES ? `the listed room properties take ${total} bytes: at most ${LIMITS.LISTED_BYTES}` : null;
}

// Applies property changes: a null value removes its key.
function merge(target, changes) {
  for (const [key, value] of Object.entries(changes)) {
    if (value === null) delete target[key];
    else target[key] = value;
  }
}

class RelayRoom extends Room {
  // Finds the unique room of this name and game version.
  static async findByName(roomName, gameVersion) {
    const rooms = await matchMaker.query({ name: RELAY });
    return rooms.find((r) => r.metadata && r.metadata.roomName === roomName && r.metadata.gameVersion === gameVersion);
  }

  // Why a room may not be made with these options, or null.
  static checkOptions(options) {
    if (!options.roomName) return 'RoomNotFound: a room needs a name';
    const why = checkText(options.roomName, 'the room name', LIMITS.ROOM_NAME_CHARS) ||
      checkText(String(options.gameVersion || ''), 'the game version', LIMITS.GAME_VERSION_CHARS) ||
      checkText(options.userId, 'the user id', LIMITS.USER_ID_CHARS);
    if (why) return `BadOptions: ${why}`;
    const o = options.roomOptions === undefined ? {} : options.roomOptions;
    if (!isPlainObject(o)) return 'BadOptions: the room options are not a map';
    const keys = o.lobbyKeys === undefined ? [] : o.lobbyKeys;
    if (!Array.isArray(keys) || keys.length > LIMITS.LOBBY_KEYS) return `BadOptions: at most ${LIMITS.LOBBY_KEYS} listed keys`;
    for (const key of keys) {
      const bad = checkText(key, 'a listed key', LIMITS.LOBBY_KEY_CHARS);
      if (bad) return `BadOptions: ${bad}`;
    }
    const props = o.customProperties === undefined ? {} : o.customProperties;
    if (!isPlainObject(props)) return 'BadOptions: the room properties are not a map';
    const size = checkPropertySize({}, props, LIMITS.ROOM_PROPERTIES_BYTES, 'the room properties') ||
      checkListedValues(props, keys);
    return size ? `BadOptions: ${size}` : null;
  }

  // Why this user id or address may not make another room, or null.
  static async checkRoomCount(userId, address) {
    const listed = await matchMaker.query({ name: RELAY });
    const ids = new Set(listed.map((r) => r.roomId));
    // A listed room counts through its listing from now on.
    for (let i = pendingRooms.length - 1; i >= 0; --i) if (ids.has(pendingRooms[i].roomId)) pendingRooms.splice(i, 1);
    const rooms = listed.map((r) => ({ userId: r.creatorUserId, address: r.creatorAddress })).concat(pendingRooms);
    if (rooms.filter((r) => r.userId === userId).length >= LIMITS.ROOMS_PER_USER) {
      return `TooManyRooms: a user id may have made at most ${LIMITS.ROOMS_PER_USER} rooms at once`;
    }
    if (address && rooms.filter((r) => r.address === address).length >= LIMITS.ROOMS_PER_ADDRESS) {
      return `TooManyRooms: an address may have made at most ${LIMITS.ROOMS_PER_ADDRESS} rooms at once`;
    }
    return null;
  }

  async onCreate(options) {
    const refused = RelayRoom.checkOptions(options);
    if (refused) throw new Refusal(4211, refused);
    const roomName = options.roomName;
    const gameVersion = String(options.gameVersion || '');
    const creator = { userId: options.userId, address: addressOf(options), roomId: this.roomId };
    const tooMany = await RelayRoom.checkRoomCount(creator.userId, creator.address);
    if (tooMany) throw new Refusal(4211, tooMany);
    pendingRooms.push(creator);
    const unpend = () => {
      const at = pendingRooms.indexOf(creator);
      if (at >= 0) pendingRooms.splice(at, 1);
    };
    // Once listed the room counts through its listing; a creation that failed
    // on the way stops counting soon after.
    setTimeout(unpend, 10000).unref();
    this.unpend = unpend;
    if (await RelayRoom.findByName(roomName, gameVersion)) {
      unpend();
      throw new Refusal(4211, `RoomExists: a room named "${roomName}" exists`);
    }
    // Kept with the listing, not in its metadata: no lobby shows them.
    this.listing.creatorUserId = creator.userId;
    this.listing.creatorAddress = creator.address;
    const o = isPlainObject(options.roomOptions) ? options.roomOptions : {};
    this.displayName = roomName;
    this.gameVersion = gameVersion;
    this.maxPlayers = isInt(o.maxPlayers) && o.maxPlayers > 0 ? o.maxPlayers : 0;
    this.visible = o.isVisible !== false;
    this.open = o.isOpen !== false;
    this.publishUserId = o.publishUserId === true;
    this.lobbyKeys = Array.isArray(o.lobbyKeys) ? o.lobbyKeys : [];
    this.playerTtl = isInt(o.playerTtl) ? o.playerTtl : 0;
    this.properties = {};
    if (isPlainObject(o.customProperties)) merge(this.properties, o.customProperties);

    this.players = new Map(); // actor -> player
    this.nextActor = 1;
    this.master = 0;
    this.cache = []; // { sender, code, content, global, bytes }
    this.objects = new Map(); // viewId -> { viewId, owner, creator, prefab, data, scene }
    this.nextSceneView = 1;
    this.autoDispose = true;
    // The framework's seat count stays out of the way: the maximum is ours.
    this.maxClients = Number.MAX_SAFE_INTEGER;
    await this.publish();
  }

  onAuth(client, options) {
    const userId = typeof options.userId === 'string' ? options.userId : '';
    if (!userId) throw new Refusal(4215, 'NoUserId: a player needs a user id');
    const why = checkText(userId, 'the user id', LIMITS.USER_ID_CHARS) ||
      (options.nickName === undefined ? null : checkText(options.nickName, 'the nick name', LIMITS.NICK_NAME_CHARS)) ||
      (isPlainObject(options.properties)
        ? checkPropertySize({}, options.properties, LIMITS.PLAYER_PROPERTIES_BYTES, 'the player properties') : null);
    if (why) throw new Refusal(4215, `BadOptions: ${why}`);
    if (rules.isBanned(this.properties, userId)) throw new Refusal(4215, 'Banned: this user may not join the room');
    const known = this.playerByUserId(userId);
    if (known && known.active) throw new Refusal(4215, 'AlreadyJoined: this user id is in the room');
    if (!known) {
      if (!this.open) throw new Refusal(4215, 'RoomClosed: the room is closed');
      if (this.maxPlayers > 0 && this.activeCount() >= this.maxPlayers) throw new Refusal(4215, 'RoomFull: the room is full');
    }
    return { userId };
  }

  onJoin(client, options, auth) {
    const nickName = typeof options.nickName === 'string' ? options.nickName : '';
    let player = this.playerByUserId(auth.userId);
    if (player) {
      clearTimeout(player.expiry);
      player.active = true;
      player.client = client;
      player.nickName = nickName || player.nickName;
    } else {
      player = {
        actor: this.nextActor++,
        userId: auth.userId,
        nickName,
        properties: {},
        active: true,
        client,
      };
      if (isPlainObject(options.properties)) merge(player.properties, options.properties);
      this.players.set(player.actor, player);
    }
    client.userData = { actor: player.actor, strikes: 0, inactiveOnLeave: false, address: addressOf(options) };
    if (!this.master || !this.isActive(this.master)) this.master = this.lowestActiveActor();

    // What the joiner learns first: itself, the room, the players, then the
    // caches and the objects, all before any live message.
    client.sendBytes('welcome', pack({
      actor: player.actor,
      master: this.master,
      room: this.roomView(),
      players: [...this.players.values()].map((p) => this.playerView(p, player.actor)),
      time: Date.now(),
    }));
    for (const entry of this.cache) {
      client.sendBytes('ev', pack([entry.code, entry.content, entry.sender]));
    }
    for (const obj of this.objects.values()) client.sendBytes('inst', pack(this.objectView(obj)));
    for (const other of this.activePlayers()) {
      if (other !== player) other.client.sendBytes('join', pack(this.playerView(player, other.actor)));
    }
    this.presence.hset(IN_ROOM, player.userId, this.displayName);
    this.publish();
  }

  async onLeave(client, consented) {
    const actor = client.userData && client.userData.actor;
    const player = this.players.get(actor);
    if (!player || player.client !== client) return;
    player.active = false;
    player.client = null;
    this.presence.hdel(IN_ROOM, player.userId);
    const inactive = client.userData.inactiveOnLeave || (!consented && this.playerTtl !== 0);
    this.broadcastToActive('left', { actor, inactive });
    if (inactive) {
      // An inactive player keeps its actor, properties, objects and cached
      // events until it rejoins or its time to live runs out.
      if (this.playerTtl > 0) player.expiry = setTimeout(() => this.removePlayer(player), this.playerTtl);
    } else {
      this.removePlayer(player);
    }
    if (this.master === actor) this.setMaster(this.lowestActiveActor());
    this.publish();
  }

  onDispose() {
    if (this.unpend) this.unpend();
  }

  removePlayer(player) {
    if (this.players.get(player.actor) !== player || player.active) return;
    this.players.delete(player.actor);
    this.cache = this.cache.filter((e) => e.global || e.sender !== player.actor);
    for (const obj of [...this.objects.values()]) {
      if (obj.owner !== player.actor) continue;
      if (obj.scene) {
        // A scene object outlives its owner: the master takes it.
        obj.owner = this.master === player.actor ? this.lowestActiveActor() : this.master;
        this.broadcastToActive('own', [obj.viewId, obj.owner]);
      } else {
        this.objects.delete(obj.viewId);
        this.broadcastToActive('destroy', obj.viewId);
      }
    }
    this.broadcastToActive('gone', player.actor);
  }

  // --- incoming frames ---

  _onMessage(client, buffer) {
    if (buffer && buffer[0] !== 13 && buffer[0] !== 17) {
      super._onMessage(client, buffer);
      return;
    }
    const data = client.userData;
    const player = data && this.players.get(data.actor);
    if (player && (!messagesByUser.take(player.userId) || (data.address && !messagesByAddress.take(data.address)))) {
      this.refuse(client, '?', `TooManyMessages: over ${LIMITS.MESSAGES_PER_SECOND_PER_USER} messages a second from one user id or ${LIMITS.MESSAGES_PER_SECOND_PER_ADDRESS} from one address`);
      return;
    }
    const frame = readFrame(buffer);
    const handler = frame.type && Object.prototype.hasOwnProperty.call(RelayRoom.handlers, frame.type)
      ? RelayRoom.handlers[frame.type] : null;
    let reason = frame.error;
    if (!reason && !handler) reason = 'unknown message type';
    if (!reason) {
      const sender = this.players.get(client.userData && client.userData.actor);
      if (!sender || sender.client !== client) return;
      try {
        reason = handler.call(this, sender, frame.body);
      } catch (e) {
        reason = `wrong items (${e.message})`;
      }
    }
    if (reason) this.refuse(client, frame.type || '?', reason);
  }

  // Why one more cached event of this size would overfill the cache, or null.
  checkCacheRoom(actor, size) {
    let mine = 0;
    let myBytes = 0;
    let bytes = 0;
    for (const e of this.cache) {
      bytes += e.bytes;
      if (e.sender === actor) {
        ++mine;
        myBytes += e.bytes;
      }
    }
    if (mine + 1 > LIMITS.CACHE_ENTRIES_PER_PLAYER || myBytes + size > LIMITS.CACHE_BYTES_PER_PLAYER) {
      return `CacheFull: a player may keep ${LIMITS.CACHE_ENTRIES_PER_PLAYER} cached events of ${LIMITS.CACHE_BYTES_PER_PLAYER} bytes in all`;
    }
    if (this.cache.length + 1 > LIMITS.CACHE_ENTRIES_PER_ROOM || bytes + size > LIMITS.CACHE_BYTES_PER_ROOM) {
      return `CacheFull: a room keeps ${LIMITS.CACHE_ENTRIES_PER_ROOM} cached events of ${LIMITS.CACHE_BYTES_PER_ROOM} bytes in all`;
    }
    return null;
  }

  refuse(client, type, reason) {
    client.sendBytes('err', pack({ type, reason }));
    if (++client.userData.strikes >= MAX_STRIKES) client.leave(4002, 'too many bad messages');
  }

  // --- what goes out ---

  broadcastToActive(type, body, except) {
    const bytes = pack(body);
    for (const p of this.activePlayers()) if (p !== except) p.client.sendBytes(type, bytes);
  }

  setMaster(actor) {
    if (this.master === actor) return;
    this.master = actor;
    if (actor) this.broadcastToActive('master', actor);
  }

  async publish() {
    const props = {};
    for (const key of this.lobbyKeys) if (key in this.properties) props[key] = this.properties[key];
    await this.setMetadata({
      roomName: this.displayName,
      gameVersion: this.gameVersion,
      maxPlayers: this.maxPlayers,
      players: this.activeCount(),
      open: this.open,
      visible: this.visible,
      lobbyKeys: this.lobbyKeys,
      properties: props,
    });
    // The framework tells the lobby of joins and leaves only: without this a
    // closed room or a changed listed key stays stale in every list already
    // shown. While onCreate runs the room is not listed yet (no id); its
    // creation tells the lobby then.
    if (this.listing.roomId) updateLobby(this);
  }

  // --- views ---

  roomView() {
    return {
      name: this.displayName,
      maxPlayers: this.maxPlayers,
      isVisible: this.visible,
      isOpen: this.open,
      properties: this.properties,
      lobbyKeys: this.lobbyKeys,
      playerTtl: this.playerTtl,
    };
  }

  playerView(p, forActor) {
    return {
      actor: p.actor,
      userId: this.publishUserId || p.actor === forActor ? p.userId : '',
      nickName: p.nickName,
      properties: p.properties,
      active: p.active,
    };
  }

  objectView(o) {
    return [o.viewId, o.owner, o.creator, o.prefab, o.data, o.scene, o.components];
  }

  // --- players ---

  activePlayers() {
    return [...this.players.values()].filter((p) => p.active);
  }

  activeCount() {
    return this.activePlayers().length;
  }

  isActive(actor) {
    const p = this.players.get(actor);
    return !!(p && p.active);
  }

  lowestActiveActor() {
    const actors = this.activePlayers().map((p) => p.actor);
    return actors.length ? Math.min(...actors) : 0;
  }

  playerByUserId(userId) {
    for (const p of this.players.values()) if (p.userId === userId) return p;
    return null;
  }
}

// Each handler returns null when done, or why the message was refused; a
// refused message changes nothing.
RelayRoom.handlers = {
  // [code, content, receivers, target actors, cache]
  ev(sender, body) {
    if (!Array.isArray(body) || body.length !== 5) return 'wrong items';
    const [code, content, receivers, targets, cache] = body;
    if (!isInt(code) || code < 0 || code > 255) return 'wrong items: code';
    if (!isInt(receivers) || receivers < 0 || receivers > 3) return 'wrong items: receivers';
    if (!Array.isArray(targets) || !targets.every(isInt)) return 'wrong items: targets';
    if (!isInt(cache) || cache < 0 || cache > 2) return 'wrong items: cache';
    const why = rules.checkEvent(sender, this.master === sender.actor, code, content);
    if (why) return why;
    const bytes = pack([code, content, sender.actor]);
    if (cache !== Cache.None) {
      const full = this.checkCacheRoom(sender.actor, bytes.length);
      if (full) return full;
    }
    let to;
    switch (receivers) {
      case Receivers.Others: to = this.activePlayers().filter((p) => p !== sender); break;
      case Receivers.All: to = this.activePlayers(); break;
      case Receivers.MasterClient: to = this.activePlayers().filter((p) => p.actor === this.master); break;
      default: to = this.activePlayers().filter((p) => targets.includes(p.actor));
    }
    for (const p of to) p.client.sendBytes('ev', bytes);
    if (cache !== Cache.None) {
      this.cache.push({ sender: sender.actor, code, content, global: cache === Cache.Global, bytes: bytes.length });
    }
    return null;
  },

  // Room property changes; a null value removes its key.
  rp(sender, body) {
    if (!isPlainObject(body)) return 'wrong items';
    const why = rules.checkRoomProperties(this.master === sender.actor, body) ||
      checkPropertySize(this.properties, body, LIMITS.ROOM_PROPERTIES_BYTES, 'the room properties');
    if (why) return why;
    if (Object.keys(body).some((k) => this.lobbyKeys.includes(k))) {
      const listed = Object.assign({}, this.properties);
      merge(listed, body);
      const tooLarge = checkListedValues(listed, this.lobbyKeys);
      if (tooLarge) return tooLarge;
    }
    merge(this.properties, body);
    this.broadcastToActive('rp', { changes: body, sender: sender.actor });
    if (Object.keys(body).some((k) => this.lobbyKeys.includes(k))) this.publish();
    return null;
  },

  // The sender's own player properties.
  pp(sender, body) {
    if (!isPlainObject(body)) return 'wrong items';
    const why = checkPropertySize(sender.properties, body, LIMITS.PLAYER_PROPERTIES_BYTES, 'the player properties');
    if (why) return why;
    merge(sender.properties, body);
    this.broadcastToActive('pp', { actor: sender.actor, changes: body });
    return null;
  },

  // Room options: { maxPlayers, isVisible, isOpen }, any of them.
  ro(sender, body) {
    if (!isPlainObject(body)) return 'wrong items';
    const why = rules.checkRoomControl(this.master === sender.actor, 'a room option');
    if (why) return why;
    if ('maxPlayers' in body && !(isInt(body.maxPlayers) && body.maxPlayers >= 0)) return 'wrong items: maxPlayers';
    if ('isVisible' in body && typeof body.isVisible !== 'boolean') return 'wrong items: isVisible';
    if ('isOpen' in body && typeof body.isOpen !== 'boolean') return 'wrong items: isOpen';
    if ('maxPlayers' in body) this.maxPlayers = body.maxPlayers;
    if ('isVisible' in body) this.visible = body.isVisible;
    if ('isOpen' in body) this.open = body.isOpen;
    this.broadcastToActive('ro', { maxPlayers: this.maxPlayers, isVisible: this.visible, isOpen: this.open });
    this.publish();
    return null;
  },

  // The master hands the room to another active player.
  master(sender, body) {
    const why = rules.checkRoomControl(this.master === sender.actor, 'the host change');
    if (why) return why;
    if (!isInt(body) || !this.isActive(body)) return 'wrong items: no such player';
    this.setMaster(body);
    return null;
  },

  kick(sender, body) {
    const why = rules.checkRoomControl(this.master === sender.actor, 'a kick');
    if (why) return why;
    const target = this.players.get(body);
    if (!isInt(body) || !target || !target.active || target === sender) return 'wrong items: no such player';
    target.client.sendBytes('kicked', pack(sender.actor));
    target.client.leave(4000);
    return null;
  },

  // Sent before leaving: keep the seat as an inactive player.
  inactive(sender, body) {
    if (typeof body !== 'boolean') return 'wrong items';
    sender.client.userData.inactiveOnLeave = body;
    return null;
  },

  // [viewIds, prefab, data, scene, components]: the sender's own objects
  // use its block of view ids; scene objects come from the master only.
  inst(sender, body) {
    if (!Array.isArray(body) || body.length !== 5) return 'wrong items';
    const [viewIds, prefab, data, scene, components] = body;
    if (!Array.isArray(viewIds) || viewIds.length === 0 || !viewIds.every(isInt)) return 'wrong items: view ids';
    if (typeof prefab !== 'string' || typeof scene !== 'boolean' || !isInt(components)) return 'wrong items';
    if (scene && this.master !== sender.actor) return 'a scene object is the master\'s only';
    for (const id of viewIds) {
      const block = Math.floor(id / VIEW_ID_BLOCK);
      if (id % VIEW_ID_BLOCK === 0 || block !== (scene ? 0 : sender.actor)) return `view id ${id} is not the sender's`;
      if (this.objects.has(id)) return `view id ${id} is taken`;
    }
    const obj = {
      viewId: viewIds[0], viewIds, owner: sender.actor, creator: sender.actor, prefab, data, scene, components,
    };
    this.objects.set(obj.viewId, obj);
    this.broadcastToActive('inst', this.objectView(obj));
    return null;
  },

  destroy(sender, body) {
    const obj = this.objects.get(body);
    if (!obj) return 'wrong items: no such object';
    if (obj.owner !== sender.actor && !(obj.scene && this.master === sender.actor)) return 'the object is not the sender\'s';
    this.objects.delete(body);
    this.broadcastToActive('destroy', body);
    return null;
  },

  // [viewId, new owner]: the owner gives its object away, or the master
  // takes back or gives a scene object.
  own(sender, body) {
    if (!Array.isArray(body) || body.length !== 2 || !isInt(body[0]) || !isInt(body[1])) return 'wrong items';
    const obj = this.objects.get(body[0]);
    if (!obj) return 'wrong items: no such object';
    if (!this.isActive(body[1])) return 'wrong items: no such player';
    const mayGive = obj.owner === sender.actor || (obj.scene && this.master === sender.actor);
    if (!mayGive && !rules.mayTakeOver(obj, sender, body[1])) return 'the object is not the sender\'s';
    obj.previousOwner = obj.owner;
    obj.owner = body[1];
    this.broadcastToActive('own', [obj.viewId, obj.owner]);
    return null;
  },

  // [viewId, segments]: one send of an object's observed components, from
  // its owner, to the others.
  st(sender, body) {
    if (!Array.isArray(body) || body.length !== 2 || !isInt(body[0]) || !Array.isArray(body[1])) return 'wrong items';
    const obj = this.objects.get(body[0]);
    if (!obj) return 'wrong items: no such object';
    if (obj.owner !== sender.actor) {
      // The last owner streams on until it hears of the hand-over: dropped, not held against it.
      return obj.previousOwner === sender.actor ? null : 'the object is not the sender\'s';
    }
    this.broadcastToActive('st', [body[0], sender.actor, body[1]], sender);
    return null;
  },

  // The shared clock: the client's own stamp comes back with the server's.
  time(sender, body) {
    sender.client.sendBytes('time', pack([body, Date.now()]));
    return null;
  },
};

// Room voice rides the same connection (voice.js).
Object.assign(RelayRoom.handlers, require('./voice').handlers);

module.exports = { RelayRoom, Refusal, RELAY, VIEW_ID_BLOCK };
