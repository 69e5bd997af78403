// The files the page makes against the native programs: "Rebuild" against seqbuild, "Repair"
// against seqcheck --repair, an edited listing against seqbuild of the same edit, a refused
// listing's message on its line; and the findings and bytes shown beside the listing.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { scratch } from './support/environment.mjs';
import { brokenFiles, sample } from './support/midi_files.mjs';
import { nativeBuild, nativeListing, nativeRepair } from './support/native.mjs';
import { PageDriver } from './support/page_driver.mjs';

let driver;
let dir;
before(async () => {
  driver = await PageDriver.start('rebuild');
  dir = scratch('rebuild');
});
after(() => driver?.close());

// The listing's lines as byte strings, each without its newline.
const linesOf = (listing) => listing.toString('latin1').split('\n');
const withLine = (listing, line, text) => {
  const lines = linesOf(listing);
  lines[line - 1] = text;
  return Buffer.from(lines.join('\n'), 'latin1');
};

test('"Rebuild" and "Repair" download what seqbuild and seqcheck --repair write', async () => {
  const files = { 'sample.mid': sample, 'truncated.mid': brokenFiles['truncated.mid'] };
  for (const [name, bytes] of Object.entries(files)) {
    const path = await driver.openFile(dir, name, bytes);
    const listing = nativeListing(path);
    for (const keepLengths of [false, true]) {
      await driver.setChecked('Keep lengths', keepLengths);
      const rebuilt = await driver.download('Rebuild');
      const native = nativeBuild(dir, listing, { keepLengths });
      assert.ok(rebuilt.bytes.equals(native.bytes), `${name}, keep lengths ${keepLengths}`);
    }
    await driver.setChecked('Keep lengths', false);
    const repaired = await driver.download('Repair');
    assert.ok(repaired.bytes.equals(nativeRepair(path)), name);
  }
  // The cut file rebuilds to another file with lengths computed, to itself with them kept.
  const cut = brokenFiles['truncated.mid'];
  assert.ok(!nativeBuild(dir, nativeListing(`${dir}/truncated.mid`)).bytes.equals(cut));
});

test('an edited line rebuilds as seqbuild rebuilds it, the others kept byte for byte', async () => {
  const path = await driver.openFile(dir, 'odd-bytes.mid', brokenFiles['odd-bytes.mid']);
  const listing = nativeListing(path);
  const noteOn = '        0 ch=0 nt_on k=x3c v=x40  C 4';
  assert.equal(linesOf(listing)[12], noteOn);
  const edited = noteOn.replace('v=x40', 'v=x7f');
  await driver.editLine(13, edited);
  const saved = await driver.download('Save listing');
  assert.ok(saved.bytes.equals(withLine(listing, 13, edited)));
  const rebuilt = await driver.download('Rebuild');
  const native = nativeBuild(dir, saved.bytes);
  assert.ok(rebuilt.bytes.equals(native.bytes));
  assert.ok(!rebuilt.bytes.equals(brokenFiles['odd-bytes.mid']));
});

test('a Japanese text typed into a line is saved as Shift_JIS', async () => {
  const path = await driver.openFile(dir, 'sample.mid', sample);
  const listing = nativeListing(path);
  const shown = await driver.lineText(12);
  assert.equal(shown, '        0 meta t=x 1 l=x b txt_dat=サンプル 曲');
  // A character Shift_JIS lacks is refused, the field left open and the line as it was.
  await driver.page.click('#line-12 .tx', { count: 2 });
  const field = await driver.page.waitForSelector('#line-12 input');
  await field.evaluate((input, value) => {
    input.value = value;
  }, `${shown}😀`);
  await field.press('Enter');
  assert.equal(await field.evaluate((input) => input.getAttribute('aria-invalid')), 'true');
  await field.press('Escape');
  assert.equal(await driver.lineText(12), shown);

  await driver.editLine(12, `${shown}楽`);
  const saved = await driver.download('Save listing');
  const lines = listing.toString('latin1').split('\n');
  lines[11] += '\x8a\x79'; // 楽 in Shift_JIS
  assert.ok(saved.bytes.equals(Buffer.from(lines.join('\n'), 'latin1')));
});

test("a refused listing shows seqbuild's message on its line", async () => {
  const path = await driver.openFile(dir, 'sample.mid', sample);
  const bad = '        0 meta t=x51 l=x 3 tempo  =  7 zz 20';
  await driver.editLine(13, bad);
  const native = nativeBuild(dir, withLine(nativeListing(path), 13, bad));
  await driver.click('Rebuild');
  const shown = await driver.page.waitForSelector('#line-13 .refusal');
  const message = await shown.evaluate((note) => note.textContent);
  assert.equal(`seqbuild:13: ${message}`, native.error);
  const selected = await driver.page.$$eval('[aria-selected="true"]', (rows) =>
    rows.map((row) => row.id),
  );
  assert.deepEqual(selected, ['line-13']);
});

test('a finding links to its line, and the bytes of a selected line are marked', async () => {
  const path = await driver.openFile(dir, 'truncated.mid', brokenFiles['truncated.mid']);
  const links = await driver.page.$$eval('#findings a', (all) =>
    all.map((a) => ({ line: a.dataset.line, text: a.textContent })),
  );
  assert.deepEqual(
    links.map((link) => link.line),
    ['22', '23', '55', '59', '59'],
  );
  assert.match(links[2].text, /^line 55: error: offset 272, track 2: declares 100 bytes, holds 20/);
  await driver.page.click('#findings li:nth-child(3) a');
  const selected = await driver.page.$eval('[aria-selected="true"]', (row) => row.id);
  assert.equal(selected, 'line-55');

  // The tempo line writes its delta time and the meta event, where the file holds them.
  await driver.selectLine(13);
  const marked = await driver.page.$$eval('#hex .hex-bytes mark', (all) =>
    all.map((m) => Number.parseInt(m.textContent, 16)),
  );
  const caption = await driver.page.$eval('#hex-caption', (p) => p.textContent);
  const [, first] = /offsets 0x([0-9a-f]+) to/.exec(caption);
  const start = Number.parseInt(first, 16);
  const file = brokenFiles['truncated.mid'];
  assert.deepEqual(marked, [0x00, 0xff, 0x51, 0x03, 0x07, 0xa1, 0x20]);
  assert.deepEqual([...file.subarray(start, start + marked.length)], marked);
  assert.ok(path);
});
