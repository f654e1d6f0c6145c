'use strict';
// The frames the rooms speak: the framework's data frame ([13] or [17], the
// message type as a msgpack string, then one msgpack body). Bodies are read
// with a strict reader (a truncated body, trailing bytes or a bad byte are
// errors) that keeps the game's custom types as opaque extension values, so
// the server relays them without knowing them.
const { encode, decode } = require('@msgpack/msgpack');
const { Protocol } = require('@colyseus/core');

const MAX_TYPE_LENGTH = 32;

// { type, body } of a data frame, or { error } naming what was wrong.
function readFrame(buffer) {
  if (!buffer || buffer.length < 2) return { error: 'empty frame' };
  const kind = buffer[0];
  if (kind !== Protocol.ROOM_DATA && kind !== Protocol.ROOM_DATA_BYTES) return { error: `frame kind ${kind}` };
  const head = buffer[1];
  let length;
  let offset;
  if ((head & 0xe0) === 0xa0) {
    length = head & 0x1f;
    offset = 2;
  } else if (head === 0xd9 && buffer.length > 2) {
    length = buffer[2];
    offset = 3;
  } else {
    return { error: 'message type is not a string' };
  }
  if (length === 0 || length > MAX_TYPE_LENGTH || offset + length > buffer.length) {
    return { error: 'message type is cut or too long' };
  }
  const type = buffer.toString('utf8', offset, offset + length);
  const rest = buffer.subarray(offset + length);
  if (rest.length === 0) return { type, error: 'no body' };
  try {
    return { type, body: decode(rest) };
  } catch (e) {
    return { type, error: `body is not msgpack (${e.message})` };
  }
}

function pack(body) {
  return encode(body, { ignoreUndefined: true });
}

module.exports = { readFrame, pack };
