import { escapeHtml as esc, safeColour } from '../../present/dom.js';
import { actionText } from './actionText.js';

// The pieces every screen is built of, as markup text. Everything that
// enters here as text is escaped, attribute values included; a caller
// passes `html` only for markup these helpers made.

export { esc };

const act = (action) => (action ? ` data-a="${esc(action)}"` : '');

// Notes as the game shows them: "N " and the locale's digit grouping.
export const notesText = (n) => `N ${(Number(n) || 0).toLocaleString()}`;

export function button(text, action, { ghost = false, disabled = false, extra = '' } = {}) {
  const cls = ['btn', ghost && 'ghost', extra].filter(Boolean).join(' ');
  return `<button class="${cls}"${act(action)}${disabled ? ' disabled' : ''}>${esc(text)}</button>`;
}

export const chip = (text, action, on) => `<button class="chip${on ? ' on' : ''}"${act(action)}>${esc(text)}</button>`;

// One labelled row of chips: [caption, action, on] each.
export function chipRow(label, chips) {
  const body = chips.map(([text, action, on]) => chip(text, action, on)).join('');
  return `<div class="field"><span class="label">${esc(label)}</span><div class="chips">${body}</div></div>`;
}

// Chips that set one option to one of several values.
export const optionChips = (label, key, current, choices) =>
  chipRow(label, choices.map(([text, value]) => [text, actionText('opt', key, String(value)), current === value]));

// A tile: a button holding `html`; without an action (or disabled) it is a
// fixed card of the same look.
export function tile(html, { action = null, on = false, disabled = false, extra = '' } = {}) {
  const cls = ['tile', on && 'on', disabled && 'off', extra].filter(Boolean).join(' ');
  if (!action || disabled) return `<div class="${cls}"${disabled ? ' aria-disabled="true"' : ''}>${html}</div>`;
  return `<button class="${cls}"${act(action)}>${html}</button>`;
}

export const grid = (tiles, extra = '') => `<div class="tiles${extra ? ` ${extra}` : ''}">${tiles.join('')}</div>`;

export function card(title, html, extra = '') {
  const head = title ? `<h2>${esc(title)}</h2>` : '';
  return `<section class="card${extra ? ` ${extra}` : ''}">${head}${html}</section>`;
}

export const heading = (text) => `<h3>${esc(text)}</h3>`;
export const para = (text, extra = '') => `<p${extra ? ` class="${extra}"` : ''}>${esc(text)}</p>`;
export const actions = (...buttons) => `<div class="actions">${buttons.join('')}</div>`;

// A colour dot; `square` for power-ups shaped as cubes.
export const dot = (colour, square = false) =>
  `<span class="dot${square ? ' sq' : ''}" style="background:${safeColour(colour)}"></span>`;

export function slider(label, name, { min, max, step, value, shown }) {
  return `<label class="slider"><span class="label">${esc(label)}</span>`
    + `<input type="range" min="${esc(min)}" max="${esc(max)}" step="${esc(step)}" value="${esc(value)}" data-i="${esc(name)}">`
    + `<output>${esc(shown)}</output></label>`;
}
