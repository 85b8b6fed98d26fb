import { Box3, BufferAttribute, Vector3 } from 'three';

// The two character models, filled once at start-up and read by every
// avatar: per body type {scene, clips, jt, k, fit}, or null when that model
// did not load. Only loadCharacters writes here.
export const characterStore = { man: null, woman: null };

// Model height after scaling (m); a box under `minHeight` is taken as
// broken and left at its own size.
export const bodyHeights = Object.freeze({ man: 1.86, woman: 1.72, minHeight: 0.5 });

export const requiredClips = Object.freeze(['Idle', 'Walk', 'Run']);
export const clipNames = Object.freeze(['Idle', 'Walk', 'Run', 'Jump', 'Swim', 'Fly']);

// "Jump@0.483,0.750,1.100" → "Jump".
export const clipKey = (name) => String(name).split('@')[0];

// The take-off, apex and landing times after the "@", or null when they are
// missing or not three increasing numbers (the driver then poses the jump
// itself rather than scrubbing to nonsense).
export function jumpTiming(name) {
  const at = String(name).indexOf('@');
  if (at < 0) return null;
  const t = String(name).slice(at + 1).split(',').map(Number);
  if (t.length !== 3 || !t.every(Number.isFinite) || !(t[0] <= t[1] && t[1] <= t[2])) return null;
  return Object.freeze(t);
}

export function modelScale(boxHeight, body) {
  if (!(boxHeight >= bodyHeights.minHeight)) return 1;
  return (body === 'woman' ? bodyHeights.woman : bodyHeights.man) / boxHeight;
}

// Store record for a body type: that model, else whichever loaded, else null.
export function recordFor(body) {
  const own = body === 'woman' ? characterStore.woman : characterStore.man;
  return own ?? characterStore.man ?? characterStore.woman ?? null;
}

const isHeadBone = (b) => /Neck$|Head$/.test(b.name);

// Bones at or below the neck: a vertex weighted mostly to these is head.
function headBones(skeleton) {
  const out = new Set();
  skeleton.bones.forEach((bone, i) => {
    for (let b = bone; b; b = b.parent) {
      if (b.isBone && isHeadBone(b)) {
        out.add(i);
        break;
      }
    }
  });
  return out;
}

// Per-vertex `dye`: 0 where over half the bone weight is on the head, else 1.
export function addDye(mesh) {
  const g = mesh.geometry;
  const idx = g.getAttribute('skinIndex');
  const wt = g.getAttribute('skinWeight');
  const n = g.getAttribute('position').count;
  const dye = new Float32Array(n).fill(1);
  if (idx && wt && mesh.skeleton) {
    const head = headBones(mesh.skeleton);
    for (let v = 0; v < n; v++) {
      let onHead = 0;
      let total = 0;
      for (let c = 0; c < 4; c++) {
        const w = wt.getComponent(v, c);
        total += w;
        if (head.has(idx.getComponent(v, c))) onHead += w;
      }
      if (total > 0 && onHead > 0.5 * total) dye[v] = 0;
    }
  }
  g.setAttribute('dye', new BufferAttribute(dye, 1));
}

// Bones whose rest positions the gear is placed by.
const fitJoints = [
  'Hips', 'Spine2', 'Neck', 'Head', 'LeftArm', 'RightArm', 'LeftForeArm', 'RightForeArm',
  'LeftHand', 'RightHand', 'LeftFoot', 'RightFoot', 'LeftToeBase', 'RightToeBase',
];

const _v = new Vector3();
const _b = new Vector3();

