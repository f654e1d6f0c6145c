'use strict';
// Processes sharing rooms through Redis watch each other: a process that no
// longer listens on its own channel (Redis drops the subscriptions of a
// connection that died with its process) and does not answer a health check
// is gone, and its rooms are freed: out of the shared listing, and out of
// every lobby's list, so their names can be taken again. The framework does
// this only when a process starts, or when a seat on a dead room is asked.
const { matchMaker } = require('@colyseus/core');

// How often the processes are looked over: a dead one's rooms go within
// about this plus the health check's wait (2 s).
const WATCH_INTERVAL_MS = 1000;

async function freeDeadProcesses() {
  const channels = (await matchMaker.presence.channels('p:*')).map((c) => c.substring(2));
  const rooms = await matchMaker.query({});
  const suspects = new Set(rooms.map((r) => r.processId)
    .filter((id) => id && id !== matchMaker.processId && !channels.includes(id)));
  for (const id of suspects) {
    if (await matchMaker.healthCheckProcessId(id)) continue;
    const gone = rooms.filter((r) => r.processId === id);
    await matchMaker.driver.cleanup(id);
    await matchMaker.stats.excludeProcess(id);
    for (const room of gone) matchMaker.presence.publish('$lobby', `${room.roomId},1`);
    console.log(`freed ${gone.length} rooms of the stopped process ${id}`);
  }
}

function watchProcesses() {
  let busy = false;
  const timer = setInterval(() => {
    if (busy) return;
    busy = true;
    freeDeadProcesses().catch((e) => console.error(`the process watch: ${e.message}`)).finally(() => { busy = false; });
  }, WATCH_INTERVAL_MS);
  timer.unref();
  return timer;
}

module.exports = { watchProcesses, freeDeadProcesses };
