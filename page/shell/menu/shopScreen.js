import { shopCategories, shopItems } from '../../match/tables/shopItems.js';
import { actionText } from './actionText.js';
import { actions, button, chipRow, dot, esc, grid, notesText, tile } from './markup.js';
import { canBuy, isEquipped, owns } from './shopRules.js';

function itemTile(item, save, preview) {
  const owned = owns(save, item.id);
  const worn = owned && isEquipped(save.equip, item);
  const price = owned ? '<span class="owned">OWNED</span>' : `<span class="price">${esc(notesText(item.price))}</span>`;
  const swatch = item.color ? dot(item.color) : '';
  const buttons = owned
    ? [button(worn ? 'Unequip' : 'Equip', actionText('equip', item.id), { ghost: worn })]
    : [button('Buy', actionText('buy', item.id), { disabled: !canBuy(save, item) }),
      button('Preview', actionText('try', item.id), { ghost: true })];
  return tile(`<div class="pu">${swatch}<b>${esc(item.name)}</b></div>${price}${actions(...buttons)}`,
    { on: worn || preview === item.id, extra: `item${preview === item.id ? ' trying' : ''}` });
}

export function shopScreen({ save, menu }) {
  const tab = Object.hasOwn(shopCategories, menu.shopTab) ? menu.shopTab : 'armor';
  const items = shopItems.filter((item) => item.type === tab);
  return `<h1 class="title">Shop</h1>`
    + `<p class="lead">Everything here is cosmetic, so notes never buy an advantage. Power-ups are not sold. You have `
    + `<span class="price">${esc(notesText(save.notes))}</span></p>`
    + chipRow('Category', Object.entries(shopCategories).map(([type, caption]) => [caption, actionText('tab', type), type === tab]))
    + grid(items.map((item) => itemTile(item, save, menu.preview)), 'shop');
}
