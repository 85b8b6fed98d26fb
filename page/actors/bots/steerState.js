// The steering half of a bot's record: routes, detours, leaps, glides, board
// lanes and the stuck check. Filled in by its own change.
export function initSteering(bot) {
  return bot;
}

// Drops the route and the stuck count, as a respawn or a new mech does.
export function resetSteering(bot) {
  return bot;
}
