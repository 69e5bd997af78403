// The npm package in a browser: its browser entry, imported as an ES module from a local web
// server, lists and rebuilds as the native programs do, and loads nothing but its own files.

import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, extname, join, normalize } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launchChromium } from './support/chromium.mjs';
import { pagePath, scratch } from './support/environment.mjs';
import { nativeListing } from './support/native.mjs';

// The package that the wasm build staged beside the page.
const packageDir = join(dirname(pagePath), '..', 'package');
const sourceDir = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const types = { '.js': 'text/javascript', '.mjs': 'text/javascript', '.html': 'text/html' };

// Serves the package's files, and an empty page at "/" to import them from.
function servePackage() {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (path === '/') return response.end('<!doctype html><title>package</title>');
    try {
      const body = readFileSync(join(packageDir, path));
      const type = types[extname(path)] ?? 'application/octet-stream';
      response.writeHead(200, { 'content-type': type });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

let server;
let browser;
let page;
const requests = [];
before(async () => {
  server = await servePackage();
  browser = await launchChromium('package');
  page = await browser.newPage();
  page.on('request', (request) => requests.push(request.url()));
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
});
after(async () => {
  await browser?.close();
  server?.close();
});

test('the browser entry lists and rebuilds the sample as the native programs do', async () => {
  const dir = scratch('package');
  const midiPath = join(dir, 'sample.mid');
  const sample = readFileSync(join(sourceDir, 'samples', 'sample.mid'));
  writeFileSync(midiPath, sample);
  const result = await page.evaluate(async (bytes) => {
    const seqlist = await import('/seqlist.browser.js');
    const listed = seqlist.list(new Uint8Array(bytes), { fileName: 'sample.mid' });
    return {
      listing: Array.from(listed.bytes),
      status: listed.status,
      rebuilt: Array.from(seqlist.build(listed.bytes)),
      text: listed.text,
    };
  }, Array.from(sample));

  assert.deepEqual(Buffer.from(result.listing), nativeListing(midiPath));
  assert.equal(result.status, 0);
  assert.deepEqual(Buffer.from(result.rebuilt), sample);
  assert.match(result.text, /txt_dat=\u30b5\u30f3\u30d7\u30eb \u66f2\n/);
  const origin = `http://127.0.0.1:${server.address().port}/`;
  const foreign = requests.filter((url) => !url.startsWith(origin) && !url.startsWith('data:'));
  assert.deepEqual(foreign, []);
});
