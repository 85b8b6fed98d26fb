import { Bone, BufferAttribute, BufferGeometry, Matrix3, Matrix4, Mesh, Skeleton, SkinnedMesh } from 'three';
import { composeShape } from './composeShape.js';
import { creatureShapes } from './creatureShapes.js';
import { fieldGeometry } from './meshField.js';

// The meshed parts of each beast kind, made once and shared by every model
// of that kind: meshed here on first need, or handed in ready from a worker.
// `coarse` selects the coarser set the frozen beasts are drawn with.

const cache = new Map(); // kind, with "~" when coarse → { part name: geometry | null }
const keyOf = (kind, coarse) => (coarse ? `${kind}~` : kind);

export const hasCreatureGeometry = (kind, coarse = false) => cache.has(keyOf(kind, coarse));

// kind → its parts, meshing them now if nobody has; null for unknown kinds.
export function creatureGeometry(kind, coarse = false) {
  const key = keyOf(kind, coarse);
  let parts = cache.get(key);
  if (parts) return parts;
  const recipes = creatureShapes(kind, coarse);
  if (!recipes) return null;
  parts = {};
  for (const [name, r] of Object.entries(recipes)) parts[name] = r && composeShape(r[0], r[1], r[2]);
  cache.set(key, parts);
  return parts;
}

// Parts meshed elsewhere: { part name: { position, normal, index } | null }.
// A kind already meshed keeps its geometry.
export function setCreatureGeometry(kind, arrays, coarse = false) {
  const key = keyOf(kind, coarse);
  if (cache.has(key) || !creatureShapes(kind)) return cache.get(key) ?? null;
  const parts = {};
  for (const [name, a] of Object.entries(arrays)) parts[name] = a && fieldGeometry(a);
  cache.set(key, parts);
  return parts;
}

// A live beast draws as one skinned mesh per material: its part nodes are
// bones, and each part's geometry is drawn in model space at the rest pose
// and weighted wholly to its own bone, as machines' joint kits do. The rest
// pose is the same for every model of a kind, so the merged geometries are
// made once per kind and shared like the parts.
const skins = new WeakMap(); // a kind's parts → { material key: geometry }

// pieces: [bone, geometry, material key] with the bones' world matrices at
// the rest pose, in model space. Written straight into the merged arrays:
// a dragon is some 200 k vertices, merged when the first one wakes.
function skinGeometry(pieces) {
  const sizes = new Map(); // key → [vertices, indices]
  for (const [, geo, key] of pieces) {
    const s = sizes.get(key) ?? [0, 0];
    s[0] += geo.attributes.position.count;
    s[1] += geo.index.count;
    sizes.set(key, s);
  }
  const out = {};
  for (const [key, [verts, tris]] of sizes) {
    const g = {
      position: new Float32Array(3 * verts), normal: new Float32Array(3 * verts),
      skinIndex: new Uint16Array(4 * verts), skinWeight: new Float32Array(4 * verts),
      index: verts <= 65535 ? new Uint16Array(tris) : new Uint32Array(tris), v: 0, t: 0,
    };
    out[key] = g;
  }
  for (let b = 0; b < pieces.length; b++) {
    const [bone, geo, key] = pieces[b];
    bake(out[key], geo, bone.matrixWorld, b);
  }
  for (const key of Object.keys(out)) {
    const a = out[key];
    const g = new BufferGeometry();
    g.setAttribute('position', new BufferAttribute(a.position, 3));
    g.setAttribute('normal', new BufferAttribute(a.normal, 3));
    g.setAttribute('skinIndex', new BufferAttribute(a.skinIndex, 4));
    g.setAttribute('skinWeight', new BufferAttribute(a.skinWeight, 4));
    g.setIndex(new BufferAttribute(a.index, 1));
    g.computeBoundingSphere();
    out[key] = g;
  }
  return out;
}

const normalOf = new Matrix3();

