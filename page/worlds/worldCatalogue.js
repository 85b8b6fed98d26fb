import { deepFreeze } from '../base/deepFreeze.js';
import { isBuilt, registeredMeta } from './builderRegistry.js';

// One record per world: what the menus, the launch and the match read before
// any builder runs. `mode` is the movement mode of every actor; `stages` the
// banner texts of stages 1 to 3 (empty: the world never escalates); `shown`
// picks the tile's italic remark (the `note`, else `unshownRemark`);
// `finish` the avatars' uniform finish; `dark`, `allstar` and `redArmour`
// are 0/1 flags. `built` is not stored: a world is built once its builder
// has registered, so a menu can never offer a world that cannot be made.
const world = (id, name, mode, flags, stages, blurb) => {
  const r = {
    id, name, blurb, stages, mode,
    shown: flags.shown ? 1 : 0,
    dark: flags.dark ? 1 : 0,
    allstar: flags.allstar ? 1 : 0,
    redArmour: flags.redArmour ? 1 : 0,
  };
  if (flags.note) r.note = flags.note;
  if (flags.finish) r.finish = flags.finish;
  Object.defineProperty(r, 'built', { enumerable: true, get: () => (isBuilt(id) ? 1 : 0) });
  return r;
};

export const worldCatalogue = deepFreeze({
  isles: world('isles', 'Driftcrown Isles', 'foot', { shown: 1, allstar: 1, finish: 'scale' },
    ['The storm sweeps in and the sun vanishes', 'Rain turns every surface slick', 'Thunder cracks overhead'],
    'Twenty kinds of island float over a warm lagoon. Ground you linger on starts to give, so keep moving, and mind the sky: a storm is on its way.'),
  white: world('white', 'Whiteout Run', 'board', { shown: 1, finish: 'snow' },
    ['The sun begins to set and the glacier cracks', 'The cliffs darken and the frozen beasts stir', 'The beasts break out of the ice'],
    'A glacier that never ends, raced on hoverboards. Hold both Artifacts for eight seconds to win while the ice splits and the monuments fall. W is your front heel, S your back heel; look up to climb and down to dive; Ctrl crouches for speed. There is no turning back.'),
  city: world('city', 'Drowned Quarter', 'swim', { shown: 1, dark: 1, finish: 'swim' },
    ['The light begins to fade', 'Bubble streams start to run dry', 'Only a few streams are left'],
    'A walled city asleep on the ocean floor, swum from ruin to ruin. Watch the oxygen bar and refill in the streams of bubbles. Some rooms hold no air at all.'),
  silver: world('silver', 'Steelmere', 'foot', { shown: 1 },
    ['A black storm closes in', 'Rain makes the metal treacherous', 'The storm is overhead'],
    'A round lake inside a ring of steel, crossed by ten bridges. Ten hangars hold mechs; climb in when the doors open. Stay out of the water.'),
  sky: world('sky', 'Ropeway Peaks', 'foot', { shown: 1 },
    ['Rope bridges begin to snap', 'Bridges snap faster', 'Only the strongest bridges hold'],
    'Rock peaks stand out of the clouds, each with a watch tower, strung together by rope bridges. Some of the bridges will not last the match.'),
  training: world('training', 'The White Yard', 'foot', { shown: 1, redArmour: 1, finish: 'body' },
    [],
    'A half-built white city with a cave beneath it, where both sides wear practice red. Nothing here turns against you.'),
  space: world('space', 'Ringfall Belt', 'dragon', { shown: 1, dark: 1 },
    ['The stars dim', 'The world begins to flicker', 'It flickers faster'],
    'A belt of faceted asteroids under a ringed giant, flown in pods. Rock is hard on the hull; the stars will not stay lit for ever.'),
  tower: world('tower', 'Lantern Tower', 'foot', {},
    ['The base falls away', 'The middle falls away', 'The top begins to break'],
    'One stone tower rising out of the sea, climbed by two spiral lanes of ramps. The captains start on the top; the tower comes apart from below.'),
  eight: world('eight', 'Eightfold Stair', 'foot', {},
    ['Stairs start to blink out', 'Stairs blink faster', 'Whole flights blink out'],
    'Seven terraces a side climb to a shared summit, joined by flights of stairs that do not always stay put.'),
  dragon: world('dragon', 'Emberfall Cliffs', 'foot', {},
    ['Fire vents open in the cliffs', 'More vents open', 'The air itself burns'],
    'Peaks over a lake of lava, linked by rock arches and made for gliding from one to the next. In the air, hold Space to glide and Ctrl to dive; hot air off the fire carries you up.'),
  catacombs: world('catacombs', 'Cinder Vaults', 'foot', { dark: 1 },
    ['More galleries catch fire', 'The fire spreads', 'Fire in every quarter of the maze'],
    'A maze of vaulted chambers deep underground, lit only by what burns in its passages. More of them catch as the match runs.'),
  jungle: world('jungle', 'Snarewood', 'foot', {},
    ['More traps arm', 'Traps reset faster', 'The whole jungle is armed'],
    'A clearing of giant trees, a stream and two raised huts, sown with traps you can see if you look: snares, spike pits and tripwires.'),
  spaceport: world('spaceport', 'Neon Dock', 'foot', { dark: 1 },
    ['Street lamps start to fail; more freight', 'Whole streets go dark', 'Only the neon is left'],
    'A night grid of neon towers. Ships land on whoever stands on their pads, and freight sleds do not stop for anyone.'),
  nest: world('nest', 'Glass Nest', 'dragon', { dark: 1, note: 'Duel only.' },
    ['Arches begin to shatter', 'Arches shatter faster', 'The sky is coming down'],
    'Glass arches hang in a night sky, ridden through on mechanical dragons. Glass breaks, and it cuts whoever is near.'),
  paint: world('paint', 'Paint Walls', 'foot', { shown: 1 },
    [],
    'Endless white walls that take paint wherever you touch them. The place to learn the game.'),
});

// The grid of the custom, watch and training screens and the quick match's
// pool; and the duel screen's grid. The tutorial world is in neither.
export const worldChoices = Object.freeze(['white', 'isles', 'city', 'silver', 'sky', 'space', 'tower', 'eight',
  'dragon', 'catacombs', 'jungle', 'spaceport', 'training']);
export const duelWorldChoices = Object.freeze(['white', 'space', 'isles', 'city', 'silver', 'sky', 'tower', 'eight',
  'dragon', 'catacombs', 'jungle', 'spaceport', 'training', 'nest']);

export const unbuiltText = 'Being rebuilt from nothing on real terrain. It returns when it is finished.';
export const unshownRemark = 'Newly opened: still being tuned.';
export const fallbackWorld = 'white';

// The italic remark under a tile's blurb.
export const tileRemark = (record) => (record.shown ? record.note ?? '' : unshownRemark);

// A launch request for an unknown or unbuilt world plays the glacier.
export const launchWorldId = (id) =>
  (Object.hasOwn(worldCatalogue, id) && worldCatalogue[id].built ? id : fallbackWorld);

// The built worlds of a grid, in its order: the quick match draws from these.
export const builtChoices = (list = worldChoices) => list.filter(isBuilt);

// The record a match holds as its `meta`: the catalogue's, or the one a test
// world registered with its builder.
export const worldMeta = (id) => (Object.hasOwn(worldCatalogue, id) ? worldCatalogue[id] : registeredMeta(id));
