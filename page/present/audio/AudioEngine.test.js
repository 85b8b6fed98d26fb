import { afterEach, beforeEach, describe, mock, test } from 'node:test';
import assert from 'node:assert/strict';
import { AudioEngine } from './AudioEngine.js';
import { FakeAudioContext } from './FakeAudioContext.js';
import { musicTable } from './musicTable.js';

const settings = () => ({ master: 0.8, music: 0.5, sfx: 0.9, voice: true, voiceName: '' });
const lastStart = (ctx) => Math.max(...ctx.sources().map((s) => s.startAt ?? 0));
const offline = (s = settings()) => {
  const ctx = new FakeAudioContext();
  return { ctx, engine: AudioEngine.forContext(ctx, s) };
};

// Browser globals for one test at a time, taken away after it.
const installed = [];
const install = (name, value) => {
  installed.push([name, Object.getOwnPropertyDescriptor(globalThis, name)]);
  Object.defineProperty(globalThis, name, { value, configurable: true, writable: true });
};
afterEach(() => {
  for (const [name, old] of installed.reverse()) {
    if (old) Object.defineProperty(globalThis, name, old);
    else delete globalThis[name];
  }
  installed.length = 0;
  mock.timers.reset();
});

test('without Web Audio or speech (Node, a headless page) every operation does nothing and throws nothing', () => {
  const engine = new AudioEngine(settings());
  engine.ensure();
  engine.vol();
  engine.play('hit', 3);
  engine.note('sine', 440, 0, 1, 0.1);
  engine.music('white');
  engine.wind(1);
  engine.alarm();
  engine.whine();
  engine.birds();
  engine.say('Fight!', true);
  engine.hush();
  assert.equal(engine.ctx, null);
  assert.deepEqual(engine.voices(), []);
  assert.equal(engine.pickVoice(), null);
});

test('a track asked for before the first gesture starts once ensure makes the context', () => {
  mock.timers.enable({ apis: ['setInterval', 'setTimeout'] });
  install('AudioContext', FakeAudioContext);
  const engine = new AudioEngine(settings());
  engine.music('white');
  assert.equal(engine.ctx, null, 'no context before the gesture');
  engine.ensure();
  const ctx = engine.ctx;
  assert.ok(ctx instanceof FakeAudioContext);
  assert.ok(ctx.sources().length > 0, 'the first steps are scheduled at once');
  for (let k = 0; k < 20; k++) {
    ctx.currentTime += 0.1;
    mock.timers.tick(100);
  }
  assert.ok(lastStart(ctx) > 1.9, 'and the scheduler keeps filling ahead');
  assert.ok(lastStart(ctx) < 2.3 + 1e-9, 'no further than 0.3 s ahead');
  engine.music(null);
});

test('effects: one per name per 40 ms, quieter with distance, none past 70 m or for an unknown name', () => {
  const { ctx, engine } = offline();
  const sources = () => ctx.sources().length;
  const level = () => ctx.made.filter((n) => n.kind === 'gain').at(-1).gain.moves.find((m) => m[0] === 'linear')[1];
  engine.play('hit');
  engine.play('hit', 5);
  assert.equal(sources(), 1, 'two hits in one tick play once');
  engine.play('shot');
  assert.equal(sources(), 2, 'another name is not held back');
  ctx.currentTime = 0.039;
  engine.play('hit');
  assert.equal(sources(), 2);
  ctx.currentTime = 0.04;
  engine.play('hit', 70);
  assert.equal(sources(), 3);
  assert.ok(Math.abs(level() - 0.35 / 6.6) < 1e-12, 'at 70 m divided by 6.6');
  ctx.currentTime = 1;
  engine.play('boom', 71);
  engine.play('nothing');
  engine.play('constructor');
  assert.equal(sources(), 3);
});

test('a long fight leaves no finished nodes wired: each sound comes apart when it ends', () => {
  const { ctx, engine } = offline();
  const before = ctx.wired();
  const names = ['hit', 'swing', 'shot', 'boom', 'out', 'jump', 'block'];
  for (let tick = 0; tick < 3600; tick++) {
    ctx.runTo(tick / 60);
    for (const name of names) engine.play(name, tick % 90);
    if (tick % 600 === 0) {
      engine.whine();
      engine.birds();
      engine.alarm();
    }
  }
  assert.ok(ctx.made.length > 5000, 'many sounds were made');
  ctx.runTo(70);
  assert.equal(ctx.wired(), before);
  assert.equal(engine.graph.live, 0);
});

test('switching music: the same track again does nothing unless forced; leaving for the menu ends the wind', () => {
  mock.timers.enable({ apis: ['setInterval', 'setTimeout'] });
  const { ctx, engine } = offline();
  engine.music('silver');
  const gen = engine.player.gen;
  engine.music('silver');
  assert.equal(engine.player.gen, gen, 'the same track goes on');
  engine.music('silver', true);
  assert.notEqual(engine.player.gen, gen, 'forced, it starts again');
  engine.wind(0.8);
  const wind = engine.windBed;
  assert.ok(wind);
  engine.wind(0.6);
  assert.equal(engine.windBed, wind, 'later levels move the same bed');
  engine.music('silver', true);
  assert.equal(engine.windBed, wind, 'the silver lake keeps its wind');
  engine.music('menu');
  assert.equal(engine.windBed, null);
  assert.ok(wind.sources.every((s) => s.stopAt <= 2.5), 'the bed stops 2.5 s later');
  ctx.runTo(3);
  assert.ok(wind.sources.every((s) => s.ended && s.outs.size === 0));
  engine.music('no such track');
  assert.equal(engine.player.gen, null, 'an unknown track plays nothing');
});

