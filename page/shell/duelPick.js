import { duelWeaponChoices } from '../match/tables/duelWeaponChoices.js';
import { weaponTable } from '../match/tables/weaponTable.js';
import { launchWorldId, worldMeta } from '../worlds/worldCatalogue.js';
import { el } from '../present/dom.js';
import { duelFill } from './duelFill.js';

const pickTime = 10; // s
const step = 250; // ms between count-down steps
const settle = 350; // ms between the third choice and the launch, to see it marked

const tileLook = (on) => ({
  background: on ? 'rgba(63, 141, 255, 0.35)' : 'rgba(255, 255, 255, 0.06)',
  border: on ? '1px solid #3f8dff' : '1px solid rgba(255, 255, 255, 0.1)',
});

function tile(id, onclick) {
  const w = weaponTable[id];
  return el('button', {
    class: 'tile', 'data-weapon': id, onclick,
    style: { font: 'inherit', color: 'inherit', textAlign: 'left', padding: '12px 14px', cursor: 'pointer', ...tileLook(false) },
  }, el('b', { text: w?.name ?? id }), el('div', { class: 'muted', text: w?.desc ?? '' }));
}

// Marks a tile chosen or not on the element itself: a button rebuilt on every
// click would move out from under a pointer that is still pressing it.
function mark(button, on) {
  button.classList.toggle('on', on);
  Object.assign(button.style, tileLook(on));
}

// The ten-second weapon pick before a duel; installed on App.
export const duelPick = {
  pickDuel(config) {
    this.clearOver();
    const chosen = [];
    let left = pickTime;
    let done = false;
    const meta = worldMeta(launchWorldId(config.world));
    const count = el('div', { class: 'count', style: { fontSize: '40px', fontWeight: '800' } });
    const tiles = el('div', { class: 'tiles', style: { display: 'grid', gridTemplateColumns: 'repeat(3, 1fr)', gap: '10px' } });
    const panel = el('div', { id: 'pick', class: 'panel' },
      el('div', { class: 'box' },
        el('h2', { text: 'Choose three weapons' }),
        el('p', { class: 'muted', text: `In a Duel you play every position. ${meta?.name ?? config.world}.` }),
        count, tiles,
        el('div', { class: 'row' }, el('button', { class: 'btn ghost', text: 'Cancel', onclick: () => stop() }))));
    const timer = setInterval(() => {
      left -= step / 1000;
      if (left <= 0) finish();
      else count.textContent = String(Math.ceil(left));
    }, step);
    // Cancelling (or leaving) ends the pick for good: a settle timer still
    // running from a third choice must not launch the duel afterwards.
    const stop = () => {
      done = true;
      clearInterval(timer);
      panel.remove();
      if (this.pickStop === stop) this.pickStop = null;
    };
    const finish = () => {
      if (done) return;
      stop();
      const weapons = duelFill(chosen, this.save.duelWeapons);
      this.save.duelWeapons = weapons;
      this.saveWrite();
      this.launch({ ...config, duelWeapons: weapons });
    };
    const buttons = duelWeaponChoices.map((id) => tile(id, () => {
      if (done) return;
      const at = chosen.indexOf(id);
      if (at >= 0) chosen.splice(at, 1);
      else if (chosen.length < 3) chosen.push(id);
      this.audio?.play?.('ui');
      draw();
      if (chosen.length === 3) setTimeout(() => { if (chosen.length === 3) finish(); }, settle);
    }));
    tiles.append(...buttons);
    const draw = () => {
      count.textContent = String(Math.ceil(left));
      buttons.forEach((button, i) => mark(button, chosen.includes(duelWeaponChoices[i])));
    };
    draw();
    this.pickStop = stop;
    this.over.append(panel);
    return panel;
  },
};
