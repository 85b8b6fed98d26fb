// Small promises over the `ws` client, for peers of the relay.
import WebSocket from 'ws';

// Resolves with the open socket; rejects with the refusal's status and body
// when the relay answers the opening with anything but 101.
export function openPeer(url, options = {}) {
  return new Promise((done, failed) => {
    const socket = new WebSocket(url, options);
    socket.once('open', () => done(socket));
    socket.once('unexpected-response', (request, response) => {
      let body = '';
      response.on('data', (chunk) => { body += chunk; });
      response.on('end', () => failed(Object.assign(new Error(`refused ${response.statusCode}`),
        { status: response.statusCode, body })));
    });
    socket.once('error', failed);
  });
}

export function nextMessage(socket) {
  return new Promise((done) => socket.once('message', (data, isBinary) => done({ text: data.toString(), isBinary })));
}

// Closes the peer and waits until the relay has ended the connection, by
// which time it has left the room.
export function closePeer(socket) {
  if (socket.readyState === WebSocket.CLOSED) return Promise.resolve();
  const closed = new Promise((done) => socket.once('close', done));
  socket.close();
  return closed;
}
