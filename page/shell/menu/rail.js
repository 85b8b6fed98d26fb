import { deepFreeze } from '../../base/deepFreeze.js';
import { actionText } from './actionText.js';
import { esc, notesText } from './markup.js';
import { emblemUrl } from './teamEmblem.js';

// The nav's tabs in order: screen id and caption.
export const menuTabs = deepFreeze([
  ['play', 'Play'], ['train', 'Train'], ['duel', 'Duel'], ['team', 'Team'], ['powerups', 'Power-ups'],
  ['loadout', 'Loadout'], ['shop', 'Shop'], ['settings', 'Settings'],
]);

export function rail({ save, team, menu }) {
  const src = emblemUrl(team);
  const emblem = src ? `<img class="emblem" src="${esc(src)}" width="46" height="46" alt="">` : '';
  const tabs = menuTabs.map(([id, caption], i) => `<button class="tab${menu.screen === id ? ' on' : ''}" data-a="${esc(actionText('go', id))}">`
    + `<span class="num">${String(i + 1).padStart(2, '0')}</span>${esc(caption)}</button>`);
  return `<aside class="rail">`
    + `<button class="mark" data-a="go:home">CORVANTIS<span class="bar"></span></button>`
    + `<div class="card-p">${emblem}<div class="who"><b class="pname">${esc(save.name)}</b>`
    + `<span class="tname">${esc(team.name)}</span><span class="notes">${esc(notesText(save.notes))}</span></div></div>`
    + `<nav>${tabs.join('')}<button class="tab quit" data-a="quit">Quit</button></nav>`
    + `<footer><p>Two teams. One Artifact each.</p><p>Take theirs and bring it home to yours.</p></footer>`
    + `</aside>`;
}
