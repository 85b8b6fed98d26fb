import { applyVolumes, makeGraph } from './audioGraph.js';
import { alarm, birds, whine } from './beds.js';
import { effectRules, effectTable } from './effectTable.js';
import { effectLevel } from './effectLevel.js';
import { MusicPlayer } from './MusicPlayer.js';
import { watchVisibility } from './pageVisibility.js';
import { playEffect } from './playEffect.js';
import { playNote } from './playNote.js';
import { RepeatGuard } from './RepeatGuard.js';
import { speak } from './speech.js';
import { isEnglish, pickVoice } from './voicePick.js';
import { WindBed } from './WindBed.js';

// Runs `body`, and on any failure returns `otherwise` instead: sound is
// never worth an exception in the frame loop or a menu click.
function quietly(body, otherwise) {
  try {
    return body();
  } catch {
    return otherwise;
  }
}

// All of the game's sound, synthesised at run time: effects by name, the
// music of each world, a few beds and the announcer's voice. Silent (and
// doing nothing) until the first user gesture calls `ensure`, and wherever
// the browser lacks Web Audio or speech synthesis.
export class AudioEngine {
  constructor(settings, { watch = true } = {}) {
    this.settings = settings; // the save record's, read live
    this.graph = null; // the context and its buses, from the first `ensure`
    this.track = null; // the current track id, remembered before a context exists
    this.player = null; // plays it, once there is a context
    this.guard = new RepeatGuard(effectRules.gap);
    this.windBed = null;
    this.hidden = false;
    if (watch) watchVisibility((hidden) => this.onVisibility(hidden));
  }

  // An engine on a given context, for rendering offline: its music is
  // advanced with `advance` rather than by timers.
  static forContext(ctx, settings) {
    const engine = new AudioEngine(settings, { watch: false });
    engine.adopt(ctx, { manual: true });
    return engine;
  }

  // Renders what `sounds(engine)` schedules into `seconds` of an offline
  // context; resolves to the AudioBuffer.
  static render(seconds, sounds, { settings, sampleRate = 44100, channels = 1 } = {}) {
    const ctx = new OfflineAudioContext(channels, Math.ceil(seconds * sampleRate), sampleRate);
    const engine = AudioEngine.forContext(ctx, settings);
    sounds(engine);
    return ctx.startRendering().then((buffer) => ({ buffer, engine }));
  }

  get ctx() {
    return this.graph?.ctx ?? null;
  }

  adopt(ctx, { manual = false } = {}) {
    this.graph = makeGraph(ctx);
    this.player = new MusicPlayer(this.graph, { manual });
    this.player.pause(this.hidden);
    this.vol();
  }

  ensure() {
    quietly(() => {
      if (!this.graph) {
        const Context = globalThis.AudioContext ?? globalThis.webkitAudioContext;
        if (!Context) return;
        this.adopt(new Context());
      } else if (this.ctx.state === 'suspended' && !this.hidden) {
        this.ctx.resume()?.catch?.(() => {});
      }
      this.vol();
      if (this.track !== null && !this.player.gen) this.player.start(this.track);
    });
  }

  vol() {
    quietly(() => this.graph && applyVolumes(this.graph, this.settings));
  }

  play(name, distance = 0) {
    const g = this.graph;
    if (!g || !Object.hasOwn(effectTable, name)) return;
    quietly(() => {
      const entry = effectTable[name];
      const level = effectLevel(entry[4], distance);
      if (level <= 0 || !this.guard.allow(name, g.ctx.currentTime)) return;
      playEffect(g, entry, level, g.ctx.currentTime);
    });
  }

  note(wave, frequency, start, seconds, peak, destination) {
    const g = this.graph;
    if (!g) return;
    quietly(() => playNote(g, wave, frequency, start, seconds, peak, destination ?? g.fx));
  }

  music(track, force = false) {
    if (track === this.track && !force) return;
    this.track = track;
    if (track !== 'silver') this.wind(0);
    quietly(() => this.player?.start(track));
  }

  // Lays the current track down up to `until` seconds on the context's
  // clock, for an engine rendering offline.
  advance(until) {
    quietly(() => this.player?.advance(until));
  }

  // A hidden page stops its schedulers and its context (timers there run
  // once a second at best, which would stutter); the clock stands still
  // meanwhile, so the music goes on where it was when the page returns.
  onVisibility(hidden) {
    this.hidden = hidden;
    quietly(() => {
      this.player?.pause(hidden);
      if (hidden) this.ctx?.suspend()?.catch?.(() => {});
      else this.ctx?.resume()?.catch?.(() => {});
    });
  }

  wind(level) {
    const g = this.graph;
    if (!g) return;
    quietly(() => {
      if (level > 0) {
        this.windBed ??= new WindBed(g);
        this.windBed.level(level);
      } else if (this.windBed) {
        const bed = this.windBed;
        this.windBed = null;
        bed.release();
      }
    });
  }

  alarm() {
    if (this.graph) quietly(() => alarm(this.graph));
  }

  whine() {
    if (this.graph) quietly(() => whine(this.graph));
  }

  birds() {
    if (this.graph) quietly(() => birds(this.graph));
  }

  voices() {
    return quietly(() => [...(globalThis.speechSynthesis?.getVoices() ?? [])].filter(isEnglish), []);
  }

  pickVoice() {
    return quietly(() => pickVoice(this.voices(), this.settings?.voiceName), null);
  }

  say(text, urgent = false) {
    const synth = globalThis.speechSynthesis;
    const Utterance = globalThis.SpeechSynthesisUtterance;
    if (!this.settings?.voice || !synth || !Utterance) return;
    quietly(() => speak(synth, Utterance, text, { urgent, voice: this.pickVoice(), master: this.settings.master }));
  }

  hush() {
    quietly(() => globalThis.speechSynthesis?.cancel());
  }
}
