// Final look of the photo presets, run on display-ready colours after the
// output pass: slight lens fringing, saturation and contrast, a vignette and
// film grain. `time` reseeds the grain every frame so it does not freeze.
export const ColorGradeShader = {
  name: 'ColorGradeShader',
  uniforms: {
    tDiffuse: { value: null },
    time: { value: 0 },
    vig: { value: 0.28 },
    grain: { value: 0.022 },
    sat: { value: 1.06 },
    con: { value: 1.05 },
    ca: { value: 6e-4 },
  },
  vertexShader: /* glsl */ `
    varying vec2 vUv;
    void main() {
      vUv = uv;
      gl_Position = projectionMatrix * modelViewMatrix * vec4(position, 1.0);
    }`,
  fragmentShader: /* glsl */ `
    uniform sampler2D tDiffuse;
    uniform float time;
    uniform float vig;
    uniform float grain;
    uniform float sat;
    uniform float con;
    uniform float ca;
    varying vec2 vUv;

    float hash(vec2 p) {
      return fract(sin(dot(p, vec2(12.9898, 78.233)) + time) * 43758.5453);
    }

    void main() {
      vec2 d = vUv - 0.5;
      float r2 = dot(d, d);
      vec2 shift = d * ca * 16.0 * r2;
      vec3 c = vec3(
        texture2D(tDiffuse, vUv - shift).r,
        texture2D(tDiffuse, vUv).g,
        texture2D(tDiffuse, vUv + shift).b);
      float l = dot(c, vec3(0.2126, 0.7152, 0.0722));
      c = mix(vec3(l), c, sat);
      c = (c - 0.5) * con + 0.5;
      c *= 1.0 - vig * smoothstep(0.18, 0.75, r2 * 1.6);
      c += (hash(vUv * vec2(1920.0, 1080.0)) - 0.5) * grain;
      gl_FragColor = vec4(max(c, 0.0), 1.0);
    }`,
};
