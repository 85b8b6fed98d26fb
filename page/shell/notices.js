import { el } from '../present/dom.js';

export const toastSeconds = 3.5;

// A short notice outside the match HUD, 40 px above the bottom edge.
export function hudToast(text, { parent = document.body, setTimeout = globalThis.setTimeout } = {}) {
  const note = el('div', { class: 'note', text });
  parent.append(note);
  setTimeout(() => note.remove(), toastSeconds * 1000);
  return note;
}

// Shown instead of a blank page when the browser gives no WebGL: the menus,
// the save and the launcher link still work, only nothing can be drawn.
export function showNoWebGL(parent, reason) {
  parent.querySelector('#nogl')?.remove();
  const box = el('div', { id: 'nogl' },
    el('h2', { text: 'This browser cannot draw the game' }),
    el('p', { text: 'Corvantis needs WebGL 2. Turn on hardware acceleration in the browser settings, '
      + 'update the graphics driver, or try another browser.' }),
    el('p', { class: 'muted', text: String(reason ?? '') }));
  parent.append(box);
  return box;
}
