import { shopItems } from '../match/tables/shopItems.js';
import { teamFor } from '../match/tables/teamTable.js';

const itemById = new Map(shopItems.map((item) => [item.id, item]));

// The player's avatar look from the save record, optionally with one shop
// item tried on. The save record is never changed.
export function lookOf(save, previewId = null) {
  const team = teamFor(save.team);
  const equip = save.equip ?? {};
  const wskins = {};
  for (const id of Object.values(equip.wskin ?? {})) {
    const item = itemById.get(id);
    if (item?.type === 'wskin') wskins[item.weapon] = item.color;
  }
  const look = {
    ...save.avatar, c1: team.c1, c2: team.c2,
    armor: equip.armor ?? null, extra: equip.extra ?? null, companion: equip.companion ?? null, cut: equip.cut ?? null,
    wskins,
  };
  const item = previewId ? itemById.get(previewId) : null;
  if (item?.type === 'wskin') {
    look.wskins[item.weapon] = item.color;
    look.showWeapon = item.weapon;
  } else if (item && item.type !== 'victory') look[item.type] = item.id;
  return look;
}
