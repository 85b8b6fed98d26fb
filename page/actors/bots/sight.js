// Whether the bot sees another actor, chest to chest. A sight line costs a
// ray through the world, so one answer stands for eight ticks and one
// actor; keyed on the tick number, both copies of a lockstep match agree.
export function see(bot, other) {
  const a = bot.a;
  const m = a.m;
  const key = Math.floor(m.frame / 8);
  if (bot.seeF === key && bot.seeO === other) return bot.seeV;
  bot.seeF = key;
  bot.seeO = other;
  bot.seeV = m.world.los(a.pos.x, a.chestY, a.pos.z, other.pos.x, other.chestY, other.pos.z);
  return bot.seeV;
}
