// The glacier world: time to lay out the course (the builder's layout and
// scenery steps inside a match's construction), then the scenery streamed in
// frame by frame around a camera at the start, with the slowest frame; and
// what that leaves in the scene: segments, props, meshes, triangles.
//
//   node bench/white.bench.mjs [seed]
import { PerspectiveCamera } from 'three';
import { Match } from '../page/match/Match.js';
import '../page/worlds/registerWorlds.js';

const seed = Number(process.argv[2] ?? 3);
const t0 = performance.now();
const m = new Match(null, { mode: 'watch', size: 5, world: 'white', seed });
const build = performance.now() - t0;
const w = m.world;
const camera = new PerspectiveCamera(60, 16 / 9, 0.3, 9000);
camera.position.set(-20, 30, 0);
const app = { spec: { x: -20, y: 30, z: 0 } };
let frames = 0;
let worst = 0;
const t1 = performance.now();
// In Node there is no worker: the meshing runs here, a job a frame.
for (;;) {
  const f0 = performance.now();
  w.frame(app, camera, 1 / 60);
  worst = Math.max(worst, performance.now() - f0);
  frames++;
  if (w.vis.scenery.waiting() === 0 || frames > 2000) break;
}
const stream = performance.now() - t1;
// A batch holds many instances: count what its instances draw.
let meshes = 0;
let tris = 0;
const range = {};
w.root.traverse((n) => {
  if (!n.isMesh) return;
  meshes++;
  const g = n.geometry;
  if (!n.isBatchedMesh) {
    tris += (g.index ? g.index.count : g.attributes.position.count) / 3;
    return;
  }
  n._instanceInfo.forEach((inst, id) => { // no public list of live ids
    if (inst.active && inst.visible) tris += n.getGeometryRangeAt(n.getGeometryIdAt(id), range).count / 3;
  });
});
const segs = w.course.segs.map.size;
let props = 0;
for (const s of w.course.segs.map.values()) props += s.objs.length;
m.state = 'play';
const t2 = performance.now();
for (let k = 0; k < 600; k++) m.update(1 / 60);
const tick = (performance.now() - t2) / 600;
console.log(`white seed ${seed}`);
console.log(`match construction (layout + scenery step)  ${build.toFixed(1)} ms`);
console.log(`scenery streamed in ${frames} frames          ${stream.toFixed(0)} ms, slowest frame ${worst.toFixed(0)} ms`);
console.log(`chunks ${w.chunks.length}  segments cached ${segs}  props ${props}  groups ${w.vis.scenery.groups.size}`);
console.log(`meshes ${meshes}  triangles ${Math.round(tris)}`);
console.log(`tick in play (10 boards, no bots)  ${(tick * 1000).toFixed(1)} µs`);
