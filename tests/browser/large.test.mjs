// A file of a million events (44 MB of listing) opens, scrolls to its last line, and keeps
// only about a screen of lines in the DOM, a line deleted and restored included; a file of a
// million notes keeps at most 2000 elements in the piano roll. The times to the first screen
// of the listing and of the roll are printed.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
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

// One track of `count` notes in turn, each a note-on and, 12 ticks on, its note-off (a note-on
// of velocity 0), by running status.
function notesFile(count) {
  const keyOf = (i) => 36 + (i % 48);
  const events = new Uint8Array(1 + 6 * count + 4);
  events[0] = 0x90;  // the status, which the first note-on's delta time comes before
  let at = 1;
  for (let i = 0; i < count; ++i, at += 6) events.set([0, keyOf(i), 100, 12, keyOf(i), 0], at);
  events.set([0, 0xff, 0x2f, 0], at);
  // The first note-on is [0, 0x90, key, 100]: its delta time goes before the status.
  const data = Buffer.concat([Buffer.from([0]), events.subarray(0, 1), events.subarray(2)]);
  const head = [0x4d, 0x54, 0x68, 0x64, 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xe0,
    0x4d, 0x54, 0x72, 0x6b, ...[24, 16, 8, 0].map((shift) => (data.length >>> shift) & 0xff)];
  return Buffer.concat([Buffer.from(head), data]);
}

test('a file of 10^6 note-ons shows its first roll screen with at most 2000 elements', async () => {
  const path = join(dir, 'notes.mid');
  writeFileSync(path, notesFile(1_000_000));
  await driver.load();
  // The page notes when the first note is drawn, which a busy page would tell the test late.
  const started = await driver.page.evaluate(() => {
    window.firstNoteDrawn = new Promise((resolve) => {
      new MutationObserver((_, observer) => {
        if (!document.querySelector('#roll .note')) return;
        observer.disconnect();
        requestAnimationFrame(() => resolve(performance.now()));
      }).observe(document.getElementById('roll'), { childList: true, subtree: true });
    });
    return performance.now();
  });
  const input = await driver.page.$('input[type=file]');
  await input.uploadFile(path);
  const firstRoll = (await driver.page.evaluate(() => window.firstNoteDrawn)) - started;
  await driver.waitUntilListed('notes.mid');
  const inRoll = () => driver.page.$$eval('#roll *', (all) => all.length);
  console.log(`first roll screen of 10^6 notes after ${firstRoll.toFixed(0)} ms,` +
    ` ${await inRoll()} elements in the roll`);
  assert.ok((await inRoll()) <= 2000, `${await inRoll()} elements in the roll`);

  // Zoomed out to the whole song, the roll still holds no more.
  for (let i = 0; i < 12; ++i) await driver.page.click('#zoom-out');
  assert.ok((await inRoll()) <= 2000, `${await inRoll()} elements zoomed out`);
  assert.ok((await driver.page.$$eval('#roll .note', (all) => all.length)) > 100);
});
