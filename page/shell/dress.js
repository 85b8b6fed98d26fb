import { AmbientLight, Color, DirectionalLight, Fog, HemisphereLight, Vector3 } from 'three';
import { Water } from 'three/addons/objects/Water.js';
import { pmremFor } from './pmremFor.js';
import { presetFor, shadowExtent } from './qualityPresets.js';
import { darkColours, skyRecord } from './skyRecord.js';
import { skyDome } from './skyDome.js';
import { skyGradient } from './skyGradient.js';
import { waterNormalMap } from '../worlds/waterNormalMap.js';

const ENV_INTENSITY = 0.45;

const colours = ({ top, bot, fog }) => ({ top: new Color(top), bot: new Color(bot), fog: new Color(fog) });

// The image-based light is baked from the sky's gradient rather than the
// real sky, so it costs one prefilter per dressing and nothing per frame.
function bakeEnvironment(renderer, top, bot) {
  const source = skyGradient(top, bot);
  const target = pmremFor(renderer).fromEquirectangular(source);
  source.dispose();
  return target;
}

function reflectiveWater(mesh, sunDir, waterColor) {
  const water = new Water(mesh.geometry, {
    textureWidth: 512,
    textureHeight: 512,
    waterNormals: waterNormalMap(),
    sunDirection: sunDir.clone(),
    sunColor: 0xffffff,
    waterColor: waterColor ?? 0x7f7f7f,
    distortionScale: 2.4,
    fog: true,
  });
  water.rotation.x = -Math.PI / 2;
  water.position.copy(mesh.position);
  water.material.uniforms.size.value = 0.35;
  return water;
}

// Takes back everything an earlier dressing put into the scene. The water
// geometry belongs to the world and the normal map is shared, so both stay.
function undress(match, rig) {
  const scene = match.scene;
  for (const obj of rig.objs) scene.remove(obj);
  rig.sky.geometry.dispose();
  rig.sky.material.dispose();
  rig.sun.dispose();
  rig.hemi.dispose();
  rig.amb.dispose();
  if (rig.water) {
    rig.water.material.uniforms.mirrorSampler.value.renderTarget?.dispose();
    rig.water.material.dispose();
    if (match.world.water) match.world.water.visible = true;
  }
  if (rig.env) {
    if (scene.environment === rig.env.texture) scene.environment = null;
    rig.env.dispose();
  }
  if (rig.fx) {
    if (rig.fx.points) scene.remove(rig.fx.points);
    rig.fx.dispose?.();
  }
  if (rig.weather) {
    rig.weather.set?.(null);
    rig.weather.dispose?.();
  }
  scene.fog = null;
}

// A match that ends takes its dressing with it: the environment map, the
// shadow map and the water's mirror are GPU memory that nothing else frees.
export function undressMatch(match) {
  if (!match?.rig) return;
  undress(match, match.rig);
  match.rig = null;
}

// Builds (or rebuilds, after a quality change) the match's sky, lights, fog,
// water and visual systems for the given preset. Without a renderer there is
// no environment map, which lets the rest run headless.
export function dress(match, { preset, renderer = null, makeFx = null, makeWeather = null } = {}) {
  const p = typeof preset === 'object' && preset ? preset : presetFor(preset);
  const { scene, world } = match;
  if (match.rig) undress(match, match.rig);

  const rec = skyRecord(world.sky);
  const sd = new Vector3().fromArray(rec.sun).normalize();

  const sky = skyDome(rec.top, rec.mid, rec.bot);

  const env = renderer ? bakeEnvironment(renderer, rec.envTop, rec.envBot) : null;
  scene.environment = env ? env.texture : null;

  scene.fog = new Fog(rec.fog, rec.near, rec.far);

  const hemi = new HemisphereLight(rec.hemi, rec.hemiG, rec.amb);
  const amb = new AmbientLight(0xffffff, 0.22);
  const sun = new DirectionalLight(rec.sunCol, rec.sunI);
  sun.castShadow = p.shadow > 0;
  if (sun.castShadow) {
    const s = sun.shadow;
    const e = shadowExtent(p.shadow);
    s.mapSize.set(p.shadow, p.shadow);
    Object.assign(s.camera, { left: -e, right: e, top: e, bottom: -e, near: 10, far: 420 });
    s.camera.updateProjectionMatrix();
    s.bias = -0.0004;
    s.normalBias = 0.05;
    s.radius = 2.5;
  }

  const water = world.water && p.water ? reflectiveWater(world.water, sd, world.waterColor) : null;
  if (water) world.water.visible = false;

  const objs = [sky, hemi, amb, sun, sun.target];
  if (water) objs.push(water);
  scene.add(...objs);

  const rig = {
    objs,
    sky,
    hemi,
    amb,
    sun,
    sunI: rec.sunI,
    base: colours(rec),
    dim: colours(darkColours(world.sky)),
    fx: null,
    weather: null,
    sd,
    water,
    env,
    d: undefined,
  };
  match.rig = rig;
  rig.fx = makeFx ? makeFx(scene, p) : null;
  rig.weather = makeWeather ? makeWeather(scene, p) : null;
  if (match.game) match.game.fx = rig.fx;

  scene.background = null;
  scene.backgroundIntensity = 1;
  scene.environmentIntensity = ENV_INTENSITY;
  return rig;
}

// A world whose sky changes in play (the glacier's sunset) bakes its light
// again from the sky's new two colours; the old map goes at once.
export function rebakeEnvironment(match, renderer, top, bot) {
  const rig = match.rig;
  if (!rig || !renderer) return;
  const env = bakeEnvironment(renderer, top, bot);
  if (rig.env) {
    if (match.scene.environment === rig.env.texture) match.scene.environment = null;
    rig.env.dispose();
  }
  rig.env = env;
  match.scene.environment = env.texture;
}
