// Editing the listing in the page: lines inserted, deleted and changed, undone and redone from
// the keyboard and the toolbar, each time mode with its own edits. The listing saved and the
// file rebuilt equal seqlist's listing edited alike and seqbuild of it; the findings and the
// bytes shown follow the edited listing; a listing that no longer builds shows why at once.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { scratch } from './support/environment.mjs';
import { sample } from './support/midi_files.mjs';
import { nativeBuild, nativeFindings, nativeListing } from './support/native.mjs';
import { PageDriver } from './support/page_driver.mjs';

let driver;
let dir;
before(async () => {
  driver = await PageDriver.start('editing');
  dir = scratch('editing');
});
after(() => driver?.close());

const linesOf = (listing) => listing.toString('latin1').split('\n');
const listingOf = (lines) => Buffer.from(lines.join('\n'), 'latin1');
const TEXT_LINE = '        0 meta t=x 1 l=x 2 txt_dat=hi';

// The edits made below, each as it changes the native listing's lines.
const edits = {
  // After line 11, the track's name: a text event. The findings after it move down a line.
  insert: (lines) => lines.splice(11, 0, TEXT_LINE),
  // Line 42, once the line is inserted: the E 4 of the first chord.
  remove: (lines) => lines.splice(41, 1),
  // Line 44: the velocity of the C 4 note-off, from 0 to 0x20.
  change: (lines) => {
    lines[43] = lines[43].replace('v=x 0', 'v=x20');
  },
};

function editedListing(listing, steps) {
  const lines = linesOf(listing);
  for (const step of steps) edits[step](lines);
  return listingOf(lines);
}

async function saved() {
  return (await driver.download('Save listing')).bytes;
}

async function press(key, modifiers = []) {
  for (const modifier of modifiers) await driver.page.keyboard.down(modifier);
  await driver.page.keyboard.press(key);
  for (const modifier of modifiers.reverse()) await driver.page.keyboard.up(modifier);
  await driver.settled();
}

// The bytes marked in the hex pane, those of the line selected.
function markedBytes() {
  return driver.page.$$eval('#hex .hex-bytes mark', (all) =>
    all.map((mark) => Number.parseInt(mark.textContent, 16)),
  );
}

async function assertShows(listing, what) {
  assert.ok((await saved()).equals(listing), `the listing saved, ${what}`);
  const native = nativeBuild(dir, listing);
  const rebuilt = await driver.download('Rebuild');
  assert.ok(rebuilt.bytes.equals(native.bytes), `the file rebuilt, ${what}`);
  const findings = nativeFindings(dir, 'edited.mid', native.bytes);
  assert.deepEqual(await driver.findings(), findings, `the findings, ${what}`);
}

test('lines inserted, deleted and changed, undone and redone, rebuild as seqbuild', async () => {
  const path = await driver.openFile(dir, 'sample.mid', sample);
  const listing = nativeListing(path);
  const listed = await driver.findings();
  assert.deepEqual(listed, nativeFindings(dir, 'opened.mid', sample));

  // Insert: the new line goes after the selected one, open for its text.
  await driver.selectLine(11);
  await driver.click('Insert line');
  const field = await driver.page.waitForSelector('#line-12 input');
  assert.equal(await field.evaluate((input) => input === document.activeElement), true);
  await driver.page.keyboard.type(TEXT_LINE);
  await press('Enter');
  assert.equal(await driver.lineText(12), TEXT_LINE);
  assert.deepEqual(await markedBytes(), [0x00, 0xff, 0x01, 0x02, 0x68, 0x69]);
  const inserted = editedListing(listing, ['insert']);
  await assertShows(inserted, 'after the insertion');
  assert.deepEqual(
    (await driver.findings()).map((finding) => finding.split(':')[0]),
    listed.map((finding) => finding.replace(/^line (\d+):.*/, (_, n) => `line ${Number(n) + 1}`)),
  );

  // Delete, with the Delete key on the listing; change, as a user edits a line.
  await driver.selectLine(42);
  await press('Delete');
  const changed = linesOf(editedListing(listing, ['insert', 'remove', 'change']))[43];
  await driver.editLine(44, changed);
  await driver.settled();
  const all = editedListing(listing, ['insert', 'remove', 'change']);
  await assertShows(all, 'after three edits');

  // Undo, with Ctrl+Z: each edit in turn, back to the file as opened.
  await driver.page.focus('#listing');
  await press('z', ['Control']);
  await assertShows(editedListing(listing, ['insert', 'remove']), 'the change undone');
  await press('z', ['Control']);
  await press('z', ['Control']);
  assert.ok((await saved()).equals(listing), 'every edit undone');
  assert.deepEqual(await driver.findings(), listed);
  assert.equal(await (await driver.control('Undo')).evaluate((b) => b.disabled), true);

  // Redo, with Ctrl+Y, Ctrl+Shift+Z and the Redo button.
  await press('y', ['Control']);
  await press('z', ['Control', 'Shift']);
  await driver.click('Redo');
  await driver.settled();
  await assertShows(all, 'every edit redone');
  assert.equal(await (await driver.control('Redo')).evaluate((b) => b.disabled), true);
  assert.equal(driver.pageError, undefined);
});

