// Vertex normals of an indexed triangle list as three computes them (each
// face adds its area-weighted normal to its corners, then they are made unit
// length), without three.js, so a worker can compute them.

function add(acc, v, x, y, z) {
  acc[v] += x;
  acc[v + 1] += y;
  acc[v + 2] += z;
}

export function vertexNormals(position, index) {
  const acc = new Float64Array(position.length);
  for (let t = 0; t < index.length; t += 3) {
    const a = 3 * index[t];
    const b = 3 * index[t + 1];
    const c = 3 * index[t + 2];
    const ux = position[c] - position[b];
    const uy = position[c + 1] - position[b + 1];
    const uz = position[c + 2] - position[b + 2];
    const vx = position[a] - position[b];
    const vy = position[a + 1] - position[b + 1];
    const vz = position[a + 2] - position[b + 2];
    const nx = uy * vz - uz * vy;
    const ny = uz * vx - ux * vz;
    const nz = ux * vy - uy * vx;
    add(acc, a, nx, ny, nz);
    add(acc, b, nx, ny, nz);
    add(acc, c, nx, ny, nz);
  }
  const normal = new Float32Array(position.length);
  for (let v = 0; v < acc.length; v += 3) {
    const l = Math.sqrt(acc[v] * acc[v] + acc[v + 1] * acc[v + 1] + acc[v + 2] * acc[v + 2]);
    if (l > 0) {
      normal[v] = acc[v] / l;
      normal[v + 1] = acc[v + 1] / l;
      normal[v + 2] = acc[v + 2] / l;
    }
  }
  return normal;
}
