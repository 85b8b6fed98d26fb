import man from '../../page/actors/models/man.glb';
import woman from '../../page/actors/models/woman.glb';
import { loadCharacters } from '../../page/actors/avatar/loadCharacters.js';
import { frame, makeStage } from './galleryStage.js';
import { machines, sheetsFor } from './gallerySheets.js';
import { useBlockFigure } from './gallerySubjects.js';

// The gallery's page: loads both models as the game does, then draws one
// named sheet at a time into the canvas for the tool to capture.

const tick = 1 / 30; // s between driver steps, about a drawn frame

const sheets = {
  ...sheetsFor('man-', 'man', false),
  ...sheetsFor('woman-', 'woman', false),
  machines,
  ...sheetsFor('block-', 'man', true),
};

const canvas = document.getElementById('view');
const labels = document.getElementById('labels');
const stage = makeStage(canvas);

function drawSheet(name) {
  useBlockFigure(name.startsWith('block'));
  const sh = sheets[name]();
  const rows = Math.ceil(sh.cells.length / sh.cols);
  const W = sh.cols * sh.w;
  const H = rows * sh.h;
  const { renderer, scene, hold, camera } = stage;
  renderer.setSize(W, H, false);
  canvas.style.width = W + 'px';
  canvas.style.height = H + 'px';
  labels.innerHTML = '';
  renderer.setScissorTest(true);
  renderer.setClearColor(scene.background);
  renderer.setScissor(0, 0, W, H);
  renderer.setViewport(0, 0, W, H);
  renderer.clear();
  const made = new Map();
  sh.cells.forEach((c, i) => {
    let sub = made.get(c.s);
    if (!sub) {
      sub = { it: c.s(), t: 0 };
      made.set(c.s, sub);
    }
    while (sub.t + 1e-9 < c.at) {
      sub.it.step(tick, sub.t);
      sub.t += tick;
    }
    sub.it.step(0, sub.t);
    hold.add(sub.it.root);
    camera.aspect = sh.w / sh.h;
    frame(camera, c.focus ? c.focus(sub.it) : sub.it.root, c.view, c.fit);
    const col = i % sh.cols;
    const row = Math.floor(i / sh.cols);
    const y = H - (row + 1) * sh.h;
    renderer.setScissor(col * sh.w, y, sh.w, sh.h);
    renderer.setViewport(col * sh.w, y, sh.w, sh.h);
    renderer.render(scene, camera);
    hold.remove(sub.it.root);
    const label = document.createElement('div');
    label.textContent = c.label;
    label.style.cssText = `position:absolute;left:${col * sh.w + 4}px;top:${row * sh.h + 2}px`;
    labels.append(label);
  });
  renderer.setScissorTest(false);
  return { W, H };
}

window.gallery = {
  ready: loadCharacters({ man, woman }).then((store) => ({ man: !!store.man, woman: !!store.woman })),
  names: Object.keys(sheets),
  draw: drawSheet,
};
