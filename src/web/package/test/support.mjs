// What the package's tests share: the staged package, the native programs of a native build that
// they compare it with, a scratch folder, and the MIDI files they feed to both.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(here, '../../../..');
const packageDir = process.env.SEQLIST_PACKAGE_DIR ?? path.join(sourceDir, 'build/wasm/package');

export const seqlist = await import(pathToFileURL(path.join(packageDir, 'seqlist.js')).href);

const nativeDir = process.env.SEQLIST_NATIVE_DIR && path.resolve(process.env.SEQLIST_NATIVE_DIR);
if (!nativeDir || !fs.existsSync(path.join(nativeDir, 'seqlist'))) {
  throw new Error(
    `SEQLIST_NATIVE_DIR must name a native build holding seqlist, seqbuild, seqcheck, ` +
      `make_large_midi and seqlist_fuzz_seeds (cmake --build --preset release makes ` +
      `build/release); it is ${nativeDir ? `"${nativeDir}"` : 'not set'}`,
  );
}

export const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'seqlist-package-test-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true, force: true }));

// Runs a native program in the scratch folder: its exit status, standard output as bytes and
// standard error as text.
export function runNative(program, args) {
  const run = spawnSync(path.join(nativeDir, program), args, {
    cwd: scratch,
    maxBuffer: 1 << 30,
  });
  if (run.error) throw run.error;
  return { status: run.status, stdout: run.stdout, stderr: run.stderr.toString('latin1') };
}

// Writes `bytes` to the scratch folder as `name`; returns the name, which the natives take.
export function writeScratch(name, bytes) {
  fs.writeFileSync(path.join(scratch, name), bytes);
  return name;
}

export function readScratch(name) {
  return new Uint8Array(fs.readFileSync(path.join(scratch, name)));
}

// Asserts that two byte arrays are equal, naming the first byte where they differ.
export function assertSameBytes(actual, expected, what) {
  const a = Buffer.from(actual.buffer, actual.byteOffset, actual.byteLength);
  const b = Buffer.from(expected.buffer, expected.byteOffset, expected.byteLength);
  if (a.equals(b)) return;
  let at = 0;
  while (at < a.length && at < b.length && a[at] === b[at]) ++at;
  assert.fail(
    `${what}: ${a.length} bytes against ${b.length}, first different at ${at}: ` +
      `${JSON.stringify(a.subarray(at, at + 40).toString('latin1'))} against ` +
      `${JSON.stringify(b.subarray(at, at + 40).toString('latin1'))}`,
  );
}

export const sample = new Uint8Array(fs.readFileSync(path.join(sourceDir, 'samples/sample.mid')));

// The tests' bad-input fixtures, as the native build writes them for the fuzzers' seeds.
function fixtureFiles() {
  const dir = path.join(scratch, 'seeds');
  const written = runNative('seqlist_fuzz_seeds', [dir]);
  assert.equal(written.status, 0, written.stderr);
  return fs
    .readdirSync(dir)
    .filter((name) => !name.endsWith('.lst'))
    .sort()
    .map((name) => ({ name, bytes: new Uint8Array(fs.readFileSync(path.join(dir, name))) }));
}

const header = (tracks) => [0x4d, 0x54, 0x68, 0x64, 0, 0, 0, 6, 0, 1, 0, tracks, 0x01, 0xe0];
const track = (events) => [
  0x4d, 0x54, 0x72, 0x6b, 0, 0, events.length >> 8, events.length & 0xff, ...events,
];

// A few more bad files, made here from their bytes.
const madeHere = [
  {
    name: 'data-byte-without-status',
    bytes: [...header(1), ...track([0, 0x3c, 0x40, 0, 0xff, 0x2f, 0])],
  },
  {
    name: 'cut-inside-a-note',
    bytes: [...header(1), ...track([0, 0x90, 0x3c, 0x40, 0x60, 0x80, 0x3c])].slice(0, -2),
  },
  {
    name: 'no-end-of-track',
    bytes: [...header(2), ...track([0, 0xc0, 5]), ...track([0, 0xb0, 7, 100])],
  },
  {
    name: 'roland-checksum-and-long-sysex',
    bytes: [...header(1), ...track([
      0, 0xf0, 10, 0x41, 0x10, 0x42, 0x12, 0x40, 0, 0x7f, 0, 0x11, 0xf7, 0, 0xff, 0x2f, 0])],
  },
  {
    name: 'format-0-with-two-tracks',
    bytes: [...header(2).slice(0, 9), 0, 0, 2, 0x01, 0xe0,
      ...track([0, 0xff, 0x2f, 0]), ...track([0, 0xff, 0x2f, 0])],
  },
  {
    // A text with a CR LF, a lead byte without its trail and bytes that start no character,
    // then a system message, whose label is Japanese.
    name: 'shift-jis-text-and-label',
    bytes: [...header(1), ...track([
      0, 0xff, 0x01, 8, 0x83, 0x54, 0x0d, 0x0a, 0x81, 0x20, 0xa0, 0xfd,
      0, 0xf8, 0, 0xff, 0x2f, 0])],
  },
].map(({ name, bytes }) => ({ name, bytes: new Uint8Array(bytes) }));

// Every file the tests compare on: the fixtures, the files made here and the sample.
export const testFiles = [...fixtureFiles(), ...madeHere];

// The generated file of 10^6 events that the benchmarks list, written to the scratch folder.
export function largeFile() {
  const name = 'large.mid';
  const made = runNative('make_large_midi', ['--events', '1000000', name]);
  assert.equal(made.status, 0, made.stderr);
  return { name, bytes: readScratch(name) };
}
