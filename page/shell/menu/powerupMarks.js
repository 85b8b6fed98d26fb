import { powerupTable } from '../../match/tables/powerupTable.js';
import { dot } from './markup.js';

// The near-black marble would vanish as a dot on the dark menu; it is shown
// as plain black, which reads as "dark" against the panel's edge.
const shownColour = (c) => (c.toLowerCase() === '#141418' ? '#000000' : c);

export const powerupDot = (p) => dot(shownColour(p.color), p.shape === 'cube');

export const powerupList = () => Object.values(powerupTable);
