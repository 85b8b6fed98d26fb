import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Mesh, MeshStandardMaterial, PerspectiveCamera, PlaneGeometry, Scene } from 'three';
import { dress, undressMatch } from './dress.js';
import { light } from './light.js';
import { qualityPresets } from './qualityPresets.js';

// Headless: without a renderer the dressing skips only the environment bake.
function makeMatch(world = {}) {
  const water = new Mesh(new PlaneGeometry(200, 200), new MeshStandardMaterial());
  water.rotation.x = -Math.PI / 2;
  water.position.set(3, -2, 4);
  return {
    scene: new Scene(),
    game: {},
    world: {
      id: 'silver',
      sky: { top: '#4a586c', bot: '#9aa6b6', fog: '#8f9bab', near: 160, far: 2600, sun: [0.35, 0.8, 0.45],
        sunCol: '#e6edf8', sunI: 2.6, amb: 0.8, exp: 1, bloom: { t: 1.4, s: 0.25 } },
      water,
      waterColor: '#4f6375',
      wind: { x: 1, z: 0 },
      ...world,
    },
  };
}

const hex = (c) => '#' + c.getHexString();
const disposed = (thing) => {
  const seen = { done: false };
  thing.addEventListener('dispose', () => { seen.done = true; });
  return seen;
};

test('each preset gets its shadows and water', () => {
  const cases = [['low', 0, false], ['medium', 55, false], ['high', 80, true], ['ultra', 110, true]];
  for (const [name, extent, water] of cases) {
    const match = makeMatch();
    const rig = dress(match, { preset: qualityPresets[name] });
    const shadow = qualityPresets[name].shadow;
    assert.equal(rig.sun.castShadow, shadow > 0, name);
    if (shadow) {
      const cam = rig.sun.shadow.camera;
      assert.deepEqual([cam.left, cam.right, cam.top, cam.bottom, cam.near, cam.far], [-extent, extent, extent, -extent, 10, 420]);
      assert.equal(rig.sun.shadow.mapSize.x, shadow);
    }
    assert.equal(!!rig.water, water, name);
    assert.equal(match.world.water.visible, !water, `${name}: the world's own water shows exactly when not replaced`);
    if (water) {
      assert.equal(rig.water.geometry, match.world.water.geometry);
      assert.deepEqual(rig.water.position.toArray(), [3, -2, 4]);
      assert.ok(Math.abs(rig.water.rotation.x + Math.PI / 2) < 1e-9);
      assert.equal(rig.water.material.uniforms.size.value, 0.35);
      assert.equal(rig.water.material.uniforms.distortionScale.value, 2.4);
      assert.ok(match.scene.children.includes(rig.water));
    }
  }
});

test('re-dressing from high to low takes back shadows, water, sky and systems', () => {
  const match = makeMatch();
  const made = [];
  const makeFx = (scene, preset) => {
    const fx = { points: new Mesh(), update() {}, preset };
    scene.add(fx.points);
    made.push(fx);
    return fx;
  };
  const weatherCalls = [];
  const makeWeather = (scene, preset) => ({ preset, set: (k) => weatherCalls.push(k), update() {} });
  const high = dress(match, { preset: qualityPresets.high, makeFx, makeWeather });
  assert.equal(match.game.fx, high.fx);
  assert.equal(high.fx.preset, qualityPresets.high);
  const watch = [high.sky.geometry, high.sky.material, high.water.material,
    high.water.material.uniforms.mirrorSampler.value.renderTarget].map(disposed);
  const oldFx = high.fx;

  const low = dress(match, { preset: qualityPresets.low, makeFx, makeWeather });
  assert.equal(match.rig, low);
  for (const obj of [...high.objs, oldFx.points]) assert.ok(!match.scene.children.includes(obj));
  assert.ok(watch.every((w) => w.done), 'dome and water resources are freed');
  assert.equal(low.water, null);
  assert.equal(low.sun.castShadow, false);
  assert.equal(match.world.water.visible, true);
  assert.deepEqual(weatherCalls, [null], 'the old weather is cleared');
  assert.equal(low.fx.preset, qualityPresets.low);
  assert.equal(match.game.fx, low.fx);
  assert.ok(low.objs.every((o) => match.scene.children.includes(o)));
  assert.equal(match.scene.children.filter((o) => o.isDirectionalLight).length, 1);
});

test('a match that ends gives back its whole dressing', () => {
  const match = makeMatch();
  const rig = dress(match, { preset: qualityPresets.high });
  // Headless there is no environment bake; a stand-in shows it is freed.
  const env = { texture: {}, freed: false, dispose() { this.freed = true; } };
  rig.env = env;
  match.scene.environment = env.texture;
  const watch = [rig.sky.geometry, rig.sky.material, rig.water.material,
    rig.water.material.uniforms.mirrorSampler.value.renderTarget].map(disposed);
  let sunFreed = false; // a light's dispose frees its shadow map
  const sunDispose = rig.sun.dispose.bind(rig.sun);
  rig.sun.dispose = () => { sunFreed = true; sunDispose(); };
  undressMatch(match);
  assert.ok(watch.every((w) => w.done) && sunFreed && env.freed);
  assert.equal(match.scene.environment, null);
  assert.equal(match.rig, null);
  for (const obj of rig.objs) assert.ok(!match.scene.children.includes(obj));
  undressMatch(match); // a second end finds nothing left to free
});

