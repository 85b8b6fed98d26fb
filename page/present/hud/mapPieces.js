// The ground of the map: the world's own marks, its ring and its pieces.
// Drawing only; reads the World and changes nothing.

const hiddenKinds = new Set(['glass', 'lot']);
const wideSlab = 130; // m: a non-walkable piece wider than this is backdrop, not ground
const walkFill = 'rgba(255,255,255,.17)';
const otherFill = 'rgba(255,255,255,.07)';
const ringFill = 'rgba(150,205,255,.16)';

// Adds one piece's footprint to the current path, if it lands on the map.
function addPiece(ctx, c, map) {
  const s = map.bounds.scale;
  const X = map.toX(c.x);
  const Z = map.toZ(c.z);
  const half = map.size / 2;
  if (c.type === 'cyl') {
    const R = Math.max(0.6, c.r * s);
    if (Math.abs(X - half) > half + R || Math.abs(Z - half) > half + R) return;
    ctx.moveTo(X + R, Z);
    ctx.arc(X, Z, R, 0, 2 * Math.PI);
    return;
  }
  const reach = c.br * s;
  if (Math.abs(X - half) > half + reach || Math.abs(Z - half) > half + reach) return;
  // The box's axes on the map: across (cos, −sin), along (sin, cos).
  const ux = c.cos * c.hx * s;
  const uz = -c.sin * c.hx * s;
  const vx = c.sin * Math.max(c.hz * s, 0.6);
  const vz = c.cos * Math.max(c.hz * s, 0.6);
  ctx.moveTo(X - ux - vx, Z - uz - vz);
  ctx.lineTo(X + ux - vx, Z + uz - vz);
  ctx.lineTo(X + ux + vx, Z + uz + vz);
  ctx.lineTo(X - ux + vx, Z - uz + vz);
  ctx.closePath();
}

function fillPieces(ctx, world, map, walk) {
  ctx.beginPath();
  for (const c of world.chunks) {
    if (!c.alive || c.walk !== walk || hiddenKinds.has(c.kind)) continue;
    if (c.type !== 'box' && c.type !== 'cyl') continue;
    if (!walk && 2 * (c.type === 'cyl' ? c.r : Math.max(c.hx, c.hz)) > wideSlab) continue;
    addPiece(ctx, c, map);
  }
  ctx.fillStyle = walk ? walkFill : otherFill;
  ctx.fill();
}

// `refX` is the x the world's own marks are drawn around: the map's
// reference actor.
export function drawPieces(ctx, world, map, refX) {
  world.drawMap?.(ctx, map.toX, map.toZ, map.bounds.scale, refX);
  const ring = world.ring;
  if (ring) {
    const X = map.toX(ring.x ?? 0);
    const Z = map.toZ(ring.z ?? 0);
    const s = map.bounds.scale;
    ctx.beginPath();
    ctx.arc(X, Z, ring.outer * s, 0, 2 * Math.PI);
    ctx.arc(X, Z, Math.max(0, (ring.inner ?? 0) * s), 0, 2 * Math.PI, true);
    ctx.fillStyle = ringFill;
    ctx.fill();
  }
  fillPieces(ctx, world, map, false);
  fillPieces(ctx, world, map, true);
}
