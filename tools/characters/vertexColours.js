// Zone colours to vertex colours. glTF vertex colours are linear, the
// tables are sRGB.
import { ZONES } from './zoneSplit.js';

export const srgbToLinear = (c) => (c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4));
export const hexToLinear = (h) => [1, 3, 5].map((i) => srgbToLinear(parseInt(h.slice(i, i + 2), 16) / 255));

export function vertexColours(colors, vZone) {
  const table = ZONES.map((z) => {
    if (!colors[z]) throw new Error(`no colour for zone "${z}"`);
    return hexToLinear(colors[z]).map((c) => Math.round(c * 255));
  });
  const out = new Uint8Array(vZone.length * 4);
  for (let v = 0; v < vZone.length; v++) { out.set(table[vZone[v]], 4 * v); out[4 * v + 3] = 255; }
  return out;
}
