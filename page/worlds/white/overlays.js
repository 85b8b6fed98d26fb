import { Mesh } from 'three';
import { unitBox, unitCylinder } from '../../base/unitGeometries.js';

// One overlay mesh per hazard record, keyed by its id: crack strips, red
// discs where ice will fall, warning cylinders of dragon fire that light up,
// and red footprints of toppling monuments. Overlays whose hazard is gone
// are removed. Visual only.

export class HazardOverlays {
  constructor(root, mats) {
    this.root = root;
    this.mats = mats;
    this.live = new Map(); // key → mesh
    this.seen = new Set();
  }

  keep(key, make) {
    this.seen.add(key);
    let m = this.live.get(key);
    if (!m) {
      m = make();
      this.root.add(m);
      this.live.set(key, m);
    }
    return m;
  }

  update(course, hz, bs) {
    const { mats } = this;
    this.seen.clear();
    for (const k of hz.cracks) {
      this.keep(`c${k.id}`, () => {
        const m = new Mesh(unitBox, mats.crack);
        m.position.set(k.x, course.H(k.x, k.z) + 0.08, k.z);
        m.rotation.y = Math.atan2(k.s, k.c);
        m.scale.set(1.4, 0.25, k.len);
        return m;
      });
    }
    for (const s of hz.shards) {
      this.keep(`s${s.id}`, () => {
        const m = new Mesh(unitCylinder, mats.warn);
        m.position.set(s.x, s.y + 0.2, s.z);
        m.scale.set(7, 0.3, 7);
        return m;
      });
    }
    for (const f of course.falls) {
      const o = f.obj;
      this.keep(`f${f.id}_${o.x | 0}`, () => {
        const m = new Mesh(unitBox, mats.warn);
        m.position.set(o.x, course.H(o.x, o.z + (f.dir * f.len) / 2) + 0.3, o.z + (f.dir * f.len) / 2);
        m.scale.set(1.2 * o.wd, 0.4, f.len);
        return m;
      });
    }
    for (const f of bs.fires) {
      const m = this.keep(`d${f.id}`, () => {
        const mesh = new Mesh(unitCylinder, mats.warn);
        mesh.position.set(f.x, f.y, f.z);
        mesh.scale.set(8, 1, 8);
        return mesh;
      });
      if (f.on && m.material !== mats.fire) {
        m.material = mats.fire;
        m.scale.set(8, 90, 8);
        m.position.y = f.y + 45;
      }
    }
    for (const [key, m] of this.live) {
      if (this.seen.has(key)) continue;
      this.root.remove(m);
      this.live.delete(key);
    }
  }

  dispose() {
    for (const m of this.live.values()) this.root.remove(m);
    this.live.clear();
  }
}
