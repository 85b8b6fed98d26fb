import { el, safeColour } from '../dom.js';
import { setClass, setStyle, setText } from './domWrites.js';

// What one Artifact's panel says: its title, who holds it and, small, what
// that holder is doing; `pulse` while the viewing side's own is in enemy
// hands.
export function panelView(gem, viewTeam) {
  const h = gem.holder;
  const taken = h.team !== gem.team;
  return {
    title: `${gem.name} Artifact${taken ? ' · TAKEN' : ''}`,
    holder: h.name,
    sub: h.mech ? `in ${h.mech.name}` : h.alive ? h.role.name : 'regenerating',
    pulse: taken && gem.team === viewTeam,
  };
}

// The line under the panels: the stage once one has begun in a world that
// has stages, else the world's name.
export function stageText(stage, meta) {
  const texts = meta?.stages ?? [];
  if (stage > 0 && texts.length > 0) return `Stage ${stage} · ${texts[stage - 1] ?? ''}`;
  return meta?.name ?? '';
}

// The two panels at the top, built once and rewritten field by field.
export class ArtifactPanels {
  constructor(parent) {
    this.panels = [0, 1].map(() => {
      const icon = el('i', { class: 'gem' });
      const title = el('b');
      const holder = el('span', { class: 'who' });
      const sub = el('small');
      const node = el('div', { class: 'art' }, icon, el('div', {}, title, el('div', {}, holder, sub)));
      parent.append(node);
      return { node, icon, title, holder, sub };
    });
  }

  update(match) {
    match.gems.forEach((gem, i) => {
      const p = this.panels[i];
      if (!p) return;
      const c = match.colors[gem.team];
      const colour = safeColour(c.gem ?? c.c1);
      setStyle(p.node, 'borderTopColor', safeColour(c.c1));
      setStyle(p.icon, 'background', colour);
      setStyle(p.icon, 'boxShadow', `0 0 10px ${colour}`);
      const v = panelView(gem, match.viewTeam);
      setText(p.title, v.title);
      setText(p.holder, v.holder);
      setText(p.sub, v.sub);
      setClass(p.node, 'pulse', v.pulse);
    });
  }
}
