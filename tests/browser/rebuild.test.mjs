// The files the page makes against the native programs: "Rebuild" against seqbuild, "Repair"
// against seqcheck --repair, an edited listing against seqbuild of the same edit, a refused
// listing's message on its line; and the findings and bytes shown beside the listing.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { scratch } from './support/environment.mjs';
import { brokenFiles, endOfTrack, header, midi, sample, track } from './support/midi_files.mjs';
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

test('an edited line keeps every CR of its text, wherever it stands', async () => {
  const texts = [
    [0x78, 0x0d, 0x79, 0x0d], // x CR y CR
    [0x0d, 0x0d, 0x7a], // CR CR z
  ];
  const metaText = (bytes) => [0x10, 0xff, 0x01, bytes.length, ...bytes];
  const file = midi(header(1), track([...texts.flatMap(metaText), ...endOfTrack]));
  const path = await driver.openFile(dir, 'cr-text.mid', file);
  const listing = nativeListing(path);
  let expected = listing;
  for (const [at, bytes] of texts.entries()) {
    const line = linesOf(listing).findIndex((text) => text.includes('txt_dat=')) + 1 + at;
    const original = linesOf(listing)[line - 1];
    const text = Buffer.from(bytes).toString('latin1');
    assert.equal(original, `       16 meta t=x 1 l=x ${bytes.length} txt_dat=${text}`);
    const shown = await driver.lineText(line);
    assert.equal(shown, original.replaceAll('\r', '\u240d'));
    await driver.editLine(line, shown.replace('16', '32'));
    expected = withLine(expected, line, original.replace('16', '32'));
  }
  const saved = await driver.download('Save listing');
  assert.ok(saved.bytes.equals(expected), JSON.stringify(saved.bytes.toString('latin1')));
  const rebuilt = await driver.download('Rebuild');
  assert.ok(rebuilt.bytes.equals(nativeBuild(dir, saved.bytes).bytes));
});

test('each time mode keeps its own edits while "Total time" is switched', async () => {
  const path = await driver.openFile(dir, 'sample.mid', sample);
  const line = 40; // a note on, "v=x64", in both modes
  // [total, the native listing, the velocity typed in that mode]
  const modes = [
    [false, nativeListing(path), 'v=x7f'],
    [true, nativeListing(path, { total: true }), 'v=x01'],
  ].map(([total, listing, typed]) => {
    const edited = linesOf(listing)[line - 1].replace('v=x64', typed);
    return { total, edited, listing: withLine(listing, line, edited) };
  });
  const switchTo = async (total) => {
    if (await driver.setChecked('Total time', total)) await driver.waitUntilListed('sample.mid');
    return driver.page.$eval('#status', (status) => status.textContent);
  };
  for (const mode of modes) {
    await switchTo(mode.total);
    await driver.editLine(line, mode.edited);
  }
  for (const mode of [...modes, ...modes]) {
    const status = await switchTo(mode.total);
    const other = mode.total ? 'delta time' : 'total time';
    assert.match(status, new RegExp(`the ${other} listing keeps its 1 edited line,`));
    const saved = await driver.download('Save listing');
    assert.ok(saved.bytes.equals(mode.listing), `total ${mode.total}`);
  }
  await driver.setChecked('Total time', false);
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
    ['22', '23', '59'],
  );
  assert.match(links[2].text,
    /^line 59: error: offset 300, track 2 "Drums", bar \d+:\d:\d{3} \(\d:\d\d\.\d{3}\): the file ends at byte 300, inside track 2/);
  await driver.page.click('#findings li:nth-child(3) a');
  const selected = await driver.page.$eval('[aria-selected="true"]', (row) => row.id);
  assert.equal(selected, 'line-59');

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

// What the hex pane shows: its caption, its note (null while hidden) and every byte cell.
function hexPaneShown() {
  return driver.page.evaluate(() => {
    const note = document.getElementById('hex-note');
    return {
      caption: document.getElementById('hex-caption').textContent,
      note: note && !note.hidden ? note.textContent : null,
      cells: [...document.querySelectorAll('#hex .hex-row')].flatMap((row) => {
        const offset = Number.parseInt(row.querySelector('.hex-offset').textContent, 16);
        return [...row.querySelector('.hex-bytes').children].map((cell, at) => ({
          offset: offset + at,
          byte: Number.parseInt(cell.textContent, 16),
          marked: cell.tagName === 'MARK',
          rebuilt: cell.classList.contains('rebuilt'),
        }));
      }),
    };
  });
}

test("the bytes shown are the file's own, the rebuilt file's only where they differ", async () => {
  // [file, line selected, whether the listing rebuilds to other bytes, the line's bytes]
  const cases = [
    ['odd-bytes.mid', 3, false, [0x00, 0x00, 0x00, 0x04]], // "header length=4"
    ['truncated.mid', 59, true],
    ['long-track.mid', 13, true],
    ['garbage.mid', 1],
  ];
  for (const [name, line, differs, lineBytes] of cases) {
    const file = brokenFiles[name];
    const path = await driver.openFile(dir, name, file);
    const listing = nativeListing(path);
    await driver.selectLine(line);
    const shown = await hexPaneShown();
    const native = nativeBuild(dir, listing, { keepLengths: true });
    if (native.error) {
      const [, at, message] = /^seqbuild:(\d+): (.*)$/.exec(native.error);
      const why = `No bytes to show, the listing does not rebuild: line ${at}: ${message}`;
      assert.equal(shown.caption, why, name);
      assert.deepEqual([shown.note, shown.cells], [null, []], name);
      continue;
    }
    const rebuilt = native.bytes;
    let divergence = 0;
    while (divergence < file.length && file[divergence] === rebuilt[divergence]) ++divergence;
    assert.equal(divergence < Math.max(file.length, rebuilt.length), differs, name);
    if (differs) assert.match(shown.note, new RegExp(`^From byte ${divergence} \\(`), name);
    else assert.equal(shown.note, null, name);
    assert.ok(shown.cells.some((cell) => cell.marked), `${name} line ${line}: ${shown.caption}`);
    const rebuiltShown = shown.cells.some((cell) => cell.rebuilt);
    assert.equal(rebuiltShown, divergence < rebuilt.length, name);
    for (const cell of shown.cells) {
      const fromRebuilt = differs && cell.offset >= divergence;
      const expected = fromRebuilt ? rebuilt[cell.offset] : file[cell.offset];
      const where = `${name} offset ${cell.offset}`;
      assert.deepEqual([cell.byte, cell.rebuilt], [expected, fromRebuilt], where);
    }
    if (lineBytes) {
      const marked = shown.cells.filter((cell) => cell.marked).map((cell) => cell.byte);
      assert.deepEqual(marked, lineBytes, name);
    }
  }
});
