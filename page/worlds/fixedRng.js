// The worlds' fixed-seed generator: a layout drawn from it is the same in
// every match, unlike the match's own seeded generator. A zero state would
// stay zero for ever, so seed 0 starts from 1.
export function fixedRng(seed) {
  let s = seed | 0 || 1;
  const next = () => {
    s = Math.imul(s ^ (s >>> 15), 2246822519);
    s = Math.imul(s ^ (s >>> 13), 3266489917);
    s ^= s >>> 16;
    return (s >>> 0) / 4294967296;
  };
  next.next = next;
  next.range = (a, b) => a + next() * (b - a);
  next.int = (a, b) => a + Math.floor(next() * (b - a + 1));
  next.pick = (list) => list[Math.floor(next() * list.length)];
  return next;
}
