// The bundler against the HTML parser: a page whose scripts hold "<!--" and "</script" in
// strings, templates and regular expressions (with and without the u flag), bundled and opened
// in Chromium, runs with every one of them read as written.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { test } from 'node:test';
import { launchChromium } from './support/chromium.mjs';
import { scratch } from './support/environment.mjs';

const bundler = new URL('../../src/web/page/bundle.mjs', import.meta.url);

// Each script sets its values by name on globalThis.read, which the test compares.
const classicScript = String.raw`
globalThis.read = {
  classicString: '<!-- </script> <\!--',
  classicPattern: /<!--<\/SCRIPT>/.test('<!--</SCRIPT>'),
};
`;
const moduleScript = String.raw`
import { marks } from './marks.js';
Object.assign(globalThis.read, {
  moduleString: '<!-- </script>',
  template: ${'`'}</Script ${'${marks}'} <!--${'`'},
  unicodePattern: /^<!--\s*<\/script>$/u.test('<!-- </script>'),
  escapedStart: '\<!--',
  backslash: '\\<!--',
});
`;
const expected = {
  classicString: '<!-- </script> <!--',
  classicPattern: true,
  moduleString: '<!-- </script>',
  template: '</Script <!-- </script> <!--',
  unicodePattern: true,
  escapedStart: '<!--',
  backslash: '\\<!--',
};

test('scripts holding "<!--" and "</script" run as written once bundled', async () => {
  const dir = scratch('bundle');
  writeFileSync(join(dir, 'classic.js'), classicScript);
  writeFileSync(join(dir, 'main.js'), moduleScript);
  writeFileSync(join(dir, 'marks.js'), "export const marks = '<!-- </script>';\n");
  writeFileSync(
    join(dir, 'index.html'),
    '<!doctype html>\n<title>t</title>\n<script src="classic.js"></script>\n' +
      '<script type="module" src="main.js"></script>\n<p id="after">after</p>\n',
  );
  const output = join(dir, 'bundled.html');
  const args = [fileURLToPath(bundler), join(dir, 'index.html'), output];
  const bundled = spawnSync(process.execPath, args);
  assert.equal(bundled.status, 0, bundled.stderr.toString());

  const browser = await launchChromium('bundle');
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(pathToFileURL(output).href, { waitUntil: 'load' });
    const read = await page.evaluate(() => globalThis.read ?? null);
    assert.deepEqual({ errors, read }, { errors: [], read: expected });
    assert.equal(await page.$eval('#after', (p) => p.textContent), 'after');
  } finally {
    await browser.close();
  }
});
