// Throughput and latency of the launcher's front under 64 keep-alive
// connections (wrk), and its resident memory when idle. Prints figures; it
// asserts nothing. Run with `make bench`.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import { startLauncher } from '../tests/browser/support/launcher.js';

const seconds = Number(process.env.BENCH_SECONDS ?? 10);
const connections = 64;

function residentKiB(pid) {
  const status = readFileSync(`/proc/${pid}/status`, 'utf8');
  return Number(/VmRSS:\s+(\d+)/.exec(status)?.[1] ?? NaN);
}

function toMs(text) {
  const [, value, unit] = /([\d.]+)(us|ms|s)/.exec(text) ?? [];
  return Number(value) * { us: 0.001, ms: 1, s: 1000 }[unit];
}

function wrk(url) {
  const run = spawnSync('wrk', ['-t4', `-c${connections}`, `-d${seconds}s`, '--latency', url], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`wrk failed: ${run.stderr || run.error}`);
  const out = run.stdout;
  const percentile = (p) => toMs(new RegExp(`^\\s+${p}%\\s+(\\S+)`, 'm').exec(out)?.[1] ?? '');
  const errors = /Non-2xx or 3xx responses: (\d+)/.exec(out)?.[1] ?? '0';
  return {
    rps: Number(/Requests\/sec:\s+([\d.]+)/.exec(out)?.[1]),
    p50: percentile(50),
    p99: percentile(99),
    transfer: /Transfer\/sec:\s+(\S+)/.exec(out)?.[1],
    errors: Number(errors),
  };
}

const launcher = await startLauncher();
try {
  await fetch(new URL('api/ping', launcher.url.replace('localhost', '127.0.0.1')));
  await sleep(500);
  const idle = residentKiB(launcher.pid);
  const page = (await (await fetch(launcher.url.replace('localhost', '127.0.0.1'))).arrayBuffer()).byteLength;

  console.log(`launcher bench: ${connections} connections, ${seconds} s per route, page ${page} bytes`);
  console.log(`idle resident memory: ${(idle / 1024).toFixed(1)} MiB`);
  const base = launcher.url.replace('localhost', '127.0.0.1');
  for (const route of ['api/ping', '']) {
    const r = wrk(base + route);
    console.log(`GET /${route.padEnd(9)} ${r.rps.toFixed(0).padStart(8)} req/s  p50 ${r.p50.toFixed(3)} ms  ` +
      `p99 ${r.p99.toFixed(3)} ms  ${r.transfer}/s  non-2xx ${r.errors}`);
  }
  console.log(`resident memory after load: ${(residentKiB(launcher.pid) / 1024).toFixed(1)} MiB`);
} finally {
  await launcher.stop();
}
