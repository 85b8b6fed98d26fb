#!/usr/bin/env node
// Runs one match headless, as a lockstep copy would: no effects, HUD or
// audio, fixed ticks of 1/60 s, and the checksum every 120 ticks (taken
// before that tick's update, like the link's). Two runs with the same
// arguments must print the same checksums.
//
//   node tools/run-match.mjs --world test-flat --seed 7 --ticks 3600
//        [--config '{"mode":"custom","size":3}'] [--input frames.json] [--brawl]
//
// --brawl puts a fighting stand-in controller in every seat without a human:
// each goes for the nearest enemy with its weapons, skills and power-ups.
//
// The input file is a list of {from, to, player, frame}: frame (the nine
// numbers of an InputFrame) goes to that player (default 0) on every tick
// from `from` to `to` (default `from`); other ticks get the empty frame.
import { readFileSync } from 'node:fs';
import { Match } from '../page/match/Match.js';
import { checksum } from '../page/match/checksum.js';
import { applyInput } from '../page/shell/InputFrame.js';
import { brawl } from '../page/match/combat/brawl.js';

const emptyFrame = Object.freeze([0, 0, 0, 0, 0, 0, 0, 0, -1]);

function args(argv) {
  const o = { world: 'test-flat', seed: 7, ticks: 3600, config: {}, input: null, brawl: false };
  for (let i = 0; i < argv.length; i++) {
    const key = argv[i];
    const v = argv[i + 1];
    if (key === '--brawl') {
      o.brawl = true;
      continue;
    }
    if (key === '--world') o.world = v;
    else if (key === '--seed') o.seed = Number(v);
    else if (key === '--ticks') o.ticks = Number(v);
    else if (key === '--config') o.config = JSON.parse(v);
    else if (key === '--input') o.input = JSON.parse(readFileSync(v, 'utf8'));
    else continue;
    i++;
  }
  return o;
}

// Per tick, per player: the scripted frame or the empty one.
function scriptFrames(script) {
  const at = new Map();
  for (const e of script ?? []) {
    for (let k = e.from; k <= (e.to ?? e.from); k++) {
      const row = at.get(k) ?? [];
      row[e.player ?? 0] = e.frame;
      at.set(k, row);
    }
  }
  return at;
}

const o = args(process.argv.slice(2));
try {
  const { registerTestWorlds } = await import('../page/worlds/testWorlds.js');
  registerTestWorlds();
} catch (e) {
  if (e?.code !== 'ERR_MODULE_NOT_FOUND') throw e;
  // Without the test worlds an unknown id plays the fallback world.
}
// The finished worlds, as the page registers them at start.
await import('../page/worlds/registerWorlds.js');
const cfg = { mode: 'watch', size: 5, diff: 'medium', player: null, ...o.config, world: o.world, seed: o.seed };
const m = new Match(null, cfg);
if (o.brawl) brawl(m);
m.begin();
const frames = scriptFrames(o.input);
const times = new Float64Array(o.ticks);
console.log(`world ${m.world.id}  seed ${m.seed}  actors ${m.actors.length}  players ${m.players.length}`);
for (let k = 0; k < o.ticks; k++) {
  if (k % 120 === 0) console.log(`tick ${k}  ${m.state}  checksum ${checksum(m)}`);
  const row = frames.get(k);
  for (let p = 0; p < m.players.length; p++) if (m.players[p]) applyInput(m.players[p], row?.[p] ?? emptyFrame);
  const t0 = process.hrtime.bigint();
  m.update(1 / 60);
  times[k] = Number(process.hrtime.bigint() - t0) / 1e6;
}
if (o.ticks % 120 === 0) console.log(`tick ${o.ticks}  ${m.state}  checksum ${checksum(m)}`);
const sorted = Float64Array.from(times).sort();
const mean = times.reduce((s, v) => s + v, 0) / Math.max(1, times.length);
const p99 = sorted[Math.min(sorted.length - 1, Math.floor(0.99 * sorted.length))] ?? 0;
console.log(`ticks ${o.ticks}  mean ${mean.toFixed(4)} ms  p99 ${p99.toFixed(4)} ms  state ${m.state}  winner ${m.winner}`);
m.dispose();
