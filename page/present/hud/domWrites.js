// The overlay is written every drawn frame from values that mostly stand
// still, and each write to the document costs a style pass. Every setter
// here remembers what it last wrote to a node and skips a repeat.

const last = Symbol('hudLast');

function memo(node) {
  let m = node[last];
  if (!m) {
    m = { text: undefined, html: undefined, scale: undefined, styles: {}, classes: {} };
    node[last] = m;
  }
  return m;
}

export function setText(node, text) {
  const m = memo(node);
  if (m.text === text) return;
  m.text = text;
  m.html = undefined;
  node.textContent = text;
}

// Only for markup the overlay builds itself from escaped parts.
export function setHtml(node, html) {
  const m = memo(node);
  if (m.html === html) return;
  m.html = html;
  m.text = undefined;
  node.innerHTML = html;
}

export function setStyle(node, prop, value) {
  const s = memo(node).styles;
  if (s[prop] === value) return;
  s[prop] = value;
  node.style[prop] = value;
}

// A bar's or fill's scale along one axis, in steps of `step`: compared as
// a number, so an unchanged fill builds no new style text.
export function setScale(node, axis, value, step = 1000) {
  const m = memo(node);
  const v = Math.round(value * step) / step;
  if (m.scale === v) return;
  m.scale = v;
  node.style.transform = axis === 'x' ? `scaleX(${v})` : `scaleY(${v})`;
}

export function setClass(node, name, on) {
  const c = memo(node).classes;
  if (c[name] === on) return;
  c[name] = on;
  node.classList.toggle(name, on);
}

// Hidden elements keep their place in the layout rules; `hide` is the one
// class that takes them out.
export const setShown = (node, on) => setClass(node, 'hide', !on);
