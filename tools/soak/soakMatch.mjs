// One bots-only match, run headless to its win or its time limit, watched
// from outside: the match's operations are wrapped on the instance to count
// what they did, and positions are read after every tick. Nothing here
// writes to the simulation except the difficulty of a mixed match, set once
// before the first tick.
import { Match } from '../../page/match/Match.js';
import { difficultyFor } from '../../page/match/tables/difficultyTable.js';
import { roleOrder } from '../../page/match/tables/roleTable.js';
import { brawl } from '../../page/match/combat/brawl.js';
import { followed, stopRadius } from '../../page/actors/bots/heading.js';
import { steerLimits } from '../../page/actors/bots/steerLimits.js';

export const tickDt = 1 / 60;
const stuckWindow = 90; // ticks: 1.5 s
const stuckMove = 0.8; // m a bot wanting to move must cover in a window
const stuckCell = 8; // m, the grid stuck spots are reported on
const jumpStep = 4; // m in one tick: faster than anything moves, so a teleport
const arrivedSlack = 1; // m beyond its stop distance a bot still counts as arrived
const worstAfter = 60; // s alive before a bot's stuck share counts as its worst: one window is 1.5 s
export const histStep = 0.01; // ms per bucket of the tick-time histogram
export const histBuckets = 1000; // up to 10 ms; one more bucket holds the rest

const roleIndex = (a) => Math.max(0, roleOrder.indexOf(a.roleId));
const perRole = () => new Array(roleOrder.length).fill(0);

// Whether the bot wants to move this tick: its own flag when it has one,
// else any stick input.
const wants = (a) => (typeof a.brain?.want === 'boolean' ? a.brain.want : a.cmd.mx !== 0 || a.cmd.mz !== 0);

// Whether the bot stands where it was going: within its stop distance of
// the actor it follows or the point it heads for, and a metre more. A bot
// holding a point or fighting a foe is pushed about and walks back all the
// time; staying put there is its job, not being stuck.
export function arrived(a) {
  const b = a.brain;
  if (!b) return false;
  const t = followed(b) ? b.goalActor.pos : b.goal;
  if (!t) return false;
  const flier = a.mode === 'swim' || a.mech || a.mode === 'dragon';
  const F = steerLimits.fly;
  const stop = flier ? (b.goalActor ? F.nearActor + a.rad3 : F.near) + F.nearSlack : stopRadius(b);
  const dx = t.x - a.pos.x;
  const dz = t.z - a.pos.z;
  const dy = flier ? (t.y ?? a.pos.y) + (a.mech ? F.mechLift : 0) - a.pos.y : 0;
  return dx * dx + dy * dy + dz * dz <= (stop + arrivedSlack) ** 2;
}

// Counters the wrapped operations feed.
function watch(m, rec) {
  const wrap = (name, after) => {
    const op = m[name];
    m[name] = function (...args) {
      const before = name === 'strikeOut' ? args[0].alive && args[0].pos.y < m.world.killY : false;
      const out = op.apply(this, args);
      after(args, out, before);
      return out;
    };
  };
  wrap('tryGrab', () => {
    rec.grabTries += 1;
  });
  wrap('take', ([, taker]) => {
    rec.grabs[roleIndex(taker)] += 1;
  });
  wrap('tryPass', ([actor], ok) => {
    if (ok) rec.passes[roleIndex(actor)] += 1;
  });
  wrap('usePowerup', ([actor, slot], ok) => {
    if (ok) rec.powerups[roleIndex(actor)] += 1;
  });
  wrap('strikeOut', ([actor, by], _, fell) => {
    rec.outs[roleIndex(actor)] += 1;
    if (by && by !== actor) rec.kos[roleIndex(by)] += 1;
    if (fell) rec.falls += 1;
  });
  wrap('win', ([, actor]) => {
    if (actor) rec.combines[roleIndex(actor)] += 1;
  });
}

// Builds the match of a job: {world, size, diff, seed}, diff "mixed" for one
// side hard and the other easy (the configuration has one difficulty for
// everyone, so each actor's is set after construction; the hard side
// alternates with the seed so that a side's own advantage cancels out).
export function makeMatch(job) {
  const mixed = job.diff === 'mixed';
  const m = new Match(null, { mode: 'watch', size: job.size, diff: mixed ? 'medium' : job.diff, world: job.world, seed: job.seed });
  const hardSide = mixed ? job.seed % 2 : -1;
  if (mixed) for (const a of m.actors) a.diff = difficultyFor(a.team === hardSide ? 'hard' : 'easy');
  if (job.brawl) brawl(m, { grab: true });
  return { m, hardSide };
}

