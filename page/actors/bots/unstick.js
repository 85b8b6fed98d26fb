// The stuck check, every tick. Filled in by its own change.
export function unstick(bot, dt) {}
