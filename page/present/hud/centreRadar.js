import { safeColour } from '../dom.js';
import { radarSize } from './hudElements.js';

const rings = [112, 56]; // px on the 260 px canvas
const rim = 107; // px
const reach = 520; // m at the rim

// The centre radar: every living actor around the viewer (the player, or
// the first actor), turned so that the viewer's heading points up, with
// distance scaled so that 520 m reaches the rim and clamped there.
export function drawCentre(ctx, match) {
  const c = radarSize / 2;
  ctx.clearRect(0, 0, radarSize, radarSize);
  ctx.lineWidth = 1.5;
  ctx.strokeStyle = 'rgba(255,255,255,.55)';
  for (const r of rings) {
    ctx.beginPath();
    ctx.arc(c, c, r, 0, 2 * Math.PI);
    ctx.stroke();
  }
  const viewer = match.human ?? match.actors[0];
  if (!viewer) return;
  const yaw = viewer.yaw;
  const cy = Math.cos(yaw);
  const sy = Math.sin(yaw);
  const k = rim / reach;
  const view = match.viewTeam;
  for (const a of match.actors) {
    if (!a.alive || a === viewer || (a.team !== view && a.has('invis'))) continue;
    const dx = a.pos.x - viewer.pos.x;
    const dz = a.pos.z - viewer.pos.z;
    // Across the heading and along it, in metres.
    let sx = (dx * cy - dz * sy) * k;
    let sf = (-dx * sy - dz * cy) * k;
    const d = Math.sqrt(sx * sx + sf * sf);
    if (d > rim) {
      sx *= rim / d;
      sf *= rim / d;
    }
    ctx.beginPath();
    ctx.arc(c + sx, c - sf, 4, 0, 2 * Math.PI);
    ctx.fillStyle = safeColour(match.colors[a.team]?.c1);
    ctx.fill();
  }
  ctx.beginPath();
  ctx.arc(c, c, 6.5, 0, 2 * Math.PI);
  ctx.fillStyle = safeColour(match.colors[viewer.team]?.c1);
  ctx.fill();
  ctx.lineWidth = 2;
  ctx.strokeStyle = '#ffffff';
  ctx.stroke();
}
