import { newCrossing } from '../../physics/crossing.js';

// The steering half of a bot's record, every field from the start so the
// record keeps one shape. Routes, crossings and targets live in records made
// here once and rewritten in place: steering allocates nothing per tick.
export function initSteering(bot) {
  bot.path = []; // the route, current node first; empty when there is none
  bot.pathN = 0; // counts routes, so a plan can tell it was made for an older one
  bot.pathGoal = null;
  bot.pathV = 0;
  bot.pathT = 0; // s until a route may be asked for
  bot.noPath = 0; // s spent without a next node
  bot.cross = newCrossing();
  bot.dev = 0; // detour: walking, the angle turned; flying, 0 to climb or the side to step to
  bot.devT = 0;
  bot.flyAt = false; // a flier has reached its point and not yet drifted clearly away
  // Where the last walking detour began: one begun again within a metre of
  // it made no headway, so the next goes round the other way.
  bot.devX = Infinity;
  bot.devZ = Infinity;
  bot.stuckT = 0;
  bot.stuckN = 0;
  bot.sx = 0;
  bot.sy = 0;
  bot.sz = 0;
  // The landing point of a scripted leap, with the arrival height: null or leapAt.
  bot.airT = null;
  bot.leapAt = { x: 0, y: 0, z: 0 };
  // The glide target: null or glAt, a point with the top it lands on and the
  // node it belongs to (none for a thermal, which it rides when `ride`).
  bot.glK = null;
  bot.glAt = { x: 0, z: 0, top: 0, node: null, ride: false };
  bot.glT = 0;
  bot.glGo = null; // the node a long glide set off for
  // A long glide's launch: null or the node, with the edge point it leaves from.
  bot.lp = null;
  bot.lpAt = { x: 0, z: 0 };
  bot.lpT = 0;
  bot.lpV = -1;
  // The board's lane: its z, when it was chosen, and whether it flies over.
  bot.laneT = 0;
  bot.lz = 0;
  bot.over = false;
  return bot;
}

export function dropRoute(bot) {
  bot.path.length = 0;
  bot.pathN++;
}

// A respawn or a new mech: whatever route it had leads from somewhere else.
export function resetSteering(bot) {
  dropRoute(bot);
  bot.noPath = 0;
  bot.stuckN = 0;
  return bot;
}
