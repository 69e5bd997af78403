// The music's findings and file record in the page: "Music" and "Target" give the findings of
// seqcheck --music and --target, and the file's module, length, notes, polyphony and tempos
// stand under its name as seqcheck --info writes them.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { scratch } from './support/environment.mjs';
import { sample } from './support/midi_files.mjs';
import { nativeFindings, nativeInfo } from './support/native.mjs';
import { PageDriver } from './support/page_driver.mjs';

let driver;
let dir;
before(async () => {
  driver = await PageDriver.start('music-check');
  dir = scratch('music-check');
});
after(() => driver?.close());

test("the file's music stands under its name, as seqcheck --info writes it", async () => {
  const path = await driver.openFile(dir, 'sample.mid', sample);
  const shown = await driver.page.$eval('#file-info', (info) => info.textContent);
  assert.equal(shown, nativeInfo(path));
});

test('"Music" and "Target" add the findings of seqcheck --music and --target', async () => {
  await driver.openFile(dir, 'sample.mid', sample);
  const plain = await driver.findings();
  assert.deepEqual(plain, nativeFindings(dir, 'native.mid', sample));

  await driver.setChecked('Music', true);
  await driver.settled();
  assert.deepEqual(await driver.findings(), nativeFindings(dir, 'native.mid', sample, ['--music']));

  const pace = () => driver.page.$eval('#pace', (box) => box.checked);
  for (const target of ['mt-32', 'sc-55']) {
    await driver.page.select('#target', target);
    await driver.settled();
    const native = nativeFindings(dir, 'native.mid', sample, ['--music', '--target', target]);
    assert.deepEqual(await driver.findings(), native, target);
    assert.ok(native.length > plain.length, target);
    assert.equal(await pace(), target === 'mt-32', `"Pace exclusive" with ${target}`);
  }
});