// Appends geo through matrix to the arrays of `into`, weighted to bone b.
function bake(into, geo, matrix, b) {
  const p = geo.attributes.position.array;
  const q = geo.attributes.normal.array;
  const count = geo.attributes.position.count;
  const e = matrix.elements;
  const m = normalOf.getNormalMatrix(matrix).elements;
  const o = into.v;
  for (let i = 0; i < count; i++) {
    const x = p[3 * i];
    const y = p[3 * i + 1];
    const z = p[3 * i + 2];
    const k = 3 * (o + i);
    into.position[k] = e[0] * x + e[4] * y + e[8] * z + e[12];
    into.position[k + 1] = e[1] * x + e[5] * y + e[9] * z + e[13];
    into.position[k + 2] = e[2] * x + e[6] * y + e[10] * z + e[14];
    const u = q[3 * i];
    const v = q[3 * i + 1];
    const w = q[3 * i + 2];
    const nx = m[0] * u + m[3] * v + m[6] * w;
    const ny = m[1] * u + m[4] * v + m[7] * w;
    const nz = m[2] * u + m[5] * v + m[8] * w;
    const l = Math.sqrt(nx * nx + ny * ny + nz * nz) || 1;
    into.normal[k] = nx / l;
    into.normal[k + 1] = ny / l;
    into.normal[k + 2] = nz / l;
    into.skinIndex[4 * (o + i)] = b;
    into.skinWeight[4 * (o + i)] = 1;
  }
  // A mirrored part keeps its faces outward once its matrix is baked in,
  // as three does for a mesh of negative determinant.
  const flip = matrix.determinant() < 0;
  const src = geo.index.array;
  const t0 = into.t;
  for (let t = 0; t < src.length; t += 3) {
    into.index[t0 + t] = src[t] + o;
    into.index[t0 + t + 1] = src[flip ? t + 2 : t + 1] + o;
    into.index[t0 + t + 2] = src[flip ? t + 1 : t + 2] + o;
  }
  into.v += count;
  into.t += src.length;
}

// Binds a model's parts (pieces as above, on bones under `root`, which must
// stand at the origin) as skinned meshes added to root, one per material
// key of `materials`; `reach` widens their rest bounds by what the joints
// may move, so they are culled as a whole. A mesh casts shadows when its
// parts do. Returns { key: mesh }.
export function skinParts(root, parts, pieces, materials, reach) {
  root.updateMatrixWorld(true);
  let geos = skins.get(parts);
  if (!geos) skins.set(parts, (geos = skinGeometry(pieces)));
  const skeleton = new Skeleton(pieces.map((p) => p[0]));
  const meshes = {};
  for (const [key, geo] of Object.entries(geos)) {
    const mesh = new SkinnedMesh(geo, materials[key]);
    mesh.name = key;
    mesh.castShadow = pieces.some((p) => p[2] === key && p[0].castShadow);
    mesh.boundingSphere = geo.boundingSphere.clone();
    mesh.boundingSphere.radius += reach;
    root.add(mesh);
    mesh.updateMatrixWorld(true);
    mesh.bind(skeleton);
    meshes[key] = mesh;
  }
  return meshes;
}

// Makes the parts of one model: part(geo, material key, parent, …) adds a
// node (a mesh, or a bone when live) that moves its geometry; finish()
// binds a live model's parts once its rest pose is set; pieces lists them
// as [node, geometry, material key].
export function partMaker(frozen, parts, materials, reach) {
  const pieces = [];
  const part = (geo, key, parent, x = 0, y = 0, z = 0, mirror = false) => {
    const node = frozen ? new Mesh(geo, materials[key]) : new Bone();
    node.position.set(x, y, z);
    if (mirror) node.scale.x = -1; // three flips the winding for a negative determinant
    node.castShadow = key !== 'eye' && key !== 'blind'; // the eyes glow
    parent.add(node);
    pieces.push([node, geo, key]);
    return node;
  };
  const finish = (root) => {
    if (!frozen) skinParts(root, parts, pieces, materials, reach);
  };
  return { part, finish, pieces };
}

// A tiny skinned sample of a material, for the first frame to compile its
// skinned programs before any beast wakes.
export function skinnedSample(material) {
  const g = new BufferGeometry();
  g.setAttribute('position', new BufferAttribute(new Float32Array([0, 0, 0, 0.001, 0, 0, 0, 0.001, 0]), 3));
  g.setAttribute('normal', new BufferAttribute(new Float32Array([0, 0, 1, 0, 0, 1, 0, 0, 1]), 3));
  g.setAttribute('skinIndex', new BufferAttribute(new Uint16Array(12), 4));
  g.setAttribute('skinWeight', new BufferAttribute(new Float32Array([1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0]), 4));
  const mesh = new SkinnedMesh(g, material);
  const bone = new Bone();
  mesh.add(bone);
  mesh.bind(new Skeleton([bone], [new Matrix4()]), new Matrix4());
  mesh.frustumCulled = false;
  mesh.castShadow = true;
  return mesh;
}
