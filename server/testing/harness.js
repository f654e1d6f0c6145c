'use strict';
// A room server in its own process, and a bare client of its protocol: the
// matchmaking request, the room's connection and its frames. Each waits for
// what it needs to see, never for a fixed time; the timeouts only keep a
// broken server from hanging the tests.
const { spawn } = require('node:child_process');
const http = require('node:http');
const net = require('node:net');
const path = require('node:path');
const WebSocket = require('ws');
const { encode } = require('@msgpack/msgpack');
const { readFrame } = require('../wire');

const SERVER = path.join(__dirname, '..', 'index.js');
const GUARD_MS = 20000;

function waitFor(what, check, guardMs = GUARD_MS) {
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const look = () => {
      let value;
      try {
        value = check();
      } catch (e) {
        reject(e);
        return;
      }
      if (value) resolve(value);
      else if (Date.now() - started > guardMs) reject(new Error(`gave up waiting for ${what}`));
      else setTimeout(look, 10);
    };
    look();
  });
}

// A process that is ready once its output holds `readyLine` (a RegExp).
class Process {
  constructor(command, args, readyLine) {
    this.output = '';
    this.child = spawn(command, args, { stdio: ['ignore', 'pipe', 'pipe'] });
    this.exited = false;
    this.child.on('exit', () => { this.exited = true; });
    this.child.stdout.on('data', (d) => { this.output += d; });
    this.child.stderr.on('data', (d) => { this.output += d; });
    this.ready = waitFor(`${command} to start`, () => {
      if (this.exited) throw new Error(`${command} ended: ${this.output}`);
      return this.output.match(readyLine);
    });
  }

  kill(signal = 'SIGTERM') {
    if (this.exited) return Promise.resolve();
    const gone = new Promise((resolve) => this.child.once('exit', resolve));
    this.child.kill(signal);
    // A server still closing its rooms after a while is stopped outright.
    const stuck = setTimeout(() => this.child.kill('SIGKILL'), 5000);
    return gone.finally(() => clearTimeout(stuck));
  }
}

async function startServer(args = []) {
  const p = new Process(process.execPath, [SERVER, '--host', '127.0.0.1', ...args], /listening on [^:]+:(\d+)/);
  const match = await p.ready;
  p.port = Number(match[1]);
  return p;
}

// A port that was free a moment ago, for servers that must be told theirs.
function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
    s.on('error', reject);
  });
}

// Starts `start(port)` on a free port, trying again when another process
// took the port in between.
async function onFreePort(start) {
  let last;
  for (let attempt = 0; attempt < 5; ++attempt) {
    try {
      return await start(await freePort());
    } catch (e) {
      last = e;
    }
  }
  throw last;
}

// POST /matchmake/<method>/<type>: the reply's JSON and status. `body` is
// sent as it is when it is a Buffer or a string, else as JSON.
// `localAddress` makes the request from another loopback address.
function matchmake(port, method, type, body, { localAddress, declaredLength } = {}) {
  return new Promise((resolve, reject) => {
    const data = Buffer.isBuffer(body) || typeof body === 'string' ? Buffer.from(body) : Buffer.from(JSON.stringify(body));
    const headers = { 'Content-Type': 'application/json', 'Content-Length': declaredLength ?? data.length };
    const req = http.request({ host: '127.0.0.1', port, method: 'POST', path: `/matchmake/${method}/${type}`, headers, localAddress },
      (res) => {
        let text = '';
        res.on('data', (d) => { text += d; });
        res.on('end', () => {
          try {
            resolve({ status: res.statusCode, reply: JSON.parse(text) });
          } catch (e) {
            reject(new Error(`not JSON: ${text}`));
          }
        });
      });
    req.on('error', (e) => (e.code === 'EPIPE' || e.code === 'ECONNRESET' ? undefined : reject(e)));
    req.end(declaredLength === undefined ? data : data.subarray(0, Math.min(data.length, 1024)));
  });
}

function dataFrame(type, body) {
  return Buffer.concat([Buffer.from([13]), Buffer.from(encode(type)), Buffer.from(encode(body))]);
}

// A connection to a room (or the lobby) after its matchmaking reply.
class BareClient {
  static async join(port, method, type, options, extra) {
    const { reply } = await matchmake(port, method, type, options, extra);
    if (reply.error) {
      const e = new Error(reply.error);
      e.code = reply.code;
      throw e;
    }
    const client = new BareClient(reply, port);
    await client.opened;
    return client;
  }

  constructor(seat, port) {
    this.frames = [];
    this.closed = null;
    this.roomId = seat.room.roomId;
    const address = seat.room.publicAddress || null;
    this.ws = new WebSocket(`ws://${address || `127.0.0.1:${port}`}/${seat.room.processId}/${seat.room.roomId}?sessionId=${seat.sessionId}`);
    this.ws.binaryType = 'nodebuffer';
    this.opened = new Promise((resolve, reject) => {
      this.ws.on('message', (data) => {
        if (data[0] === 10) {
          this.ws.send(Buffer.from([10]));
          resolve();
          return;
        }
        const f = readFrame(data);
        if (!f.error) this.frames.push(f);
      });
      this.ws.on('close', (code) => {
        this.closed = code;
        reject(new Error(`closed with ${code}`));
      });
      this.ws.on('error', reject);
    });
  }

  send(type, body) {
    this.ws.send(dataFrame(type, body));
  }

  of(type) {
    return this.frames.filter((f) => f.type === type).map((f) => f.body);
  }

  // What `check` returns once it is there (an empty list is not).
  seen(what, check) {
    return waitFor(what, () => {
      const value = check(this);
      return Array.isArray(value) && value.length === 0 ? null : value;
    });
  }

  close() {
    this.ws.terminate();
  }
}

module.exports = { startServer, Process, onFreePort, matchmake, BareClient, waitFor, dataFrame };
