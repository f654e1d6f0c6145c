'use strict';
// The game's own rules on what a player may tell the room. The relay room
// knows nothing of the game; every check that needs the game's codes and
// keys lives here, so the room stays a plain relay.

// Event codes only the room's master may raise: song and power-up choice,
// the start and its count-down, resets, bans, room-wide mutes and the ball id.
const HOST_ONLY_CODES = new Set([1, 2, 3, 5, 6, 8, 9, 12]);

// Room properties only the master may write. "com.orvex.isPlaying" and
// "com.orvex.estimateTime" are written by every player that starts a song.
const HOST_ONLY_KEYS = new Set([
  'com.orvex.lastTrack',
  'com.orvex.hostUsername',
  'com.orvex.RoomLevel',
  'com.orvex.bannedPlayers',
  'com.orvex.mutedPlayers',
  'com.orvex.PowerupsActive',
]);

const BANNED_KEY = 'com.orvex.bannedPlayers';

// Items of an event that must name the sender itself: [code, index, what].
const IDENTITY_ITEMS = [
  { code: 7, index: 1, what: 'actor' },
  { code: 10, index: 2, what: 'userId' },
  { code: 13, index: 0, what: 'userId' },
];

// Why the event may not go out, or null when it may.
function checkEvent(sender, isMaster, code, content) {
  if (HOST_ONLY_CODES.has(code) && !isMaster) {
    return `event ${code} is the master's only`;
  }
  for (const rule of IDENTITY_ITEMS) {
    if (rule.code !== code) continue;
    if (!Array.isArray(content) || content.length <= rule.index) {
      return `event ${code} lacks item ${rule.index}`;
    }
    const expected = rule.what === 'actor' ? sender.actor : sender.userId;
    // A power-up's direct test send names no sender (-1) and says so.
    if (code === 7 && content[rule.index] === -1 && content[4] === true) continue;
    if (content[rule.index] !== expected) {
      return `event ${code} item ${rule.index} is not the sender's ${rule.what}`;
    }
  }
  return null;
}

// Scene objects that any player may take for itself: the lobby's beach ball
// belongs to whoever grabs it. Nobody may hand one to a third player.
const TAKEOVER_SCENE_OBJECTS = new Set(['BeachBall']);

function mayTakeOver(object, sender, newOwner) {
  return object.scene === true && TAKEOVER_SCENE_OBJECTS.has(object.prefab) && newOwner === sender.actor;
}

// Why these room property changes may not be made, or null.
function checkRoomProperties(isMaster, changes) {
  if (isMaster) return null;
  for (const key of Object.keys(changes)) {
    if (HOST_ONLY_KEYS.has(key)) return `room property "${key}" is the master's only`;
  }
  return null;
}

// Room options (maximum, visible, open), kicks and master changes.
function checkRoomControl(isMaster, what) {
  return isMaster ? null : `${what} is the master's only`;
}

// Whether the room's properties ban this user id.
function isBanned(roomProperties, userId) {
  const banned = roomProperties[BANNED_KEY];
  return Array.isArray(banned) && banned.includes(userId);
}

module.exports = { checkEvent, checkRoomProperties, checkRoomControl, isBanned, mayTakeOver, HOST_ONLY_CODES, HOST_ONLY_KEYS };
