// Many hits in one tick would stack into one loud blare; an effect name
// that started less than `gap` seconds ago is not started again.
export class RepeatGuard {
  constructor(gap) {
    this.gap = gap;
    this.last = new Map(); // name → start time, s
  }

  // True (and the start is noted) when `name` may start at `now`.
  allow(name, now) {
    const at = this.last.get(name);
    if (at !== undefined && now - at < this.gap && now >= at) return false;
    this.last.set(name, now);
    return true;
  }
}
