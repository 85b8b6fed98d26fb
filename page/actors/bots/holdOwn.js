import { dist3 } from '../../base/math.js';
import { holdAggroOf } from '../../worlds/worldDefaults.js';
import { holdPoint, startGap } from './pacing.js';

const lateMeet = 0.25; // pacing press from which a carrier goes out to meet anyone
const meetSlack = 6; // m beyond the meeting distance a teammate may stand
const thiefLead = 12; // m nearer the enemy carrier a thief counts when leading
const followBase = 36; // m a holder lets the pressing team get ahead early
const followPress = 24; // m less of it at full press
const hurryGap = 14; // m beyond that it sprints to keep up
const aggroLife = 0.45; // life share above which a guarding carrier engages
const retreatLife = 0.4; // life share below which a threatened carrier retreats

const flat = (p, q) => Math.sqrt((p.x - q.x) * (p.x - q.x) + (p.z - q.z) * (p.z - q.z));

// A teammate carries the enemy Artifact: follow it, meeting it with the own
// Artifact when the bot holds that. Early on a guarding carrier does not go
// out to meet a teammate far from home; it waits a little further out.
export function meetOrHold(bot, pc, guarding, mate) {
  const a = bot.a;
  const w = a.m.world;
  if (guarding && pc.press < lateMeet) {
    const far = (pc.reach + pc.meet) * startGap(w) + meetSlack;
    if (flat(mate.pos, w.starts[a.team]) > far) {
      bot.intent = 'hold';
      bot.goal = holdPoint(a, pc.reach + 0.6 * pc.meet, bot.gp);
      return;
    }
  }
  bot.intent = guarding ? 'meet' : 'escort';
  bot.goalActor = mate;
}

// The teammate leading the push on the enemy carrier: a human, a thief or a
// bot out to attack, thieves counted nearer.
function leader(a, target) {
  const list = a.m.teams[a.team];
  let best = null;
  let bestD = Infinity;
  for (let i = 0; i < list.length; i++) {
    const b = list[i];
    if (b === a || !b.alive) continue;
    const thief = b.roleId === 'thief';
    if (!b.human && !thief && b.brain?.intent !== 'attack') continue;
    const d = dist3(b.pos, target.pos) - (thief ? thiefLead : 0);
    if (d < bestD) {
      bestD = d;
      best = b;
    }
  }
  return best;
}

// The bot holds its own Artifact in a team: it guards at the hold point,
// late in a match follows the team forward, engages an enemy carrier that
// comes close and falls back to its start when threatened and hurt.
export function holdOwn(bot, pc, theirs) {
  const a = bot.a;
  const m = a.m;
  const w = m.world;
  bot.intent = 'hold';
  bot.goal = holdPoint(a, pc.reach, bot.gp);
  if (pc.press > 0 && !w.holdPoint) {
    const lead = leader(a, theirs);
    if (lead) {
      const p = followBase - followPress * pc.press;
      const d = flat(a.pos, lead.pos);
      bot.goal = null;
      if (d > p) bot.goalActor = lead;
      bot.hurry = d > p + hurryGap;
    }
  }
  const foe = bot.foe;
  const aggro = holdAggroOf(w) * (0.6 + 2 * pc.reach);
  if (foe && foe === theirs && dist3(foe.pos, a.pos) <= aggro && a.life > aggroLife * a.maxLife) {
    bot.goal = null;
    bot.goalActor = foe;
  } else if (bot.threat && a.life < retreatLife * a.maxLife) {
    bot.goal = w.starts[a.team];
    bot.goalActor = null;
  }
}
