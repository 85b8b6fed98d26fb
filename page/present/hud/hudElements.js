import { el } from '../dom.js';

export const miniSize = 190; // px, the small map's canvas
export const bigSize = 900; // px, the large map's canvas
export const radarSize = 260; // px

// One slot box: its key in the corner, a caption, the cool-down fill rising
// from the bottom and, for power-ups, the glowing orb.
function slot(id, key, orb = false) {
  const fill = el('i', { class: 'cd' });
  const name = el('span', { class: 'n' });
  const ball = orb ? el('i', { class: 'orb' }) : null;
  const node = el('div', { id, class: `slot${id === 's_w' ? ' wide' : ''}` }, fill, ball, name, el('span', { class: 'k', text: key }));
  return { node, fill, name, orb: ball, pu: undefined };
}

function bar(id) {
  const fill = el('i');
  return { node: el('div', { id, class: 'bar' }, fill), fill };
}

// Every element of the overlay, made once when the HUD is created and
// only written to from then on.
export function hudElements(root) {
  const canvas = (id, size, hidden) => {
    const c = el('canvas', { id, class: hidden ? 'hide' : null });
    c.width = c.height = size;
    return c;
  };
  const e = {
    hurt: el('div', { id: 'hurt' }),
    blind: el('div', { id: 'blind' }),
    tags: el('div', { id: 'tags' }),
    cross: el('div', { id: 'cross' }),
    mini: canvas('mini', miniSize),
    mapcap: el('div', { id: 'mapcap' }),
    cmap: canvas('cmap', radarSize, true),
    arts: el('div', { id: 'arts' }),
    stage: el('div', { id: 'stage' }),
    feed: el('div', { id: 'feed' }),
    chat: el('div', { id: 'chat' }),
    chatin: el('input', { id: 'chatin', class: 'hide', type: 'text', maxlength: '80', placeholder: 'Team chat. Enter to send',
      autocomplete: 'off', spellcheck: 'false' }),
    obj: el('div', { id: 'obj', class: 'hide' }),
    objTitle: el('div', { class: 'ot' }),
    objText: el('div'),
    banner: el('div', { id: 'banner' }),
    bannerTitle: el('h1'),
    bannerSub: el('p'),
    prompt: el('div', { id: 'prompt' }),
    status: el('div', { id: 'status' }),
    toast: el('div', { id: 'toast' }),
    bottom: el('div', { id: 'bottom' }),
    skills: el('div', { id: 'skills' }),
    pus: el('div', { id: 'pus' }),
    lname: el('span', { id: 'lname' }),
    lnum: el('span', { id: 'lnum' }),
  };
  const gauge = bar('gauge');
  e.gauge = gauge.node;
  e.gaugeFill = gauge.fill;
  e.gaugeName = el('span', { class: 'gname' });
  e.gaugeRow = el('div', { class: 'grow hide' }, e.gaugeName, e.gauge);
  const life = bar('life');
  e.life = life.node;
  e.lifeFill = life.fill;
  const cg = bar('cgbar');
  e.cgaugeName = el('span');
  e.cgaugeFill = cg.fill;
  e.cgauge = el('div', { id: 'cgauge', class: 'hide' }, e.cgaugeName, cg.node);
  e.slots = {
    s_w: slot('s_w', 'R'),
    s_r: slot('s_r', 'RMB'),
    s_q: slot('s_q', 'Q'),
    s_p1: slot('s_p1', '1', true),
    s_p2: slot('s_p2', '2', true),
    s_p3: slot('s_p3', '3', true),
  };
  e.obj.append(e.objTitle, e.objText);
  e.banner.append(e.bannerTitle, e.bannerSub);
  e.skills.append(e.slots.s_w.node, e.slots.s_r.node, e.slots.s_q.node);
  e.pus.append(e.slots.s_p1.node, e.slots.s_p2.node, e.slots.s_p3.node);
  const lifeBlock = el('div', { class: 'lifeblock' }, e.gaugeRow, el('div', { class: 'lcap' }, e.lname, e.lnum), e.life);
  e.bottom.append(e.skills, lifeBlock, e.pus);
  root.replaceChildren(e.hurt, e.blind, e.tags, e.cross, e.cmap, e.cgauge, e.mini, e.mapcap, e.arts, e.stage, e.obj, e.feed,
    e.chat, e.chatin, e.banner, e.prompt, e.status, e.toast, e.bottom);
  return e;
}
