import {
  ACESFilmicToneMapping, HalfFloatType, PCFShadowMap, SRGBColorSpace, Scene, Vector2, WebGLRenderer, WebGLRenderTarget,
} from 'three';
import { EffectComposer } from 'three/addons/postprocessing/EffectComposer.js';
import { RenderPass } from 'three/addons/postprocessing/RenderPass.js';
import { UnrealBloomPass } from 'three/addons/postprocessing/UnrealBloomPass.js';
import { OutputPass } from 'three/addons/postprocessing/OutputPass.js';
import { ShaderPass } from 'three/addons/postprocessing/ShaderPass.js';
import { SMAAPass } from 'three/addons/postprocessing/SMAAPass.js';
import { AOPass } from './aoVisibility.js';
import { ColorGradeShader } from './ColorGradeShader.js';
import { presetFor } from './qualityPresets.js';
import { disposePmrem } from './pmremFor.js';

// Presets below 1 are there to save fill rate, so they hold even on a dense
// display; above 1 they only cap what the display offers.
export function pixelRatioFor(preset, devicePixelRatio) {
  return preset.pr < 1 ? preset.pr : Math.min(devicePixelRatio || 1, preset.pr);
}

function aoPass(scene, camera, width, height) {
  const ao = new AOPass(scene, camera, width, height);
  ao.updateGtaoMaterial({
    radius: 1.1, distanceExponent: 1.4, thickness: 1.6, scale: 1.15, samples: 16, screenSpaceRadius: false,
  });
  ao.updatePdMaterial({ lumaPhi: 10, depthPhi: 2, normalPhi: 3, radius: 6, rings: 2, samples: 16 });
  ao.blendIntensity = 0.9;
  return ao;
}

// The renderer and, when the preset has bloom, the post-processing chain.
// A failure to get a WebGL context is thrown to the caller.
export function createRenderer({ canvas, preset, width, height, devicePixelRatio = 1, camera, scene = new Scene() }) {
  const p = typeof preset === 'object' && preset ? preset : presetFor(preset);
  const renderer = new WebGLRenderer({ canvas, antialias: p.aa, powerPreference: 'high-performance' });
  renderer.setPixelRatio(pixelRatioFor(p, devicePixelRatio));
  renderer.setSize(width, height);
  // PCFSoftShadowMap is gone from this three.js; PCF with the light's
  // shadow radius is its soft replacement.
  renderer.shadowMap.enabled = p.shadow > 0;
  renderer.shadowMap.type = PCFShadowMap;
  renderer.toneMapping = ACESFilmicToneMapping;
  renderer.toneMappingExposure = 1.05;
  renderer.outputColorSpace = SRGBColorSpace;

  const passes = { render: null, ao: null, bloom: null, output: null, grade: null, smaa: null };
  let composer = null;
  if (p.bloom) {
    const target = new WebGLRenderTarget(width, height, { type: HalfFloatType, samples: p.photo ? 4 : 0 });
    composer = new EffectComposer(renderer, target);
    passes.render = new RenderPass(scene, camera);
    composer.addPass(passes.render);
    if (p.ao) {
      passes.ao = aoPass(scene, camera, width, height);
      composer.addPass(passes.ao);
    }
    passes.bloom = new UnrealBloomPass(new Vector2(width, height), 0.5, 0.6, 0.82);
    composer.addPass(passes.bloom);
    passes.output = new OutputPass();
    composer.addPass(passes.output);
    if (p.photo) {
      passes.grade = new ShaderPass(ColorGradeShader);
      composer.addPass(passes.grade);
      passes.smaa = new SMAAPass();
      composer.addPass(passes.smaa);
    }
    // The composer took the target's size as logical pixels; this scales
    // its buffers and every pass by the pixel ratio.
    composer.setSize(width, height);
  }
  return { renderer, composer, passes, preset: p };
}

export function resizeRenderer(result, width, height) {
  result.renderer.setSize(width, height);
  if (result.composer) result.composer.setSize(width, height);
}

// Frees the chain and the context, so a quality change at run time can
// build a new one without leaking. The canvas cannot be drawn on again.
export function disposeRenderer(result) {
  if (!result) return;
  if (result.composer) {
    for (const pass of result.composer.passes) pass.dispose();
    result.composer.dispose();
  }
  disposePmrem(result.renderer);
  result.renderer.dispose();
  result.renderer.forceContextLoss();
}
