import { boardSteer } from './boardSteer.js';
import { dragonSteer } from './dragonSteer.js';
import { flySteer } from './flySteer.js';
import { walkSteer } from './walkSteer.js';

// Whether the actor moves in free flight this tick: swimming, a flying
// mech, or a walker whose wings carry it once off the ground.
const flies = (a) => a.mode === 'swim' || !!a.mech?.fly || (a.has('wings') && !a.grounded);

// Turns a bot's target into its wanted direction and `cmd` by the actor's
// way of moving.
export function steer(bot, target, dt) {
  const a = bot.a;
  if (a.mode === 'dragon') dragonSteer(bot, target);
  else if (a.mode === 'board') boardSteer(bot, target, dt);
  else if (flies(a)) flySteer(bot, target);
  else walkSteer(bot, target, dt);
}
