// Filled in by its own change; installed on the Match's prototype.
export const projectiles = {
  syncShots() {},
  disposeShots() {},
};
