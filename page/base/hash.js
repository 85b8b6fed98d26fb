// Coordinate hashes: the same integer lattice point gives the same number on
// every machine, so layouts built from them need no stored data. Math.imul
// keeps the low 32 bits of each product (and truncates fractional inputs to
// their integer parts); >>> 0 reads the result unsigned.

const INV32 = 1 / 4294967296;

export function hash2(x, y, seed) {
  let h = Math.imul(x, 374761393) ^ Math.imul(y, 668265263) ^ Math.imul(seed, 1274126177);
  h = Math.imul(h ^ (h >>> 13), 1274126177);
  h ^= h >>> 16;
  return (h >>> 0) * INV32;
}

export function hash3(x, y, z, seed) {
  let h = Math.imul(x, 374761393) ^ Math.imul(y, 668265263)
    ^ Math.imul(z, 2147483647) ^ Math.imul(seed, 1274126177);
  h = Math.imul(h ^ (h >>> 13), 1274126177);
  h ^= h >>> 16;
  return (h >>> 0) * INV32;
}
