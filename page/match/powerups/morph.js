import { hexColour } from '../../base/hexColour.js';
import { powerupTable, powerupsByTier } from '../tables/powerupTable.js';
import { aimedMarble } from './aimedMarble.js';
import { remodelMarble } from './marbleModels.js';
import { powerupRules as R } from './powerupRules.js';

const aim = { ox: 0, oy: 0, oz: 0, dx: 0, dy: 0, dz: -1 };
const stone = R.morphMaterial;

// Any other kind of the uncommon tier, drawn again until it differs.
function morphMarble(m, a, mb) {
  const old = mb.type;
  let kind = old;
  while (kind === old) kind = m.rng.pick(powerupsByTier[1]);
  mb.type = kind;
  remodelMarble(m, mb);
  m.puff(mb.x, mb.y, mb.z, powerupTable[kind].color, 16);
  m.toast(a, `Morphed into ${powerupTable[kind].name}`);
}

const breakable = (c) => !!c && c.alive && !c.floor && !c.field && (c.crumble || c.destructible);

// The piece stays for good: it no longer crumbles or takes damage, and a
// shake under way stops where it is.
// Ground turned to stone: grey and a little metallic.
export function morphMaterial(world) {
  return world.mat('morph', hexColour(stone.colour), { roughness: stone.roughness, metalness: stone.metalness });
}

function solidify(m, c) {
  c.crumble = false;
  c.destructible = false;
  c.forced = false;
  c.shakeT = 0;
  if (!c.mesh) return;
  const material = morphMaterial(m.world);
  c.mesh.position.x = c.x;
  c.mesh.rotation.z = 0;
  c.mesh.traverse((o) => {
    if (o.isMesh) o.material = material;
  });
}

// Morph from the aim: a marble of any tier below the top one changes kind,
// else breakable ground in the line of the aim turns to stone. Returns true
// when it worked.
export function useMorph(m, a) {
  const r = a.aimDir(aim);
  const mb = aimedMarble(m.marbles, r, R.morphMarbleRange, R.morphMarbleCos);
  if (mb && powerupTable[mb.type].tier < 3) {
    morphMarble(m, a, mb);
    return true;
  }
  const hit = m.world.raycast(r.ox, r.oy, r.oz, r.dx, r.dy, r.dz, R.morphGroundRange, 0);
  if (hit && breakable(hit.c)) {
    solidify(m, hit.c);
    m.puff(hit.x, hit.y, hit.z, stone.colour, 16);
    m.toast(a, 'Morphed into solid stone');
    return true;
  }
  m.toast(a, 'Aim Morph at a power-up or breakable ground');
  return false;
}
