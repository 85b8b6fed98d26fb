import { BackSide, Color, DoubleSide, Group, Mesh, RingGeometry, ShaderMaterial, SphereGeometry, Vector3 } from 'three';

// The glacier's own sky: a dusk gradient whose bands roll with the azimuth,
// a sun glow, stars that come out as it darkens, and four ringed planets,
// all following the camera. Visual only.

const skyVertex = /* glsl */ `
  varying vec3 vDir;
  void main() {
    vDir = normalize(position);
    gl_Position = projectionMatrix * modelViewMatrix * vec4(position, 1.0);
  }`;

const skyFragment = /* glsl */ `
  uniform vec3 sunDir;
  uniform float dim;
  uniform float win;
  uniform vec3 winA;
  uniform vec3 winB;
  varying vec3 vDir;
  float cellHash(vec3 p) { return fract(sin(dot(p, vec3(127.1, 311.7, 74.7))) * 43758.5453); }
  void main() {
    vec3 d = normalize(vDir);
    float az = atan(d.x, d.z);
    float h = d.y + 0.035 * sin(3.0 * az + 1.0) + 0.012 * sin(11.0 * az);
    if (h < 0.3) h *= 1.0 + 0.1 * sin(46.0 * h) * (1.0 - h / 0.3);
    vec3 gold = vec3(1.0, 0.72, 0.28);
    vec3 pink = vec3(0.96, 0.4, 0.58);
    vec3 purple = vec3(0.34, 0.17, 0.6);
    vec3 deep = vec3(0.07, 0.04, 0.2);
    vec3 c = mix(gold, pink, smoothstep(-0.02, 0.1, h));
    c = mix(c, purple, smoothstep(0.1, 0.32, h));
    c = mix(c, deep, smoothstep(0.32, 0.8, h));
    float s = max(dot(d, normalize(sunDir)), 0.0);
    vec3 glow = vec3(1.0, 0.82, 0.55) * (pow(s, 1400.0) * 14.0 + pow(s, 60.0) * 0.5 + pow(s, 6.0) * 0.14);
    c += glow * (1.0 - 0.4 * dim);
    vec3 night = vec3(0.2, 0.15, 0.4) * c + vec3(0.25, 0.04, 0.03) * (1.0 - smoothstep(0.0, 0.18, h)) * (1.0 - 0.4 * dim);
    c = mix(c, night, dim);
    if (d.y > 0.25) {
      vec3 cell = floor(d * 300.0);
      float r = cellHash(cell);
      if (r > 0.996) c += vec3(0.9, 0.92, 1.0) * (0.25 + 1.4 * dim) * smoothstep(0.25, 0.4, d.y);
    }
    if (d.y < 0.0) c = mix(c, vec3(0.74, 0.6, 0.66) * (1.0 - 0.6 * dim), smoothstep(0.0, -0.15, d.y));
    vec3 w = mix(winA, winB, smoothstep(-0.1, 0.7, d.y));
    gl_FragColor = vec4(mix(c, w, win), 1.0);
    #include <tonemapping_fragment>
    #include <colorspace_fragment>
  }`;

const planetVertex = /* glsl */ `
  varying vec3 vN;
  varying vec3 vP;
  varying vec3 vWN;
  void main() {
    vP = position;
    vN = normalize(position);
    vWN = normalize(mat3(modelMatrix) * normal);
    gl_Position = projectionMatrix * modelViewMatrix * vec4(position, 1.0);
  }`;

const planetFragment = /* glsl */ `
  uniform vec3 a;
  uniform vec3 b;
  uniform float bands;
  uniform vec3 sunDir;
  uniform float dim;
  varying vec3 vN;
  varying vec3 vWN;
  void main() {
    float lat = vN.y;
    float band = 0.5 + 0.5 * sin(lat * bands * 3.14159 + 0.8 * sin(lat * 17.0 + vN.x * 3.0));
    vec3 c = mix(a, b, band);
    float lit = 0.35 + 0.65 * max(dot(vWN, normalize(sunDir)), 0.0);
    gl_FragColor = vec4(c * lit * (1.0 - 0.5 * dim), 1.0);
    #include <tonemapping_fragment>
    #include <colorspace_fragment>
  }`;

