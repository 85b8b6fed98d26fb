import { neutralTeams } from '../../match/tables/neutralTeams.js';
import { teamTable } from '../../match/tables/teamTable.js';
import { worldCatalogue } from '../../worlds/worldCatalogue.js';
import { safeColour } from '../../present/dom.js';
import { actionText } from './actionText.js';
import { esc, grid, heading, para, tile } from './markup.js';
import { emblemUrl } from './teamEmblem.js';

const texts = [['colours', 'Colours'], ['emblem', 'Emblem'], ['style', 'Style'], ['history', 'History'], ['roster', 'Roster']];
const placeholderNote = 'The colours shown for this team are placeholders until its kit is settled.';

const worldFlagged = (flag) => Object.values(worldCatalogue).find((w) => w[flag]);

function teamTile(team, chosen) {
  const src = emblemUrl(team);
  const img = src ? `<img class="emblem" src="${esc(src)}" width="78" height="78" alt="">` : '';
  return tile(`${img}<b>${esc(team.name)}</b>`, { action: actionText('set', 'team', team.id), on: team.id === chosen, extra: 'team' });
}

function kitLines(team) {
  const kits = Object.entries(team.kits ?? {});
  if (!kits.length) return '';
  const lines = kits.map(([world, kit]) => {
    const artifact = kit.gemName ? `, with a ${kit.gemName} Artifact` : '';
    return `<li><b>${esc(worldCatalogue[world]?.name ?? world)}</b>: ${esc(kit.wear ?? '')}${esc(artifact)}</li>`;
  });
  return `${heading('Kits')}<ul class="kits">${lines.join('')}</ul>`;
}

function closingLine() {
  const allstar = worldFlagged('allstar');
  const red = worldFlagged('redArmour');
  const parts = [];
  if (allstar) parts.push(`Every match in ${allstar.name} is ${neutralTeams[0].name} against ${neutralTeams[1].name}`);
  if (red) parts.push(`in ${red.name} everyone wears red body armour`);
  return parts.length ? para(`${parts.join(', and ')}.`, 'hint') : '';
}

function details(team) {
  const swatch = (c) => `<span class="swatch" style="background:${safeColour(c)}"></span>`;
  const rows = texts.filter(([key]) => team[key])
    .map(([key, caption]) => `<dt>${esc(caption)}</dt><dd>${esc(team[key])}</dd>`).join('');
  return `<section class="card about"><h2>${swatch(team.c1)}${swatch(team.c2)}${esc(team.name)}</h2>`
    + (team.given ? '' : para(placeholderNote, 'hint'))
    + `<dl>${rows}</dl>${kitLines(team)}${closingLine()}</section>`;
}

export function teamScreen({ team }) {
  const chosen = team.id;
  return `<h1 class="title">Team</h1>`
    + heading('Core teams') + grid(teamTable.filter((t) => t.core).map((t) => teamTile(t, chosen)), 'teams')
    + heading('More teams') + grid(teamTable.filter((t) => !t.core).map((t) => teamTile(t, chosen)), 'teams')
    + details(team);
}
