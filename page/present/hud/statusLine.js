import { deepFreeze } from '../../base/deepFreeze.js';
import { secondsUp } from './secondsUp.js';

// Timed effects the status line names, in the order it names them.
export const effectCaptions = deepFreeze([
  ['frozen', 'Frozen'],
  ['root', 'Entangled'],
  ['slow', 'Slowed'],
  ['blind', 'Blinded'],
  ['burn', 'Burning'],
  ['speed', 'Speed Burst'],
  ['wings', 'Wings'],
  ['invis', 'Invisible'],
  ['bubble', 'Shield'],
  ['jump', 'High Jump'],
  ['mark', 'Marked'],
  ['haste', 'Rallied'],
  ['ward', 'Warded'],
]);

export const statusGap = '  ·  ';

// The status line under the prompt. `doubled`: the comeback rule doubles
// the player's power-ups now. An effect without end (flight for the whole
// game, a Sudden Death freeze) has no seconds to count.
export function statusLine(me, doubled) {
  let line = '';
  const add = (part) => {
    line = line ? line + statusGap + part : part;
  };
  if (me.burden) add('Carrying their Artifact: no sprint');
  if (doubled) add('They hold both Artifacts: your power-ups are doubled');
  const fxs = me.fxs;
  for (const [name, caption] of effectCaptions) {
    const t = fxs[name];
    if (!(t > 0)) continue;
    add(Number.isFinite(t) ? `${caption} ${secondsUp(t)}s` : caption);
  }
  return line;
}
