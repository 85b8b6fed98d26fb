import { escapeHtml, safeColour } from '../dom.js';

const heads = ['Player', 'Position', 'Strike-outs', 'Struck out', 'Artifact grabs'];
const headRow = `<tr>${heads.map((h) => `<th>${h}</th>`).join('')}</tr>`;

function row(a, me) {
  const cells = [a.name, a.role?.name ?? '', a.stats.ko, a.stats.out, a.stats.grabs];
  const tds = cells.map((c) => `<td>${escapeHtml(c)}</td>`).join('');
  return `<tr${a === me ? ' class="me"' : ''}>${tds}</tr>`;
}

// The two score tables, one per team, as markup: from the match's teams,
// colours, winner and local player. Names and team names may come from a
// peer and are escaped; the colour passes only as #rrggbb.
export function scoreHTML(match) {
  if (!match) return '';
  const tables = [0, 1].map((team) => {
    const c = match.colors[team];
    const caption = `${escapeHtml(c.name)}${match.winner === team ? ' · WINNER' : ''}`;
    const rows = (match.teams[team] ?? []).map((a) => row(a, match.human)).join('');
    const colour = safeColour(c.c1);
    return `<table class="score" style="border-color:${colour}">`
      + `<caption><i style="background:${colour}"></i>${caption}</caption>`
      + `<thead>${headRow}</thead><tbody>${rows}</tbody></table>`;
  });
  return `<div class="scores">${tables.join('')}</div>`;
}
