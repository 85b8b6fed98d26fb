// The effects' own unseeded random numbers in [0, 1): xorshift on a state
// seeded once from Math.random. Never the match's generator. Math.random
// hands each number back as a new heap object; this is plain arithmetic on
// a typed array, so a fight's thousands of puffs leave nothing to collect.

const state = new Uint32Array(1);
state[0] = (Math.random() * 0xffffffff) >>> 0 || 0x9e3779b9;

export function fxRandom() {
  let s = state[0];
  s ^= s << 13;
  s ^= s >>> 17;
  s ^= s << 5;
  state[0] = s;
  return state[0] / 4294967296;
}
