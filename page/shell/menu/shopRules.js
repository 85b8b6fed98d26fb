import { shopItems } from '../../match/tables/shopItems.js';

const byId = new Map(shopItems.map((item) => [item.id, item]));

export const shopItem = (id) => byId.get(id) ?? null;

// Where an item is worn: a weapon skin under its weapon in `wskin`, any
// other item under its type.
function slotOf(equip, item) {
  if (item.type !== 'wskin') return [equip, item.type];
  if (!equip.wskin || typeof equip.wskin !== 'object') equip.wskin = {};
  return [equip.wskin, item.weapon];
}

// Toggles an item in its slot; `force` always leaves it worn (a purchase).
export function equipItem(equip, item, force = false) {
  const [holder, key] = slotOf(equip, item);
  holder[key] = holder[key] === item.id && !force ? null : item.id;
}

export function isEquipped(equip, item) {
  const worn = item.type === 'wskin' ? equip?.wskin?.[item.weapon] : equip?.[item.type];
  return worn === item.id;
}

export const owns = (save, id) => Array.isArray(save.owned) && save.owned.includes(id);

export const canBuy = (save, item) => Boolean(item) && !owns(save, item.id) && (Number(save.notes) || 0) >= item.price;

// Pays for an item, adds it to `owned` and wears it at once, even over
// another item of its slot. The button is disabled when the notes do not
// cover the price; this is the check that counts. Returns the item, or null
// when nothing was bought.
export function buyItem(save, id) {
  const item = shopItem(id);
  if (!canBuy(save, item)) return null;
  save.notes -= item.price;
  if (!Array.isArray(save.owned)) save.owned = [];
  save.owned.push(item.id);
  equipItem(save.equip, item, true);
  return item;
}
