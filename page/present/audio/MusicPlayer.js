import { genericTrack } from './genericTrack.js';
import { musicTable, trackKind } from './musicTable.js';
import { orchestralTrack } from './orchestralTrack.js';
import { snowTrack } from './snowTrack.js';

const generators = {
  generic: (graph, id, start) => genericTrack(graph, musicTable[id], start),
  snow: (graph, id, start) => snowTrack(graph, start),
  orchestral: (graph, id, start) => orchestralTrack(graph, start),
};

// Runs one track's generator at a time: its scheduler wakes on the
// generator's own beat and lays down what falls within its look-ahead, so a
// switch is heard within a fraction of a second. `manual` (an offline
// context) has no timers: `advance` lays the music down instead.
export class MusicPlayer {
  constructor(graph, { manual = false } = {}) {
    this.graph = graph;
    this.manual = manual;
    this.gen = null; // the playing track's generator
    this.timer = null; // its scheduler's interval
    this.paused = false;
  }

  // Starts `track` from its first step (any other stops first); an id that
  // names no track leaves the music silent.
  start(track) {
    this.stop();
    const kind = trackKind(track);
    if (!kind) return;
    this.gen = generators[kind](this.graph, track, this.graph.ctx.currentTime);
    this.run();
  }

  stop() {
    this.halt();
    const gen = this.gen;
    this.gen = null;
    gen?.stop(this.graph.ctx.currentTime);
  }

  // Holds the scheduler (the page is hidden) without losing the track's place.
  pause(on) {
    this.paused = on;
    if (on) this.halt();
    else this.run();
  }

  // Lays the playing track down up to `until` on the context's clock.
  advance(until) {
    this.gen?.fill(this.graph.ctx.currentTime, until);
  }

  run() {
    if (this.manual || this.paused || !this.gen || this.timer !== null) return;
    const gen = this.gen;
    const wake = () => {
      // A switch clears the interval at once; this is the belt to those braces.
      if (this.gen !== gen) return;
      try {
        const now = this.graph.ctx.currentTime;
        gen.fill(now, now + gen.ahead);
      } catch {
        // Silent from here; the next gesture's `ensure` starts the track again.
        this.halt();
        this.gen = null;
      }
    };
    this.timer = setInterval(wake, gen.wake);
    wake();
  }

  halt() {
    if (this.timer !== null) clearInterval(this.timer);
    this.timer = null;
  }
}
