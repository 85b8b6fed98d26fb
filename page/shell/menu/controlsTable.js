import { deepFreeze } from '../../base/deepFreeze.js';
import { worldCatalogue } from '../../worlds/worldCatalogue.js';
import { esc } from './markup.js';

const worldName = (id) => worldCatalogue[id]?.name ?? id;

// Key and action, shown on the home and settings screens.
export const controlsTable = deepFreeze([
  ['W A S D', 'Move'],
  ['Mouse', 'Look and aim'],
  ['Space', 'Jump. Hold to rise while flying, swimming or on a hoverboard'],
  ['Ctrl / C', 'Sink while flying or swimming. Crouch for speed on a hoverboard'],
  ['M', 'Pull the corner map out to full size'],
  ['L', `${worldName('white')}: kill or relight the board lights`],
  ['Shift', `Sprint, or boost on a vehicle level. ${worldName('city')}: squeeze the palm buttons`],
  ['Left click', 'Attack with the equipped weapon'],
  ['R / wheel', 'Swap weapon'],
  ['Right click', 'Role skill'],
  ['Q', 'Second role skill'],
  ['E, held', 'Reach for the enemy Artifact'],
  ['F', 'Hand your Artifact to the teammate you are looking at'],
  ['1, 2, 3', 'Use a held power-up'],
  ['Tab', 'Scoreboard'],
  ['Enter', 'Team text chat'],
  ['V', 'Quick ping where you are looking'],
  ['Esc', 'Pause'],
  ['F11', 'Fullscreen'],
]);

export function controlsMarkup() {
  const rows = controlsTable.map(([key, action]) => `<div class="key"><kbd>${esc(key)}</kbd><span>${esc(action)}</span></div>`);
  return `<div class="keys">${rows.join('')}</div>`;
}
