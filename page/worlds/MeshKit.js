import {
  BufferAttribute, BufferGeometry, InstancedMesh, Matrix4, Mesh, ShapeUtils, Vector2,
} from 'three';
import { cos, sin } from '../base/detMath.js';
import { addBall, addCyl, addLathe, addTube, px, py, pz } from './kitSweeps.js';

// A builder that merges boxes, frusta, tubes, lathes and the like into one
// geometry per material key, so a machine or a building is a handful of draw
// calls. Texture coordinates are planar, from the world position across the
// normal's dominant axis, so parts need no unwrapping and tile evenly.
// Points are [x, y, z] or {x, y, z}.

const NO_CAST = new Set(['glass', 'glow']);
const _local = new Matrix4();

class KitBuffer {
  p = [];
  n = [];
  u = [];
  i = [];
}

export class MeshKit {
  constructor(uvScale = 0.5) {
    this.uvScale = uvScale;
    this.buffers = new Map();
    this.matrix = new Matrix4();
    this.stack = [];
  }

  buffer(key) {
    let b = this.buffers.get(key);
    if (!b) this.buffers.set(key, (b = new KitBuffer()));
    return b;
  }

  // One vertex through the current transform (rotation and translation only,
  // so the normal needs just the rotation); returns its index in the buffer.
  vert(b, x, y, z, nx, ny, nz) {
    const e = this.matrix.elements;
    const wx = e[0] * x + e[4] * y + e[8] * z + e[12];
    const wy = e[1] * x + e[5] * y + e[9] * z + e[13];
    const wz = e[2] * x + e[6] * y + e[10] * z + e[14];
    let mx = e[0] * nx + e[4] * ny + e[8] * nz;
    let my = e[1] * nx + e[5] * ny + e[9] * nz;
    let mz = e[2] * nx + e[6] * ny + e[10] * nz;
    const l = Math.sqrt(mx * mx + my * my + mz * mz);
    if (l > 0) { mx /= l; my /= l; mz /= l; }
    const ax = Math.abs(mx);
    const ay = Math.abs(my);
    const az = Math.abs(mz);
    const s = this.uvScale;
    if (ax >= ay && ax >= az) b.u.push(wz * s, wy * s);
    else if (ay >= az) b.u.push(wx * s, wz * s);
    else b.u.push(wx * s, wy * s);
    b.p.push(wx, wy, wz);
    b.n.push(mx, my, mz);
    return b.p.length / 3 - 1;
  }

  tri(b, i0, i1, i2) {
    b.i.push(i0, i1, i2);
  }

  // Runs fn(kit) moved to (x, y, z) and turned by yaw, then pitch, then roll;
  // the transform is restored afterwards even if fn throws.
  at(x, y, z, pitch = 0, yaw = 0, roll = 0, fn) {
    this.stack.push(this.matrix.clone());
    // Ry(yaw)·Rx(pitch)·Rz(roll), then the move.
    const a = cos(pitch); const b = sin(pitch);
    const c = cos(yaw); const d = sin(yaw);
    const e = cos(roll); const f = sin(roll);
    _local.set(
      c * e + d * f * b, d * e * b - c * f, a * d, x,
      a * f, a * e, -b, y,
      c * f * b - d * e, d * f + c * e * b, a * c, z,
      0, 0, 0, 1,
    );
    this.matrix.multiply(_local);
    try {
      fn(this);
    } finally {
      this.matrix.copy(this.stack.pop());
    }
    return this;
  }

