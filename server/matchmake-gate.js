'use strict';
// The matchmaking requests (POST /matchmake/<method>/<room type>), read in
// our own way: a body over its limit is refused from its length or as soon
// as it passes the limit, never held whole; requests are rate limited per
// address and per user id; and the address a room counts against is the
// connection's own, never a header the client wrote. Rooms learn it from
// CLIENT_ADDRESS in their options, which the gate always sets itself.
const { matchMaker } = require('@colyseus/core');
const { LIMITS, RateLimiter } = require('./limits');

const CLIENT_ADDRESS = '$clientAddress';
const LOBBY_OF = '$lobbyOf';

function answer(res, status, headers, body) {
  headers['Content-Type'] = 'application/json';
  if (status !== 200) headers.Connection = 'close';
  res.writeHead(status, headers);
  res.end(JSON.stringify(body));
}

function refusal(code, error) {
  return { code, error };
}

// The same request without the forwarding headers a client could forge
// (nothing stands in front of this server).
function dropForwardedFor(req) {
  delete req.headers['x-real-ip'];
  delete req.headers['x-forwarded-for'];
}

function installMatchmakeGate(server, lobbyType) {
  const byAddress = new RateLimiter(LIMITS.MATCHMAKE_PER_SECOND, LIMITS.MATCHMAKE_BURST);
  const byUser = new RateLimiter(LIMITS.MATCHMAKE_PER_SECOND, LIMITS.MATCHMAKE_BURST);

  server.handleMatchMakeRequest = function handle(req, res) {
    dropForwardedFor(req);
    const headers = Object.assign({}, matchMaker.controller.DEFAULT_CORS_HEADERS,
      matchMaker.controller.getCorsHeaders.call(undefined, req));
    if (matchMaker.state === matchMaker.MatchMakerState.SHUTTING_DOWN) {
      res.writeHead(503, {});
      res.end();
      return;
    }
    if (req.method === 'OPTIONS') {
      res.writeHead(204, headers);
      res.end();
      return;
    }
    if (req.method !== 'POST') {
      res.writeHead(404, headers);
      res.end();
      return;
    }
    const address = req.socket.remoteAddress || '';
    if (!byAddress.take(address)) {
      req.resume();
      answer(res, 429, headers, refusal(4290, `TooManyRequests: over ${LIMITS.MATCHMAKE_PER_SECOND} matchmaking requests a second from this address`));
      return;
    }
    const tooLarge = refusal(4130, `BodyTooLarge: a matchmaking request holds at most ${LIMITS.MATCHMAKE_BODY_BYTES} bytes`);
    const declared = Number(req.headers['content-length']);
    if (Number.isFinite(declared) && declared > LIMITS.MATCHMAKE_BODY_BYTES) {
      answer(res, 413, headers, tooLarge);
      req.destroy();
      return;
    }
    const matched = req.url.match(matchMaker.controller.allowedRoomNameChars) || [];
    const at = matched.indexOf(matchMaker.controller.matchmakeRoute);
    const method = at >= 0 ? matched[at + 1] : undefined;
    const roomName = (at >= 0 && matched[at + 2]) || '';
    const chunks = [];
    let size = 0;
    let refused = false;
    req.on('data', (chunk) => {
      if (refused) return;
      size += chunk.length;
      if (size > LIMITS.MATCHMAKE_BODY_BYTES) {
        refused = true;
        chunks.length = 0;
        answer(res, 413, headers, tooLarge);
        req.destroy();
        return;
      }
      chunks.push(chunk);
    });
    req.on('end', async () => {
      if (refused) return;
      let options;
      try {
        options = JSON.parse(Buffer.concat(chunks).toString());
      } catch (e) {
        answer(res, 400, headers, refusal(4000, 'BadRequest: the body is not JSON'));
        return;
      }
      if (options === null || typeof options !== 'object' || Array.isArray(options)) options = {};
      if (typeof options.userId === 'string' && !byUser.take(options.userId)) {
        answer(res, 429, headers, refusal(4290, `TooManyRequests: over ${LIMITS.MATCHMAKE_PER_SECOND} matchmaking requests a second from this user id`));
        return;
      }
      options[CLIENT_ADDRESS] = address;
      // Each process keeps its own lobby, so that a lobby is never on a
      // process its clients cannot reach any more.
      if (roomName === lobbyType) options[LOBBY_OF] = matchMaker.processId;
      else delete options[LOBBY_OF];
      try {
        const response = await matchMaker.controller.invokeMethod(method, roomName, options,
          { token: undefined, headers: req.headers, ip: address, req });
        if (server.transport.protocol !== undefined) response.protocol = server.transport.protocol;
        answer(res, 200, headers, response);
      } catch (e) {
        answer(res, 200, headers, refusal(e.code, e.message));
      }
    });
  };
}

module.exports = { installMatchmakeGate, dropForwardedFor, CLIENT_ADDRESS, LOBBY_OF };
