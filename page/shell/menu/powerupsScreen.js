import { tierCaptions } from '../../match/tables/powerupTable.js';
import { esc, grid, para, tile } from './markup.js';
import { powerupDot, powerupList } from './powerupMarks.js';

const powerupTile = (p) => tile(
  `<div class="pu">${powerupDot(p)}<b>${esc(p.name)}</b></div><p>${esc(p.desc)}</p>`
  + `<p class="tier t${esc(p.tier)}">${esc(tierCaptions[p.tier] ?? '')}</p>`,
  { extra: 'power' });

export function powerupsScreen() {
  const all = powerupList();
  return `<h1 class="title">Power-ups</h1>`
    + para('They hover in the level as jewel-toned marbles, spheres and cubes, appearing at the starting call. Walk into '
      + 'one to pocket it, then press 1, 2 or 3 to use it. A team that holds neither Artifact gets them at double '
      + 'strength.', 'lead')
    + grid(all.filter((p) => p.named).map(powerupTile))
    + grid(all.filter((p) => !p.named).map(powerupTile));
}
