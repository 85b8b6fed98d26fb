import { powerupTable } from '../tables/powerupTable.js';
import { useKing } from './artifactKing.js';
import { useMorph } from './morph.js';
import { powerupKinds } from './powerupKinds.js';
import { powerupRules as R } from './powerupRules.js';

// Using what a slot holds. Installed on the Match's prototype, so `this` is
// the match. A use that is refused (no target, nothing to morph, the enemy
// Artifact out of sight) keeps the power-up in its slot.
export const powerupUse = {
  usePowerup(actor, slot) {
    const id = actor.pu[slot];
    const def = id ? powerupTable[id] : null;
    if (!def) return false;
    if (id === 'king') return useKing(this, actor, slot);
    const n = this.comeback(actor.team) ? 2 : 1;
    let target = null;
    if (def.aim) {
      target = this.aimTarget(actor, R.aimRange, R.aimCos, false);
      if (!target) {
        this.toast(actor, 'No target in sight');
        return false;
      }
      this.beam(actor, target, def.color, R.aimLine);
    }
    if (id === 'morph') {
      if (!useMorph(this, actor)) return false;
    } else powerupKinds[id](this, actor, target, n);
    if (n === 2) this.toast(actor, `${def.name} at double strength`);
    actor.pu[slot] = null;
    this.sfx('power', actor);
    this.puff(actor.pos.x, actor.chestY, actor.pos.z, def.color, 16);
    if (!actor.human && actor.team === this.viewTeam && def.tier > 0) this.say(actor, `${def.name}!`);
    if (actor.human) this.used += 1;
    return true;
  },
};
