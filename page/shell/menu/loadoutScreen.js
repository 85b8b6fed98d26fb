import { bodyCuts } from '../../match/tables/bodyCuts.js';
import { roleLoadouts } from '../../match/tables/roleLoadouts.js';
import { roleOrder, roleTable } from '../../match/tables/roleTable.js';
import { weaponTable } from '../../match/tables/weaponTable.js';
import { actionText } from './actionText.js';
import { chipRow, esc, grid, heading, para, slider, tile } from './markup.js';
import { roleOf } from './playScreen.js';

export const heightShown = (h) => `${Math.round((Number(h) || 0) * 100)}%`;

function roleTile(role, chosen) {
  const skill = (key, name, desc) => `<p class="skill"><kbd>${esc(key)}</kbd><b>${esc(name)}</b> ${esc(desc)}</p>`;
  return tile(`<b>${esc(role.name)}</b><p>${esc(role.blurb)}</p>`
    + `<p class="meta">Life ${esc(role.life)} · ${esc(role.notes)} notes a win</p>`
    + skill('Right click', role.rmb, role.rmbDesc) + skill('Q', role.q, role.qDesc),
  { action: actionText('set', 'role', role.id), on: role.id === chosen, extra: 'role' });
}

function gear(role) {
  const weapons = (roleLoadouts[role.id] ?? []).map((id) => weaponTable[id]).filter(Boolean);
  return heading('Gear · it comes with the position')
    + (role.lore ? para(role.lore, 'muted') : '')
    + grid(weapons.map((w) => tile(`<b>${esc(w.name)}</b><p>${esc(w.desc)}</p>`, { extra: 'weapon' })))
    + para('Nobody chooses weapons in a team match. Only in a Duel, where you play every position, do you choose three '
      + 'in ten seconds from the six: rope, knives, dynamite, gun, bow and arrows, shield.', 'hint');
}

function avatar(save) {
  const av = save.avatar ?? {};
  const name = `<label class="field"><span class="label">Name</span><input class="text" type="text" maxlength="18"`
    + ` spellcheck="false" autocomplete="off" data-i="name" value="${esc(save.name)}"></label>`;
  return heading('Avatar') + name
    + chipRow('Body', [['Woman', 'av:body:woman', av.body === 'woman'], ['Man', 'av:body:man', av.body !== 'woman']])
    + chipRow('Build', bodyCuts.map((caption, i) => [caption, actionText('av', 'build', String(i)), av.build === i]))
    + slider('Height', 'height', { min: 0, max: 1, step: 0.05, value: av.height ?? 0.5, shown: heightShown(av.height) })
    + para('Team colors are applied to your armor automatically. Armor sets, extras and companions are in the Shop.', 'hint');
}

export function loadoutScreen({ save }) {
  const role = roleOf(save);
  return `<h1 class="title">Loadout</h1>`
    + heading('Position') + grid(roleOrder.map((id) => roleTile(roleTable[id], role.id)), 'roles')
    + gear(role)
    + avatar(save);
}
