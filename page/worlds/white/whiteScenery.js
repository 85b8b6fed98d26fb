import { AdditiveBlending, Color, Group, Mesh, MeshBasicMaterial, Vector3 } from 'three';
import { creatureModel } from '../creatureModels.js';
import { propMesh, propModels } from '../propModels.js';
import { SEG } from './courseShape.js';
import { HazardOverlays } from './overlays.js';
import { addSegmentGround, cliffFoot } from './segmentGround.js';
import { beastSlot } from './segments.js';
import { whiteMaterials } from './whiteMaterials.js';
import { whiteSky } from './whiteSky.js';
import { unitSphere } from '../unitGeometries.js';

// The glacier's scenery step. It reads the layout on `world.vis` and never
// draws from the match's generator or writes what the simulation reads;
// asking the course for a segment may create a cache entry, which is
// harmless because a segment depends only on the seed and its index.
// Work is spread over frames: at most one segment group or one prop model
// is built per frame, so neither boot nor match start stalls.

const ahead = 15; // segment groups built ahead of the camera
const behind = 2;
const keepAhead = 17;
const keepBehind = 3;
const twilight = 0.45;

function groupFor(shape, course, i, mats) {
  const g = new Group();
  g.name = `white-seg-${i}`;
  addSegmentGround(g, shape, i, mats);
  const rec = { i, group: g, props: new Map(), pending: [], beast: null };
  for (const o of course.segs.get(i).objs) rec.pending.push(o);
  const slot = beastSlot(i);
  if (slot) {
    const x = SEG * i + 80;
    rec.slot = { ...slot, x, y: cliffFoot(shape, x, slot.side) + 4, z: shape.cz(x) + slot.side * (shape.hw(x) + 32) };
  }
  return rec;
}

function propView(o, mats) {
  const mesh = new Mesh(propMesh(o.m), propModels[o.m].kind === 'ice' ? mats.ice : mats.rock);
  mesh.position.set(o.x, o.y, o.z);
  mesh.rotation.y = o.yaw;
  mesh.scale.setScalar(o.s);
  mesh.castShadow = true;
  mesh.receiveShadow = true;
  return mesh;
}

function disposeModel(root) {
  root.traverse((n) => {
    if (n.isMesh && n.material && typeof n.material.dispose === 'function') n.material.dispose();
  });
}

