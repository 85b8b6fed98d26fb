// A stand-in for the browser's audio context, for the engine's Node tests:
// it builds no sound but keeps what a real one checks (non-finite values
// throw, exponential moves need positive targets, a source starts once)
// and what the tests look at: the wiring, every scheduled move, and which
// sources have ended. `runTo(t)` moves the clock and ends what stopped.

class FakeParam {
  constructor(value) {
    this.value = value;
    this.moves = []; // [kind, value, time, …]
  }

  move(kind, value, ...times) {
    if (![value, ...times].every(Number.isFinite)) throw new TypeError(`${kind}: non-finite ${value}`);
    if (kind === 'exp' && value <= 0) throw new RangeError(`exp: ${value} is not positive`);
    this.moves.push([kind, value, ...times]);
  }

  setValueAtTime(v, t) { this.move('set', v, t); }
  linearRampToValueAtTime(v, t) { this.move('linear', v, t); }
  exponentialRampToValueAtTime(v, t) { this.move('exp', v, t); }
  setTargetAtTime(v, t, c) { this.move('target', v, t, c); }
}

class FakeNode {
  constructor(ctx, kind, params = {}) {
    this.ctx = ctx;
    this.kind = kind;
    this.outs = new Set();
    for (const [name, value] of Object.entries(params)) this[name] = new FakeParam(value);
    ctx.made.push(this);
  }

  connect(target) {
    this.outs.add(target);
    return target;
  }

  disconnect() {
    this.outs.clear();
  }
}

class FakeSource extends FakeNode {
  constructor(ctx, kind, params) {
    super(ctx, kind, params);
    this.startAt = null;
    this.stopAt = Infinity;
    this.ended = false;
    this.onended = null;
  }

  start(t = 0) {
    if (this.startAt !== null) throw new Error('InvalidStateError: started twice');
    this.startAt = t;
  }

  stop(t = 0) {
    this.stopAt = t;
  }
}

export class FakeAudioContext {
  constructor() {
    this.currentTime = 0;
    this.sampleRate = 8000;
    this.state = 'running';
    this.made = [];
    this.destination = new FakeNode(this, 'destination');
  }

  createGain() { return new FakeNode(this, 'gain', { gain: 1 }); }
  createBiquadFilter() { return new FakeNode(this, 'filter', { frequency: 350, Q: 1 }); }
  createDelay() { return new FakeNode(this, 'delay', { delayTime: 0 }); }
  createOscillator() { return new FakeSource(this, 'osc', { frequency: 440, detune: 0 }); }
  createBufferSource() { return new FakeSource(this, 'buffer'); }

  createBuffer(channels, length) {
    const data = Array.from({ length: channels }, () => new Float32Array(length));
    return { length, getChannelData: (c) => data[c] };
  }

  suspend() {
    this.state = 'suspended';
    return Promise.resolve();
  }

  resume() {
    this.state = 'running';
    return Promise.resolve();
  }

  sources() {
    return this.made.filter((n) => n instanceof FakeSource);
  }

  // Nodes still wired to something.
  wired() {
    return this.made.filter((n) => n.outs.size > 0 && n.kind !== 'destination').length;
  }

  runTo(t) {
    this.currentTime = t;
    for (const s of this.sources()) {
      if (s.ended || s.startAt === null || s.stopAt > t) continue;
      s.ended = true;
      s.onended?.();
    }
  }
}
