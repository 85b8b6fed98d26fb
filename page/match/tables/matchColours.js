import { coloursClash } from './coloursClash.js';
import { neutralTeams } from './neutralTeams.js';
import { teamTable } from './teamTable.js';

// Training armour: both sides in red, told apart by shape and by trim.
const redArmour = [
  { c1: '#e0241c', c2: '#2a2d34' },
  { c1: '#c21a14', c2: '#f4f4f4' },
];

// The two team colour records of one match: `c1`, `c2`, `gem`, `name`, the
// chosen team as `def` and the world's uniform `finish`. Kits are looked up
// by the configuration's world id; `world` is that world's catalogue record
// (only its `allstar`, `redArmour` and `finish` are read), which the match
// already holds as its `meta`. A missing side plays as the team table's
// default for that row.
export function matchColours(config, world = {}) {
  const teams = [config?.teams?.[0] ?? teamTable[0], config?.teams?.[1] ?? teamTable[1]];
  const finish = world?.finish;
  if (world?.allstar) {
    return teams.map((def, side) => ({ ...neutralTeams[side], def, finish }));
  }
  if (world?.redArmour) {
    return teams.map((def, side) => ({
      c1: redArmour[side].c1, c2: redArmour[side].c2, gem: def.gem ?? def.c1, name: def.name, def, finish,
    }));
  }
  const sides = teams.map((def) => {
    const kit = def.kits && Object.hasOwn(def.kits, config?.world) ? def.kits[config.world] : undefined;
    return {
      c1: kit?.c1 ?? def.c1,
      c2: def.c2,
      gem: kit?.gem ?? def.gem ?? kit?.c1 ?? def.c1,
      name: def.name,
      def,
      finish,
    };
  });
  // Side 0 keeps its colours; side 1 changes into its away colour, or its
  // second colour when the away colour clashes too.
  const [home, away] = sides;
  const sameTeam = teams[0] === teams[1] || (teams[0].id !== undefined && teams[0].id === teams[1].id);
  if (sameTeam || coloursClash(home.c1, away.c1)) {
    const def = teams[1];
    away.c1 = coloursClash(def.away, home.c1) ? def.c2 : def.away;
    away.gem = def.gem && !coloursClash(def.gem, home.gem) ? def.gem : away.c1;
  }
  return sides;
}