export function soakMatch(job) {
  const { m, hardSide } = makeMatch(job);
  const rec = {
    world: job.world, size: job.size, diff: job.diff, seed: job.seed, hardSide,
    winner: -1, winTime: 0, playTime: 0, ticks: 0,
    grabs: perRole(), passes: perRole(), combines: perRole(), outs: perRole(), kos: perRole(), powerups: perRole(),
    grabTries: 0, reachTicks: 0, falls: 0, teleports: 0, botSeconds: 0, stuckSeconds: 0, worstStuck: 0,
    stuckSpots: {}, intents: {}, heldTicks: 0, playTicks: 0,
    maxCoord: 0, finite: true, badAt: '',
    tickSum: 0, tickMax: 0, hist: new Uint32Array(histBuckets + 1),
    bots: 0, brains: 0,
  };
  watch(m, rec);
  const bots = m.actors.filter((a) => !a.human && !a.idle);
  rec.bots = bots.length;
  rec.brains = bots.filter((a) => a.brain).length;
  const n = bots.length;
  const px = new Float64Array(n);
  const py = new Float64Array(n);
  const pz = new Float64Array(n);
  const was = new Uint8Array(n);
  const winX = new Float64Array(n);
  const winY = new Float64Array(n);
  const winZ = new Float64Array(n);
  const winT = new Uint16Array(n);
  const winWant = new Uint16Array(n);
  const stuckT = new Float64Array(n);
  const aliveT = new Float64Array(n);
  const limit = job.minutes * 60;
  m.begin();
  while (m.state !== 'end' && m.time < limit - tickDt / 2) {
    for (let i = 0; i < n; i++) {
      const p = bots[i].pos;
      px[i] = p.x;
      py[i] = p.y;
      pz[i] = p.z;
      was[i] = bots[i].alive ? 1 : 0;
    }
    const godBefore = m.god;
    const t0 = process.hrtime.bigint();
    m.update(tickDt);
    const ms = Number(process.hrtime.bigint() - t0) / 1e6;
    rec.ticks += 1;
    rec.tickSum += ms;
    if (ms > rec.tickMax) rec.tickMax = ms;
    rec.hist[Math.min(histBuckets, Math.floor(ms / histStep))] += 1;
    if (m.state !== 'play') continue;
    rec.playTicks += 1;
    for (const g of m.gems) if (g.holder && g.holder.team !== g.team) {
      rec.heldTicks += 1;
      break;
    }
    const jumps = !godBefore && !m.god;
    for (let i = 0; i < n; i++) {
      const a = bots[i];
      const p = a.pos;
      const v = a.vel;
      if (!(Number.isFinite(p.x) && Number.isFinite(p.y) && Number.isFinite(p.z)
        && Number.isFinite(v.x) && Number.isFinite(v.y) && Number.isFinite(v.z))) {
        if (rec.finite) rec.badAt = `${a.name} at ${m.time.toFixed(2)} s`;
        rec.finite = false;
      }
      rec.maxCoord = Math.max(rec.maxCoord, Math.abs(p.x), Math.abs(p.y), Math.abs(p.z));
      if (!a.alive) {
        winT[i] = 0;
        continue;
      }
      aliveT[i] += tickDt;
      const intent = a.brain?.intent;
      if (intent) rec.intents[intent] = (rec.intents[intent] ?? 0) + 1;
      if (a.brain?.grabT > 0) rec.reachTicks += 1;
      if (jumps && was[i]) {
        const dx = p.x - px[i];
        const dy = p.y - py[i];
        const dz = p.z - pz[i];
        if (dx * dx + dy * dy + dz * dz > jumpStep * jumpStep) rec.teleports += 1;
      }
      // Stuck: a window of 1.5 s alive in which the bot wanted to move most
      // of the time, got less than 0.8 m from where the window began and
      // ended it away from where it was going.
      if (winT[i] === 0) {
        winX[i] = p.x;
        winY[i] = p.y;
        winZ[i] = p.z;
        winWant[i] = 0;
      }
      winT[i] += 1;
      if (wants(a) && !a.has('frozen') && !a.has('root')) winWant[i] += 1;
      if (winT[i] >= stuckWindow) {
        const dx = p.x - winX[i];
        const dy = p.y - winY[i];
        const dz = p.z - winZ[i];
        if (winWant[i] * 2 > stuckWindow && dx * dx + dy * dy + dz * dz < stuckMove * stuckMove && !arrived(a)) {
          stuckT[i] += stuckWindow * tickDt;
          const against = a.hitWall ? ` against ${a.hitWall.kind}` : '';
          const key = `${intent ?? '?'} ${a.mech ? 'mech' : a.mode}${against} @ ${Math.round(p.x / stuckCell) * stuckCell}, ${Math.round(p.y)}, ${Math.round(p.z / stuckCell) * stuckCell}`;
          rec.stuckSpots[key] = (rec.stuckSpots[key] ?? 0) + 1;
        }
        winT[i] = 0;
      }
    }
  }
  rec.winner = m.winner;
  rec.playTime = m.time;
  rec.winTime = m.winner >= 0 ? m.time : 0;
  for (let i = 0; i < n; i++) {
    rec.botSeconds += aliveT[i];
    rec.stuckSeconds += stuckT[i];
    if (aliveT[i] >= worstAfter) rec.worstStuck = Math.max(rec.worstStuck, stuckT[i] / aliveT[i]);
  }
  m.dispose();
  return rec;
}
