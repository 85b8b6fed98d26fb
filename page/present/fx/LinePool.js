import { BufferAttribute, BufferGeometry, DoubleSide, Mesh, MeshBasicMaterial } from 'three';
import { softGlowTexture } from '../../base/softGlow.js';
import { colourTable } from './effectColour.js';

// Straight lines that fade out: beams between actors, stun and rail shots,
// ropes, lightning bolts. A WebGL line is one pixel wide whatever its
// distance, so each is a ribbon turned toward the camera every frame, soft
// across its width, all of them in one mesh (one draw call). The slots are
// made once and reused at a cursor, the oldest first; a spent one is
// folded to a point and drawn clear.


export class LinePool {
  constructor(scene, size) {
    this.scene = scene;
    this.n = size;
    this.ends = new Float32Array(6 * size);
    this.rgb = new Float32Array(3 * size);
    this.left = new Float32Array(size);
    this.total = new Float32Array(size);
    this.width = new Float32Array(size);
    this.cursor = 0;
    this.live = 0;
    const pos = new Float32Array(12 * size);
    const col = new Float32Array(16 * size);
    const uv = new Float32Array(8 * size);
    const index = new Uint16Array(6 * size);
    for (let i = 0; i < size; i++) {
      uv.set([0.5, 0, 0.5, 1, 0.5, 0, 0.5, 1], 8 * i);
      const v = 4 * i;
      index.set([v, v + 1, v + 2, v + 1, v + 3, v + 2], 6 * i);
    }
    const geo = new BufferGeometry();
    this.posAttr = new BufferAttribute(pos, 3);
    this.colAttr = new BufferAttribute(col, 4);
    geo.setAttribute('position', this.posAttr);
    geo.setAttribute('color', this.colAttr);
    geo.setAttribute('uv', new BufferAttribute(uv, 2));
    geo.setIndex(new BufferAttribute(index, 1));
    this.mesh = new Mesh(geo, new MeshBasicMaterial({
      map: softGlowTexture(), vertexColors: true, transparent: true, depthWrite: false, side: DoubleSide,
    }));
    this.mesh.frustumCulled = false;
    this.mesh.visible = false;
    this.mesh.userData.noAO = true;
    scene.add(this.mesh);
  }

  // `slot`: the colour's place in the colour table.
  add(x1, y1, z1, x2, y2, z2, slot, seconds, width) {
    const i = this.cursor;
    this.cursor = (i + 1) % this.n;
    if (!(this.left[i] > 0)) this.live++;
    const e = this.ends;
    const j = 6 * i;
    e[j] = x1;
    e[j + 1] = y1;
    e[j + 2] = z1;
    e[j + 3] = x2;
    e[j + 4] = y2;
    e[j + 5] = z2;
    this.rgb[3 * i] = colourTable[3 * slot];
    this.rgb[3 * i + 1] = colourTable[3 * slot + 1];
    this.rgb[3 * i + 2] = colourTable[3 * slot + 2];
    const t = seconds > 0 ? seconds : 0.01;
    this.left[i] = this.total[i] = t;
    this.width[i] = width;
    this.mesh.visible = true;
  }

  // Ages every line and turns its ribbon toward the camera at `cam`.
  update(dt, cam) {
    if (this.live === 0) return;
    const { ends, left } = this;
    const pos = this.posAttr.array;
    const col = this.colAttr.array;
    for (let i = 0; i < this.n; i++) {
      if (!(left[i] > 0)) continue;
      left[i] -= dt;
      const p = 12 * i;
      const c = 16 * i;
      if (left[i] <= 0) {
        left[i] = 0;
        this.live--;
        pos.fill(0, p, p + 12);
        col.fill(0, c, c + 16);
        continue;
      }
      const e = 6 * i;
      const ax = ends[e];
      const ay = ends[e + 1];
      const az = ends[e + 2];
      const bx = ends[e + 3];
      const by = ends[e + 4];
      const bz = ends[e + 5];
      // The ribbon's width lies across both the line and the view.
      const dx = bx - ax;
      const dy = by - ay;
      const dz = bz - az;
      const vx = cam.x - (ax + bx) / 2;
      const vy = cam.y - (ay + by) / 2;
      const vz = cam.z - (az + bz) / 2;
      let sx = dy * vz - dz * vy;
      let sy = dz * vx - dx * vz;
      let sz = dx * vy - dy * vx;
      let sl = Math.sqrt(sx * sx + sy * sy + sz * sz);
      if (sl < 1e-6) {
        // Seen end on: any side across the line will do.
        sx = dz;
        sy = 0;
        sz = -dx;
        sl = Math.sqrt(sx * sx + sz * sz);
        if (sl < 1e-6) {
          sx = sl = 1;
          sz = 0;
        }
      }
      const h = this.width[i] / 2 / sl;
      sx *= h;
      sy *= h;
      sz *= h;
      pos[p] = ax + sx;
      pos[p + 1] = ay + sy;
      pos[p + 2] = az + sz;
      pos[p + 3] = ax - sx;
      pos[p + 4] = ay - sy;
      pos[p + 5] = az - sz;
      pos[p + 6] = bx + sx;
      pos[p + 7] = by + sy;
      pos[p + 8] = bz + sz;
      pos[p + 9] = bx - sx;
      pos[p + 10] = by - sy;
      pos[p + 11] = bz - sz;
      const a = left[i] / this.total[i];
      for (let v = 0; v < 4; v++) {
        col[c + 4 * v] = this.rgb[3 * i];
        col[c + 4 * v + 1] = this.rgb[3 * i + 1];
        col[c + 4 * v + 2] = this.rgb[3 * i + 2];
        col[c + 4 * v + 3] = a;
      }
    }
    this.posAttr.needsUpdate = true;
    this.colAttr.needsUpdate = true;
    if (this.live === 0) this.mesh.visible = false;
  }

  dispose() {
    this.scene.remove(this.mesh);
    this.mesh.geometry.dispose();
    this.mesh.material.dispose();
  }
}
