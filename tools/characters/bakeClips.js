// Samples each clip at a fixed rate into glTF-ready arrays: a rotation
// track per bone that moves (a still bone at rest needs no track) and the
// hips' translation, which carries the bob and sway (the clips never
// travel, the runtime moves the body).
export const FPS = 30;

export function bakeClips(rig, clips, yShift) {
  return clips.map((clip) => {
    const n = Math.round(clip.duration * FPS) + 1;
    const times = new Float32Array(n);
    const rot = Object.fromEntries(rig.names.map((b) => [b, new Float32Array(n * 4)]));
    const hips = new Float32Array(n * 3);
    let reach = 0;
    for (let f = 0; f < n; f++) {
      const t = Math.min(f / FPS, clip.duration);
      times[f] = t;
      // a loop's last frame is its first again, so the seam is invisible
      const pose = clip.fn(clip.loop ? t % clip.duration : t);
      for (const b of rig.names) {
        let q = pose.q[b];
        if (f > 0) {
          // keep neighbouring keys in one hemisphere or the slerp goes the long way
          const p = rot[b].subarray(4 * (f - 1), 4 * f);
          if (p[0] * q[0] + p[1] * q[1] + p[2] * q[2] + p[3] * q[3] < 0) q = q.map((c) => -c);
        }
        rot[b].set(q, 4 * f);
      }
      hips.set([pose.hips[0], pose.hips[1] - yShift, pose.hips[2]], 3 * f);
    }
    if (clip.fn.stats) reach = clip.fn.stats.reach;
    const tracks = {};
    for (const b of rig.names) {
      const r = rot[b];
      let moves = Math.abs(r[3] - 1) > 1e-6;
      for (let i = 4; i < r.length && !moves; i++) if (Math.abs(r[i] - r[i % 4]) > 1e-5) moves = true;
      if (moves) tracks[b] = r;
    }
    return { name: clip.name, duration: clip.duration, speed: clip.speed ?? 0, times, tracks, hips, reach };
  });
}
