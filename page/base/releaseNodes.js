// What a model holds on the GPU of its own when its geometries and
// materials are shared: a skinned mesh's skeleton gets a bone texture when it
// is first drawn, and an instanced mesh gets buffers for its instances.
// Freed here when the model goes; the shared geometries and materials stay
// for the next one. Freeing twice does no harm.
export function releaseNodes(root) {
  root?.traverse((o) => {
    o.skeleton?.dispose();
    if (o.isInstancedMesh) o.dispose();
  });
}
