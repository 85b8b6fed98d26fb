import { aimedMarble } from '../powerups/aimedMarble.js';
import { powerupTable } from '../tables/powerupTable.js';

const pickReach = 3.8; // m, before the body's reach bonus
const pickCos = 0; // anyone on the near side of the aim's perpendicular
const pullRange = 50; // m from the aim origin
const pullCos = 0.95;

const ray = { ox: 0, oy: 0, oz: 0, dx: 0, dy: 0, dz: -1 };

const nameOf = (id) => (Object.hasOwn(powerupTable, id) ? powerupTable[id].name : String(id));

function firstSlot(slots, filled) {
  for (let i = 0; i < slots.length; i++) if (Boolean(slots[i]) === filled) return i;
  return -1;
}

// The thief's skills, called with the match first.
export const thiefSkills = Object.freeze({
  pickpocket(m, a) {
    const t = m.meleeTarget(a, pickReach + m.reachBonus(a), pickCos);
    if (!t) {
      m.toast(a, 'Nobody in reach');
      return false;
    }
    const from = firstSlot(t.pu, true);
    if (from < 0) {
      m.toast(a, 'They carry no power-ups');
      return false;
    }
    const to = firstSlot(a.pu, false);
    if (to < 0) {
      m.toast(a, 'Your slots are full');
      return false;
    }
    const id = t.pu[from];
    a.pu[to] = id;
    t.pu[from] = null;
    m.toast(a, 'Stole ' + nameOf(id));
    m.toast(t, a.name + ' picked your pocket!');
    m.sfx('pick', a);
    return true;
  },

  // Only marks the marble: the power-up supply flies it to the thief.
  pull(m, a) {
    const best = aimedMarble(m.marbles, a.aimDir(ray), pullRange, pullCos);
    if (!best) {
      m.toast(a, 'Look at a power-up to pull it');
      return false;
    }
    best.pull = a;
    m.sfx('pick', a);
    return true;
  },
});
