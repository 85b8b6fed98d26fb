import {
  BoxGeometry, CylinderGeometry, Group, Mesh, MeshStandardMaterial, OctahedronGeometry, PlaneGeometry, PointLight,
  Scene,
} from 'three';

// The scene behind the menu until the real backdrop match exists: a stone
// plaza over open water at dusk, two Artifacts floating above their plinths.
// It speaks the part of the match interface the frame loop and the dressing
// use (scene, world, update, syncVisuals, gems, dispose).

const sky = Object.freeze({
  top: '#2f5ea8', mid: '#c98fa0', bot: '#ffd2a6', fog: '#e6b99c', near: 90, far: 760,
  sun: [-0.55, 0.32, 0.25], sunCol: '#ffd9b0', sunI: 2.4, amb: 0.75, hemi: '#9fb8e6', hemiG: '#5a4a44',
  exp: 1.0, bloom: { s: 0.55, t: 0.8 },
});

const gemColours = ['#3f8dff', '#ff3a30'];

export function standInBackdrop() {
  const scene = new Scene();
  const root = new Group();
  scene.add(root);
  const made = [];
  const material = (colour, extra = {}) => {
    const m = new MeshStandardMaterial({ color: colour, roughness: 0.82, metalness: 0.02, ...extra });
    made.push(m);
    return m;
  };
  const shape = (geometry) => (made.push(geometry), geometry);
  const solid = (geometry, mat, x, y, z) => {
    const mesh = new Mesh(geometry, mat);
    mesh.position.set(x, y, z);
    mesh.castShadow = mesh.receiveShadow = true;
    root.add(mesh);
    return mesh;
  };

  const stone = material('#bdb4a6');
  const darkStone = material('#9b948c');
  const slab = shape(new BoxGeometry(1, 1, 1));
  const plaza = solid(slab, stone, -10, -1, 0);
  plaza.scale.set(150, 2, 96);
  for (const [x, z, w, d, h] of [[-70, -32, 10, 10, 9], [-44, 30, 8, 14, 5], [18, -30, 16, 6, 12], [40, 26, 9, 9, 7],
    [-8, -6, 4, 4, 3], [-16, 14, 6, 3, 2], [-34, -14, 3, 3, 6], [56, -4, 6, 12, 4]]) {
    const block = solid(slab, x % 3 ? stone : darkStone, x, h / 2, z);
    block.scale.set(w, h, d);
  }

  const gems = [];
  const plinth = shape(new CylinderGeometry(1.8, 2.3, 2.4, 40));
  const gemShape = shape(new OctahedronGeometry(2.1));
  for (const [team, x] of [[0, -26], [1, 30]]) {
    solid(plinth, darkStone, x, 1.2, 0);
    const glow = material(gemColours[team], {
      emissive: gemColours[team], emissiveIntensity: 2.2, roughness: 0.15, metalness: 0.1,
    });
    const gem = new Mesh(gemShape, glow);
    gem.position.set(x, 5.8, 0);
    gem.castShadow = true;
    root.add(gem);
    const lamp = new PointLight(gemColours[team], 40, 24, 2);
    lamp.position.set(x, 5.8, 0);
    root.add(lamp);
    gems.push({ team, holder: { pos: { x, y: 2.4, z: 0 } }, mesh: gem, baseY: 5.8 });
  }

  const water = new Mesh(shape(new PlaneGeometry(5000, 5000)), material('#2d5670', { roughness: 0.25, metalness: 0.3 }));
  water.rotation.x = -Math.PI / 2;
  water.position.y = -0.8;
  root.add(water);

  let clock = 0;
  return {
    scene,
    gems,
    world: { id: 'stand-in', sky, water, waterColor: '#2a4d66', dim: 0, wind: [1, 0.3] },
    update(dt) {
      clock += dt;
    },
    syncVisuals() {
      for (const [i, g] of gems.entries()) {
        g.mesh.rotation.y = clock * 0.9 + i;
        g.mesh.position.y = g.baseY + Math.sin(clock * 1.6 + i * 2) * 0.35;
      }
    },
    dispose() {
      for (const thing of made) thing.dispose();
      scene.clear();
    },
  };
}