test('every track plays a minute with only finite values reaching the context', () => {
  for (const id of [...Object.keys(musicTable), 'white', 'isles']) {
    const { ctx, engine } = offline();
    engine.music(id);
    for (let t = 0; t < 60; t += 0.1) {
      ctx.currentTime = t;
      engine.advance(t + 0.3);
    }
    // A value the context refused would stop the track at that step for good.
    assert.ok(lastStart(ctx) > 59, `${id} reached ${lastStart(ctx)}`);
  }
});

test('the volume settings are read again on every vol(); one that is not a number is silence', () => {
  const s = settings();
  const { engine } = offline(s);
  const gains = () => ['master', 'fx', 'music'].map((k) => engine.graph[k].gain.value);
  assert.deepEqual(gains(), [0.8, 0.9, 0.25]);
  s.master = 0.3;
  s.sfx = 0;
  s.music = 1;
  engine.vol();
  assert.deepEqual(gains(), [0.3, 0, 0.5]);
  s.master = undefined;
  engine.vol();
  assert.equal(gains()[0], 0);
});

describe('a page that is hidden and shown again', () => {
  let doc;
  beforeEach(() => {
    mock.timers.enable({ apis: ['setInterval', 'setTimeout'] });
    doc = new EventTarget();
    doc.visibilityState = 'visible';
    install('document', doc);
    install('AudioContext', FakeAudioContext);
  });
  const turn = (state) => {
    doc.visibilityState = state;
    doc.dispatchEvent(new Event('visibilitychange'));
  };

  test('stops the scheduler and the context while hidden and goes on where it was on return', () => {
    const engine = new AudioEngine(settings());
    engine.music('isles');
    engine.ensure();
    const ctx = engine.ctx;
    turn('hidden');
    assert.equal(ctx.state, 'suspended');
    assert.equal(engine.player.timer, null);
    const made = ctx.made.length;
    mock.timers.tick(1000);
    assert.equal(ctx.made.length, made, 'nothing is scheduled while hidden');
    engine.ensure();
    assert.equal(ctx.state, 'suspended', 'a gesture-less resume waits for the page');
    turn('visible');
    assert.equal(ctx.state, 'running');
    assert.notEqual(engine.player.timer, null);
    ctx.currentTime = 3;
    mock.timers.tick(150);
    assert.ok(ctx.made.length > made, 'the next bar is laid down');
    engine.music(null);
  });
});

describe('the announcer', () => {
  let said;
  beforeEach(() => {
    said = [];
    install('speechSynthesis', {
      getVoices: () => [{ name: 'Daniel', lang: 'en-GB' }, { name: 'Amélie', lang: 'fr-CA' }, { name: 'Karen', lang: 'en-AU' }],
      speak: (u) => said.push(u),
      cancel: () => said.push('cancel'),
    });
    install('SpeechSynthesisUtterance', class { constructor(text) { this.text = text; } });
  });

  test('speaks quick and high, as loud as the master volume, in the chosen English voice', () => {
    const s = settings();
    const engine = new AudioEngine(s);
    assert.deepEqual(engine.voices().map((v) => v.name), ['Daniel', 'Karen']);
    engine.say('Game!');
    s.master = 0.5;
    s.voiceName = 'Karen';
    engine.say('Set!');
    assert.deepEqual(said.map((u) => [u.text, u.rate, u.pitch, u.volume, u.voice.name, u.lang]),
      [['Game!', 1.28, 1.12, 0.8 * 1.1, 'Daniel', 'en-GB'], ['Set!', 1.28, 1.12, 0.55, 'Karen', 'en-AU']]);
  });

  test('an urgent line cuts the queue first; hush cuts everything; with the voice off nothing is said', () => {
    const s = settings();
    const engine = new AudioEngine(s);
    engine.say('They have our Artifact!');
    engine.say('Strike out!', true);
    engine.hush();
    assert.deepEqual(said.map((u) => u.text ?? u), ['They have our Artifact!', 'cancel', 'Strike out!', 'cancel']);
    said.length = 0;
    s.voice = false;
    engine.say('Game! Set! Fight!');
    engine.say('Fight!', true);
    assert.deepEqual(said, []);
  });

  test('a speech system that fails is silence, not an error', () => {
    const fail = () => {
      throw new Error('no speech here');
    };
    install('speechSynthesis', { getVoices: fail, speak: fail, cancel: fail });
    const engine = new AudioEngine(settings());
    assert.deepEqual(engine.voices(), []);
    engine.say('Fight!', true);
    engine.hush();
  });
});
