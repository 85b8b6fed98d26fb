// Shared measures of the gear, read off the model's fit record (all in the
// avatar's frame: +x right, −z front, metres).

export const mid = (a, b) => (a + b) / 2;
export const half = (a, b) => (b - a) / 2;

// The torso ring at a slice: centre and radii with `pad` of clearance.
export function ringOf(slice, pad) {
  return {
    cx: mid(slice.x0, slice.x1),
    cz: mid(slice.z0, slice.z1),
    rx: half(slice.x0, slice.x1) + pad,
    rz: half(slice.z0, slice.z1) + pad,
    y: mid(slice.y0, slice.y1),
  };
}

// A point a fraction f of the way from joint a to joint b.
export const along = (a, b, f) => [a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f, a[2] + (b[2] - a[2]) * f];

// Left is −x in the avatar's frame.
export const sides = Object.freeze([['Left', -1], ['Right', 1]]);
