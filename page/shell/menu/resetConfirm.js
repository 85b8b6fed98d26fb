// "Reset all progress" erases only on a second click within this window.
export const resetWindowMs = 4000;

// One click on the reset button. The first arms it (`confirmReset`) and
// disarms it again after the window, calling `expired`; a click while armed
// disarms it and answers true: erase now. Timers are passed in so the window
// can be tested without waiting.
export function resetClick(state, { setTimeout, clearTimeout }, expired = null) {
  if (state.confirmReset) {
    clearTimeout(state.resetTimer);
    state.resetTimer = null;
    state.confirmReset = false;
    return true;
  }
  state.confirmReset = true;
  state.resetTimer = setTimeout(() => {
    state.confirmReset = false;
    state.resetTimer = null;
    expired?.();
  }, resetWindowMs);
  return false;
}
