import { DoubleSide, Mesh, MeshBasicMaterial } from 'three';
import { softGlowTexture } from '../../base/softGlow.js';
import { bandRing } from './bandRing.js';
import { colourTable } from './effectColour.js';

// Expanding flat rings (blasts, slams, rallies, a win). A fixed set of ring
// meshes made with the effects system and reused at a cursor, the oldest
// first, so a fight makes no objects; a ring that has run out is hidden.

export const ringRate = 2.4; // phase per second: a ring lasts about .42 s
const ringOpacity = 0.9;

export class RingPool {
  constructor(scene, size) {
    this.scene = scene;
    this.geo = bandRing(0.9, 1, 40);
    this.meshes = [];
    this.k = new Float32Array(size).fill(1); // phase; 1 is done
    this.radius = new Float32Array(size);
    this.cursor = 0;
    this.live = 0;
    for (let i = 0; i < size; i++) {
      const mat = new MeshBasicMaterial({
        map: softGlowTexture(), transparent: true, opacity: 0, side: DoubleSide, depthWrite: false,
      });
      const mesh = new Mesh(this.geo, mat);
      mesh.visible = false;
      mesh.frustumCulled = false;
      mesh.userData.noAO = true;
      scene.add(mesh);
      this.meshes.push(mesh);
    }
  }

  // `slot`: the colour's place in the colour table.
  add(x, y, z, slot, radius) {
    const i = this.cursor;
    this.cursor = (i + 1) % this.meshes.length;
    if (this.k[i] >= 1) this.live++;
    this.k[i] = 0;
    this.radius[i] = radius > 0 ? radius : 0;
    const mesh = this.meshes[i];
    const c = mesh.material.color;
    c.r = colourTable[3 * slot];
    c.g = colourTable[3 * slot + 1];
    c.b = colourTable[3 * slot + 2];
    mesh.position.set(x, y, z);
    this.place(i);
    mesh.visible = true;
  }

  place(i) {
    const k = this.k[i];
    const s = 0.3 + this.radius[i] * k;
    const mesh = this.meshes[i];
    mesh.scale.set(s, 1, s);
    mesh.material.opacity = ringOpacity * (1 - k);
  }

  update(dt) {
    if (this.live === 0) return;
    for (let i = 0; i < this.meshes.length; i++) {
      if (this.k[i] >= 1) continue;
      this.k[i] = Math.min(1, this.k[i] + ringRate * dt);
      if (this.k[i] >= 1) {
        this.meshes[i].visible = false;
        this.live--;
      } else this.place(i);
    }
  }

  dispose() {
    for (const mesh of this.meshes) {
      this.scene.remove(mesh);
      mesh.material.dispose();
    }
    this.geo.dispose();
  }
}
