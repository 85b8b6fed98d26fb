// The music's own pseudo-random sequence: a 31-bit linear congruential
// step in exact 32-bit integer arithmetic (a float product of the two
// factors loses its low bits). Divided by 2^31, never by 2^31 − 1, so a
// draw is always below 1: floor(draw × length) indexes a scale, and a draw
// of exactly 1 would step past its end into a NaN pitch.
export function musicRng(seed) {
  let s = seed & 0x7fffffff;
  return () => {
    s = (Math.imul(s, 1103515245) + 12345) & 0x7fffffff;
    return s / 2147483648;
  };
}
