// The browser build plays the same game as the desktop: orbitrek-sim built
// for wasm, run under node, gives the same store, analytics, scene loads and
// service calls as the native runner on the same script, and positions that
// differ in the last float digits at most (the two C libraries' sin, cos and
// atan2 may round differently).
//   node tests/web/sim_matches_native.mjs NATIVE_SIM WASM_SIM_JS
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { isDeepStrictEqual } from 'node:util';

const [nativeSim, wasmSim] = process.argv.slice(2);
if (!nativeSim || !wasmSim) {
  console.error('usage: node sim_matches_native.mjs NATIVE_SIM WASM_SIM_JS');
  process.exit(2);
}
// How far the objects may drift apart before it counts as a different game.
// Both builds agree to the bit for the first few hundred frames; then the
// C libraries' last-digit differences in sin, cos and atan2 add up, most of
// all in the contacts of a landing (about 0.007 units and 1 degree after
// Level901's 1500 frames). The lander is about one unit wide.
const kTolerance = { rotation: 2, default: 0.05 };  // degrees; world units

const cases = [
  { name: 'Level901 with the autopilot', args: ['--scene', 'Level901', '--autopilot', '--frames', '1500'] },
  { name: 'Level1 with the autopilot', args: ['--scene', 'Level1', '--autopilot', '--frames', '1500'] },
];
const dumps = ['--dump', 'Lander1', 'Main Camera', 'Lander1:Player.fuel', 'Lander1:Player.health'];

function run(program, args) {
  const command = program.endsWith('.js') ? process.execPath : program;
  const full = program.endsWith('.js') ? [program, ...args] : args;
  return JSON.parse(execFileSync(command, full, { maxBuffer: 256 << 20, encoding: 'utf8' }));
}

// The largest difference between two numbers at the same place in two
// documents; a difference of shape or of any non-number is thrown.
function largestDifference(a, b, path) {
  if (typeof a === 'number' && typeof b === 'number') {
    const d = Math.abs(a - b);
    const limit = path.endsWith('.rotation') ? kTolerance.rotation : kTolerance.default;
    if (d > limit) throw new Error(`${path}: ${a} against ${b}, more than ${limit} apart`);
    return d;
  }
  if (Array.isArray(a) && Array.isArray(b) && a.length === b.length)
    return Math.max(0, ...a.map((v, i) => largestDifference(v, b[i], `${path}[${i}]`)));
  if (a && b && typeof a === 'object' && typeof b === 'object') {
    if (!isDeepStrictEqual(Object.keys(a).sort(), Object.keys(b).sort())) throw new Error(`${path}: other members`);
    return Math.max(0, ...Object.keys(a).map((k) => largestDifference(a[k], b[k], `${path}.${k}`)));
  }
  if (a !== b) throw new Error(`${path}: ${JSON.stringify(a)} against ${JSON.stringify(b)}`);
  return 0;
}

const work = mkdtempSync(join(tmpdir(), 'orbitrek-sim-'));
let passed = 0, failed = 0;
try {
  for (const c of cases) {
    const outputs = [nativeSim, wasmSim].map((program, i) =>
      run(program, [...c.args, ...dumps, '--store', ':memory:', '--store-out', join(work, `${i}.json`)]));
    const [native, wasm] = outputs;
    const faults = [];
    for (const part of ['store', 'analytics', 'loads', 'services', 'scene', 'frames', 'log']) {
      if (!isDeepStrictEqual(native[part], wasm[part]))
        faults.push(`${part} differs:\n  native ${JSON.stringify(native[part]).slice(0, 400)}\n  wasm   ${JSON.stringify(wasm[part]).slice(0, 400)}`);
    }
    let drift = 0;
    try {
      drift = largestDifference(native.objects, wasm.objects, 'objects');
    } catch (e) {
      faults.push(e.message);
    }
    if (faults.length) {
      failed++;
      console.log(`FAIL ${c.name}\n  ${faults.join('\n  ')}`);
    } else {
      passed++;
      console.log(`ok   ${c.name}: store, analytics, loads, services and log equal; largest difference of the objects ${drift}`);
    }
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}
console.log(`sim: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
