// The page validate.mjs serves to headless Chromium: it loads the models
// with three's GLTFLoader, poses them through an AnimationMixer and draws
// contact sheets. The dyed cells patch the material the way the runtime's
// team tint does (same tests, same mix), so a sheet shows what a team sees.
export const validatePage = `<!doctype html>
<html><head><meta charset="utf-8">
<script type="importmap">{ "imports": { "three": "/three/build/three.module.js", "three/addons/": "/three/examples/jsm/" } }</script>
</head><body style="margin:0;background:#222">
<script type="module">
import * as THREE from 'three';
import { GLTFLoader } from 'three/addons/loaders/GLTFLoader.js';

const models = {};
const renderer = new THREE.WebGLRenderer({ antialias: true, preserveDrawingBuffer: true });
renderer.toneMapping = THREE.ACESFilmicToneMapping;
renderer.outputColorSpace = THREE.SRGBColorSpace;
renderer.shadowMap.enabled = true;
renderer.shadowMap.type = THREE.PCFSoftShadowMap;
document.body.appendChild(renderer.domElement);
const scene = new THREE.Scene();
scene.background = new THREE.Color(0xb8c4cf);
scene.add(new THREE.HemisphereLight(0xdfe8f5, 0x5a5048, 1.4));
const sun = new THREE.DirectionalLight(0xffffff, 2.2);
sun.position.set(2.5, 5, 4);
sun.castShadow = true;
sun.shadow.mapSize.set(2048, 2048);
Object.assign(sun.shadow.camera, { left: -2, right: 2, top: 3, bottom: -1, near: 0.5, far: 15 });
scene.add(sun);
const ground = new THREE.Mesh(new THREE.PlaneGeometry(400, 400), new THREE.MeshStandardMaterial({ color: 0x8a8d92, roughness: 0.9 }));
ground.rotation.x = -Math.PI / 2;
ground.receiveShadow = true;
scene.add(ground);
const camera = new THREE.PerspectiveCamera(30, 1, 0.05, 50);

function dyeMaterial(mat, c1, strength) {
  const m = mat.clone();
  m.onBeforeCompile = (sh) => {
    sh.uniforms.c1 = { value: new THREE.Color(c1) };
    sh.uniforms.ds = { value: strength };
    sh.vertexShader = 'attribute float dye;\\nvarying float vDye;\\n' + sh.vertexShader.replace('#include <begin_vertex>', '#include <begin_vertex>\\nvDye = dye;');
    sh.fragmentShader = 'uniform vec3 c1;\\nuniform float ds;\\nvarying float vDye;\\n' + sh.fragmentShader.replace('#include <color_fragment>', [
      '#include <color_fragment>',
      'vec3 cc = diffuseColor.rgb;',
      'float l = 0.3 * cc.r + 0.55 * cc.g + 0.15 * cc.b;',
      'float skin = smoothstep(0.035, 0.11, cc.r - cc.b) * smoothstep(0.0, 0.03, cc.r - cc.g) * smoothstep(0.05, 0.14, l);',
      'float pale = smoothstep(0.45, 0.75, l);',
      'float f = ds * (1.0 - skin) * (1.0 - pale * (1.0 - ds)) * step(0.5, vDye);',
      'diffuseColor.rgb = mix(cc, c1 * (1.7 * l + 0.03 + 0.12 * ds), f);',
    ].join('\\n'));
  };
  return m;
}

// dye = 0 where over half the weight is on the neck or head, as the runtime marks it
function markDye(mesh) {
  const g = mesh.geometry, j = g.attributes.skinIndex, w = g.attributes.skinWeight;
  const head = new Set(mesh.skeleton.bones.map((b, i) => [b.name, i]).filter(([n]) => /Neck|Head/.test(n)).map(([, i]) => i));
  const dye = new Float32Array(j.count);
  for (let v = 0; v < j.count; v++) {
    let h = 0;
    for (let k = 0; k < 4; k++) if (head.has(j.getComponent(v, k))) h += w.getComponent(v, k);
    dye[v] = h > 0.5 ? 0 : 1;
  }
  g.setAttribute('dye', new THREE.BufferAttribute(dye, 1));
}

window.loadModel = async (name, url, targetHeight) => {
  const buf = await (await fetch(url)).arrayBuffer();
  const gltf = await new GLTFLoader().parseAsync(buf, '');
  const root = gltf.scene;
  const box = new THREE.Box3().setFromObject(root);
  const height = box.max.y - box.min.y;
  const k = height < 0.5 ? 1 : targetHeight / height;
  root.scale.setScalar(k);
  const meshes = [];
  root.traverse((o) => {
    if (o.isMesh) {
      o.castShadow = true; o.frustumCulled = false; meshes.push(o.name);
      o.userData.plain = o.material;
      if (o.isSkinnedMesh && !/eye|lash/i.test(o.name)) { markDye(o); o.userData.dyed = dyeMaterial(o.material, 0xd23a2a, 0.5); }
    }
  });
  const bones = [];
  root.traverse((o) => { if (o.isBone) bones.push(o.name); });
  const mixer = new THREE.AnimationMixer(root);
  models[name] = { root, mixer, clips: gltf.animations, k };
  root.visible = false;
  scene.add(root);
  return { bones, meshes, clips: gltf.animations.map((c) => ({ name: c.name, duration: c.duration })), height, k, scaledHeight: height * k };
};

function pose(m, clipName, t) {
  m.mixer.stopAllAction();
  m.mixer.uncacheRoot(m.root);
  if (clipName) {
    const clip = m.clips.find((c) => c.name === clipName);
    const a = m.mixer.clipAction(clip);
    a.play();
    m.mixer.setTime(t);
  } else {
    m.root.traverse((o) => { if (o.isSkinnedMesh) o.skeleton.pose(); });
  }
  m.root.updateMatrixWorld(true);
}

const VIEWS = { front: [0, 0], three: [0.7, 0.1], side: [Math.PI / 2, 0], back: [Math.PI, 0], left: [-Math.PI / 2, 0], top: [0.5, 0.9] };

window.renderGrid = (cells, cols, rows, w = 1800, h = 1000) => {
  renderer.setSize(w, h, false);
  renderer.setScissorTest(true);
  const cw = Math.floor(w / cols), ch = Math.floor(h / rows);
  cells.forEach((c, i) => {
    const m = models[c.model];
    for (const o of Object.values(models)) o.root.visible = false;
    m.root.visible = true;
    m.root.traverse((o) => { if (o.isMesh) o.material = c.dye && o.userData.dyed ? o.userData.dyed : o.userData.plain; });
    pose(m, c.clip, c.t);
    const [az, el] = VIEWS[c.view];
    const tg = new THREE.Vector3(...c.target);
    camera.aspect = cw / ch;
    camera.position.set(tg.x + Math.sin(az) * Math.cos(el) * c.dist, tg.y + Math.sin(el) * c.dist, tg.z + Math.cos(az) * Math.cos(el) * c.dist);
    camera.lookAt(tg);
    camera.updateProjectionMatrix();
    const x = (i % cols) * cw, y = h - (Math.floor(i / cols) + 1) * ch;
    renderer.setViewport(x, y, cw, ch);
    renderer.setScissor(x, y, cw, ch);
    renderer.render(scene, camera);
  });
  return renderer.domElement.toDataURL('image/png');
};
window.ready = true;
</script></body></html>`;
