// The nodes made for one sound are disconnected when its source ends, so a
// long fight leaves no trail of finished nodes wired into the buses.
// `tally.live` counts the nodes still wired, for tests and tools to watch.
export function releaseOnEnd(tally, source, nodes) {
  tally.live += nodes.length;
  source.onended = () => {
    source.onended = null;
    disconnectAll(nodes);
    tally.live -= nodes.length;
  };
}

export function disconnectAll(nodes) {
  for (const node of nodes) {
    try {
      node.disconnect();
    } catch {
      // Already apart.
    }
  }
}
