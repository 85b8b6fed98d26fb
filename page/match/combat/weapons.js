import { tickSlack } from '../../base/tickSlack.js';
import { podCd, podShot, weaponActions } from './weaponActions.js';

// A bot's weapons wait longer by its difficulty; a human's do not.
export const cadenceOf = (a) => (a.human ? 1 : 1 / a.diff.cadence);

// Whether the attack cool-down still runs; sums of ticks fall a hair short.
export const cooling = (a) => a.cds.atk > tickSlack;

// The attack of a body on foot, board or mount. Installed on the Match's
// prototype, so `this` is the match.
export const weapons = {
  attack(actor, cmd) {
    if (this.god?.by === actor) {
      this.godAct(actor, cmd);
      return;
    }
    const id = actor.weapons[actor.wi];
    if (id === 'shield' || !cmd.atk || cooling(actor) || (actor.roleId === 'shield' && cmd.rmb)) return;
    const f = cadenceOf(actor);
    if (actor.pod) {
      actor.atkAnim = 1;
      this.shoot(actor, podShot).color = this.tc[actor.team];
      this.sfx('shot', actor);
      actor.cds.atk = podCd * f;
      return;
    }
    // A weapon id this build does not know (a peer's newer loadout) does nothing.
    if (!Object.hasOwn(weaponActions, id)) return;
    actor.atkAnim = 1;
    weaponActions[id](this, actor, f, actor.mode === 'dragon' ? 2 : 1);
  },
};