// Sizes the gear is cut to, measured once on the scaled model in the
// avatar's frame (+x right, −z front): slices of the torso at the hips and
// the chest, the head's box, the forearm's thickness and the foot's box.
// Models differ, and gear cut to fixed sizes floats off one or sinks into
// the other.
export function measureFit(scene, k) {
  scene.updateMatrixWorld(true);
  const bone = (name) => scene.getObjectByName('mixamorig' + name);
  const at = (name) => {
    const b = bone(name);
    if (!b) return null;
    b.getWorldPosition(_b);
    return [-_b.x * k, _b.y * k, -_b.z * k];
  };
  const hipsY = at('Hips')?.[1] ?? 0.9;
  const chestY = at('Spine2')?.[1] ?? 1.3;
  const boxes = { hips: new Box3(), chest: new Box3(), head: new Box3(), footL: new Box3(), footR: new Box3() };
  const counts = new Map(Object.values(boxes).map((b) => [b, 0]));
  const grow = (b, p) => {
    b.expandByPoint(p);
    counts.set(b, counts.get(b) + 1);
  };
  const arm = { L: 0, R: 0, n: 0 };
  const elbow = { L: at('LeftForeArm'), R: at('RightForeArm') };
  const wrist = { L: at('LeftHand'), R: at('RightHand') };
  scene.traverse((mesh) => {
    if (!mesh.isSkinnedMesh || /eye|lash/i.test(mesh.name)) return;
    const bones = mesh.skeleton.bones;
    const idx = mesh.geometry.getAttribute('skinIndex');
    const wt = mesh.geometry.getAttribute('skinWeight');
    const n = mesh.geometry.getAttribute('position').count;
    for (let i = 0; i < n; i++) {
      let best = 0;
      for (let c = 1; c < 4; c++) if (wt.getComponent(i, c) > wt.getComponent(i, best)) best = c;
      const name = bones[idx.getComponent(i, best)]?.name.replace('mixamorig', '') ?? '';
      mesh.getVertexPosition(i, _v);
      mesh.applyBoneTransform(i, _v);
      _v.applyMatrix4(mesh.matrixWorld);
      _v.set(-_v.x * k, _v.y * k, -_v.z * k);
      const torso = /^(Hips|Spine\d?)$/.test(name);
      if (torso && Math.abs(_v.y - hipsY) < 0.06) grow(boxes.hips, _v);
      if (torso && Math.abs(_v.y - chestY) < 0.06) grow(boxes.chest, _v);
      if (/^(Head|HeadTop_End)$/.test(name)) grow(boxes.head, _v);
      if (/^LeftFoot|^LeftToe/.test(name)) grow(boxes.footL, _v);
      if (/^RightFoot|^RightToe/.test(name)) grow(boxes.footR, _v);
      const s = name === 'LeftForeArm' ? 'L' : name === 'RightForeArm' ? 'R' : '';
      if (s && elbow[s] && wrist[s]) {
        arm[s] += offAxis(_v, elbow[s], wrist[s]);
        arm.n++;
      }
    }
  });
  // A slice through a handful of corners is no measure; such a model
  // takes the fallback sizes.
  const box = (b, fallback) => (b.isEmpty() || counts.get(b) < 24 ? fallback : {
    x0: b.min.x, x1: b.max.x, y0: b.min.y, y1: b.max.y, z0: b.min.z, z1: b.max.z,
  });
  const joints = {};
  for (const name of fitJoints) joints[name] = at(name);
  return Object.freeze({
    joints: Object.freeze(joints),
    hips: box(boxes.hips, { x0: -0.17, x1: 0.17, y0: hipsY - 0.06, y1: hipsY + 0.06, z0: -0.11, z1: 0.11 }),
    chest: box(boxes.chest, { x0: -0.18, x1: 0.18, y0: chestY - 0.06, y1: chestY + 0.06, z0: -0.12, z1: 0.12 }),
    head: box(boxes.head, { x0: -0.1, x1: 0.1, y0: chestY + 0.2, y1: chestY + 0.45, z0: -0.12, z1: 0.11 }),
    footL: box(boxes.footL, null),
    footR: box(boxes.footR, null),
    // The mean distance off the axis, a little out: a maximum would follow
    // the elbow's bulge.
    arm: arm.n ? (1.15 * (arm.L + arm.R)) / arm.n : 0.045,
  });
}

// Distance of p from the segment a → b.
function offAxis(p, a, b) {
  const dx = b[0] - a[0]; const dy = b[1] - a[1]; const dz = b[2] - a[2];
  const l2 = dx * dx + dy * dy + dz * dz || 1;
  let t = ((p.x - a[0]) * dx + (p.y - a[1]) * dy + (p.z - a[2]) * dz) / l2;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  const ex = p.x - a[0] - t * dx; const ey = p.y - a[1] - t * dy; const ez = p.z - a[2] - t * dz;
  return Math.sqrt(ex * ex + ey * ey + ez * ez);
}
