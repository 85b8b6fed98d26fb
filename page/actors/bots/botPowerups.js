import { deepFreeze } from '../../base/deepFreeze.js';
import { dist3 } from '../../base/math.js';
import { tickSlack } from '../../base/tickSlack.js';
import { powerupTable } from '../../match/tables/powerupTable.js';
import { see } from './sight.js';

const lookAgain = 0.4; // s until the slots are looked at again when none suited
const usedPause = 1.5; // s after a use, plus up to one more
const wingsFall = -9; // m/s of falling that calls for wings
const lostRoute = 1; // s without a route that calls for wings while running
const jumpRoute = 1.5; // s without a route that calls for a higher jump

// What the rules read, worked out once per look at the slots.
const seen = { d: 0, running: false, visible: false, important: false, holder: null };

const enemyHolder = (bot) => (seen.holder.team !== bot.a.team ? seen.holder : null);
const near = (bot, e, r) => e !== null && dist3(e.pos, bot.a.pos) <= r;
const inLeap = (bot) => Boolean(bot.airT);

// Power-up → when a bot uses it. Light and Morph need a human's judgement.
const rules = deepFreeze({
  speed: (bot) => seen.running || (bot.goalActor !== null && !near(bot, bot.goalActor, 35)),
  wings: (bot) => bot.a.mode === 'foot' && !bot.a.mech
    && ((bot.a.vel.y < wingsFall && !inLeap(bot)) || (seen.running && bot.noPath > lostRoute)),
  flight: (bot) => !bot.a.flightAll,
  shield: (bot) => !(bot.a.shieldN > 0) && bot.threat !== null,
  jump: (bot) => bot.noPath > jumpRoute,
  lightning: () => seen.visible && (seen.important || seen.d <= 14),
  toxin: () => seen.visible && (seen.important || seen.d <= 14),
  freeze: () => seen.visible && (seen.important || seen.d <= 14),
  blast: () => seen.visible && seen.d >= 5 && seen.d <= 26,
  sudden: () => seen.visible && seen.important,
  teamfreeze: (bot) => (seen.running && bot.threat !== null)
    || (bot.intent === 'attack' && near(bot, enemyHolder(bot), 18))
    || (bot.intent === 'chase' && seen.d <= 25),
  god: (bot) => near(bot, enemyHolder(bot), 40) && see(bot, seen.holder),
  king: (bot) => {
    const h = enemyHolder(bot);
    return h !== null && !h.mech && !h.has('invis') && near(bot, h, 250) && see(bot, h);
  },
  invis: (bot) => seen.holder === bot.a || (bot.intent === 'attack' && seen.d <= 30),
  light: () => false,
  morph: () => false,
});

function aimAtChest(bot, t) {
  const p = bot.aimP;
  p.x = t.pos.x;
  p.y = t.chestY;
  p.z = t.pos.z;
  bot.a.cmd.aim = p;
}

// Looks at the three slots in order and uses the first power-up whose rule
// holds, aimed at the foe's chest when it needs a target (the King at the
// enemy carrier's).
export function usePowerups(bot, foe, d) {
  if (bot.puT > tickSlack) return;
  const a = bot.a;
  const m = a.m;
  const intent = bot.intent;
  seen.d = d;
  seen.holder = m.gems[1 - a.team].holder;
  seen.running = intent === 'home' || intent === 'meet' || intent === 'chase';
  seen.visible = d <= 50 && see(bot, foe);
  seen.important = m.gems[0].holder === foe || m.gems[1].holder === foe || foe === bot.threat;
  let slot = -1;
  for (let i = 0; i < a.pu.length && slot < 0; i++) {
    const id = a.pu[i];
    if (id && Object.hasOwn(rules, id) && rules[id](bot)) slot = i;
  }
  seen.holder = null;
  if (slot < 0) {
    bot.puT = lookAgain;
    return;
  }
  const id = a.pu[slot];
  if (id === 'king') aimAtChest(bot, m.gems[1 - a.team].holder);
  else if (powerupTable[id]?.aim) aimAtChest(bot, foe);
  a.cmd.use = slot;
  bot.puT = usedPause + m.rng();
}
