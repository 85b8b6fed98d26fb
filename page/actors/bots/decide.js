import { flee } from './flee.js';
import { marbleGoal } from './marbleGoal.js';
import { pickFoe } from './pickFoe.js';
import { planIntent } from './planIntent.js';

// A fresh plan from the state of the match, every quarter second or so:
// the foe, the intent and where to go, a power-up on the way, the world's
// own say, a piece about to fall away, and whether skills may be used.
export function decide(bot) {
  const a = bot.a;
  const m = a.m;
  pickFoe(bot);
  bot.goal = null;
  bot.goalActor = null;
  bot.hurry = false;
  planIntent(bot);
  marbleGoal(bot);
  const p = m.world.botGoal?.(a, bot);
  if (p) {
    bot.goal = p;
    bot.goalActor = null;
  }
  flee(bot);
  bot.skillOk = m.rng() < a.diff.skill;
}
