import { BufferGeometry, Float32BufferAttribute } from 'three';
import { hexColour } from '../../base/hexColour.js';

// The spikes of the fur and creature marbles: short four-sided points spread
// evenly over a sphere by the golden angle, as one geometry with a colour
// per spike. Drawing only.

export const spikeCount = 90;
const golden = Math.PI * (3 - Math.sqrt(5));

const rgb = (text) => {
  const n = hexColour(text);
  return [((n >> 16) & 255) / 255, ((n >> 8) & 255) / 255, (n & 255) / 255];
};

// Unit direction of spike i of n, from the bottom (y −1) to the top.
export function spikeDirection(i, n, out) {
  const y = 1 - (2 * (i + 0.5)) / n;
  const r = Math.sqrt(1 - y * y);
  const a = i * golden;
  out[0] = r * Math.cos(a);
  out[1] = -y;
  out[2] = r * Math.sin(a);
  return out;
}

// `bands` colour the spikes from bottom to top in equal height bands.
export function spikeGeometry(radius, length, width, bands) {
  const cols = bands.map(rgb);
  const pos = [];
  const col = [];
  const d = [0, 0, 0];
  for (let i = 0; i < spikeCount; i++) {
    spikeDirection(i, spikeCount, d);
    // Two directions across the spike: any vector not along it, crossed.
    const [dx, dy, dz] = d;
    const ax = Math.abs(dy) < 0.9 ? 0 : 1;
    const ay = Math.abs(dy) < 0.9 ? 1 : 0;
    let ux = ay * dz;
    let uy = -ax * dz;
    let uz = ax * dy - ay * dx;
    const ul = Math.hypot(ux, uy, uz);
    ux /= ul;
    uy /= ul;
    uz /= ul;
    const vx = dy * uz - dz * uy;
    const vy = dz * ux - dx * uz;
    const vz = dx * uy - dy * ux;
    const tip = [dx * (radius + length), dy * (radius + length), dz * (radius + length)];
    const base = [];
    for (let k = 0; k < 4; k++) {
      const c = Math.cos((k * Math.PI) / 2) * width;
      const s = Math.sin((k * Math.PI) / 2) * width;
      base.push([dx * radius + ux * c + vx * s, dy * radius + uy * c + vy * s, dz * radius + uz * c + vz * s]);
    }
    const band = cols[Math.min(cols.length - 1, Math.floor(((dy + 1) / 2) * cols.length))];
    for (let k = 0; k < 4; k++) {
      pos.push(...base[k], ...base[(k + 1) % 4], ...tip);
      for (let j = 0; j < 3; j++) col.push(...band);
    }
  }
  const g = new BufferGeometry();
  g.setAttribute('position', new Float32BufferAttribute(pos, 3));
  g.setAttribute('color', new Float32BufferAttribute(col, 3));
  g.computeVertexNormals();
  return g;
}
