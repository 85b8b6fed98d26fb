import { tickSlack } from '../../base/tickSlack.js';
// The glacier has no homes: a team wins when one member holds both
// Artifacts for 8 s without a break. `home` then answers with his own
// position, so the match's ordinary win test succeeds at once; before that
// it answers with a point far ahead of the team's own Artifact, which no one
// can reach.

export const holdToWin = 8; // s
const farAhead = 400; // m

export function makeHoldState() {
  return { t: [0, 0], by: [null, null], home: [{ x: 0, y: 0, z: 0 }, { x: 0, y: 0, z: 0 }] };
}

// Who holds both Artifacts for `team`, living, or null.
function bothHeldBy(match, team) {
  const g = match.gems;
  if (!g || g.length < 2) return null;
  const a = g[0].holder;
  return a && a === g[1].holder && a.team === team && a.alive ? a : null;
}

export function stepHold(match, hold, dt) {
  for (let team = 0; team < 2; team++) {
    const a = bothHeldBy(match, team);
    if (!a || a !== hold.by[team]) {
      hold.t[team] = 0;
      hold.by[team] = a;
      if (!a) continue;
      match.toast(a, 'You hold both Artifacts: keep them for 8 seconds');
    }
    hold.t[team] += dt;
  }
}

export function holdHome(match, course, hold, team) {
  const out = hold.home[team];
  const by = hold.by[team];
  if (by && hold.t[team] >= holdToWin - tickSlack && bothHeldBy(match, team) === by) {
    out.x = by.pos.x;
    out.y = by.pos.y;
    out.z = by.pos.z;
    return out;
  }
  const own = match.gems?.[team]?.holder;
  const x = (own ? own.pos.x : course.PK.x) + farAhead;
  const z = course.lane(x, 0);
  out.x = x;
  out.y = course.H(x, z);
  out.z = z;
  return out;
}
