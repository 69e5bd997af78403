// The native programs, run as a user would, for the page's results to be compared with.

import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { nativeDir } from './environment.mjs';

function run(program, args, cwd) {
  const result = spawnSync(join(nativeDir, program), args, { cwd, maxBuffer: 1 << 28 });
  if (result.error) throw result.error;
  return { out: result.stdout, err: result.stderr.toString(), status: result.status };
}

// What `seqlist [/t] NAME` prints, run in the file's folder with its bare name.
export function nativeListing(path, { total = false } = {}) {
  const args = total ? ['/t', basename(path)] : [basename(path)];
  return run('seqlist', args, dirname(path)).out;
}

// The file `seqbuild [-k] LISTING OUT` writes from `listing`, or its message when it refuses.
export function nativeBuild(dir, listing, { keepLengths = false } = {}) {
  const listingPath = join(dir, 'native.lst');
  const outPath = join(dir, 'native-rebuilt.mid');
  writeFileSync(listingPath, listing);
  const args = keepLengths ? ['-k', listingPath, outPath] : [listingPath, outPath];
  const result = run('seqbuild', args, dir);
  return result.status === 0 ? { bytes: readFileSync(outPath) } : { error: result.err.trim() };
}

// The line of `seqcheck --info FILE` for the file at `path`, without the file's name.
export function nativeInfo(path) {
  const { out } = run('seqcheck', ['--info', basename(path)], dirname(path));
  const prefix = `${basename(path)}: `;
  return out.toString().split('\n').find((line) => line.startsWith(prefix)).slice(prefix.length);
}

// The file `seqcheck --repair DIR FILE` writes for the file at `path`.
export function nativeRepair(path) {
  const outDir = join(dirname(path), 'native-repaired');
  mkdirSync(outDir, { recursive: true });
  run('seqcheck', ['--repair', outDir, basename(path)], dirname(path));
  return readFileSync(join(outDir, basename(path)));
}

// What `seqcheck FILE` writes for `bytes` saved as `dir/name`: its finding lines, each as the
// page shows it, "line LINE: ..." for "NAME:LINE: ...".
export function nativeFindings(dir, name, bytes, options = []) {
  writeFileSync(join(dir, name), bytes);
  const { out } = run('seqcheck', [...options, name], dir);
  const prefix = `${name}:`;
  return out
    .toString()
    .split('\n')
    .filter((line) => line.startsWith(prefix))
    .map((line) => `line ${line.slice(prefix.length)}`);
}
