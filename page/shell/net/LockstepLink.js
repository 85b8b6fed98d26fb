import { checksum } from '../../match/checksum.js';
import { emptyFrame, normaliseFrame, readInputMessage, readSumMessage } from './wireFrames.js';

export const sumEvery = 120; // ticks between checksum exchanges
export const desyncText = 'The two games have drifted out of sync. Start a new match.';
const keepPast = 600; // ticks of checksums kept while the other side's may still come

// Both copies of a networked match run the same ticks on the same inputs:
// each samples its own input `delay` ticks ahead and sends it, and a tick
// runs only once both players' frames for it are here. Every 120 ticks the
// two compare a checksum of their state.
export class LockstepLink {
  constructor(app, ws, me, delay) {
    this.app = app;
    this.ws = ws;
    this.me = me;
    this.delay = delay;
    this.tick = 0;
    this.sent = delay - 1;
    this.inp = [new Map(), new Map()];
    this.sums = new Map();
    this.theirs = new Map();
    this.stall = 0;
    this.desync = false;
    this.lost = false;
    this.empty = emptyFrame();
  }

  send(object) {
    if (this.ws?.readyState !== 1) return;
    try {
      this.ws.send(JSON.stringify(object));
    } catch {
      // A socket closing under the send: its close event says so.
    }
  }

  // The other copy is at most one delay behind what it has from us, and
  // sends a delay ahead of its own tick, so nothing genuine lies beyond
  // two delays and a tick from ours.
  get ahead() { return 2 * this.delay + 2; }

  message(object) {
    const other = 1 - this.me;
    switch (object?.t) {
      case 'i': {
        const got = readInputMessage(object, this.tick, this.ahead);
        if (got) this.inp[other].set(got.n, got.d);
        break;
      }
      case 'h': {
        const got = readSumMessage(object, Math.max(0, this.tick - keepPast), keepPast + this.ahead, sumEvery);
        if (!got) break;
        this.theirs.set(got.n, got.v);
        this.compare(got.n);
        break;
      }
      case 'bye':
        this.lost = true;
        break;
      default:
    }
  }

  advance(match) {
    const k = this.tick;
    for (let j = this.sent + 1; j <= k + this.delay; j++) {
      const frame = normaliseFrame(this.app.readInput());
      this.inp[this.me].set(j, frame);
      this.send({ t: 'i', n: j, d: frame });
      this.sent = j;
    }
    const early = k < this.delay;
    const f0 = early ? this.empty : this.inp[0].get(k);
    const f1 = early ? this.empty : this.inp[1].get(k);
    if (!f0 || !f1) {
      this.stall += 1;
      return false;
    }
    this.stall = 0;
    const p = match.players;
    if (p[0]) this.app.applyInput(p[0], f0);
    if (p[1]) this.app.applyInput(p[1], f1);
    this.inp[0].delete(k);
    this.inp[1].delete(k);
    if (k % sumEvery === 0) {
      const v = this.checksum(match);
      this.sums.set(k, v);
      this.send({ t: 'h', n: k, v });
      this.compare(k);
      this.prune(k);
    }
    this.tick = k + 1;
    return true;
  }

  checksum(match) {
    return checksum(match);
  }

  compare(k) {
    if (!this.sums.has(k) || !this.theirs.has(k)) return;
    if (this.sums.get(k) !== this.theirs.get(k) && !this.desync) {
      this.desync = true;
      this.app.hud?.feed?.(desyncText, 'bad');
    }
    this.sums.delete(k);
    this.theirs.delete(k);
  }

  // Checksums the other side never matched (it left, or lags far behind)
  // would pile up over a long match.
  prune(k) {
    for (const map of [this.sums, this.theirs]) for (const n of map.keys()) if (n < k - keepPast) map.delete(n);
  }

  close() {
    this.send({ t: 'bye' });
    try {
      this.ws?.close();
    } catch {
      // Already closed.
    }
  }
}
