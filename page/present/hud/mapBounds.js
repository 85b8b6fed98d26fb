// Where the map looks and how far it sees: a centre (x, z) in metres and a
// scale in pixels per metre, written into `out`.

// A margin of 6 px on the small map, in proportion on the large one.
const margin = 12 / 190;
// Pieces that frame a world count towards its bounds; huge non-walkable
// slabs (sea floors, sky walls) and building lots would only shrink it.
const frameRadius = 40; // m
const startPad = 14; // m
const spotPad = 4; // m
const ringPad = 4; // m

// A world's own moving view (`mapView`): centre and span in metres.
export function viewBounds(view, size, out) {
  out.x = view.x;
  out.z = view.z;
  out.scale = size / view.span;
  return out;
}

// Fits the whole world into a canvas `size` pixels square: the team starts,
// the pieces that frame the play area, the world's ring {x, z, outer} if it
// has one, and the power-up spots.
export function fitBounds(world, size, out) {
  let x0 = Infinity;
  let x1 = -Infinity;
  let z0 = Infinity;
  let z1 = -Infinity;
  const take = (x, z, ex, ez) => {
    if (x - ex < x0) x0 = x - ex;
    if (x + ex > x1) x1 = x + ex;
    if (z - ez < z0) z0 = z - ez;
    if (z + ez > z1) z1 = z + ez;
  };
  for (const s of world.starts ?? []) take(s.x, s.z, startPad, startPad);
  for (const c of world.chunks ?? []) {
    if (!(c.walk || c.br < frameRadius)) continue;
    if (c.type === 'cyl') take(c.x, c.z, c.r, c.r);
    else if (c.type === 'box' && c.kind !== 'lot') {
      const ac = Math.abs(c.cos);
      const as = Math.abs(c.sin);
      take(c.x, c.z, ac * c.hx + as * c.hz, as * c.hx + ac * c.hz);
    }
  }
  const ring = world.ring;
  if (ring) take(ring.x ?? 0, ring.z ?? 0, ring.outer + ringPad, ring.outer + ringPad);
  for (const tier of world.spots ?? []) for (const p of tier) take(p.x, p.z, spotPad, spotPad);
  if (!(x1 > x0) || !(z1 > z0)) {
    // Nothing to frame: a default view around the origin.
    x0 = z0 = -100;
    x1 = z1 = 100;
  }
  out.x = (x0 + x1) / 2;
  out.z = (z0 + z1) / 2;
  out.scale = (size - margin * size) / Math.max(x1 - x0, z1 - z0);
  return out;
}
