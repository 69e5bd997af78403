// A file of a million events (44 MB of listing) opens, scrolls to its last line, and keeps
// only about a screen of lines in the DOM, a line deleted and restored included. The time to
// the first screen is printed.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { nativeDir, scratch } from './support/environment.mjs';
import { nativeListing } from './support/native.mjs';
import { PageDriver } from './support/page_driver.mjs';

let driver;
let dir;
before(async () => {
  driver = await PageDriver.start('large');
  dir = scratch('large');
});
after(() => driver?.close());

function makeLargeFile(events) {
  const path = join(dir, 'large.mid');
  const made = spawnSync(join(nativeDir, 'make_large_midi'), ['--events', String(events), path]);
  if (made.status !== 0) throw new Error(`make_large_midi failed: ${made.stderr}`);
  return path;
}

const rowsInDom = () => driver.page.$$eval('#listing .line', (rows) => rows.length);

test('a file of 10^6 events opens with only a screen of lines in the DOM', async () => {
  const path = makeLargeFile(1_000_000);
  const lines = nativeListing(path).toString('latin1').split('\n').slice(0, -1);
  assert.ok(lines.length > 1_000_000);

  const started = performance.now();
  const input = await driver.page.$('input[type=file]');
  await input.uploadFile(path);
  await driver.page.waitForFunction(
    () => document.querySelector('#line-1 .tx')?.textContent === 'filename=large.mid',
    { timeout: 120_000 },
  );
  const firstScreen = performance.now() - started;
  await driver.waitUntilListed('large.mid');
  const settled = performance.now() - started;
  console.log(`first screen of ${lines.length} lines after ${firstScreen.toFixed(0)} ms,` +
    ` checked and mapped after ${settled.toFixed(0)} ms`);

  const screen = await driver.page.$eval('#listing', (listing) =>
    Math.ceil(listing.clientHeight / listing.querySelector('.line').offsetHeight),
  );
  assert.ok(screen > 10, `${screen} lines to a screen`);
  assert.ok((await rowsInDom()) <= screen + 3, `${await rowsInDom()} rows in the DOM`);
  assert.equal(await driver.lineText(11), lines[10]);

  // The last line is reached through the scaled scroll range, and shown as listed.
  await driver.page.focus('#listing');
  await driver.page.keyboard.press('End');
  assert.equal(await driver.lineText(lines.length), lines.at(-1));
  assert.equal(
    await driver.page.$eval('[aria-selected="true"]', (row) => row.id),
    `line-${lines.length}`,
  );
  assert.ok((await rowsInDom()) <= screen + 3);

  // Halfway down by the scroll bar, the lines shown are the ones there.
  const shown = await driver.page.evaluate(() => {
    const listing = document.getElementById('listing');
    listing.scrollTop = (listing.scrollHeight - listing.clientHeight) / 2;
    listing.dispatchEvent(new Event('scroll'));
    const row = listing.querySelector('.line');
    return { line: Number(row.id.slice(5)), text: row.querySelector('.tx').textContent };
  });
  assert.ok(Math.abs(shown.line - lines.length / 2) < screen, `line ${shown.line}`);
  assert.equal(shown.text, lines[shown.line - 1]);

  // A line deleted there, and the deletion undone, keep a screen of lines in the DOM.
  await driver.page.click(`#line-${shown.line + 1} .tx`);
  await driver.page.keyboard.press('Delete');
  await driver.settled();
  assert.equal(await driver.lineText(shown.line + 1), lines[shown.line + 1]);
  assert.ok((await rowsInDom()) <= screen + 3);
  await driver.page.keyboard.down('Control');
  await driver.page.keyboard.press('z');
  await driver.page.keyboard.up('Control');
  await driver.settled();
  assert.equal(await driver.lineText(shown.line + 1), lines[shown.line]);
  assert.ok((await rowsInDom()) <= screen + 3);
});
