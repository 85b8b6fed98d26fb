import { deepFreeze } from '../../base/deepFreeze.js';
import { architectSkills as A } from './architectSkills.js';
import { captainSkills as C } from './captainSkills.js';
import { fighterSkills as F } from './fighterSkills.js';
import { thiefSkills as T } from './thiefSkills.js';

// Role id → button → skill. The shield role keeps its skills on the
// actor's side, so it has no row here.
const byRole = deepFreeze({
  captain: { rmb: C.rally, q: C.mark },
  fighter: { rmb: F.charge, q: F.throw },
  thief: { rmb: T.pickpocket, q: T.pull },
  architect: { rmb: A.build, q: A.demolish },
});

// Installed on the Match's prototype, so `this` is the match.
export const roleSkills = {
  // True when the skill went off; the actor then starts its cool-down.
  // Unknown roles and buttons (keys a peer's build may name) are no skill.
  skill(actor, roleId, which) {
    const row = Object.hasOwn(byRole, roleId) ? byRole[roleId] : null;
    const use = row && Object.hasOwn(row, which) ? row[which] : null;
    return use ? use(this, actor) === true : false;
  },
};
