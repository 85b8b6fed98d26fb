import {
  ACESFilmicToneMapping, Box3, CircleGeometry, Color, DirectionalLight, Group, HemisphereLight, Mesh,
  MeshStandardMaterial, PerspectiveCamera, PMREMGenerator, Scene, SRGBColorSpace, Vector3, WebGLRenderer,
} from 'three';
import { RoomEnvironment } from 'three/addons/environments/RoomEnvironment.js';

// The neutral lit stage the gallery draws its subjects on, much like the
// menu's showroom: sky and ground light, a key and a rim, the room
// environment for reflections, a grey floor disc. One renderer draws a whole
// sheet of cells through the scissor, so a sheet is one canvas to capture.

export function makeStage(canvas) {
  const renderer = new WebGLRenderer({ canvas, antialias: true, preserveDrawingBuffer: true });
  renderer.toneMapping = ACESFilmicToneMapping;
  renderer.toneMappingExposure = 1.05;
  renderer.outputColorSpace = SRGBColorSpace;
  renderer.setPixelRatio(1);
  const scene = new Scene();
  scene.background = new Color(0x2a303a);
  const pmrem = new PMREMGenerator(renderer);
  scene.environment = pmrem.fromScene(new RoomEnvironment(), 0.04).texture;
  scene.environmentIntensity = 0.8;
  scene.add(new HemisphereLight(0xdfe8ff, 0x3a4150, 2.2));
  const key = new DirectionalLight(0xffffff, 3);
  key.position.set(-3, 5, -6);
  const back = new DirectionalLight(0xffffff, 1.8);
  back.position.set(3, 4, 6);
  const rim = new DirectionalLight(0x6fa8ff, 1.2);
  rim.position.set(5, 3, 0);
  scene.add(key, back, rim);
  const floor = new Mesh(new CircleGeometry(40, 48), new MeshStandardMaterial({ color: 0x5a606a, roughness: 0.9 }));
  floor.rotation.x = -Math.PI / 2;
  floor.position.y = -0.002;
  scene.add(floor);
  const hold = new Group();
  scene.add(hold);
  const camera = new PerspectiveCamera(30, 1, 0.05, 400);
  return { renderer, scene, hold, camera, floor };
}

const _box = new Box3();
const _c = new Vector3();
const _s = new Vector3();
const _d = new Vector3();

// Aims the camera along `view` (from the subject toward the camera) so the
// subject's box fills the cell; `fit` gives a fixed box for people, whose
// skinned boxes are costly and jump with the pose.
export function frame(camera, object, view, fit) {
  if (fit) {
    _c.set(0, fit.y, 0);
    _s.set(fit.size, fit.size, fit.size);
  } else {
    object.updateMatrixWorld(true);
    _box.setFromObject(object);
    _box.getCenter(_c);
    _box.getSize(_s);
  }
  const r = 0.5 * Math.max(_s.x, _s.y, _s.z);
  const dist = (1.15 * r) / Math.tan((camera.fov * Math.PI) / 360);
  _d.set(view[0], view[1], view[2]).normalize();
  camera.position.copy(_c).addScaledVector(_d, dist);
  camera.near = Math.max(0.02, dist / 100);
  camera.far = dist * 10 + 50;
  camera.lookAt(_c);
  camera.updateProjectionMatrix();
}
