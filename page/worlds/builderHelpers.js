// The helpers every world builder shares, in one import.
export { doomChunks, advanceDooms } from './doomChunks.js';
export { sampleCapped, sampleMirrored, CircleSet } from './mirroredSampling.js';
export { StageCountdown, stageCountdown, easeDim } from './stageCountdown.js';
export { startRings, startPoint, ringStarts, seatOnRing } from './startRings.js';
export { applyWorldSettings } from './worldSettings.js';
