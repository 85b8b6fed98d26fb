import { navOk } from '../../physics/crossing.js';
import { closest } from '../../physics/footprint.js';
import { steerLimits } from './steerLimits.js';

const G = steerLimits.glide;
const _q = { x: 0, z: 0, inside: false };

// Whether a glider at (px, py, pz) can come down on node n with at most k
// metres of flight per metre of height over its top: the footprint distance
// (0 over it, else the way to its edge plus a margin) as the score, or -1.
// Only live, steady, walkable cylinders wide enough to land on count.
export function glideScore(n, px, py, pz, k) {
  if (!navOk(n) || n.type !== 'cyl' || n.r < G.minIsle) return -1;
  const h = py - n.top;
  if (!(h > G.aboveTop)) return -1;
  const q = closest(n, px, pz, _q);
  const dx = px - q.x;
  const dz = pz - q.z;
  const s = q.inside ? 0 : Math.sqrt(dx * dx + dz * dz) + G.edgePad;
  return s <= k * h ? s : -1;
}
