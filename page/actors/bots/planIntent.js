import { homeOf } from '../../worlds/worldDefaults.js';
import { holdOwn, meetOrHold } from './holdOwn.js';
import { pacing } from './pacing.js';

// Whether the pacing wants this role beside its own carrier: shields while
// one guard is wanted, fighters only while two are.
function escorts(a, guards) {
  return (a.roleId === 'shield' && guards >= 1) || (a.roleId === 'fighter' && guards >= 2);
}

// The decision table, first matching row first: the intent and the goal or
// goal actor it sets.
export function planIntent(bot) {
  const a = bot.a;
  const m = a.m;
  const own = m.gems[a.team].holder;
  const theirs = m.gems[1 - a.team].holder;
  const solo = m.teams[a.team].length === 1;
  const pc = pacing(m);
  if (own === a && theirs === a) {
    bot.intent = 'home';
    bot.goal = homeOf(m.world, a.team);
  } else if (theirs === a) {
    bot.intent = own.team === a.team ? 'meet' : 'chase';
    bot.goalActor = own;
  } else if (own.team !== a.team) {
    bot.intent = 'chase';
    bot.goalActor = own;
  } else if (theirs.team === a.team) {
    meetOrHold(bot, pc, own === a && !solo, theirs);
  } else if (own === a && !solo) {
    holdOwn(bot, pc, theirs);
  } else if (!solo && own !== a && own.alive && escorts(a, pc.guards)) {
    bot.intent = 'escort';
    bot.goalActor = own;
  } else {
    bot.intent = 'attack';
    if (theirs.alive) bot.goalActor = theirs;
    else bot.goal = theirs.respPos ?? m.respawnPos(theirs);
  }
}
