import { setShown } from './domWrites.js';

const focusDelay = 30; // ms: the Enter that opened the input must not land in it

// The team chat's input line. While it is open the application suspends its
// game keys (`app.chatting`) and the pointer is free; `post(text)` hears a
// sent line. Chat stays on this computer.
export class ChatInput {
  constructor(input, app, post) {
    this.input = input;
    this.app = app;
    this.post = post;
    this.open = false;
    this.focused = false; // the input has had the focus since it opened
    this.timer = 0;
    input.addEventListener('keydown', (e) => {
      // Typing is for the input alone: no game key, no Tab board, no M.
      e.stopPropagation();
      if (e.key === 'Enter') {
        e.preventDefault();
        const text = input.value.trim();
        if (text) this.post(text);
        this.close();
      } else if (e.key === 'Escape') {
        e.preventDefault();
        this.close();
      } else if (e.key === 'Tab') {
        // Tab would carry the focus off and leave the game keys suspended.
        e.preventDefault();
      }
    });
    input.addEventListener('keypress', (e) => e.stopPropagation());
    // A click elsewhere ends the typing: nothing else could, as the game
    // keys wait while it lasts.
    input.addEventListener('blur', () => {
      if (this.open && this.focused) this.close();
    });
    input.addEventListener('focus', () => {
      this.focused = true;
    });
  }

  show() {
    const app = this.app;
    this.open = true;
    this.focused = false;
    // Before the lock goes: losing it while not typing pauses the match.
    if (app) app.chatting = true;
    this.input.value = '';
    setShown(this.input, true);
    if (document.pointerLockElement) document.exitPointerLock?.();
    clearTimeout(this.timer);
    this.timer = setTimeout(() => {
      if (this.open) this.input.focus();
    }, focusDelay);
  }

  // `relock` is false when the HUD itself goes away with the match.
  close(relock = true) {
    const was = this.open;
    this.open = false;
    clearTimeout(this.timer);
    setShown(this.input, false);
    this.input.blur();
    if (!was) return;
    if (this.app) this.app.chatting = false;
    if (relock) this.app?.lock?.();
  }
}
