import { tileRemark, unbuiltText, worldCatalogue } from '../../worlds/worldCatalogue.js';
import { actionText } from './actionText.js';
import { esc, grid, tile } from './markup.js';

// One tile per world of `list`, in its order: a built world shows its name,
// blurb and remark and selects itself into `opt[key]`; one that is not built
// is a disabled tile that says so.
function worldTile(id, key, selected) {
  const w = worldCatalogue[id];
  const name = `<b>${esc(w?.name ?? id)}</b>`;
  if (!w?.built) return tile(`${name}<p>${esc(unbuiltText)}</p>`, { disabled: true, extra: 'world' });
  const remark = tileRemark(w);
  const html = `${name}<p>${esc(w.blurb)}</p>${remark ? `<p class="remark">${esc(remark)}</p>` : ''}`;
  return tile(html, { action: actionText('opt', key, id), on: selected === id, extra: 'world' });
}

export const worldGrid = (list, key, selected) => grid(list.map((id) => worldTile(id, key, selected)), 'worlds');
