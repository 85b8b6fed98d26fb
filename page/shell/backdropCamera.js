// The menu's camera over its backdrop match. Frame time only; it reads the
// match and never writes it.
//
// A race (a world that names a point to follow, the glacier's lead rider)
// is filmed from close by: a little behind and beside the rider, swinging
// slowly from one side to the other, so the riders read as people racing
// rather than specks. The point is followed exactly while it moves on, and
// eased toward only when it jumps (a new leader, a strike-out), so the
// camera neither lags 30 m/s behind nor cuts. Elsewhere the camera circles
// the field wide, drifting after the first Artifact's holder.

const focus = { x: 0, y: 0, z: 0 };
const jump = 40; // m: a focus that moves farther than this in a frame has jumped

const race = Object.freeze({ dist: 17, rise: 6.5, swing: 0.55, swingRate: 0.07, ahead: 9, lift: 1.6 });
const field = Object.freeze({ radius: 70, rise: 34, shift: 20, look: -26, rate: 0.035 });

export function placeBackdropCamera(app, back, dt) {
  const camera = app.camera;
  const f = app.follow;
  app.orbitAngle += dt;
  if (back.world.backdropFocus?.(focus)) {
    const dx = focus.x - f.x;
    const dy = focus.y - f.y;
    const dz = focus.z - f.z;
    const k = dx * dx + dy * dy + dz * dz > jump * jump ? Math.min(1, dt * 2) : 1;
    f.x += dx * k;
    f.y += dy * k;
    f.z += dz * k;
    // The course runs toward +x: behind is −x, the swing crosses it.
    const a = Math.PI + race.swing * Math.sin(app.orbitAngle * race.swingRate * 2 * Math.PI);
    camera.position.set(f.x + Math.cos(a) * race.dist, f.y + race.rise, f.z + Math.sin(a) * race.dist);
    camera.lookAt(f.x + race.ahead, f.y + race.lift, f.z);
  } else {
    const holderX = back.gems?.[0]?.holder?.pos?.x ?? 0;
    f.x += (holderX / 2 - f.x) * dt * 0.3;
    f.y = f.z = 0;
    const a = app.orbitAngle * field.rate;
    camera.position.set(f.x + Math.cos(a) * field.radius, f.y + field.rise, f.z + Math.sin(a) * field.radius + field.shift);
    camera.lookAt(f.x + field.look, f.y + 2, f.z);
  }
  return f;
}