test('Escape takes a new line back out, leaving what can be redone', async () => {
  const path = await driver.openFile(dir, 'sample.mid', sample);
  const listing = nativeListing(path);
  await driver.selectLine(30);
  await press('Delete');
  await press('z', ['Control']);
  await press('Insert');
  await driver.page.waitForSelector('#line-31 input');
  await driver.page.keyboard.type('half a line');
  await press('Escape');
  assert.ok((await saved()).equals(listing));
  await driver.click('Redo');
  await driver.settled();
  const lines = linesOf(listing);
  lines.splice(29, 1);
  assert.ok((await saved()).equals(listingOf(lines)));
});

test("a line that does not build shows seqbuild's message at once, gone when undone", async () => {
  const path = await driver.openFile(dir, 'sample.mid', sample);
  const listing = nativeListing(path);
  const bad = '        0 meta t=x51 l=x 3 tempo  =  7 zz 20';
  await driver.selectLine(39);
  await press('Delete');
  await driver.editLine(39, bad);
  await driver.settled();
  const lines = linesOf(listing);
  lines.splice(38, 2, bad);
  const native = nativeBuild(dir, listingOf(lines));
  assert.ok(native.error, 'seqbuild refuses the line');
  const note = await driver.page.$eval('#line-39 .refusal', (element) => element.textContent);
  assert.equal(`seqbuild:39: ${note}`, native.error);
  const heading = await driver.page.$eval('#findings-heading', (h) => h.textContent);
  assert.match(heading, /does not rebuild/);
  await driver.page.focus('#listing');
  await press('z', ['Control']);
  assert.equal(await driver.page.$('.refusal'), null);
  lines.splice(38, 1, linesOf(listing)[39]);
  const deleted = nativeBuild(dir, listingOf(lines));
  assert.deepEqual(await driver.findings(), nativeFindings(dir, 'edited.mid', deleted.bytes));
});

test("each time mode undoes its own edits, not the other mode's", async () => {
  const path = await driver.openFile(dir, 'sample.mid', sample);
  const delta = nativeListing(path);
  const undoDisabled = async () => (await driver.control('Undo')).evaluate((b) => b.disabled);
  await driver.selectLine(50);
  await press('Delete');
  await driver.setChecked('Total time', true);
  await driver.waitUntilListed('sample.mid');
  assert.equal(await undoDisabled(), true);
  await driver.page.focus('#listing');
  await press('z', ['Control']);
  assert.ok((await saved()).equals(nativeListing(path, { total: true })));
  await driver.setChecked('Total time', false);
  await driver.waitUntilListed('sample.mid');
  assert.equal(await undoDisabled(), false);
  const lines = linesOf(delta);
  lines.splice(49, 1);
  assert.ok((await saved()).equals(listingOf(lines)));
  await driver.page.focus('#listing');
  await press('z', ['Control']);
  assert.ok((await saved()).equals(delta));
});
