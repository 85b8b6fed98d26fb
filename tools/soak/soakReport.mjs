// Folds the records of many soak matches into the tables the harness
// prints: one block per world, a row per team size and difficulty, then the
// roles, what the bots were doing, and the aims checked over everything.
import { roleOrder } from '../../page/match/tables/roleTable.js';
import { histBuckets, histStep } from './soakMatch.mjs';

const sum = (list) => list.reduce((s, v) => s + v, 0);
const pct = (a, b) => (b > 0 ? `${((100 * a) / b).toFixed(0)}%` : '-');
const share = (f) => `${(100 * f).toFixed(1)}%`;
const fix = (v, d = 2) => (Number.isFinite(v) ? v.toFixed(d) : String(v));

function median(list) {
  if (list.length === 0) return NaN;
  const s = [...list].sort((a, b) => a - b);
  const k = s.length >> 1;
  return s.length % 2 ? s[k] : (s[k - 1] + s[k]) / 2;
}

// The tick time below which `q` of the ticks fell, from pooled histograms.
function quantile(hists, q) {
  const total = sum(hists.map((h) => sum(h)));
  let seen = 0;
  for (let b = 0; b <= histBuckets; b++) {
    for (const h of hists) seen += h[b];
    if (seen >= q * total) return b === histBuckets ? Infinity : (b + 1) * histStep;
  }
  return 0;
}

// Everything one row (or one world) reports, over its records.
export function summary(recs) {
  const won = recs.filter((r) => r.winner >= 0);
  const botMin = sum(recs.map((r) => r.botSeconds)) / 60;
  const botSec = sum(recs.map((r) => r.botSeconds));
  const mixed = recs.filter((r) => r.hardSide >= 0);
  const ticks = sum(recs.map((r) => r.ticks));
  return {
    n: recs.length,
    won: won.length,
    medianWin: median(won.map((r) => r.winTime)),
    side: [won.filter((r) => r.winner === 0).length, won.filter((r) => r.winner === 1).length],
    mixed: mixed.length,
    hardWins: mixed.filter((r) => r.winner === r.hardSide).length,
    teleports: botMin > 0 ? sum(recs.map((r) => r.teleports)) / botMin : 0,
    falls: botMin > 0 ? sum(recs.map((r) => r.falls)) / botMin : 0,
    stuck: botSec > 0 ? sum(recs.map((r) => r.stuckSeconds)) / botSec : 0,
    worstStuck: Math.max(0, ...recs.map((r) => r.worstStuck)),
    maxCoord: Math.max(0, ...recs.map((r) => r.maxCoord)),
    finite: recs.every((r) => r.finite),
    badAt: recs.find((r) => !r.finite)?.badAt ?? '',
    tickMean: ticks > 0 ? sum(recs.map((r) => r.tickSum)) / ticks : 0,
    tickP99: quantile(recs.map((r) => r.hist), 0.99),
    tickMax: Math.max(0, ...recs.map((r) => r.tickMax)),
  };
}

function table(head, rows) {
  const cells = [head, ...rows].map((r) => r.map(String));
  const w = head.map((_, i) => Math.max(...cells.map((r) => r[i].length)));
  return cells.map((r) => r.map((c, i) => (i === 0 ? c.padEnd(w[i]) : c.padStart(w[i]))).join('  ')).join('\n');
}

const rowHead = ['match', 'n', 'won', 'median s', 'side 0', 'side 1', 'hard won', 'tp/bot-min', 'falls/bot-min',
  'stuck', 'worst bot', 'max |x|', 'finite', 'tick ms', 'p99 ms', 'max ms'];

function row(name, s) {
  return [name, s.n, pct(s.won, s.n), fix(s.medianWin, 0), s.side[0], s.side[1], s.mixed ? pct(s.hardWins, s.mixed) : '-',
    fix(s.teleports, 3), fix(s.falls, 3), share(s.stuck), share(s.worstStuck), fix(s.maxCoord, 0),
    s.finite ? 'yes' : `NO (${s.badAt})`, fix(s.tickMean, 3), fix(s.tickP99, 2), fix(s.tickMax, 1)];
}

const configKey = (r) => `${r.size}v${r.size} ${r.diff}`;

function groupBy(recs, key) {
  const out = new Map();
  for (const r of recs) {
    const k = key(r);
    if (!out.has(k)) out.set(k, []);
    out.get(k).push(r);
  }
  return out;
}

function roleTable(recs) {
  const n = recs.length || 1;
  const kinds = ['grabs', 'passes', 'combines', 'outs', 'kos', 'powerups'];
  const rows = roleOrder.map((role, i) => [role, ...kinds.map((k) => fix(sum(recs.map((r) => r[k][i])) / n, 2))]);
  return table(['per match', 'grabs', 'passes', 'combines', 'struck out', 'strike-outs dealt', 'power-ups used'], rows);
}

