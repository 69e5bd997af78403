// The WebAssembly module's listing and rebuild side by side with the native programs, in one
// run of interleaved rounds; prints medians and ratios, and fails only if the bytes differ.
//
// usage: node bench/wasm_vs_native.mjs PACKAGE_DIR NATIVE_DIR MIDI SCRATCH_DIR [RUNS]
//
// PACKAGE_DIR is the staged JavaScript package (build/wasm/package), NATIVE_DIR the folder of the
// native programs (build/release). For each of four jobs (listing in delta and in total time,
// rebuilding with lengths computed and kept) it times, in each round:
//   native   the native program, as a process, writing its output to a file in SCRATCH_DIR;
//   wasm     the module's function in this process, from the file's bytes in memory to the
//            result's bytes in memory (the copy out of the module's memory included);
//   node     a whole Node process that loads the module, runs the function and writes the file.
// "wasm/native" compares the work itself, "node/native" what a user of a Node command waits for.
// Every output is compared with the native program's.
import { spawnSync } from 'node:child_process';
import { closeSync, openSync, readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const loadPackage = (dir) => import(pathToFileURL(join(resolve(dir), 'seqlist.js')).href);

// One job in a child Node process: `node wasm_vs_native.mjs --once PACKAGE JOB INPUT OUTPUT`.
if (process.argv[2] === '--once') {
  const [dir, job, input, output] = process.argv.slice(3);
  writeFileSync(output, runJob(await loadPackage(dir), job, readFileSync(input)));
  process.exit(0);
}

const [packageDir, nativeDir, midiPath, scratch] = process.argv.slice(2, 6).map((p) => resolve(p));
const runsText = process.argv[6] ?? '5';
const seqlist = await loadPackage(packageDir);

function runJob(api, job, input) {
  switch (job) {
    case 'list': return api.list(input, { fileName: 'in.mid' }).bytes;
    case 'list-total': return api.list(input, { total: true, fileName: 'in.mid' }).bytes;
    case 'build': return api.build(input);
    case 'build-keep': return api.build(input, { keepLengths: true });
  }
  throw new Error(`unknown job ${job}`);
}

function nativeCommand(job, input, output) {
  switch (job) {
    case 'list': return [join(nativeDir, 'seqlist'), ['in.mid'], { stdout: output }];
    case 'list-total': return [join(nativeDir, 'seqlist'), ['/t', 'in.mid'], { stdout: output }];
    case 'build': return [join(nativeDir, 'seqbuild'), [input, output], {}];
    case 'build-keep': return [join(nativeDir, 'seqbuild'), ['-k', input, output], {}];
  }
  throw new Error(`unknown job ${job}`);
}

// Runs a native program from SCRATCH_DIR; a listing goes to standard output, the file.
function runNative(job, input, output) {
  const [program, args, { stdout }] = nativeCommand(job, input, output);
  const fd = stdout ? openSync(stdout, 'w') : null;
  const started = process.hrtime.bigint();
  const stdio = fd === null ? 'inherit' : ['ignore', fd, 'inherit'];
  const result = spawnSync(program, args, { cwd: scratch, stdio });
  const seconds = Number(process.hrtime.bigint() - started) / 1e9;
  if (fd !== null) closeSync(fd);
  if (result.status !== 0) throw new Error(`${program} failed with status ${result.status}`);
  return seconds;
}

function timeInProcess(job, input, output) {
  const bytes = readFileSync(input);
  const started = process.hrtime.bigint();
  const result = runJob(seqlist, job, bytes);
  const seconds = Number(process.hrtime.bigint() - started) / 1e9;
  writeFileSync(output, result);
  return seconds;
}

function timeNodeProcess(job, input, output) {
  const started = process.hrtime.bigint();
  const script = fileURLToPath(import.meta.url);
  const result = spawnSync(process.execPath, [script, '--once', packageDir, job, input, output],
                           { stdio: 'inherit' });
  if (result.status !== 0) throw new Error(`node --once ${job} failed`);
  return Number(process.hrtime.bigint() - started) / 1e9;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function sameFiles(a, b) {
  return Buffer.compare(readFileSync(a), readFileSync(b)) === 0;
}

function measure(job, input) {
  const outputs = { native: join(scratch, `${job}.native`), wasm: join(scratch, `${job}.wasm`),
                    node: join(scratch, `${job}.node`) };
  const times = { native: [], wasm: [], node: [] };
  for (let round = 0; round < Number(runsText); ++round) {
    times.native.push(runNative(job, input, outputs.native));
    times.wasm.push(timeInProcess(job, input, outputs.wasm));
    times.node.push(timeNodeProcess(job, input, outputs.node));
  }
  if (!sameFiles(outputs.native, outputs.wasm) || !sameFiles(outputs.native, outputs.node)) {
    throw new Error(`${job}: the module's output differs from the native program's`);
  }
  const [n, w, p] = [median(times.native), median(times.wasm), median(times.node)];
  console.log(`${job.padEnd(11)} native ${n.toFixed(3)} s  wasm ${w.toFixed(3)} s  ` +
              `node ${p.toFixed(3)} s  wasm/native ${(w / n).toFixed(2)}  ` +
              `node/native ${(p / n).toFixed(2)}`);
}

writeFileSync(join(scratch, 'in.mid'), readFileSync(midiPath));
const listing = join(scratch, 'in.lst');
writeFileSync(listing, seqlist.list(readFileSync(midiPath), { fileName: 'in.mid' }).bytes);
console.log(`${midiPath}: ${readFileSync(midiPath).length} bytes, listing ` +
            `${readFileSync(listing).length} bytes; medians of ${runsText} rounds, ` +
            'outputs identical');
for (const job of ['list', 'list-total']) measure(job, join(scratch, 'in.mid'));
for (const job of ['build', 'build-keep']) measure(job, listing);