  // A box with edges rounded by `bevel`: a unit box subdivided 3 × 3 × 3 whose
  // inner grid lines sit where the rounding starts and whose outer ones are
  // pushed out from the shrunk box, so each edge is a smooth quarter round.
  box(key, x, y, z, hx, hy, hz, bevel = 0.04, pitch = 0, yaw = 0, roll = 0) {
    const r = Math.min(bevel, 0.45 * Math.min(hx, hy, hz));
    if (!(r > 0)) return this.sharpBox(key, x, y, z, hx, hy, hz, pitch, yaw, roll);
    const h = [hx - r, hy - r, hz - r];
    const c = [0, 0, 0];
    const d = [0, 0, 0];
    return this.at(x, y, z, pitch, yaw, roll, () => {
      const b = this.buffer(key);
      for (let a = 0; a < 3; a++) {
        for (const sg of [1, -1]) {
          // u × v points along sg·a, so the grid's quads face outwards.
          const u = sg > 0 ? (a + 1) % 3 : (a + 2) % 3;
          const v = sg > 0 ? (a + 2) % 3 : (a + 1) % 3;
          const first = b.p.length / 3;
          for (let j = 0; j < 4; j++) {
            for (let i = 0; i < 4; i++) {
              c[a] = sg; d[a] = sg;
              c[u] = i < 2 ? -1 : 1; d[u] = i === 0 ? -1 : i === 3 ? 1 : 0;
              c[v] = j < 2 ? -1 : 1; d[v] = j === 0 ? -1 : j === 3 ? 1 : 0;
              const l = Math.sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
              const nx = d[0] / l;
              const ny = d[1] / l;
              const nz = d[2] / l;
              this.vert(b, c[0] * h[0] + nx * r, c[1] * h[1] + ny * r, c[2] * h[2] + nz * r, nx, ny, nz);
            }
          }
          for (let j = 0; j < 3; j++) {
            for (let i = 0; i < 3; i++) {
              const q = first + j * 4 + i;
              this.tri(b, q, q + 1, q + 5);
              this.tri(b, q, q + 5, q + 4);
            }
          }
        }
      }
    });
  }

  // Six flat quads.
  sharpBox(key, x, y, z, hx, hy, hz, pitch = 0, yaw = 0, roll = 0) {
    const h = [hx, hy, hz];
    const c = [0, 0, 0];
    return this.at(x, y, z, pitch, yaw, roll, () => {
      const b = this.buffer(key);
      for (let a = 0; a < 3; a++) {
        for (const sg of [1, -1]) {
          const u = sg > 0 ? (a + 1) % 3 : (a + 2) % 3;
          const v = sg > 0 ? (a + 2) % 3 : (a + 1) % 3;
          const n = [0, 0, 0];
          n[a] = sg;
          const first = b.p.length / 3;
          for (const [su, sv] of [[-1, -1], [1, -1], [1, 1], [-1, 1]]) {
            c[a] = sg * h[a]; c[u] = su * h[u]; c[v] = sv * h[v];
            this.vert(b, c[0], c[1], c[2], n[0], n[1], n[2]);
          }
          this.tri(b, first, first + 1, first + 2);
          this.tri(b, first, first + 2, first + 3);
        }
      }
    });
  }

  // A frustum from a (radius ra) to b (radius rb); caps: bit 1 closes the
  // start, bit 2 the end.
  cyl(key, a, b, ra, rb, sides = 16, caps = 3) {
    addCyl(this, key, a, b, ra, rb, sides, caps);
    return this;
  }

  ball(key, x, y, z, r, sides = 16, squash = 1) {
    addBall(this, key, x, y, z, r, sides, squash);
    return this;
  }

  // A tube along a polyline; `round` closes both ends with balls.
  tube(key, points, r, sides = 7, round = false) {
    addTube(this, key, points, r, sides, round);
    return this;
  }

  // A tube from a to b hanging down by sin(π·t)·sag.
  cable(key, a, b, r, sag, sides = 6, steps = 8) {
    const points = [];
    for (let i = 0; i <= steps; i++) {
      const t = i / steps;
      points.push([
        px(a) + (px(b) - px(a)) * t,
        py(a) + (py(b) - py(a)) * t - sin(Math.PI * t) * sag,
        pz(a) + (pz(b) - pz(a)) * t,
      ]);
    }
    addTube(this, key, points, r, sides, false);
    return this;
  }

  // A surface of revolution about y of [radius, height] points.
  lathe(key, profile, sides = 24) {
    addLathe(this, key, profile, sides);
    return this;
  }

