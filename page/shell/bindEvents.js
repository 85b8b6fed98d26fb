import { look } from './placeCamera.js';

const useKeys = Object.freeze({ Digit1: 0, Digit2: 1, Digit3: 2 });

// Pointer-locked browsers now and then report one movement of hundreds of
// pixels (a lost lock regained, a window focus jump); players read it as the
// view snapping, so it is dropped.
export function isMouseJump(movementX, movementY, width, height) {
  return Math.abs(movementX) > width / 3 || Math.abs(movementY) > height / 3;
}

function onKeyDown(app, e) {
  if (e.code === 'F11') {
    e.preventDefault();
    app.fullscreen();
    return;
  }
  if (app.chatting || !app.match || app.menuOn) return;
  if (e.code === 'Tab') {
    e.preventDefault();
    app.score(true);
  }
  if (e.repeat) return;
  app.keys[e.code] = true;
  if (e.code === 'Escape' && app.testMode) app.setPause(!app.paused);
  const human = app.match.human;
  if (!human || app.paused) return;
  const pend = app.pend;
  switch (e.code) {
    case 'Space':
      e.preventDefault();
      pend.jump = true;
      break;
    case 'KeyQ': pend.q = true; break;
    case 'KeyF': pend.pass = true; break;
    case 'KeyR': pend.swap = true; break;
    case 'KeyV': app.match.ping?.(human); break;
    case 'KeyM': app.hud?.toggleMap?.(); break;
    case 'KeyL': pend.lights = true; break;
    case 'Enter':
      e.preventDefault();
      app.hud?.openChat?.();
      break;
    default:
      if (e.code in useKeys) pend.use = useKeys[e.code];
  }
}

function onPointerLockChange(app) {
  const was = app.locked;
  app.locked = document.pointerLockElement === app.canvas && app.canvas !== null;
  if (app.locked) {
    app.audio?.ensure?.();
    app.setPause(false);
    app.clickEl?.remove();
    app.clickEl = null;
    if (app.match?.state === 'intro') app.match.begin();
  } else if (was && app.match && !app.chatting && app.match.state !== 'end' && !app.menuOn) {
    app.setPause(true);
  }
}

function onMouseButton(app, e, down) {
  if (!app.locked) return;
  const key = e.button === 0 ? 'LMB' : e.button === 2 ? 'RMB' : null;
  if (!key) return;
  app.keys[key] = down;
  if (down && app.match?.human) app.pend[key === 'LMB' ? 'atkP' : 'rmbP'] = true;
}

// Wires the window's events to the application. Keys are physical positions
// (KeyboardEvent.code), so the layout of the player's keyboard is moot.
export function bindEvents(app, target = window) {
  target.addEventListener('resize', () => app.resize());
  document.addEventListener('pointerlockchange', () => onPointerLockChange(app));
  target.addEventListener('mousemove', (e) => {
    if (!app.locked) return;
    if (isMouseJump(e.movementX, e.movementY, target.innerWidth, target.innerHeight)) return;
    look(app, e.movementX, e.movementY);
  });
  target.addEventListener('mousedown', (e) => onMouseButton(app, e, true));
  target.addEventListener('mouseup', (e) => onMouseButton(app, e, false));
  target.addEventListener('contextmenu', (e) => e.preventDefault());
  target.addEventListener('wheel', () => {
    if (app.match?.human && app.locked) app.pend.swap = true;
  }, { passive: true });
  target.addEventListener('keydown', (e) => onKeyDown(app, e));
  target.addEventListener('keyup', (e) => {
    app.keys[e.code] = false;
    if (e.code === 'Tab') app.score(false);
  });
  target.addEventListener('blur', () => {
    app.keys = {};
  });
}
