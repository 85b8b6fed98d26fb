import { tickSlack } from '../../base/tickSlack.js';

const hold = 1.6; // s the barrier is held
const rest = 3; // s after it before another
const splitRange = 12; // m to the ally a barrier can be split onto

// The barrier is a held button, and each tick starts with the buttons let
// go, so the hold lives in the bot: `barT` runs from hold + rest down, and
// while it is above `rest` the barrier is pressed again every tick.
export function startBarrier(bot) {
  bot.barT = hold + rest;
  holdBarrier(bot);
}

export const barrierIdle = (bot) => bot.barT <= tickSlack;

export function holdBarrier(bot) {
  if (!(bot.barT > rest + tickSlack)) return;
  const a = bot.a;
  const cmd = a.cmd;
  cmd.rmb = true;
  cmd.atk = false;
  if (!(a.splitT > 0) && a.m.nearestAlly(a, splitRange)) cmd.atkP = true;
}

// A hold cut short (a strike-out, a new body) still leaves its rest to run.
export function releaseBarrier(bot) {
  if (bot.barT > rest) bot.barT = rest;
}