  // A polygon of [x, y] points in the xy plane, extruded ±halfDepth along z.
  prism(key, polygon, halfDepth) {
    if (polygon.length < 3) return this;
    let contour = polygon.map((p) => new Vector2(p[0], p[1]));
    if (ShapeUtils.isClockWise(contour)) contour = contour.reverse();
    const b = this.buffer(key);
    const n = contour.length;
    const faces = ShapeUtils.triangulateShape(contour, []);
    for (const sg of [1, -1]) {
      const first = b.p.length / 3;
      for (const p of contour) this.vert(b, p.x, p.y, sg * halfDepth, 0, 0, sg);
      for (const [i0, i1, i2] of faces) {
        const e = contour[i0];
        const cross = (contour[i1].x - e.x) * (contour[i2].y - e.y) - (contour[i1].y - e.y) * (contour[i2].x - e.x);
        // Counter-clockwise seen from +z faces +z; the back face the reverse.
        if (cross >= 0 === sg > 0) this.tri(b, first + i0, first + i1, first + i2);
        else this.tri(b, first + i0, first + i2, first + i1);
      }
    }
    for (let i = 0; i < n; i++) {
      const p = contour[i];
      const q = contour[(i + 1) % n];
      let nx = q.y - p.y;
      let ny = p.x - q.x;
      const l = Math.sqrt(nx * nx + ny * ny);
      if (!(l > 0)) continue;
      nx /= l; ny /= l;
      const first = b.p.length / 3;
      this.vert(b, p.x, p.y, -halfDepth, nx, ny, 0);
      this.vert(b, q.x, q.y, -halfDepth, nx, ny, 0);
      this.vert(b, q.x, q.y, halfDepth, nx, ny, 0);
      this.vert(b, p.x, p.y, halfDepth, nx, ny, 0);
      this.tri(b, first, first + 1, first + 2);
      this.tri(b, first, first + 2, first + 3);
    }
    return this;
  }

  // A flat quad a → b → c → d, facing the side from which that runs
  // counter-clockwise.
  quad(key, a, b, c, d) {
    const ux = px(b) - px(a); const uy = py(b) - py(a); const uz = pz(b) - pz(a);
    const vx = px(c) - px(a); const vy = py(c) - py(a); const vz = pz(c) - pz(a);
    const nx = uy * vz - uz * vy;
    const ny = uz * vx - ux * vz;
    const nz = ux * vy - uy * vx;
    const buf = this.buffer(key);
    const first = buf.p.length / 3;
    for (const p of [a, b, c, d]) this.vert(buf, px(p), py(p), pz(p), nx, ny, nz);
    this.tri(buf, first, first + 1, first + 2);
    this.tri(buf, first, first + 2, first + 3);
    return this;
  }

  // The geometry of one key (empty when nothing was added under it).
  geo(key) {
    const b = this.buffers.get(key) ?? new KitBuffer();
    const g = new BufferGeometry();
    g.setAttribute('position', new BufferAttribute(new Float32Array(b.p), 3));
    g.setAttribute('normal', new BufferAttribute(new Float32Array(b.n), 3));
    g.setAttribute('uv', new BufferAttribute(new Float32Array(b.u), 2));
    const big = b.p.length / 3 > 65535;
    g.setIndex(new BufferAttribute(big ? new Uint32Array(b.i) : new Uint16Array(b.i), 1));
    g.computeBoundingSphere();
    return g;
  }

  // One mesh per key, as {key: mesh}; the material by key, else "dark".
  meshes(materials, parent, shadows = true) {
    const out = {};
    for (const key of this.buffers.keys()) {
      const m = new Mesh(this.geo(key), materials[key] ?? materials.dark);
      shade(m, key, shadows);
      if (parent) parent.add(m);
      out[key] = m;
    }
    return out;
  }

  // Per key one instanced mesh of `count` copies, copy i turned by
  // −i·360°/count about y: radial repeats in one draw call.
  ring(materials, parent, count, shadows = true) {
    const out = {};
    if (!(count >= 1)) return out;
    const turn = new Matrix4();
    for (const key of this.buffers.keys()) {
      const m = new InstancedMesh(this.geo(key), materials[key] ?? materials.dark, count);
      for (let i = 0; i < count; i++) {
        const angle = (-i * 2 * Math.PI) / count;
        const c = cos(angle);
        const s = sin(angle);
        turn.set(c, 0, s, 0, 0, 1, 0, 0, -s, 0, c, 0, 0, 0, 0, 1);
        m.setMatrixAt(i, turn);
      }
      m.instanceMatrix.needsUpdate = true;
      m.computeBoundingSphere();
      shade(m, key, shadows);
      if (parent) parent.add(m);
      out[key] = m;
    }
    return out;
  }
}

// Glass and glow cast no shadow; glow is light, so it receives none either.
function shade(mesh, key, shadows) {
  mesh.castShadow = shadows && !NO_CAST.has(key);
  mesh.receiveShadow = shadows && key !== 'glow';
}