export function whiteScenery(world, rand, cfg, match) {
  const vis = world.vis;
  const { shape, course, hz, bs } = vis;
  const mats = whiteMaterials();
  const sky = whiteSky();
  const root = world.root;
  root.add(sky.root);
  const overlays = new HazardOverlays(root, mats);
  const groups = new Map(); // segment index → record
  const live = new Map(); // beast index → model
  const sparks = new Map(); // actor → glow mesh
  const glowing = new Map(); // actor → whether its board's glow parts show
  const halos = [];
  // Glows as additive spheres: round from every side without a texture.
  const sparkMat = new MeshBasicMaterial({ color: 0x7fb4ff, blending: AdditiveBlending, depthWrite: false, transparent: true, opacity: 0.8, fog: false });
  const haloMat = new MeshBasicMaterial({ color: 0x4f9dff, blending: AdditiveBlending, depthWrite: false, transparent: true, opacity: 0.35 });
  const sun = new Vector3();
  const fogCol = new Color();
  let time = 0;
  let win = 0;
  world.sky.exp = 0.72;
  world.sky.bloom = { t: 3, s: 0.12 };

  // One piece of work per frame: a missing group nearest the camera first,
  // else one prop model of a group already shown.
  function stream(ci) {
    for (const [i, rec] of groups) {
      if (i >= ci - keepBehind && i <= ci + keepAhead) continue;
      root.remove(rec.group);
      rec.group.traverse((n) => {
        if (n.isMesh && n.userData.own) n.geometry.dispose();
      });
      if (rec.beast) disposeModel(rec.beast.root);
      groups.delete(i);
    }
    for (let d = 0; d <= ahead; d++) {
      for (const i of d <= behind ? [ci + d, ci - d] : [ci + d]) {
        if (groups.has(i)) continue;
        const rec = groupFor(shape, course, i, mats);
        rec.group.traverse((n) => {
          if (n.isMesh) n.userData.own = true;
        });
        root.add(rec.group);
        groups.set(i, rec);
        return;
      }
    }
    for (let d = -behind; d <= ahead; d++) {
      const rec = groups.get(ci + d);
      if (!rec) continue;
      if (rec.slot && !rec.beast && !bs.broken.has(rec.i)) {
        const m = creatureModel(rec.slot.kind, true);
        const s = m.frozenScale;
        m.root.scale.setScalar(s);
        m.root.position.set(rec.slot.x, rec.slot.y, rec.slot.z);
        m.root.rotation.y = rec.slot.side < 0 ? 0 : Math.PI;
        rec.group.add(m.root);
        rec.beast = m;
        return;
      }
      if (rec.pending.length === 0) continue;
      const o = rec.pending.shift();
      if (o.gone) return;
      const mesh = propView(o, mats);
      rec.props.set(o, mesh);
      rec.group.add(mesh);
      return;
    }
  }

  function animateProps() {
    for (const rec of groups.values()) {
      for (const [o, mesh] of rec.props) {
        if (o.gone) {
          rec.group.remove(mesh);
          rec.props.delete(o);
          continue;
        }
        const f = o.fall;
        if (!f) continue;
        const p = 1 - f.t / f.total;
        const ang = p < 0.25 ? 0.012 * Math.sin(80 * p) : 1.5 * ((p - 0.25) / 0.75) ** 2.4;
        mesh.rotation.x = f.dir * ang;
      }
      const b = rec.beast;
      if (b) {
        if (bs.broken.has(rec.i)) {
          rec.group.remove(b.root);
          disposeModel(b.root);
          rec.beast = null;
        } else if (world.stage >= 2) b.root.rotation.z = Math.sin(9 * time + rec.i) * 0.012;
      }
    }
  }

  function animateBeasts() {
    for (const b of bs.list) {
      let m = live.get(b.index);
      if (!m) {
        m = creatureModel(b.kind, false);
        m.wake?.();
        m.root.scale.setScalar(m.liveScale);
        root.add(m.root);
        live.set(b.index, m);
      }
      m.root.position.set(b.x, b.y, b.z);
      m.root.rotation.y = b.vx >= 0 ? Math.PI / 2 : -Math.PI / 2;
      m.animate(time);
    }
  }

  function boardsAndGems(camera) {
    const dusk = world.dim > twilight;
    for (const a of match.actors) {
      let s = sparks.get(a);
      if (!s) {
        s = new Mesh(unitSphere, sparkMat);
        s.visible = false;
        root.add(s);
        sparks.set(a, s);
      }
      const on = vis.lights.get(a)?.on !== false;
      const l = glowing.get(a) ?? true;
      s.visible = dusk && on && a.alive;
      // Only the board's glowing parts (tagged `glow` by its model) go dark.
      if (a.veh && l !== on) {
        glowing.set(a, on);
        a.veh.traverse((n) => {
          if (n.userData?.glow) n.visible = on;
        });
      }
      if (!s.visible) continue;
      s.position.set(a.pos.x, a.pos.y - 0.9, a.pos.z);
      const d = camera ? camera.position.distanceTo(s.position) : 50;
      s.scale.setScalar(Math.min(8, Math.max(0.3, d / 120))); // grows with distance, so it stays a spark
    }
    match.gems.forEach((g, k) => {
      if (!halos[k]) {
        halos[k] = new Mesh(unitSphere, haloMat);
        halos[k].scale.setScalar(1.1);
        root.add(halos[k]);
      }
      if (g.mesh) halos[k].position.copy(g.mesh.position);
      else if (g.holder) halos[k].position.set(g.holder.pos.x, g.holder.pos.y + 3, g.holder.pos.z);
    });
  }

  function lightScene(app, camera, dt) {
    const d = world.dim || 0;
    sun.set(0.82, Math.max(0.07, 0.42 - 0.4 * d), 0.42).normalize();
    const rig = match.rig;
    if (rig) {
      if (rig.sky) rig.sky.visible = false;
      rig.sd?.copy(sun);
      rig.sun.color.setRGB(1, 0.94 - 0.42 * d, 0.86 - 0.68 * d);
      rig.sun.intensity = 2.3 * (1 - 0.62 * d);
    }
    const fog = match.scene.fog;
    if (fog) {
      fog.color.copy(fogCol.setRGB(0.74 - 0.5 * d, 0.5 - 0.38 * d, 0.56 - 0.28 * d));
      fog.near = 500;
      fog.far = 9500;
    }
    match.scene.environmentIntensity = 0.45 * (1 - 0.6 * d);
    if (world.won) win = Math.min(1, win + 0.8 * dt);
    const u = sky.uniforms;
    u.win.value = win;
    if (world.won && world.winT >= 0) {
      u.winA.value.set(match.colors?.[world.winT]?.c1 ?? '#ffffff');
      u.winB.value.set(match.colors?.[world.winT]?.c2 ?? '#ffffff');
    }
    sky.update(camera, d, sun);
  }

  // The watch camera with no human rides with the pack.
  function followPack(app, camera, dt) {
    if (match.human || match.state !== 'play' || !app?.spec) return;
    const x0 = app.spec.x;
    app.spec.x += course.PK.v * dt;
    app.spec.z += shape.cz(app.spec.x) - shape.cz(x0);
    camera?.position.set(app.spec.x, app.spec.y, app.spec.z);
  }

  world.frame = (app, camera, dt) => {
    time += dt;
    if (camera && (camera.far !== 9000 || camera.near !== 0.3)) {
      camera.far = 9000;
      camera.near = 0.3;
      camera.updateProjectionMatrix?.();
    }
    followPack(app, camera, dt);
    lightScene(app, camera, dt);
    const cx = camera ? camera.position.x : course.PK.x;
    stream(Math.floor(cx / SEG));
    animateProps();
    animateBeasts();
    overlays.update(course, hz, bs);
    boardsAndGems(camera);
    for (const e of hz.events) app?.shake?.(e.x, e.y, e.z, e.r);
    hz.events.length = 0;
  };

  const disposeWorld = world.dispose.bind(world);
  world.dispose = () => {
    vis.scenery.dispose();
    disposeWorld();
  };
  vis.scenery = {
    groups,
    dispose() {
      for (const rec of groups.values()) {
        rec.group.traverse((n) => {
          if (n.isMesh && n.userData.own) n.geometry.dispose();
        });
        if (rec.beast) disposeModel(rec.beast.root);
      }
      for (const m of live.values()) disposeModel(m.root);
      overlays.dispose();
      sky.dispose();
      mats.dispose();
      sparkMat.dispose();
      haloMat.dispose();
    },
  };
}
