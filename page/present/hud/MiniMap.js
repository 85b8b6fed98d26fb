import { el } from '../dom.js';
import { setClass, setText } from './domWrites.js';
import { bigSize, miniSize } from './hudElements.js';
import { fitBounds, viewBounds } from './mapBounds.js';
import { drawMarks } from './mapMarks.js';
import { drawPieces } from './mapPieces.js';

const bigShare = 0.86; // of the window's smaller side, as the stylesheet sizes it

// The map in the corner and, toggled with M, the large one: the canvas, its
// bounds (fitted once per match unless the world moves its own view) and
// the coordinate transforms handed to the world's own drawing.
export class MiniMap {
  constructor(canvas, caption) {
    this.canvas = canvas;
    this.ctx = canvas.getContext('2d');
    this.caption = caption;
    this.capName = el('b');
    caption.append(this.capName, el('span', { text: 'M closes the map' }));
    this.big = false;
    this.size = miniSize;
    this.match = null;
    this.bounds = { x: 0, z: 0, scale: 1 };
    this.fitted = false;
    this.toX = (x) => this.size / 2 + (x - this.bounds.x) * this.bounds.scale;
    this.toZ = (z) => this.size / 2 + (z - this.bounds.z) * this.bounds.scale;
  }

  // Forgets the bounds and the match they were for: the next match drawn
  // starts afresh on the small map.
  forget() {
    this.fitted = false;
    this.match = null;
  }

  toggle(force) {
    const big = force === undefined ? !this.big : Boolean(force);
    if (big === this.big) return;
    this.big = big;
    this.size = big ? bigSize : miniSize;
    this.canvas.width = this.canvas.height = this.size;
    setClass(this.canvas, 'big', big);
    setClass(this.caption, 'on', big);
    this.fitted = false;
  }

  // A new match starts on the small map; true when the match changed.
  follow(match) {
    if (match === this.match) return false;
    this.match = match;
    this.fitted = false;
    this.toggle(false);
    setText(this.capName, match.meta?.name ?? '');
    return true;
  }

  draw(match) {
    const world = match.world;
    const me = match.human;
    const ref = me ?? match.gems[0]?.holder ?? null;
    if (world.mapView && ref) viewBounds(world.mapView(ref, this.big), this.size, this.bounds);
    else if (!this.fitted) {
      fitBounds(world, this.size, this.bounds);
      this.fitted = true;
    }
    const ctx = this.ctx;
    ctx.clearRect(0, 0, this.size, this.size);
    drawPieces(ctx, world, this, ref ? ref.pos.x : this.bounds.x);
    // Marks keep their screen size on the large canvas, which the page
    // shows as a square of 86% of the window's smaller side.
    const shown = bigShare * Math.min(globalThis.innerWidth ?? bigSize, globalThis.innerHeight ?? bigSize);
    drawMarks(ctx, match, this, me, this.big ? this.size / Math.max(1, shown) : 1);
  }
}
