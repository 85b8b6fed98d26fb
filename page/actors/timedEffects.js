// An actor's timed effects: a plain record from effect name to seconds left.
// A plain record, so the match can clear it by replacing it and a checksum
// can walk it in insertion order, which both copies of a lockstep match share.
// A permanent effect (flight for the whole game) holds Infinity.

export function hasEffect(fxs, name) {
  const t = fxs[name];
  return t !== undefined && t > 0;
}

// Granting an effect never shortens one already running.
export function addEffect(fxs, name, seconds) {
  if (!(seconds > 0)) return;
  const t = fxs[name];
  if (t === undefined || !(t >= seconds)) fxs[name] = seconds;
}

// Runs every effect down by dt, stopping at 0. Returns true when the shield
// bubble ran out on this tick, since its charges go with it.
export function tickEffects(fxs, dt) {
  let bubbleOut = false;
  for (const name in fxs) {
    const t = fxs[name];
    if (!(t > 0)) continue;
    const left = t - dt;
    fxs[name] = left > 0 ? left : 0;
    if (left <= 0 && name === 'bubble') bubbleOut = true;
  }
  return bubbleOut;
}

export const timedEffects = Object.freeze({ has: hasEffect, add: addEffect, tick: tickEffects });
