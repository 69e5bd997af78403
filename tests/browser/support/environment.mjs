// Where the tests find what they run against, from the environment that CTest sets: the
// bundled page, the native programs to compare with and a scratch folder under the build.

import { existsSync, mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';

function required(name, what) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: it names ${what}`);
  if (!existsSync(value)) throw new Error(`${name}=${value} does not exist: it names ${what}`);
  return value;
}

export const pagePath = required('SEQLIST_PAGE', 'the bundled page seqlist.html');
export const nativeDir = required('SEQLIST_NATIVE_DIR', 'a native build folder with seqlist');
export const workDir = process.env.SEQLIST_BROWSER_WORK ?? join(process.cwd(), 'browser-work');
mkdirSync(workDir, { recursive: true });

for (const program of ['seqlist', 'seqbuild', 'seqcheck', 'make_large_midi']) {
  if (!existsSync(join(nativeDir, program))) {
    throw new Error(`SEQLIST_NATIVE_DIR=${nativeDir} holds no ${program}: build it natively first`);
  }
}

// A fresh folder under the scratch folder for one test.
export function scratch(name) {
  const dir = join(workDir, name);
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  return dir;
}
