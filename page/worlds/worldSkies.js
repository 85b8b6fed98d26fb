import { deepFreeze } from '../base/deepFreeze.js';

// Each world's sky record, which its builder puts in place of the World's
// default. Colours #rrggbb; `near`/`far` are fog distances in m; `sun` points
// towards the sun (the dressing normalises it); `sunI` and `amb` are light
// intensities; `exp` the tone-mapping exposure; `bloom` {t threshold, s
// strength}. A field left out takes the dressing's default.
const sky = (top, mid, bot, fog, near, far, sun, sunCol, sunI, amb, hemi, hemiG, envTop, envBot, exp, bloom) => {
  const r = { top };
  if (mid) r.mid = mid;
  Object.assign(r, { bot, fog, near, far, sun });
  if (sunCol) r.sunCol = sunCol;
  if (sunI != null) r.sunI = sunI;
  r.amb = amb;
  if (hemi) r.hemi = hemi;
  if (hemiG) r.hemiG = hemiG;
  r.envTop = envTop;
  r.envBot = envBot;
  if (exp != null) r.exp = exp;
  if (bloom) r.bloom = { t: bloom[0], s: bloom[1] };
  return r;
};

export const worldSkies = deepFreeze({
  white: sky('#5c33a0', '#fa73a0', '#ffc85a', '#e9bcc4', 380, 5200, [0.8, 0.4, 0.45], '#fff0dd', 2.8, 0.5, null, null, '#8a5ac8', '#ffc890', null, null),
  isles: sky('#2b68c9', null, '#bfe3ff', '#9ebcda', 500, 6500, [-0.45, 0.62, 0.64], '#fff4e2', 3, 0.5, null, null, '#4f8fe0', '#dfeaf5', null, null),
  paint: sky('#ffffff', null, '#ffffff', '#ffffff', 160, 1150, [0.12, 0.98, 0.07], '#ffffff', 1.2, 1.3, '#ffffff', '#dfe3ea', '#ffffff', '#e8ebf0', 1.08, [1.6, 0.2]),
  training: sky('#1670e8', null, '#8fc6ff', '#dcebfa', 200, 1800, [0.35, 1, 0.4], null, null, 0.95, '#ffffff', '#d8dade', '#f4f6fa', '#e6e8ec', 0.74, [1.3, 0.22]),
  city: sky('#0d4a63', null, '#06202e', '#12607a', 4, 230, [0.1, 1, 0.07], '#bff4ff', 0.6, 0.5, '#9fe6f2', '#1c4c57', '#2f9fb8', '#06222c', 1, [1.05, 0.3]),
  silver: sky('#4a586c', null, '#9aa6b6', '#8f9bab', 160, 2600, [0.35, 0.8, 0.45], '#e6edf8', 2.6, 0.8, '#cfd8e6', '#56606c', '#8c9bb0', '#b9c4d2', 1, [1.4, 0.25]),
  sky: sky('#2f6fd8', null, '#eaf2ff', '#e6eef8', 150, 1700, [-0.3, 0.78, -0.45], '#fff3dd', 3.3, 0.55, '#bcd6ff', '#f2f4f8', '#5b93e6', '#eef4fb', 0.72, [1.6, 0.12]),
  space: sky('#000004', null, '#020308', '#000002', 4000, 60000, [-0.6, 0.35, 0.72], '#fff6ea', 3.6, 0.22, '#9fb0d0', '#30343c', '#0a0c14', '#2a2e38', 1, [1, 0.4]),
  tower: sky('#1b2440', null, '#d98a5a', '#c79a86', 200, 5000, [-0.7, 0.2, 0.5], '#ffc39a', 3.2, 0.5, '#8f9cc4', '#6a5a55', '#3a4a78', '#e0a070', 0.9, [1.3, 0.2]),
  eight: sky('#2f6cf0', null, '#9fd0ff', '#8fc4ff', 300, 2600, [0.35, 0.8, 0.5], '#ffffff', 3, 0.9, '#cfe6ff', '#7a8fb0', '#6fa8ff', '#dfeeff', 0.9, [1.5, 0.15]),
  dragon: sky('#1a0508', '#8a2410', '#ff8a3a', '#4a1a10', 120, 1500, [0.3, 0.4, -0.5], '#ffc4a0', 1.5, 0.5, '#6a6c86', '#3a2018', '#241418', '#ff7a30', 1, [1.2, 0.28]),
  catacombs: sky('#040202', '#070303', '#0a0403', '#0c0503', 8, 130, [0.2, 1, 0.1], '#ffb070', 0, 0.3, '#7a5a48', '#3a2418', '#1a0c08', '#0a0504', 1, [1.15, 0.2]),
  jungle: sky('#6f9fc0', '#bfd8c8', '#d8e8c8', '#8fb890', 30, 420, [0.35, 0.8, 0.3], '#fff0cc', 2.2, 0.8, '#a8d0a0', '#2a3a1a', '#8fc0a0', '#33441f', 0.95, [1.3, 0.15]),
  spaceport: sky('#04040e', '#0c0a20', '#1a1030', '#0c0a1c', 40, 520, [0.2, 0.9, 0.3], '#9fb0ff', 0.5, 0.5, '#6a72b0', '#2a2a48', '#2a2a5a', '#141228', 1, [1.05, 0.32]),
  nest: sky('#02030a', '#060a1c', '#0c1430', '#070b1c', 200, 2600, [-0.45, 0.6, -0.55], '#bfd0ff', 1.6, 0.5, '#5a6aa8', '#10142a', '#1a2450', '#060814', 1.05, [1, 0.35]),
});

// A world's own copy: the glacier and the islands rewrite theirs every frame.
export function skyFor(id) {
  const s = worldSkies[id];
  if (!s) return null;
  const copy = { ...s, sun: [...s.sun] };
  if (s.bloom) copy.bloom = { ...s.bloom };
  return copy;
}
