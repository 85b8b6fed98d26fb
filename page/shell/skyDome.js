import { BackSide, Color, Mesh, ShaderMaterial, SphereGeometry } from 'three';

// Both spheres are seen from inside and shaded by the height of the view
// direction alone, so they can follow the camera and never show a seam.
const vertexShader = /* glsl */ `
  varying float vH;
  void main() {
    vH = normalize(position).y;
    gl_Position = projectionMatrix * modelViewMatrix * vec4(position, 1.0);
  }`;

// The tone-mapping and colour-space chunks make the dome right both when it is
// drawn straight to the canvas and when a post-processing chain does that.
const domeFragment = /* glsl */ `
  uniform vec3 top;
  uniform vec3 mid;
  uniform vec3 bot;
  varying float vH;
  void main() {
    vec3 c = mix(bot, mid, smoothstep(-0.08, 0.22, vH));
    gl_FragColor = vec4(mix(c, top, smoothstep(0.2, 0.62, vH)), 1.0);
    #include <tonemapping_fragment>
    #include <colorspace_fragment>
  }`;

function inside(radius, w, h, uniforms, fragmentShader) {
  const material = new ShaderMaterial({
    uniforms,
    vertexShader,
    fragmentShader,
    side: BackSide,
    depthWrite: false,
    fog: false,
  });
  const mesh = new Mesh(new SphereGeometry(radius, w, h), material);
  mesh.userData.noAO = true;
  return mesh;
}

// The visible sky: far enough to sit behind the whole play area, drawn first
// without depth so anything beyond its radius still shows through.
export function skyDome(top, mid, bot) {
  const dome = inside(2200, 24, 14, {
    top: { value: new Color(top) },
    mid: { value: new Color(mid) },
    bot: { value: new Color(bot) },
  }, domeFragment);
  dome.renderOrder = -1000;
  dome.castShadow = false;
  dome.receiveShadow = false;
  return dome;
}
