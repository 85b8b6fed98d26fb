import { Color } from 'three';
import { smoothstep } from '../../worlds/smoothstep.js';

// Team dye over the model's own colours, as a patch to the standard shader.
// Colour, strength and the scale flag are uniforms and the cache key is one
// constant, so every dyed material in the match shares one program.

// Dye strength by the world's uniform finish (0 … 1).
export const dyeStrengths = Object.freeze({ scale: 0.82, body: 0.9, snow: 0.72, swim: 0.72, none: 0.5 });
export const dyeStrength = (finish) => dyeStrengths[finish] ?? dyeStrengths.none;

// Scale armour is shinier.
const scaleFinish = Object.freeze({ metalness: 0.55, roughness: 0.38 });

const cacheKey = () => 'crv-tint';

const vertexHead = 'attribute float dye;\nvarying float vDye;\n';
const fragmentHead = 'uniform vec3 uDye;\nuniform float uDyeK;\nuniform float uScales;\nvarying float vDye;\n';
// Kept in step with tintColour below, which the tests hold to the numbers.
// smoothstep with its edges reversed is undefined in GLSL, hence 1 − s.
const fragmentTint = `
{
  vec3 c = diffuseColor.rgb;
  float l = dot(c, vec3(0.3, 0.55, 0.15));
  float skin = smoothstep(0.035, 0.11, c.r - c.b) * smoothstep(0.0, 0.03, c.r - c.g) * smoothstep(0.05, 0.14, l);
  float pale = smoothstep(0.45, 0.75, l);
  vec3 dyed = uDye * (1.7 * l + 0.03 + 0.12 * uDyeK);
#ifdef USE_MAP
  if (uScales > 0.5) {
    vec2 q = vMapUv * 110.0;
    q.x += 0.5 * mod(floor(q.y), 2.0);
    vec2 f = fract(q) - vec2(0.5, 0.15);
    float sc = 1.0 - smoothstep(0.4, 0.52, length(vec2(f.x, 0.8 * f.y)));
    dyed *= 0.55 + 0.75 * sc * (0.45 + 0.55 * (1.0 - fract(q.y)));
  }
#endif
  diffuseColor.rgb = mix(c, dyed, uDyeK * (1.0 - skin) * (1.0 - pale * (1.0 - uDyeK)) * step(0.5, vDye));
}
`;

function patch(shader) {
  const u = this.dyeUniforms;
  shader.uniforms.uDye = u.uDye;
  shader.uniforms.uDyeK = u.uDyeK;
  shader.uniforms.uScales = u.uScales;
  shader.vertexShader = shader.vertexShader
    .replace('#include <common>', '#include <common>\n' + vertexHead)
    .replace('#include <begin_vertex>', '#include <begin_vertex>\nvDye = dye;');
  shader.fragmentShader = shader.fragmentShader
    .replace('#include <common>', '#include <common>\n' + fragmentHead)
    .replace('#include <color_fragment>', '#include <color_fragment>\n' + fragmentTint);
}

// Dyes a standard material (already this avatar's own clone) in `c1`.
export function applyTint(material, c1, finish) {
  const colour = new Color(c1);
  material.dyeUniforms = {
    uDye: { value: colour },
    uDyeK: { value: dyeStrength(finish) },
    uScales: { value: finish === 'scale' ? 1 : 0 },
  };
  if (finish === 'scale') Object.assign(material, scaleFinish);
  material.onBeforeCompile = patch;
  material.customProgramCacheKey = cacheKey;
  return material;
}

// The shader's maths on one linear colour (untextured): how far it moves
// toward the dye (skin and heads not at all, near-white by k² rather than k).
export function tintAmount(c, dye, k) {
  const l = 0.3 * c.r + 0.55 * c.g + 0.15 * c.b;
  const skin = smoothstep(0.035, 0.11, c.r - c.b) * smoothstep(0, 0.03, c.r - c.g) * smoothstep(0.05, 0.14, l);
  const pale = smoothstep(0.45, 0.75, l);
  return k * (1 - skin) * (1 - pale * (1 - k)) * (dye >= 0.5 ? 1 : 0);
}

// The dyed colour, into `out`.
export function tintColour(c, dye, dyeColour, k, out) {
  const l = 0.3 * c.r + 0.55 * c.g + 0.15 * c.b;
  const m = tintAmount(c, dye, k);
  const s = 1.7 * l + 0.03 + 0.12 * k;
  out.r = c.r + (dyeColour.r * s - c.r) * m;
  out.g = c.g + (dyeColour.g * s - c.g) * m;
  out.b = c.b + (dyeColour.b * s - c.b) * m;
  return out;
}
