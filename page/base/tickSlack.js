// Sums of 1/60 s fall a hair short of whole seconds (300 ticks add up to
// 4.99999999999999), so every timer that waits for a duration compares
// against it less this slack; without it each would fire one tick late.
export const tickSlack = 1e-9;
