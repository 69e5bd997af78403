// The page's own modules, imported in Node for the parts that need no browser: they are copied
// to a folder that marks them as ES modules, as the page loads them.

import { cpSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const source = new URL('../../../src/web/page/', import.meta.url);
let copied = null;

export function importPageModule(name) {
  if (!copied) {
    copied = mkdtempSync(join(tmpdir(), 'seqlist-page-'));
    cpSync(source, copied, { recursive: true, filter: (path) => !path.endsWith('.mjs') });
    writeFileSync(join(copied, 'package.json'), '{ "type": "module" }\n');
  }
  return import(pathToFileURL(join(copied, name)).href);
}
