import { deepFreeze } from '../../base/deepFreeze.js';

// The announcer speaks quick and a little high, as loud as the master
// volume allows.
export const speechRules = deepFreeze({ rate: 1.28, pitch: 1.12, loudness: 1.1 });

export function speechVolume(master) {
  const v = Number.isFinite(master) && master > 0 ? master : 0;
  return Math.min(1, v * speechRules.loudness);
}

// Speaks `text` on `synth`; an urgent line first cuts off whatever is being
// said or waits to be. `Utterance` is the browser's utterance class.
export function speak(synth, Utterance, text, { urgent = false, voice = null, master = 1 } = {}) {
  if (urgent) synth.cancel();
  const line = new Utterance(String(text));
  if (voice) {
    line.voice = voice;
    line.lang = voice.lang;
  }
  line.rate = speechRules.rate;
  line.pitch = speechRules.pitch;
  line.volume = speechVolume(master);
  synth.speak(line);
}
