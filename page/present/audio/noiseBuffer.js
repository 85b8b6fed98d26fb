import { musicRng } from './musicRng.js';

// One second of uniform white noise in −1..1, shared by every noise sound.
// Drawn from a fixed seed, so the same sounds always render the same.
export function fillNoise(data, seed = 0x5eed) {
  const next = musicRng(seed);
  for (let i = 0; i < data.length; i++) data[i] = next() * 2 - 1;
  return data;
}

export function noiseBuffer(ctx) {
  const buffer = ctx.createBuffer(1, ctx.sampleRate, ctx.sampleRate);
  fillNoise(buffer.getChannelData(0));
  return buffer;
}
