import { deepFreeze } from '../../base/deepFreeze.js';

// The ten mechs. `hull` is hit points that absorb all damage while the pilot
// is inside; `speed` m/s; `eye` the visor lights; `chest` one of five chest
// shapes (0..4); `jaws` adds a jaw piece; `tag` the boarding message's
// description. Every mech moves in free flight (`fly`). Its one weapon `w`:
// type `t`, `dmg` per hit, `cd` s, and by type `radius` m (rocket, slam),
// `range` m (gun, rail) or `reach` m (melee).
const mech = (n, hull, speed, eye, chest, w, tag, extra) => ({
  name: `Mech ${n}`, hull, speed, eye, chest, fly: 1, ...extra, w, tag,
});

export const mechTable = deepFreeze([
  mech(1, 440, 15, '#3dff6a', 0, { t: 'rocket', dmg: 30, cd: 1.4, radius: 6 }, 'Shoulder rocket'),
  mech(2, 374, 18, '#3f9dff', 1, { t: 'gun', dmg: 7, cd: 0.12, range: 90 }, 'Arm guns'),
  mech(3, 484, 14, '#ffd23d', 2, { t: 'melee', dmg: 28, cd: 0.6, reach: 8 }, 'Arm blades'),
  mech(4, 528, 13, '#ff5a3d', 3, { t: 'melee', dmg: 40, cd: 0.9, reach: 8 }, 'Jaws', { jaws: 1 }),
  mech(5, 660, 11, '#e8eef5', 4, { t: 'gun', dmg: 16, cd: 0.5, range: 80 }, 'Heavy chest, shoulder cannon'),
  mech(6, 418, 16, '#b46bff', 0, { t: 'rocket', dmg: 30, cd: 1.5, radius: 6 }, 'Shoulder rocket'),
  mech(7, 462, 15, '#3dfff0', 1, { t: 'slam', dmg: 30, cd: 1.6, radius: 10 }, 'Fists'),
  mech(8, 352, 17, '#ff8ad0', 2, { t: 'rail', dmg: 40, cd: 1.6, range: 140 }, 'Shoulder rail'),
  mech(9, 440, 16, '#9dff3d', 3, { t: 'melee', dmg: 34, cd: 0.9, reach: 10 }, 'Long arm blades'),
  mech(10, 616, 12, '#ffa23d', 4, { t: 'gun', dmg: 12, cd: 0.3, range: 85 }, 'Heavy chest, arm guns'),
]);
