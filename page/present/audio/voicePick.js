import { deepFreeze } from '../../base/deepFreeze.js';

// Which of the browser's speech voices announces. The announcer is a bright
// female voice; the South-East Asian English voices sound the part best.
export const voiceRules = deepFreeze({
  near: ['en-sg', 'en-hk', 'en-ph', 'en-my'],
  india: 'en-in',
  female: ['female', 'luna', 'rosa', 'neerja', 'aria', 'jenny', 'sonia', 'libby', 'zira', 'hazel', 'susan', 'samantha',
    'michelle', 'emma', 'ava', 'natasha', 'clara', 'maisie', 'molly'],
});

// Languages come as "en-SG", "en_SG" or "EN-sg" depending on the system.
const langOf = (voice) => String(voice?.lang ?? '').replace('_', '-').toLowerCase();

export const isEnglish = (voice) => langOf(voice).startsWith('en');

// "Yan" only as a whole word: it is a name of its own, while Ryan is not
// a woman's.
export function femaleSounding(name) {
  const n = String(name ?? '').toLowerCase();
  return /\byan\b/.test(n) || voiceRules.female.some((w) => n.includes(w));
}

// The voice the settings name, else the first of the preferred kinds, else
// the first English voice; null when there is none.
export function pickVoice(voices, wanted) {
  const english = voices.filter(isEnglish);
  const named = wanted ? english.find((v) => v.name === wanted) : undefined;
  if (named) return named;
  const near = (v) => voiceRules.near.includes(langOf(v));
  const female = (v) => femaleSounding(v.name);
  const prefer = [
    (v) => near(v) && female(v),
    near,
    (v) => langOf(v) === voiceRules.india && female(v),
    (v) => /natural/i.test(v.name) && female(v),
    female,
  ];
  for (const rule of prefer) {
    const found = english.find(rule);
    if (found) return found;
  }
  return english[0] ?? null;
}
