'use strict';
// A room server that seats every player and then sends a frame larger than
// the game reads, as an older server with an unbounded lobby did.
//   node oversized_frame_server.js <port>
const http = require('node:http');
const path = require('node:path');
const WebSocket = require(path.join(__dirname, '..', '..', '..', '..', 'server', 'node_modules', 'ws'));
const { encode } = require(path.join(__dirname, '..', '..', '..', '..', 'server', 'node_modules', '@msgpack', 'msgpack'));

const port = Number(process.argv[2]);
const server = http.createServer((req, res) => {
  req.resume();
  req.on('end', () => {
    res.writeHead(200, { 'Content-Type': 'application/json' });
    res.end(JSON.stringify({ room: { roomId: 'room', processId: 'process' }, sessionId: 'seat' }));
  });
});
const wss = new WebSocket.WebSocketServer({ server });
wss.on('connection', (ws) => {
  ws.send(Buffer.from([10]));
  ws.once('message', () => {
    const rooms = [{ metadata: { roomName: 'x'.repeat(300 * 1024) } }];
    ws.send(Buffer.concat([Buffer.from([13]), Buffer.from(encode('rooms')), Buffer.from(encode(rooms))]));
  });
});
server.listen(port, '127.0.0.1', () => console.log(`listening on 127.0.0.1:${port}`));
