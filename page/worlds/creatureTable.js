// The four quadrupeds, in model units: about 2 long, +z forward, y up,
// standing on y = 0; shown at their frozen or live scale (bear ≈ 70 m tall in
// the ice). Primitives are the composed-shape records of composeShape.
//   fur: fur amplitude, k: blend radius, freq: fur frequency
//   leg: chain radii a (hip) → b (knee) → c (ankle), foot radii, knee set-back n
//   hips: pivots of the right-hand legs, front and back (mirrored to +x)
//   jawAt, gape (rad): jaw pivot and how far it hangs open
//   teeth: half-spread x, tip z, length; eye: x, y, z, radius, one (wolf)
//   scale: frozen, live; rear (rad): pitch of a frozen rearing pose; gait (rad/s)

const freezeDeep = (o) => {
  for (const v of Object.values(o)) if (v && typeof v === 'object') freezeDeep(v);
  return Object.freeze(o);
};

export const creatureTable = freezeDeep({
  bear: {
    fur: 0.022, k: 0.16, freq: 14,
    body: [
      ['e', 0, 0.95, 0.45, 0.42, 0.42, 0.55],
      ['e', 0, 1, -0.45, 0.46, 0.46, 0.62],
      ['e', 0, 1.2, 0.3, 0.3, 0.25, 0.36],
      ['l', 0, 1.05, 0.85, 0, 0.92, 1.35, 0.3, 0.22],
      ['e', 0, 0.88, 1.5, 0.2, 0.19, 0.24],
      ['l', 0, 0.86, 1.62, 0, 0.83, 1.9, 0.12, 0.085],
      ['e', 0.15, 1.07, 1.42, 0.06],
      ['e', -0.15, 1.07, 1.42, 0.06],
      ['e', 0, 1.1, -1.05, 0.09],
    ],
    jaw: [['l', 0, 0, 0, 0, -0.03, 0.3, 0.075, 0.055]],
    jawAt: [0, 0.79, 1.58], gape: 0.5,
    teeth: { x: 0.11, tip: 1.86, len: 0.065 },
    eye: { x: 0.09, y: 0.985, z: 1.66, r: 0.022, one: false },
    leg: { a: 0.2, b: 0.15, c: 0.13, foot: [0.16, 0.08, 0.22], n: 0.03 },
    hips: { front: [0.3, 0.95, 0.55], back: [0.32, 0.95, -0.6] },
    coat: '#f3f6fb', frozenScale: 46, liveScale: 34, rear: -1.15, gait: 2.2,
    sabres: false, tusks: false,
  },
  // Slim, long-necked and long-muzzled, tall pointed ears, a drooping tail.
  wolf: {
    fur: 0.018, k: 0.11, freq: 14,
    body: [
      ['e', 0, 1.08, 0.38, 0.25, 0.28, 0.42],
      ['e', 0, 1.05, -0.42, 0.23, 0.24, 0.52],
      ['l', 0, 1.15, 0.6, 0, 1.42, 1.08, 0.17, 0.12],
      ['e', 0, 1.45, 1.2, 0.13, 0.13, 0.17],
      ['l', 0, 1.43, 1.28, 0, 1.38, 1.62, 0.085, 0.055],
      ['l', 0.07, 1.55, 1.17, 0.09, 1.72, 1.13, 0.045, 0.008],
      ['l', -0.07, 1.55, 1.17, -0.09, 1.72, 1.13, 0.045, 0.008],
      ['l', 0, 1.1, -0.82, 0, 0.86, -1.18, 0.075, 0.055],
      ['l', 0, 0.86, -1.18, 0, 0.6, -1.3, 0.055, 0.03],
    ],
    jaw: [['l', 0, 0, 0, 0, -0.02, 0.28, 0.05, 0.032]],
    jawAt: [0, 1.36, 1.3], gape: 0.62,
    teeth: { x: 0.07, tip: 1.6, len: 0.05 },
    eye: { x: 0.07, y: 1.5, z: 1.33, r: 0.02, one: true },
    leg: { a: 0.11, b: 0.07, c: 0.05, foot: [0.08, 0.05, 0.12], n: 0.05 },
    hips: { front: [0.18, 1, 0.5], back: [0.18, 1, -0.72] },
    coat: '#f6f8fc', frozenScale: 40, liveScale: 24, rear: 0, gait: 5,
    sabres: false, tusks: false,
  },
  // Compact and heavy-shouldered with a short muzzle; sabres, no teeth.
  tiger: {
    fur: 0.012, k: 0.14, freq: 14,
    body: [
      ['e', 0, 1.02, 0.4, 0.3, 0.32, 0.5],
      ['e', 0, 0.98, -0.5, 0.27, 0.28, 0.5],
      ['e', 0, 1.15, 0, 0.25, 0.18, 0.6],
      ['l', 0, 1.05, 0.75, 0, 1.15, 1.2, 0.25, 0.2],
      ['e', 0, 1.2, 1.36, 0.16, 0.15, 0.17],
      ['l', 0, 1.13, 1.46, 0, 1.1, 1.6, 0.11, 0.08],
      ['e', 0.12, 1.34, 1.3, 0.05],
      ['e', -0.12, 1.34, 1.3, 0.05],
      ['l', 0, 1.05, -0.95, 0, 0.8, -1.4, 0.06, 0.045],
      ['l', 0, 0.8, -1.4, 0, 0.75, -1.75, 0.045, 0.035],
    ],
    jaw: [['l', 0, 0, 0, 0, -0.03, 0.22, 0.07, 0.05]],
    jawAt: [0, 1.06, 1.38], gape: 0.75,
    teeth: null,
    eye: { x: 0.1, y: 1.26, z: 1.47, r: 0.022, one: false },
    leg: { a: 0.17, b: 0.12, c: 0.1, foot: [0.13, 0.07, 0.18], n: 0.03 },
    hips: { front: [0.25, 0.98, 0.55], back: [0.24, 0.95, -0.75] },
    coat: '#f0f2f6', frozenScale: 36, liveScale: 22, rear: 0, gait: 5,
    sabres: true, tusks: false,
  },
  // Massive, with a high domed head, a trunk curling down in three parts,
  // large flat ears and tusks; no jaw.
  mammoth: {
    fur: 0.045, k: 0.18, freq: 9,
    body: [
      ['e', 0, 1.25, 0, 0.55, 0.55, 0.8],
      ['e', 0, 1.55, 0.35, 0.4, 0.35, 0.4],
      ['e', 0, 1.15, -0.5, 0.48, 0.45, 0.5],
      ['e', 0, 1.45, 1, 0.34, 0.42, 0.34],
      ['e', 0, 1.82, 0.9, 0.24, 0.2, 0.24],
      ['e', 0, 1.12, 1.12, 0.24, 0.22, 0.22],
      ['l', 0, 1.35, 1.28, 0, 1, 1.48, 0.14, 0.11],
      ['l', 0, 1, 1.48, 0, 0.55, 1.52, 0.11, 0.08],
      ['l', 0, 0.55, 1.52, 0, 0.3, 1.38, 0.08, 0.06],
      ['e', 0.36, 1.5, 0.85, 0.07, 0.32, 0.28],
      ['e', -0.36, 1.5, 0.85, 0.07, 0.32, 0.28],
      ['l', 0, 1.25, -0.8, 0, 0.85, -0.95, 0.06, 0.04],
    ],
    jaw: null,
    jawAt: null, gape: 0,
    teeth: null,
    eye: { x: 0.24, y: 1.3, z: 1.2, r: 0.025, one: false },
    leg: { a: 0.2, b: 0.17, c: 0.17, foot: [0.19, 0.08, 0.2], n: 0 },
    hips: { front: [0.3, 0.98, 0.5], back: [0.3, 0.95, -0.5] },
    coat: '#d6c7b0', frozenScale: 50, liveScale: 36, rear: 0, gait: 2,
    sabres: false, tusks: true,
  },
});
