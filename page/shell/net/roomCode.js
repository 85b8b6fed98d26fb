// The room code: the host's IPv4 address as one base-36 number, upper case,
// and "-port" when the relay did not get its first port.
export const relayFirstPort = 47600;

const octet = /^(25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)$/;

export function roomCode(ip, port) {
  const parts = String(ip ?? '').split('.');
  if (parts.length !== 4 || !parts.every((p) => octet.test(p))) return '';
  const n = parts.reduce((v, p) => v * 256 + Number(p), 0);
  const code = n.toString(36).toUpperCase();
  return port === relayFirstPort ? code : `${code}-${port}`;
}