test('a record without sun colour or strength still lights the scene', () => {
  const match = makeMatch({ sky: { top: '#112233', bot: '#445566', fog: '#778899' } });
  const rig = dress(match, { preset: 'no such preset' });
  assert.equal(hex(rig.sun.color), '#ffffff');
  assert.equal(rig.sun.intensity, 2.2);
  assert.equal(hex(rig.hemi.color), '#112233');
  assert.equal(hex(rig.hemi.groundColor), '#4a4f58');
  assert.equal(rig.hemi.intensity, 0.9);
  assert.equal(rig.sun.shadow.mapSize.x, 4096, 'an unknown preset name dresses as high');
  assert.equal(rig.fx, null);
  assert.equal(match.game.fx, null);
  assert.equal(match.scene.fog.near, 60);
  assert.equal(match.scene.environmentIntensity, 0.45);
  assert.equal(match.scene.background, null);
});

test('darkness: full dim reaches the sky\'s dark colours (or a grey night) and 45% sun, and is applied only on change', () => {
  const base = makeMatch().world.sky;
  const dusk = { top: '#2a1440', bot: '#ff8a4a', fog: '#e89a6a' };
  const cases = [[{ ...base, dark: dusk }, '#2a1440', '#ff8a4a', '#e89a6a'], [base, '#161b25', '#565d69', '#4a515c']];
  for (const [sky, top, bot, fog] of cases) {
    const id = sky.dark ? 'dusk' : 'night';
    const match = makeMatch({ sky, dim: 1 });
    const rig = dress(match, { preset: qualityPresets.low });
    const mid = hex(rig.sky.material.uniforms.mid.value);
    const view = { camera: new PerspectiveCamera(), renderer: null, bloom: null, app: null };
    light(match, 0, 0, 0, 0.016, view);
    const u = rig.sky.material.uniforms;
    assert.deepEqual([hex(u.top.value), hex(u.bot.value), hex(match.scene.fog.color)], [top, bot, fog], id);
    assert.equal(hex(u.mid.value), mid, 'mid is left alone');
    assert.ok(Math.abs(rig.sun.intensity - 0.45 * 2.6) < 1e-9);

    // A world hook that recolours the fog is not overridden while dim holds.
    match.scene.fog.color.set('#ff0000');
    light(match, 0, 0, 0, 0.016, view);
    assert.equal(hex(match.scene.fog.color), '#ff0000');

    match.world.dim = 0;
    light(match, 0, 0, 0, 0.016, view);
    assert.deepEqual([hex(u.top.value), hex(match.scene.fog.color)], ['#4a586c', '#8f9bab']);
    assert.equal(rig.sun.intensity, 2.6);
  }
});

test('light follows the focus and drives exposure, bloom, water, hook, weather and effects', () => {
  const match = makeMatch({ weather: 'rain' });
  const calls = [];
  const fx = { cam: null, update: (dt) => calls.push(['fx', dt]) };
  const weather = { set: (k) => calls.push(['set', k]), update: (dt, cam, wind) => calls.push(['weather', dt, cam, wind]) };
  const rig = dress(match, { preset: qualityPresets.high, makeFx: () => fx, makeWeather: () => weather });
  const camera = new PerspectiveCamera();
  camera.position.set(7, 8, 9);
  const app = {};
  match.world.frame = (a, c, dt) => calls.push(['frame', a, c, dt]);
  const renderer = { toneMappingExposure: 0 };
  const bloom = { strength: 0, threshold: 0 };
  const view = { renderer, passes: { bloom }, camera, app };

  match.world.water.position.y = 1.5;
  light(match, 10, 2, -5, 0.5, view);

  const dir = rig.sd;
  assert.ok(Math.abs(dir.length() - 1) < 1e-9);
  assert.deepEqual(rig.sun.position.toArray().map((v) => +v.toFixed(6)),
    [10 + 150 * dir.x, 2 + 150 * dir.y, -5 + 150 * dir.z].map((v) => +v.toFixed(6)));
  assert.deepEqual(rig.sun.target.position.toArray(), [10, 2, -5]);
  assert.deepEqual(rig.sky.position.toArray(), [7, 8, 9]);
  assert.equal(rig.water.material.uniforms.time.value, 0.25);
  assert.equal(rig.water.position.y, 1.5, 'the reflective water rises with the world water');
  assert.deepEqual([renderer.toneMappingExposure, bloom.strength, bloom.threshold], [1, 0.25, 1.4]);
  assert.deepEqual(calls, [['frame', app, camera, 0.5], ['set', 'rain'], ['weather', 0.5, camera, match.world.wind], ['fx', 0.5]]);
  assert.deepEqual(fx.cam.toArray(), [7, 8, 9]);

  delete match.world.sky.exp;
  delete match.world.sky.bloom;
  delete match.world.weather;
  calls.length = 0;
  light(match, 0, 0, 0, 0.1, view);
  assert.deepEqual([renderer.toneMappingExposure, bloom.strength, bloom.threshold], [1.05, 0.5, 0.82]);
  assert.deepEqual(calls[1], ['set', null]);
});

test('light without effects, weather, hook, bloom or water', () => {
  const match = makeMatch({ water: null, sky: undefined });
  dress(match, { preset: qualityPresets.low });
  assert.doesNotThrow(() => light(match, 0, 0, 0, 0.016, { camera: new PerspectiveCamera(), renderer: null, bloom: null }));
  assert.doesNotThrow(() => light({ world: {}, scene: new Scene() }, 0, 0, 0, 0.016, {}), 'an undressed scene is skipped');
});
