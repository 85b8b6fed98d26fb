import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Color, MeshStandardMaterial, ShaderLib } from 'three';
import { applyTint, dyeStrength, tintAmount, tintColour } from './colourTint.js';

const red = new Color(0.8, 0.05, 0.04);
const out = new Color();
const near = (a, b, eps = 0.01) => Math.abs(a.r - b.r) < eps && Math.abs(a.g - b.g) < eps && Math.abs(a.b - b.b) < eps;

test('skin tones and the head keep their colours, near-white mostly; the suit takes the dye', () => {
  const skin = new Color(0.6, 0.27, 0.12);
  const pale = new Color(0.85, 0.85, 0.84);
  const suit = new Color(0.1, 0.16, 0.3);
  const cases = [
    // colour, dye attribute, finish, share of the way to the dye
    [skin, 1, undefined, 0],
    [skin, 1, 'body', 0],
    [new Color(0.35, 0.2, 0.16), 1, 'scale', 0], // a darker skin
    [suit, 0, 'body', 0], // the head is never dyed
    [suit, 1, undefined, 0.5],
    [suit, 1, 'scale', 0.82],
    [pale, 1, undefined, 0.25], // half the suit's share at the default strength
    [pale, 1, 'snow', 0.72 * 0.72],
  ];
  for (const [c, dye, finish, share] of cases) {
    const got = tintAmount(c, dye, dyeStrength(finish));
    assert.ok(Math.abs(got - share) < 0.005, `${c.getHexString()} dye ${dye} ${finish}: ${got}`);
  }
  tintColour(skin, 1, red, 0.5, out);
  assert.ok(near(out, skin, 1e-6));
  // A mid grey at full dye moves most of the way to the dyed colour and
  // stays red-dominant.
  tintColour(new Color(0.3, 0.3, 0.3), 1, red, dyeStrength('body'), out);
  assert.ok(out.r > 0.4 && out.g < 0.1 && out.b < 0.1, out.getHexString());
});

test('dye strength follows the finish', () => {
  assert.deepEqual(['scale', 'body', 'snow', 'swim', undefined, 'odd'].map(dyeStrength), [0.82, 0.9, 0.72, 0.72, 0.5, 0.5]);
});

test('every tinted material shares one program and patches the standard shader', () => {
  const a = applyTint(new MeshStandardMaterial(), '#ff0000', 'scale');
  const b = applyTint(new MeshStandardMaterial({ vertexColors: true }), '#0000ff');
  assert.equal(a.customProgramCacheKey(), b.customProgramCacheKey());
  assert.equal(a.onBeforeCompile, b.onBeforeCompile);
  assert.deepEqual([a.metalness, a.roughness], [0.55, 0.38]);
  const shader = { uniforms: {}, vertexShader: ShaderLib.standard.vertexShader, fragmentShader: ShaderLib.standard.fragmentShader };
  a.onBeforeCompile(shader);
  assert.match(shader.vertexShader, /vDye = dye;/);
  assert.match(shader.fragmentShader, /uniform vec3 uDye;[\s\S]*#include <color_fragment>[\s\S]*step\(0\.5, vDye\)/);
  // The uniforms are the material's own, so one program serves every colour.
  assert.equal(shader.uniforms.uDye, a.dyeUniforms.uDye);
  assert.equal(shader.uniforms.uScales.value, 1);
  assert.ok(Math.abs(b.dyeUniforms.uDye.value.b - 1) < 1e-9);
});
