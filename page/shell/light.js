import { skyDefaults } from './skyRecord.js';

const SUN_DISTANCE = 150;
const isNum = (v) => typeof v === 'number' && Number.isFinite(v);

// The world's darkening is blended in only when its value changes: most
// frames leave fog, dome and sun alone so a world's own frame hook can drive
// them without being overwritten.
function applyDarkness(match, rig, a) {
  rig.d = a;
  const u = rig.sky.material.uniforms;
  if (match.scene.fog) match.scene.fog.color.lerpColors(rig.base.fog, rig.dim.fog, a);
  u.top.value.lerpColors(rig.base.top, rig.dim.top, a);
  u.bot.value.lerpColors(rig.base.bot, rig.dim.bot, a);
  rig.sun.intensity = rig.sunI * (1 - 0.55 * a);
}

// Per-frame lighting around the camera's focus (x, y, z). `view` is a record
// the caller keeps and reuses: { renderer, bloom or passes (the bloom pass, or
// the passes of the chain; either may be null), camera, app }.
export function light(match, x, y, z, dt, view) {
  const rig = match.rig;
  if (!rig) return;
  const world = match.world;
  const camera = view.camera;

  const a = isNum(world.dim) ? world.dim : 0;
  if (a !== rig.d) applyDarkness(match, rig, a);

  if (rig.water) {
    rig.water.material.uniforms.time.value += dt * 0.5;
    if (world.water) rig.water.position.y = world.water.position.y;
  }

  const sky = world.sky || skyDefaults;
  if (view.renderer) view.renderer.toneMappingExposure = isNum(sky.exp) ? sky.exp : skyDefaults.exp;
  const bloom = view.bloom || (view.passes && view.passes.bloom);
  if (bloom) {
    const b = sky.bloom;
    bloom.strength = b && isNum(b.s) ? b.s : skyDefaults.bloom.s;
    bloom.threshold = b && isNum(b.t) ? b.t : skyDefaults.bloom.t;
  }

  // The shadow box is small, so it travels with the focus instead of
  // covering the whole world.
  const sd = rig.sd;
  rig.sun.position.set(x + SUN_DISTANCE * sd.x, y + SUN_DISTANCE * sd.y, z + SUN_DISTANCE * sd.z);
  rig.sun.target.position.set(x, y, z);
  if (camera) rig.sky.position.copy(camera.position);

  if (typeof world.frame === 'function') world.frame(view.app, camera, dt);

  if (rig.weather) {
    rig.weather.set(world.weather || null);
    rig.weather.update(dt, camera, world.wind);
  }
  if (rig.fx) {
    if (camera) {
      if (rig.fx.cam && rig.fx.cam.isVector3) rig.fx.cam.copy(camera.position);
      else rig.fx.cam = camera.position;
    }
    rig.fx.update(dt);
  }
}
