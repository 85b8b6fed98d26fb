// Which actors wear a name tag and what it says. Pure rules over the actor
// records; the pool that puts them on screen is nameTags.js.

export const tagRange = 30; // m: anyone this near is tagged
export const tagMax = 160; // m: nobody beyond is
export const mateInk = '#d1ecff';
export const foeInk = '#ffd1d1';

// `d` is the distance from the viewer (the player, or the camera of a
// spectator); `viewTeam` the side the overlay speaks for.
export function tagShown(a, viewTeam, d) {
  if (d > tagMax) return false;
  const mate = a.team === viewTeam;
  if (!mate && a.has('invis')) return false;
  return mate || a.tagT > 0 || a.has('mark') || d <= tagRange;
}

// The tag's two lines: after a hit the name with its team and, below, the
// damage taken (a mech's hull while piloting); else the name, with a
// diamond when marked. Into `out`, a pair the caller keeps.
export function tagLines(a, teamName, out = ['', '']) {
  if (a.tagT > 0) {
    const hull = Boolean(a.mech);
    const frac = hull ? a.hull / a.mech.hull : a.life / a.maxLife;
    const p = Math.round(100 * (1 - Math.min(1, Math.max(0, frac || 0))));
    out[0] = `${a.name} | ${teamName}`;
    out[1] = `${hull ? 'Hull' : 'Life'}: -${p}%`;
  } else {
    out[0] = a.has('mark') ? `${a.name} ◆` : a.name;
    out[1] = '';
  }
  return out;
}

// How far above its feet an actor's tag hangs: over the Artifact that may
// float above its head, higher for the big bodies.
export const tagLift = (a) => a.hgt + (a.pod ? 2 : a.mode === 'dragon' ? 8 : 1.5);
