import { deepFreeze } from '../../base/deepFreeze.js';

// Cosmetic items bought with notes; none changes play. The id's prefix names
// the type (a_ armor, x_ extra, c_ companion, w_ weapon skin, g_ Artifact
// cut, v_ victory effect) because the save record stores bare ids. Weapon
// skins also name the weapon they dress and its colour.
const item = (id, type, name, price) => ({ id, type, name, price });
const skin = (id, name, price, weapon, color) => ({ id, type: 'wskin', name, price, weapon, color });

export const shopItems = deepFreeze([
  item('a_dragon', 'armor', 'Dragon-scale plate', 1500),
  item('a_fur', 'armor', 'Fur-trimmed snow gear', 900),
  item('a_diver', 'armor', 'Diver suit with fins', 800),
  item('a_gilded', 'armor', 'Gilded parade armor', 1200),
  item('x_horns', 'extra', 'Horns', 300),
  item('x_wings', 'extra', 'Wings', 600),
  item('x_ears', 'extra', 'Cat ears', 200),
  item('x_cape', 'extra', 'Glitter cape', 450),
  item('c_falcon', 'companion', 'Fire-tailed falcon', 1000),
  item('c_tiger', 'companion', 'Silver tiger', 2000),
  skin('w_knives', 'Obsidian knives', 300, 'knives', '#2b2140'),
  skin('w_rope', 'Sunfire rope', 300, 'rope', '#ffb02e'),
  skin('w_dynamite', 'Confetti dynamite', 400, 'dynamite', '#ff5fd0'),
  skin('w_gun', 'Chrome gun', 700, 'gun', '#e8eef5'),
  skin('w_bow', 'Jade bow', 500, 'bow', '#2fd68a'),
  skin('w_shield', 'Aurora shield', 600, 'shield', '#b56bff'),
  item('g_diamond', 'cut', 'Diamond cut', 900),
  item('g_ruby', 'cut', 'Ruby cut', 600),
  item('g_sapphire', 'cut', 'Sapphire cut', 400),
  item('v_crest', 'victory', 'Crest burst', 1200),
  item('v_fireworks', 'victory', 'Fireworks', 1200),
  item('v_aurora', 'victory', 'Aurora', 1200),
]);

// Shop tabs in their order: type → caption.
export const shopCategories = deepFreeze({
  armor: 'Armor sets',
  extra: 'Avatar extras',
  companion: 'Companions',
  wskin: 'Weapon skins',
  cut: 'Artifact cuts',
  victory: 'Victory effects',
});
