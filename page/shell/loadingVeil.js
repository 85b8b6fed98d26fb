import { el } from '../present/dom.js';

// How long a match may wait for photo assets before it starts without them.
export const maxHoldSeconds = 120;

// Whether a match waits for its photo assets this frame, and the veil that
// says so. A networked match never waits: both copies must tick together.
export class LoadingVeil {
  constructor(parent) {
    this.parent = parent;
    this.node = null;
    this.held = 0;
  }

  // A fresh match gets its own 120 s.
  restart() {
    this.held = 0;
  }

  hold(match, photo, networked, dt) {
    const waiting = photo.on && photo.pending > 0 && !networked && match.time < 0.2 && this.held < maxHoldSeconds;
    if (!waiting) {
      this.hide();
      return false;
    }
    this.held += dt;
    const total = photo.loaded + photo.pending;
    let text = `Loading the world · ${photo.loaded} of ${total}`;
    if (photo.loaded < 3) text += ' · the first visit to a world downloads its scans';
    this.show(text);
    return true;
  }

  show(text) {
    if (!this.node) {
      this.node = el('div', { id: 'veil' }, el('span'));
      this.parent.append(this.node);
    }
    const line = this.node.firstChild;
    if (line.textContent !== text) line.textContent = text;
  }

  hide() {
    this.node?.remove();
    this.node = null;
  }
}