const ringVertex = /* glsl */ `
  varying vec2 vUv;
  varying float vR;
  void main() {
    vR = length(position.xy);
    gl_Position = projectionMatrix * modelViewMatrix * vec4(position, 1.0);
  }`;

const ringFragment = /* glsl */ `
  uniform vec3 a;
  uniform vec3 b;
  uniform float r0;
  uniform float r1;
  uniform float dim;
  varying float vR;
  void main() {
    float f = (vR - r0) / (r1 - r0);
    float band = 0.5 + 0.5 * sin(f * 40.0) * sin(f * 7.0 + 1.0);
    float alpha = (0.35 + 0.5 * band) * smoothstep(0.0, 0.06, f) * smoothstep(1.0, 0.9, f);
    gl_FragColor = vec4(mix(a, b, band) * (1.0 - 0.5 * dim), alpha);
    #include <tonemapping_fragment>
    #include <colorspace_fragment>
  }`;

// azimuth, elevation (rad), radius (m), colours, latitude bands
const planets = Object.freeze([
  [0.35, 0.2, 620, '#f2b6d0', '#ffe9d8', 26],
  [2.5, 0.62, 300, '#f4d3a0', '#fff4dc', 18],
  [-1.25, 0.36, 430, '#b89be8', '#ead9ff', 34],
  [1.5, 0.95, 150, '#ffd9c8', '#ffffff', 12],
]);
const planetDistance = 3900;

export function whiteSky() {
  const root = new Group();
  const sunDir = { value: new Vector3(0.82, 0.42, 0.42).normalize() };
  const dim = { value: 0 };
  const domeMat = new ShaderMaterial({
    uniforms: { sunDir, dim, win: { value: 0 }, winA: { value: new Color(1, 1, 1) }, winB: { value: new Color(1, 1, 1) } },
    vertexShader: skyVertex, fragmentShader: skyFragment, side: BackSide, depthWrite: false, fog: false,
  });
  const domeGeo = new SphereGeometry(4600, 48, 24);
  const dome = new Mesh(domeGeo, domeMat);
  dome.renderOrder = -10;
  dome.frustumCulled = false;
  root.add(dome);
  const owned = [domeGeo, domeMat];
  const sphere = new SphereGeometry(1, 48, 32);
  owned.push(sphere);
  for (const [az, el, r, ca, cb, bands] of planets) {
    const pm = new ShaderMaterial({
      uniforms: { a: { value: new Color(ca) }, b: { value: new Color(cb) }, bands: { value: bands }, sunDir, dim },
      vertexShader: planetVertex, fragmentShader: planetFragment, fog: false, depthWrite: false,
    });
    const p = new Mesh(sphere, pm);
    const ce = Math.cos(el);
    p.position.set(planetDistance * ce * Math.sin(az), planetDistance * Math.sin(el), planetDistance * ce * Math.cos(az));
    p.scale.setScalar(r);
    p.rotation.z = 0.35;
    p.renderOrder = -9;
    const ringGeo = new RingGeometry(1.32 * r, 2.34 * r, 96, 1);
    const rm = new ShaderMaterial({
      uniforms: { a: { value: new Color(ca) }, b: { value: new Color(cb) }, r0: { value: 1.32 * r }, r1: { value: 2.34 * r }, dim },
      vertexShader: ringVertex, fragmentShader: ringFragment, transparent: true, side: DoubleSide, fog: false, depthWrite: false,
    });
    const ring = new Mesh(ringGeo, rm);
    ring.position.copy(p.position);
    ring.lookAt(0, 0, 0);
    ring.rotateX(1.15);
    ring.renderOrder = -8;
    root.add(p, ring);
    owned.push(pm, ringGeo, rm);
  }
  return {
    root,
    uniforms: domeMat.uniforms,
    update(camera, d, sun) {
      if (camera) root.position.copy(camera.position);
      dim.value = d;
      sunDir.value.copy(sun);
    },
    dispose() {
      for (const o of owned) o.dispose();
    },
  };
}
