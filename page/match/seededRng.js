// The match's own generator: Mulberry32 on one 32-bit word. Every simulated
// decision draws from it in a fixed order, so two copies of a match given
// the same seed and inputs draw the same numbers. A zero state is legal in
// Mulberry32 but the seed 0 means "no seed" to the launcher, so it starts
// from 1.
export function matchRng(seed) {
  let s = seed >>> 0 || 1;
  const draw = () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let z = s;
    z = Math.imul(z ^ (z >>> 15), z | 1);
    z = (z + Math.imul(z ^ (z >>> 7), z | 61)) ^ z;
    return ((z ^ (z >>> 14)) >>> 0) / 4294967296;
  };
  draw.range = (a, b) => a + (b - a) * draw();
  draw.int = (a, b) => Math.floor(draw.range(a, b + 1));
  draw.pick = (list) => list[Math.floor(draw() * list.length)];
  draw.chance = (p) => draw() < p;
  draw.shuffle = (list) => {
    for (let i = list.length - 1; i > 0; i--) {
      const j = Math.floor(draw() * (i + 1));
      const t = list[i];
      list[i] = list[j];
      list[j] = t;
    }
    return list;
  };
  // The state word, for tests and for telling two copies apart when they drift.
  draw.state = () => s;
  return draw;
}

// A fresh seed for a match started without one ("Play again", the menu's
// backdrop). Networked games always carry the host's seed, so this source
// never has to agree between two computers.
export function freshSeed() {
  const word = new Uint32Array(1);
  globalThis.crypto.getRandomValues(word);
  return Math.floor((word[0] / 4294967296) * 1e9) || 1;
}
