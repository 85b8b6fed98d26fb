import { escapeHtml } from '../dom.js';
import { matchRules } from '../../match/tables/matchRules.js';

const { grabReach, passRange } = matchRules;

const metres = (a, b) => {
  const dx = a.x - b.x;
  const dy = a.y - b.y;
  const dz = a.z - b.z;
  return Math.round(Math.sqrt(dx * dx + dy * dy + dz * dz));
};

// Whether E would take `gem` from here: the taking rule's reach and refusals,
// without the holder's barrier, which the player sees for himself.
// `bonus(actor)` is the match's reach bonus.
export function canTake(me, gem, bonus) {
  const h = gem.holder;
  if (gem.team === me.team || h.team === me.team || !h.alive || h.mech || gem.immune > 0) return false;
  const reach = grabReach * (h.easyT > 0 ? 1.9 : 1) + bonus(me) + bonus(h);
  const dx = me.pos.x - h.pos.x;
  const dz = me.pos.z - h.pos.z;
  return Math.sqrt(dx * dx + dz * dz) <= reach && Math.abs(me.pos.y - h.pos.y) <= reach + 0.6;
}

// Whether F would find a living teammate in pass range, chest to chest.
export function mateInPassRange(me, mates, bonus) {
  const range = passRange + 2 * bonus(me);
  for (const b of mates) {
    if (b === me || !b.alive) continue;
    const dx = b.pos.x - me.pos.x;
    const dy = b.chestY - me.chestY;
    const dz = b.pos.z - me.pos.z;
    if (Math.sqrt(dx * dx + dy * dy + dz * dz) <= range) return true;
  }
  return false;
}

// What the player should do next, first match wins. `own` and `theirs` are
// the Artifact records of the player's team and of the other; `take` says
// an enemy Artifact is in grab reach, `home` is the team's home point and
// `mateNear` that a teammate is in pass range. Returns the key to press
// (or null), the plain text, and whether the hand-off hint follows.
export function promptLine(me, own, theirs, { take, home, mateNear }) {
  const mine = own.holder;
  const their = theirs.holder;
  const handOff = (mine === me || their === me) && mateNear;
  const say = (text, key = null) => ({ key, text, handOff });
  if (take) return say('Take the Artifact', 'E');
  if (mine === me && their === me) {
    return say(`You hold both Artifacts. Return to your start ring · ${metres(me.pos, home)} m`);
  }
  if (their === me) {
    const d = metres(me.pos, mine.pos);
    return say(mine.team === me.team ? `Bring it to ${mine.name} · ${d} m`
      : `They have yours too. Strike out ${mine.name} · ${d} m`);
  }
  if (mine.team !== me.team) {
    return say(`${mine.name} has your Artifact. Strike them out to get it back · ${metres(me.pos, mine.pos)} m`);
  }
  if (their.team === me.team) {
    return say(mine === me ? `${their.name} has their Artifact. Meet them · ${metres(me.pos, their.pos)} m`
      : `Protect ${their.name}`);
  }
  if (their.mech) return say(`Their Artifact is hidden inside ${their.name}'s mech. Destroy the mech`);
  return say('');
}

const keyCap = (key) => `<span class="key">${key}</span>`;

// The prompt as markup: the key caps are the overlay's own, every name in
// the text is escaped.
export function promptMarkup({ key, text, handOff }) {
  if (!text) return '';
  const head = key ? `${keyCap(key)} ` : '';
  const tail = handOff ? `  ·  ${keyCap('F')} hand off` : '';
  return `${head}${escapeHtml(text)}${tail}`;
}
