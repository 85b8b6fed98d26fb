import { AdditiveBlending } from 'three';
import { GTAOPass } from 'three/addons/postprocessing/GTAOPass.js';

// Objects that would only smear occlusion onto what lies behind them: point
// clouds, lines, sprites, see-through effects, glows and custom-shaded
// surfaces such as the sky dome and reflective water. A material list (a
// multi-material mesh) is taken as solid.
export function hiddenFromAO(object) {
  if (object.isPoints || object.isLine || object.isLineSegments2 || object.isSprite) return true;
  if (object.userData && object.userData.noAO) return true;
  const m = object.material;
  if (!m || Array.isArray(m)) return false;
  return (m.transparent && !m.depthWrite) || m.blending === AdditiveBlending || m.isShaderMaterial === true;
}

// GTAOPass with the wider hiding rule for its depth and normal input.
export class AOPass extends GTAOPass {
  constructor(...args) {
    super(...args);
    const cache = this._visibilityCache;
    // Made once so the per-frame traversal allocates nothing.
    this._hide = (object) => {
      if (object.visible && hiddenFromAO(object)) {
        object.visible = false;
        cache.push(object);
      }
    };
  }

  _overrideVisibility() {
    this.scene.traverse(this._hide);
  }

  _restoreVisibility() {
    const cache = this._visibilityCache;
    for (let i = 0; i < cache.length; i++) cache[i].visible = true;
    cache.length = 0;
  }

  // The base pass leaves these two materials behind.
  dispose() {
    super.dispose();
    this.gtaoMaterial.dispose();
    this.blendMaterial.dispose();
  }
}
