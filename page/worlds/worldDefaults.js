import { seatOnRing, startPoint } from './startRings.js';

// What a world that does not set a field or hook gets. Function hooks have
// no stand-in on the World: their readers test for them (a bot with no
// `holdPoint` follows the pressing team, the minimap without `mapView` fits
// itself to the pieces), so a filled-in default would change behaviour. The
// readers below give each one's default where it is used.
export const worldDefaults = Object.freeze({
  music: 'menu', // track id
  holdAggro: 11, // m
  homeR: 6, // m
  dim: 0, // 0 to 1
  seatGap: 1.8, // m between neighbours on a start line
  pace: Object.freeze({ len: 600, r0: 0.05, r1: 0.3, press: 0.9, pat: 2.5 }), // len in s
});

// After the layout: value fields nobody set take their defaults, and the
// doom list exists for `doomChunks`. `rare` stays unset on purpose: unset
// means the match's own queue, an empty list means none.
export function fillWorldDefaults(world) {
  world.music ??= worldDefaults.music;
  world.holdAggro ??= worldDefaults.holdAggro;
  world.dim ??= worldDefaults.dim;
  world.feature ??= [];
  world.pace ??= {};
  world.dooms ??= [];
  return world;
}

// Stands in for a world whose builder is not registered, so that a match
// asked for it still has ground and two starts instead of failing in
// seating. Launches never get here (they fall back to a built world); a
// match made directly, as the headless runner does, may.
export function openGround(world) {
  world.setFloor(0);
  world.starts = [startPoint(-40, 0, 0, 1, 0), startPoint(40, 0, 0, -1, 0)];
  return world;
}

// A team's home ring: the builder's `home` when it has one, else its start.
export const homeOf = (world, team) => world.home?.(team) ?? world.starts[team];

// Where an actor first stands: the builder's `seat` when it gives a point,
// else the start line.
export function seatSpot(world, team, seat, count, actor, out) {
  const p = world.seat?.(team, seat, actor);
  if (p) return p;
  return seatOnRing(world.starts[team], seat, count, worldDefaults.seatGap, out);
}

// Bot pacing: the defaults under the world's record under the match
// configuration's own. Written into `out`, as bots read it often.
export function paceOf(world, cfgPace, out = {}) {
  Object.assign(out, worldDefaults.pace, world.pace, cfgPace);
  return out;
}

export const holdAggroOf = (world) => world.holdAggro ?? worldDefaults.holdAggro;

export const musicOf = (world) => world.music ?? worldDefaults.music;

// The cause a fall below `killY` is given in the feed.
export const fallNameOf = (world) => world.fallName ?? world.hazardName;

// The "Light" power-up joins the pool in a world flagged dark and in one
// whose darkness has passed half.
export const worldIsDark = (meta, world) => !!meta?.dark || (world?.dim ?? 0) > 0.5;
