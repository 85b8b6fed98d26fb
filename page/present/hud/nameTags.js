import { Vector3 } from 'three';
import { el } from '../dom.js';
import { setClass, setShown, setText } from './domWrites.js';
import { tagLift, tagLines, tagShown } from './tagRules.js';

const v = new Vector3();
const lines = ['', ''];
// A point this far past the view's edge (in view halves) is dropped.
const edge = 1.2;

// The screen point of (x, y, z) into `out` {x, y} in pixels, or false when
// it is behind the camera or well outside the view.
function project(camera, x, y, z, width, height, out) {
  v.set(x, y, z).applyMatrix4(camera.matrixWorldInverse);
  if (v.z > -camera.near) return false;
  v.applyMatrix4(camera.projectionMatrix);
  if (v.x < -edge || v.x > edge || v.y < -edge || v.y > edge) return false;
  out.x = Math.round((v.x + 1) * 0.5 * width);
  out.y = Math.round((1 - v.y) * 0.5 * height);
  return true;
}

// Name tags and ping markers over the 3-D view, from a pool of elements
// that only grows: a spare one is hidden, never removed, and each is
// rewritten only where its text, colour or place changed.
export class NameTags {
  constructor(parent) {
    this.parent = parent;
    this.pool = [];
    this.used = 0;
    this.at = { x: 0, y: 0 };
  }

  take() {
    let t = this.pool[this.used];
    if (!t) {
      const top = el('div', { class: 'tl' });
      const sub = el('div', { class: 'ts' });
      t = { node: el('div', { class: 'tag' }, top, sub), top, sub, x: NaN, y: NaN };
      this.parent.append(t.node);
      this.pool.push(t);
    }
    this.used++;
    setShown(t.node, true);
    return t;
  }

  place(t) {
    const { x, y } = this.at;
    if (t.x === x && t.y === y) return;
    t.x = x;
    t.y = y;
    t.node.style.transform = `translate(${x}px, ${y}px) translate(-50%, -100%)`;
  }

  draw(match, camera, width, height) {
    this.used = 0;
    if (camera) {
      camera.updateMatrixWorld();
      const me = match.human;
      const from = me ? me.pos : camera.position;
      const view = match.viewTeam;
      for (const a of match.actors) {
        if (a === me || !a.alive) continue;
        const dx = a.pos.x - from.x;
        const dy = a.pos.y - from.y;
        const dz = a.pos.z - from.z;
        if (!tagShown(a, view, Math.sqrt(dx * dx + dy * dy + dz * dz))) continue;
        if (!project(camera, a.pos.x, a.pos.y + tagLift(a), a.pos.z, width, height, this.at)) continue;
        const t = this.take();
        tagLines(a, match.colors[a.team]?.name ?? '', lines);
        setText(t.top, lines[0]);
        setText(t.sub, lines[1]);
        setShown(t.sub, lines[1] !== '');
        setClass(t.node, 'ping', false);
        setClass(t.node, 'foe', a.team !== view);
        this.place(t);
      }
      for (const p of match.pings) {
        if (!project(camera, p.x, p.y, p.z, width, height, this.at)) continue;
        const t = this.take();
        setText(t.top, '▼');
        setShown(t.sub, false);
        setClass(t.node, 'ping', true);
        setClass(t.node, 'foe', false);
        this.place(t);
      }
    }
    for (let i = this.used; i < this.pool.length; i++) setShown(this.pool[i].node, false);
  }
}
