import { deepFreeze } from '../../base/deepFreeze.js';

// The sixteen teams. Row order carries meaning: row 0 is the team of a
// player who has chosen none (saved records already name "ravens"), row 1
// the default opponent, the first five are the core teams. `given` marks the
// seven teams whose colours are settled; the menu calls the others'
// placeholders. `c1` is the home colour (uniforms, Artifact, team tint), `c2`
// trim and emblem outline, `away` what side 1 wears when the two home
// colours clash, `icon` the crest motif (one per team), `gem` the Artifact's
// colour where it is not `c1`. `kits` override the home colour per world id,
// optionally with their own Artifact. The texts are for the team page only.
export const teamTable = deepFreeze([
  {
    id: 'ravens', name: 'Ravens', core: 1, given: 1,
    c1: '#26408b', c2: '#d4dae4', away: '#e9edf3', icon: 'wing',
    gem: '#6f8cff', gemName: 'storm-blue gem',
    colours: 'Midnight blue with pewter trim; bone white away.',
    emblem: 'A single spread wing, feathers fanned wide.',
    style: 'Patient and watchful. The Ravens let the other side overreach, then take the Artifact on the turn.',
    history: 'Founded by lamplighters who played on the rooftops after their rounds. The oldest club still playing.',
    roster: 'Captain Edda Morrow, architect Pell Ashgrove, thief Nim Sallow, shield Tamsin Hale, fighter Brack Hollis.',
    kits: {
      city: { c1: '#1f5f8f', wear: 'slate-blue dive skins with black fins' },
      silver: { c1: '#3b4a66', gem: '#9fb4ff', gemName: 'steel-blue gem', wear: 'gunmetal plate over the midnight blue' },
    },
  },
  {
    id: 'sabrefangs', name: 'Sabrefangs', core: 1, given: 1,
    c1: '#c21f32', c2: '#efe3c8', away: '#1e1b1d', icon: 'fang',
    gemName: 'blood-red gem',
    colours: 'Crimson with ivory trim; soot black away.',
    emblem: 'Two long fangs, bared.',
    style: 'All pressure. Every seat pushes forward and the captain trusts the rest to keep up.',
    history: 'Began as a hunters\' lodge team from the high forests. Their chant is older than the club.',
    roster: 'Captain Rhosyn Vale, architect Dagny Thorne, thief Kit Marr, shield Osric Bellweather, fighter Ulla Grend.',
  },
  {
    id: 'thunderheads', name: 'Thunderheads', core: 1, given: 1,
    c1: '#f0b428', c2: '#2a2f3a', away: '#2a2f3a', icon: 'bolt',
    gem: '#ffe066', gemName: 'sun-gold gem',
    colours: 'Storm amber with charcoal trim; charcoal away.',
    emblem: 'A lightning bolt split twice on its way down.',
    style: 'Fast breaks and long passes. They would rather lose the Artifact in a sprint than keep it standing still.',
    history: 'Weather-watchers from the plateau stations, who learned to move before the storm arrived.',
    roster: 'Captain Joss Calder, architect Ines Quarry, thief Wren Fallow, shield Hamm Tolliver, fighter Sela Brisk.',
    kits: {
      white: { c1: '#ffd45a', wear: 'quilted storm jackets in bright amber' },
    },
  },
  {
    id: 'wardens', name: 'Wardens', core: 1, given: 1,
    c1: '#2f8a4c', c2: '#e8d9a8', away: '#efe6c9', icon: 'tower',
    gemName: 'forest-green gem',
    colours: 'Keep green with parchment trim; parchment away.',
    emblem: 'A battlemented watchtower.',
    style: 'Walls first. Their architects build the field into a fortress before anyone goes looking for the enemy Artifact.',
    history: 'The gatekeepers\' guild of an old walled town. They still swear a keeper\'s oath before each season.',
    roster: 'Captain Aldous Fenn, architect Marit Stone, thief Cobb Ferris, shield Gerda Hale, fighter Ivo Ramsden.',
  },
  {
    id: 'maelstrom', name: 'Maelstrom', core: 1, given: 1,
    c1: '#7a3fc4', c2: '#9ff0e6', away: '#9ff0e6', icon: 'swirl',
    gemName: 'violet gem',
    colours: 'Deep violet with sea-foam trim; sea foam away.',
    emblem: 'An open spiral, wound like a whirlpool.',
    style: 'Circling and unreadable. They pull defenders in one direction and take the Artifact from the other.',
    history: 'Harbour pilots who raced the tide through the narrows. They are never quite where the map says.',
    roster: 'Captain Sorcha Lind, architect Teodor Quay, thief Pim Salt, shield Brannagh Moor, fighter Cato Reef.',
    kits: {
      white: { c1: '#b9a3e8', wear: 'lilac storm coats' },
      city: { c1: '#3fc4b0', gem: '#9ff0e6', gemName: 'sea-glass gem', wear: 'tidecloth wetsuits in sea green' },
      silver: { c1: '#5a2f96', wear: 'violet rain capes over riveted steel' },
    },
  },
  {
    id: 'frostborn', name: 'Frostborn', given: 1,
    c1: '#9fd8f0', c2: '#f4fbff', away: '#1d3a5c', icon: 'flake',
    gemName: 'pale ice gem',
    colours: 'Glacier blue with snow-white trim; deep navy away.',
    emblem: 'A six-armed snowflake.',
    style: 'Cold and tidy. Few mistakes, fewer words, and a shield who never seems to tire.',
    history: 'Ice-road couriers from the far north, used to long silences and longer distances.',
    roster: 'Captain Ylva Harke, architect Sten Rime, thief Anja Flint, shield Bjorn Kell, fighter Runa Skarth.',
    kits: {
      white: { c1: '#f4fbff', gem: '#bfe9ff', gemName: 'ice-clear gem', wear: 'snow-white parkas trimmed in glacier blue' },
    },
  },
  {
    id: 'greyhoods', name: 'Greyhoods', given: 1,
    c1: '#6b7280', c2: '#c9ccd3', away: '#d9dce2', icon: 'hood',
    gemName: 'smoke-grey gem',
    colours: 'Slate grey with ash trim; ash away.',
    emblem: 'An empty hood with nothing but shadow inside.',
    style: 'Quiet hands. Their thieves are the best in the league and their captain rarely stands where you expect.',
    history: 'Nobody admits to founding them. The first match on record simply lists them as "the grey ones".',
    roster: 'Captain Mercy Ash, architect Lowell Dray, thief Sly Penhallow, shield Ottilie Crane, fighter Garrick Dunn.',
  },
  {
    id: 'lodestars', name: 'Lodestars',
    c1: '#137a7f', c2: '#f6d776', away: '#f6f1dc', icon: 'star',
    gemName: 'deep teal gem',
    colours: 'Deep teal with starlight gold; pale gold away.',
    emblem: 'An eight-pointed guiding star.',
    style: 'Always oriented. They read a world\'s lines faster than anyone and never get lost on the way home.',
    history: 'Navigators\' apprentices who first played by starlight on the deck of a becalmed ship.',
    roster: 'Captain Corin Maddox, architect Elspeth Vane, thief Tally Swift, shield Horace Lune, fighter Nell Avery.',
  },
  {
    id: 'cloudrunners', name: 'Cloudrunners',
    c1: '#ff7f6a', c2: '#ffffff', away: '#7a3050', icon: 'cloud',
    gemName: 'dawn-coral gem',
    colours: 'Dawn coral with white trim; dusk rose away.',
    emblem: 'A bank of three clouds resting on the horizon.',
    style: 'Light on their feet and hard to pin down. They love high ground and long jumps.',
    history: 'Hill shepherds who chased their flocks through the morning mist and never stopped running.',
    roster: 'Captain Bryn Ellery, architect Hollis Tarn, thief Lark Penrose, shield Maud Greaves, fighter Tobiah Crest.',
  },
  {
    id: 'marbleguard', name: 'Marble Guard',
    c1: '#e9e4d8', c2: '#8a6d3b', away: '#3b3a40', icon: 'pillar',
    gemName: 'alabaster gem',
    colours: 'Polished marble with bronze trim; basalt away.',
    emblem: 'A column between two slabs.',
    style: 'Stately and stubborn. They hold a line until the other side runs out of ideas.',
    history: 'Stonemasons of a cathedral that took three centuries to build. They are in no hurry.',
    roster: 'Captain Octavia Brand, architect Silas Plumb, thief Rue Mallory, shield Gideon Slate, fighter Hester Cole.',
  },
  {
    id: 'sovereigns', name: 'Sovereigns',
    c1: '#8c1c5a', c2: '#f3c74f', away: '#f3c74f', icon: 'crown',
    gem: '#ffd86b', gemName: 'crown-gold gem',
    colours: 'Royal plum with gold trim; gold away.',
    emblem: 'A three-peaked crown.',
    style: 'Grand gestures. They build their whole game around the captain and guard the Artifact like a treasury.',
    history: 'Palace guards who were told to keep the crown safe and took the order further than anyone meant.',
    roster: 'Captain Lysander Royce, architect Perpetua Gale, thief Fenwick Loy, shield Beatrix Holm, fighter Magnus Ord.',
  },
  {
    id: 'harriers', name: 'Harriers',
    c1: '#6e4424', c2: '#f0e2c4', away: '#f0e2c4', icon: 'talon',
    gemName: 'amber-brown gem',
    colours: 'Hawk brown with cream trim; cream away.',
    emblem: 'Three talons, spread to strike.',
    style: 'Hunters. They pick one target, close from three sides and are gone again before help arrives.',
    history: 'Falconers from the moorland estates. Their first captain played with a hawk on her shoulder.',
    roster: 'Captain Isolde Merrick, architect Cade Barrow, thief Jinny Rook, shield Amos Heath, fighter Tarquin Vole.',
  },
  {
    id: 'masquers', name: 'Masquers',
    c1: '#1c1b22', c2: '#e8c14a', away: '#e8c14a', icon: 'mask',
    gem: '#f2d060', gemName: 'gilded gem',
    colours: 'Velvet black with gilt trim; gilt away.',
    emblem: 'A carnival mask with slanted eyes.',
    style: 'Theatre. Feints, decoys and a captain who will gladly pretend to be lost.',
    history: 'A travelling company of players who took up the game between performances and never went back on stage.',
    roster: 'Captain Valentin Sorel, architect Celestine Pike, thief Harlequin Bree, shield Ottoline Marsh, fighter Bastien Roux.',
  },
  {
    id: 'watchers', name: 'Watchers',
    c1: '#c6e33a', c2: '#1e2a14', away: '#1e2a14', icon: 'eye',
    gemName: 'lime-bright gem',
    colours: 'Signal lime with moss-black trim; moss black away.',
    emblem: 'A wide-open eye.',
    style: 'They see everything first. Marks go up early and nobody sneaks past their captain.',
    history: 'Lighthouse keepers and lookouts, who made a sport of spotting ships before the bell.',
    roster: 'Captain Hale Gurney, architect Minna Scry, thief Pip Ketteridge, shield Ruth Lantern, fighter Dorian Keel.',
  },
  {
    id: 'hewers', name: 'Hewers',
    c1: '#556b1f', c2: '#e6d3a3', away: '#e6d3a3', icon: 'axe',
    gemName: 'olive gem',
    colours: 'Timber olive with sawdust trim; sawdust away.',
    emblem: 'A double-bladed axe.',
    style: 'Blunt and honest. Their architects knock down anything in the way and their fighters do the rest.',
    history: 'Woodcutters of the deep valleys, who cleared their first field by hand to have somewhere to play.',
    roster: 'Captain Ansel Birch, architect Greta Oakes, thief Lonny Thatch, shield Walt Stump, fighter Freya Axford.',
  },
  {
    id: 'marksmen', name: 'Marksmen',
    c1: '#d63fd6', c2: '#f7e1f5', away: '#2a1030', icon: 'target',
    gemName: 'orchid gem',
    colours: 'Bright orchid with blush trim; night plum away.',
    emblem: 'Two rings and a centre dot.',
    style: 'Precision. They strike from range, rarely miss and would rather not be within arm\'s reach of anyone.',
    history: 'Fairground sharpshooters who tired of tin ducks and went looking for moving targets.',
    roster: 'Captain Delphine Archer, architect Quill Maynard, thief Zeke Nocker, shield Prudence Holt, fighter Orla Straight.',
  },
]);

// The team with this id, or row 0 for an id the table does not hold (an old
// save, a peer on another version).
export function teamFor(id) {
  return teamTable.find((team) => team.id === id) ?? teamTable[0];
}
