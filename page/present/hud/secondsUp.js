import { tickSlack } from '../../base/tickSlack.js';

// Seconds left as the overlay counts them: up to the next whole second, so a
// 5 s timer reads 5 until it has run one whole second. Sums of ticks fall a
// hair short of whole numbers and would read one second early without the
// slack.
export const secondsUp = (t) => Math.ceil(t - tickSlack);
