import { firstWord } from '../../base/firstWord.js';
import { dist3 } from '../../base/math.js';

const rallyRange = 12; // m, 3-D, the captain included
const rallyHeal = 20;
const rallyHaste = 5; // s
const markRange = 60; // m
const markCos = 0.95;
const markTime = 10; // s

// The captain's skills, called with the match first.
export const captainSkills = Object.freeze({
  // Always goes off, even alone: the captain is its own teammate here.
  rally(m, a) {
    for (const t of m.teams[a.team]) {
      if (!t.alive || dist3(t.pos, a.pos) > rallyRange) continue;
      m.heal(t, rallyHeal);
      t.add('haste', rallyHaste);
    }
    m.ring(a.pos.x, a.pos.y + 0.1, a.pos.z, m.tc[a.team], rallyRange);
    m.sfx('heal', a);
    m.say(a, 'Rally on me!');
    return true;
  },

  mark(m, a) {
    const t = m.aimTarget(a, markRange, markCos);
    if (!t) {
      m.toast(a, 'No target to mark');
      return false;
    }
    t.add('mark', markTime);
    m.say(a, 'Marked ' + firstWord(t.name) + '. Focus them!');
    m.sfx('mark', a);
    return true;
  },
});
