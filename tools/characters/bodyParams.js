// Proportions and colours of the two characters. Lengths in metres in the
// model frame (y up, facing +z, left +x), angles in radians; colours are
// sRGB #rrggbb. Clothing is neutral grey on purpose: the runtime dyes it to
// the team colour by its luminance, so its shade is what survives; skin must
// read as skin to the runtime's test, which leaves it undyed.
const DEG = Math.PI / 180;

function deepFreeze(o) {
  for (const v of Object.values(o)) if (v && typeof v === 'object') deepFreeze(v);
  return Object.freeze(o);
}

export const bodyParams = deepFreeze({
  man: {
    name: 'man',
    hips: [0, 0.985, 0], upLeg: [0.094, 0.925, 0], knee: [0.094, 0.505, 0.005], ankle: [0.094, 0.085, -0.025],
    toe: [0.094, 0.018, 0.105],
    spine: [0, 1.085, -0.005], spine1: [0, 1.195, -0.01], spine2: [0, 1.315, -0.012],
    neck: [0, 1.495, -0.025], head: [0, 1.585, -0.005],
    clav: [0.032, 1.428, -0.022], shoulder: [0.188, 1.432, -0.03],
    armAngle: 42 * DEG, upperArmLen: 0.285, foreArmLen: 0.255, handScale: 1,
    // [radius at the near joint, radius at the far joint]
    rUpperArm: [0.052, 0.041], rForeArm: [0.042, 0.028], rThigh: [0.09, 0.054], rShin: [0.052, 0.034],
    rNeck: [0.06, 0.054], deltoid: [0.084, 0.06],
    // ellipsoid radii
    calf: [0.056, 0.115, 0.053], quad: [0.068, 0.19, 0.064], glute: [0.078, 0.085, 0.06], glutePos: [0.068, 0.9, -0.05],
    // torso rows: [y, half width, front depth, back depth, z centre]
    loft: [
      [0.845, 0.118, 0.070, 0.075, 0.000],
      [0.890, 0.150, 0.085, 0.098, -0.005],
      [0.960, 0.166, 0.092, 0.104, -0.010],
      [1.040, 0.158, 0.092, 0.094, -0.010],
      [1.110, 0.145, 0.094, 0.086, -0.010],
      [1.200, 0.153, 0.102, 0.090, -0.012],
      [1.300, 0.168, 0.108, 0.097, -0.013],
      [1.380, 0.175, 0.105, 0.099, -0.016],
      [1.440, 0.156, 0.086, 0.091, -0.020],
      [1.490, 0.080, 0.055, 0.065, -0.025],
    ],
    loftP: 2.4,
    pecs: { c: [0.07, 1.34, 0.052], r: [0.078, 0.056, 0.04], k: 0.06 },
    breasts: null,
    headScale: 1, jaw: [0.062, 0.07, 0.072], noseScale: 1, browThick: 0.0042, lipScale: 1,
    hair: 'short',
    // neckline: y = y0 - front * max(z, 0) - back * min(z, 0) + curve * x^2
    collar: { y0: 1.462, front: 0.35, back: 0.35, curve: 8 },
    sleeve: 0.15, // sleeve length down the upper arm
    hem: 1.005, // shirt hem height; the shirt overlaps the trousers below it
    belt: [0.975, 1.0],
    footScale: 1,
    colors: {
      skin: '#d9a27e', hair: '#2e2219', brow: '#2a1f17', lips: '#b7786c', lash: '#1c1512',
      shirt: '#a0a5ab', trim: '#5b6169', pants: '#676d75', belt: '#26292e', shoe: '#2f3237', sole: '#d6d8db',
    },
    iris: '#5b4330',
  },
  woman: {
    name: 'woman',
    hips: [0, 0.921, 0], upLeg: [0.09, 0.865, 0], knee: [0.088, 0.472, 0.005], ankle: [0.088, 0.082, -0.024],
    toe: [0.088, 0.017, 0.095],
    spine: [0, 1.0145, -0.0047], spine1: [0, 1.1173, -0.0094], spine2: [0, 1.2295, -0.0112],
    neck: [0, 1.395, -0.024], head: [0, 1.48, -0.006],
    clav: [0.026, 1.334, -0.02], shoulder: [0.156, 1.338, -0.028],
    armAngle: 40 * DEG, upperArmLen: 0.265, foreArmLen: 0.235, handScale: 0.9,
    rUpperArm: [0.042, 0.033], rForeArm: [0.034, 0.023], rThigh: [0.086, 0.05], rShin: [0.046, 0.03],
    rNeck: [0.049, 0.045], deltoid: [0.07, 0.047],
    calf: [0.05, 0.105, 0.049], quad: [0.064, 0.18, 0.06], glute: [0.086, 0.09, 0.07], glutePos: [0.07, 0.84, -0.052],
    loft: [
      [0.790, 0.116, 0.066, 0.076, 0.000],
      [0.830, 0.156, 0.080, 0.104, -0.008],
      [0.895, 0.172, 0.086, 0.110, -0.012],
      [0.970, 0.158, 0.084, 0.092, -0.010],
      [1.035, 0.128, 0.080, 0.078, -0.008],
      [1.120, 0.134, 0.086, 0.080, -0.010],
      [1.210, 0.144, 0.090, 0.085, -0.012],
      [1.285, 0.147, 0.088, 0.088, -0.014],
      [1.345, 0.132, 0.074, 0.080, -0.018],
      [1.392, 0.070, 0.050, 0.058, -0.022],
    ],
    loftP: 2.3,
    pecs: null,
    breasts: { c: [0.066, 1.218, 0.056], r: [0.062, 0.058, 0.05], k: 0.05 },
    headScale: 0.95, jaw: [0.053, 0.064, 0.068], noseScale: 0.82, browThick: 0.003, lipScale: 1.08,
    hair: 'bob',
    collar: { y0: 1.362, front: 0.45, back: 0.3, curve: 6 },
    sleeve: 0.07,
    hem: 0.95,
    belt: null,
    footScale: 0.92,
    colors: {
      skin: '#ebb99a', hair: '#4a2c1d', brow: '#3a2418', lips: '#bf6f69', lash: '#1c1512',
      shirt: '#a6aab0', trim: '#5d636b', pants: '#60666e', belt: '#26292e', shoe: '#33363b', sole: '#d6d8db',
    },
    iris: '#4d6f8a',
  },
});

export const collarY = (c, x, z) => c.y0 - c.front * Math.max(z, 0) - c.back * Math.min(z, 0) + c.curve * x * x;
