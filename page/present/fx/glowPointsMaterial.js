import { CustomBlending, OneFactor, OneMinusSrcAlphaFactor, PointsMaterial } from 'three';
import { softGlowTexture } from '../../base/softGlow.js';

// The particles' look: the soft round glow in each point's own colour,
// sized in metres (nearer is bigger) but never below a few pixels, or a far
// burst (a firework 40 m up) would fade from sight. Their light is added to
// what lies behind, as a glow's is, and behind the bright core the
// background is also dimmed: purely added light vanishes against snow and
// a pale sky, where a red hit or an orange blast would show as white.
// Premultiplied output, blended as colour + (1 − cover × alpha) × behind.

const cover = 0.65; // how much of the background the core dims
const leastPixels = 3; // the smallest point drawn, in pixels
// Colours drawn brighter than their table value: with post-processing the
// scene is blended in linear light, where a sunlit floor is far above 1
// and a glow of at most 1 would be lost on it.
const gain = 2.5;

export function glowPointsMaterial(size, opacity) {
  const material = new PointsMaterial({
    size, sizeAttenuation: true, vertexColors: true, map: softGlowTexture(), transparent: true, opacity,
    depthWrite: false, fog: false, blending: CustomBlending, blendSrc: OneFactor, blendDst: OneMinusSrcAlphaFactor,
  });
  material.color.setScalar(gain);
  material.onBeforeCompile = (shader) => {
    shader.vertexShader = shader.vertexShader.replace('#include <worldpos_vertex>',
      `gl_PointSize = max(gl_PointSize, ${leastPixels.toFixed(1)});\n#include <worldpos_vertex>`);
    shader.fragmentShader = shader.fragmentShader.replace('#include <premultiplied_alpha_fragment>',
      `gl_FragColor.rgb *= gl_FragColor.a;\n\tgl_FragColor.a *= ${cover.toFixed(2)};`);
  };
  material.customProgramCacheKey = () => 'fx-glow-points';
  return material;
}
