// Filled in by its own change; installed on the Match's prototype.
export const marbleSupply = {
  syncMarbles() {},
  disposeMarbles() {},
};
