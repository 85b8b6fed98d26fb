import { el } from '../present/dom.js';

// The pause panel (id "pause") in the overlay. A networked match never halts,
// so its panel is titled "Menu" and has no power-up switch.
export function showPausePanel(app) {
  const match = app.match;
  const meta = match?.meta ?? {};
  const networked = Boolean(app.net);
  const buttons = [
    el('button', { class: 'btn', text: 'Resume', onclick: () => { app.setPause(false); app.lock(); } }),
    el('button', { class: 'btn ghost', text: 'Quit to menu', onclick: () => app.toMenu() }),
  ];
  if (match?.world?.canToggle && !networked) {
    buttons.push(el('button', {
      class: 'btn ghost',
      text: match.puOff ? 'Power-ups: off' : 'Power-ups: on',
      onclick: () => {
        match.puOff = !match.puOff;
        showPausePanel(app);
      },
    }));
  }
  const board = el('div', { class: 'board' });
  // The score tables are the HUD's own markup, built from escaped names.
  board.innerHTML = app.hud?.scoreHTML?.(match) ?? '';
  const panel = el('div', { id: 'pause', class: 'panel' },
    el('div', { class: 'box' },
      el('h2', { text: networked ? 'Menu' : 'Paused' }),
      el('p', { class: 'muted', text: [meta.name, meta.blurb].filter(Boolean).join(' · ') }),
      el('div', { class: 'row' }, ...buttons),
      el('p', { class: 'muted', text: 'M opens the full map.' }),
      el('h3', { text: 'Scoreboard' }),
      board));
  app.over.querySelector('#pause')?.remove();
  app.over.append(panel);
  return panel;
}

export function hidePausePanel(app) {
  app.over?.querySelector('#pause')?.remove();
}
