// The weather's points as offsets from the camera inside a 60 m cube,
// three numbers each in one flat array. Pure arithmetic, no allocation.

export const half = 30; // m, half the cube's side
const side = 2 * half;

// Back into −30..30 by whole sides, however far a coordinate left.
export const wrap = (v) => (v >= -half && v < half ? v : v - side * Math.floor((v + half) / side));

export function scatter(box, rand) {
  for (let i = 0; i < box.length; i++) box[i] = (rand() - 0.5) * side;
}

// Every point falls (or rises) at `step.speed`, drifts with three times the
// wind (`wx`, `wz`) and is carried back by the camera's own move (`mx`,
// `my`, `mz`), so the weather stands in the world while the box travels
// with the viewer. The numbers come in one record the caller keeps.
export function drift(box, dt, step) {
  const ox = step.wx * 3 * dt - step.mx;
  const oy = step.speed * dt - step.my;
  const oz = step.wz * 3 * dt - step.mz;
  for (let i = 0; i < box.length; i += 3) {
    box[i] = wrap(box[i] + ox);
    box[i + 1] = wrap(box[i + 1] + oy);
    box[i + 2] = wrap(box[i + 2] + oz);
  }
}
