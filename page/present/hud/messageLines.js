import { el } from '../dom.js';
import { LineList } from './feedLines.js';

const kinds = new Set(['good', 'bad', 'gold']);

// The kill feed's and the team chat's elements over their line lists:
// each line is made once as text (never markup) and removed when its list
// drops it.
export class MessageLines {
  constructor(box, rules, newestFirst) {
    this.box = box;
    this.newestFirst = newestFirst;
    this.list = new LineList(rules, (node) => node.remove());
  }

  add(node, now) {
    if (this.newestFirst) this.box.prepend(node);
    else this.box.append(node);
    this.list.push(node, now);
  }

  expire(now) {
    if (this.list.length > 0) this.list.expire(now);
  }

  clear() {
    this.list.clear();
  }
}

export const feedLine = (text, kind) => el('div', { class: kinds.has(kind) ? `fl ${kind}` : 'fl', text: String(text) });

// "TEAM", the name in the team's second colour, then the line.
export const chatLine = (name, text) => el('div', { class: 'cl' },
  el('span', { class: 'tm', text: 'TEAM' }), el('b', { text: String(name) }), el('span', { text: String(text) }));
