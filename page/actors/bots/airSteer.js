import { steerLimits } from './steerLimits.js';
import { faceDir } from './heading.js';

const W = steerLimits.walk;
const _q = { x: 0, z: 0, inside: false };

// Steers an airborne walker so that it comes down where it can stand: on
// its leap's landing point, else back over the piece it left. Air control
// is a correction, not a wish to travel, so `want` stays false.
export function airSteer(bot, t) {
  const a = bot.a;
  const pos = a.pos;
  let x;
  let z;
  const leapTo = bot.airT;
  const g = a.lastGround;
  if (leapTo) {
    x = leapTo.x;
    z = leapTo.z;
  } else if (g && g.floor) {
    x = t.x;
    z = t.z;
  } else if (g && g.alive) {
    const q = a.m.world.closest(g, pos.x, pos.z, _q);
    if (!q.inside) {
      x = q.x;
      z = q.z;
    } else {
      // Inside a small piece and well off its middle: drift back toward it;
      // over a big one anywhere is as good a place to land as the middle.
      const ox = pos.x - g.x;
      const oz = pos.z - g.z;
      if (g.br >= W.bigPiece || Math.sqrt(ox * ox + oz * oz) <= W.offCentre * g.br) return;
      x = g.x;
      z = g.z;
    }
  } else return;
  const dx = x - pos.x;
  const dz = z - pos.z;
  const d = Math.sqrt(dx * dx + dz * dz);
  if (d <= W.airFace) return;
  bot.mvx = dx / d;
  bot.mvz = dz / d;
  faceDir(a.cmd, dx, dz);
}