// What the bots did: intent shares, the Artifacts' time away, grab presses
// against grabs, the spots where bots stood stuck, unfinished seeds.
function doings(recs) {
  const intents = {};
  for (const r of recs) for (const [k, v] of Object.entries(r.intents)) intents[k] = (intents[k] ?? 0) + v;
  const total = sum(Object.values(intents));
  const shares = Object.entries(intents).sort((a, b) => b[1] - a[1]).map(([k, v]) => `${k} ${pct(v, total)}`).join(', ');
  const play = sum(recs.map((r) => r.playTicks));
  const grabs = sum(recs.map((r) => sum(r.grabs)));
  const tries = sum(recs.map((r) => r.grabTries));
  const reach = sum(recs.map((r) => r.reachTicks)) / 60 / (recs.length || 1);
  const spots = {};
  for (const r of recs) for (const [k, v] of Object.entries(r.stuckSpots)) spots[k] = (spots[k] ?? 0) + v;
  const top = Object.entries(spots).sort((a, b) => b[1] - a[1]).slice(0, 8);
  const open = recs.filter((r) => r.winner < 0).map((r) => `${configKey(r)} #${r.seed}`);
  const lines = [
    `intents (bot time): ${shares || 'none (no controller?)'}`,
    `an Artifact away from home ${pct(sum(recs.map((r) => r.heldTicks)), play)} of play; bots in grab reach ${fix(reach, 1)} s a match; grab presses ${tries}, grabs ${grabs}`,
  ];
  if (top.length) lines.push(`stuck windows (intent, mode, what it pressed against @ x, y, z): ${top.map(([k, v]) => `${k} ×${v}`).join('; ')}`);
  if (open.length) lines.push(`no winner: ${open.slice(0, 24).join(', ')}${open.length > 24 ? ` and ${open.length - 24} more` : ''}`);
  return lines.join('\n');
}

export function worldReport(world, recs) {
  const byConfig = groupBy(recs, configKey);
  const rows = [...byConfig].map(([k, list]) => row(k, summary(list)));
  rows.push(row('all', summary(recs)));
  return [`== ${world} ==`, table(rowHead, rows), '', roleTable(recs), '', doings(recs), ''].join('\n');
}

// Tick times of the matches played one at a time.
export function timingReport(timed, worlds) {
  const byWorld = groupBy(timed, (r) => r.world);
  const rows = worlds.filter((w) => byWorld.has(w)).map((w) => {
    const s = summary(byWorld.get(w));
    return [w, s.n, fix(s.tickMean, 3), fix(s.tickP99, 2), fix(s.tickMax, 1)];
  });
  return ['== tick times, 5 v 5 hard, one match at a time ==', table(['world', 'n', 'mean ms', 'p99 ms', 'max ms'], rows), ''].join('\n');
}

// The aims, checked per world over every record that bears on each; tick
// times from the matches played one at a time when there are any.
export function aimsReport(recs, worlds, timed = []) {
  const lines = ['== aims =='];
  const mark = (ok) => (ok ? 'met   ' : 'MISSED');
  const byWorld = groupBy(recs, (r) => r.world);
  for (const world of worlds) {
    const list = byWorld.get(world);
    if (!list) continue;
    const five = list.filter((r) => r.size === 5);
    const s5 = summary(five);
    const even = list.filter((r) => r.hardSide < 0);
    let worstSide = 0;
    let worstKey = '';
    for (const [k, l] of groupBy(even, configKey)) {
      const s = summary(l);
      const share = s.n ? Math.max(...s.side) / s.n : 0;
      if (share > worstSide) {
        worstSide = share;
        worstKey = k;
      }
    }
    const sAll = summary(list);
    const alone = timed.filter((r) => r.world === world);
    const fights = summary(alone.length ? alone : five);
    const parts = [];
    if (five.length) parts.push(`${mark(s5.won >= 0.9 * s5.n)} 5v5 won within the limit ${pct(s5.won, s5.n)} (aim 90%)`);
    if (worstKey) parts.push(`${mark(worstSide <= 0.65)} most wins by one side ${share(worstSide)} of ${worstKey} (aim at most 65%)`);
    if (sAll.mixed) parts.push(`${mark(sAll.hardWins >= 0.8 * sAll.mixed)} hard beat easy in ${pct(sAll.hardWins, sAll.mixed)} (aim 80%)`);
    parts.push(`${mark(sAll.worstStuck <= 0.05)} worst bot stuck ${share(sAll.worstStuck)} of its time, of bots alive a minute or more (aim at most 5%)`);
    if (fights.n) {
      parts.push(`${mark(fights.tickMean <= 1 && fights.tickP99 <= 4)} 5v5 tick${alone.length ? ' (alone)' : ''} mean ${fix(fights.tickMean, 3)} ms, p99 ${fix(fights.tickP99, 2)} ms (aim 1 ms, 4 ms)`);
    }
    parts.push(`${mark(sAll.finite)} every coordinate finite, largest ${fix(sAll.maxCoord, 0)} m`);
    lines.push(`${world}:`, ...parts.map((p) => `  ${p}`));
  }
  return lines.join('\n');
}
