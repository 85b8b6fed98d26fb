// The first of `count` consecutive ports that nothing on loopback holds
// now, drawn at random below Linux's ephemeral range, so that runs side by
// side rarely meet and the player's own relay ports (47600-47609) stay out
// of it.
import { createServer } from 'node:net';

function canListen(port) {
  return new Promise((done) => {
    const probe = createServer();
    probe.once('error', () => done(false));
    probe.listen(port, '127.0.0.1', () => probe.close(() => done(true)));
  });
}

export async function freePortRange(count) {
  for (let attempt = 0; attempt < 200; attempt++) {
    const first = 20000 + Math.floor(Math.random() * (12000 - count));
    let free = true;
    for (let i = 0; i < count && free; i++) free = await canListen(first + i);
    if (free) return first;
  }
  throw new Error('no free range of ports');
}
