import { safeColour } from '../dom.js';
import { powerupTable } from '../../match/tables/powerupTable.js';
import { weaponTable } from '../../match/tables/weaponTable.js';
import { setClass, setScale, setStyle, setText } from './domWrites.js';

// The shield role's right button has no cool-down; its slot shows the
// barrier split's timer instead, out of the split's length.
const splitSeconds = 4;

export function weaponName(a) {
  if (a.mech) return a.mech.name;
  if (a.pod) return 'Pod cannon';
  return weaponTable[a.weapons[a.wi]]?.name ?? '';
}

const share = (left, full) => (full > 0 && left > 0 ? Math.min(1, left / full) : 0);

// Cool-down still to run on a skill key, 0 (ready) to 1.
export function skillFill(a, key) {
  if (key === 'rmb') return a.roleId === 'shield' ? share(a.splitT, splitSeconds) : share(a.cds.rmb, a.role.rmbCd);
  return share(a.cds.q, a.role.qCd);
}

const puSlots = ['s_p1', 's_p2', 's_p3'];

// Whole percent steps: finer changes are invisible on a 62 px box and would
// only cost writes.
const fillSteps = 100;

function skill(s, name, fill) {
  setText(s.name, name);
  setScale(s.fill, 'y', fill, fillSteps);
  setClass(s.node, 'on', fill === 0);
}

// Writes the local player's slots: the weapon in hand, the two role skills
// and the three power-up pockets.
export function updateSlots(slots, a) {
  setText(slots.s_w.name, weaponName(a));
  setClass(slots.s_w.node, 'on', true);
  skill(slots.s_r, a.role.rmb, skillFill(a, 'rmb'));
  skill(slots.s_q, a.role.q, skillFill(a, 'q'));
  for (let i = 0; i < 3; i++) {
    const s = slots[puSlots[i]];
    const id = a.pu[i] ?? null;
    if (s.pu === id) continue;
    s.pu = id;
    const pu = powerupTable[id] ?? null;
    setText(s.name, pu ? pu.name : '');
    setClass(s.node, 'on', Boolean(pu));
    setClass(s.orb, 'hide', !pu);
    if (pu) {
      const c = safeColour(pu.color);
      setStyle(s.orb, 'background', `radial-gradient(circle at 35% 30%, #ffffff 0, ${c} 45%, ${c} 100%)`);
      setStyle(s.orb, 'boxShadow', `0 0 12px 2px ${c}`);
    }
  }
}
