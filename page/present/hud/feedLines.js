// Capped, expiring line lists: the kill feed and the team chat. The clock is
// the caller's (seconds), so the rules run the same in a test as on a page.

export const feedRules = Object.freeze({ cap: 6, life: 8 }); // lines, s
export const chatRules = Object.freeze({ cap: 5, life: 9 }); // lines, s

export class LineList {
  // `onDrop(item)` hears of every line that leaves, pushed out or expired.
  constructor({ cap, life }, onDrop = () => {}) {
    this.cap = cap;
    this.life = life;
    this.onDrop = onDrop;
    this.lines = []; // oldest first: { item, at }
  }

  get length() {
    return this.lines.length;
  }

  items() {
    return this.lines.map((l) => l.item);
  }

  push(item, now) {
    this.lines.push({ item, at: now });
    while (this.lines.length > this.cap) this.onDrop(this.lines.shift().item);
  }

  // Drops the lines that have lived their time; returns how many went.
  expire(now) {
    let n = 0;
    while (this.lines.length > 0 && now - this.lines[0].at >= this.life) {
      this.onDrop(this.lines.shift().item);
      n++;
    }
    return n;
  }

  clear() {
    for (const l of this.lines) this.onDrop(l.item);
    this.lines.length = 0;
  }
}
