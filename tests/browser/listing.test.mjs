// The page's listing against the native seqlist: the "Save listing" download byte for byte,
// in both time modes, for the sample and for broken files; what it shows of a line.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { scratch } from './support/environment.mjs';
import { brokenFiles, sample } from './support/midi_files.mjs';
import { nativeListing } from './support/native.mjs';
import { PageDriver } from './support/page_driver.mjs';

let driver;
let dir;
before(async () => {
  driver = await PageDriver.start('listing');
  dir = scratch('listing');
});
after(() => driver?.close());

const files = { 'sample.mid': sample, ...brokenFiles };

test('"Save listing" downloads what seqlist prints, in delta and total time', async () => {
  for (const [name, bytes] of Object.entries(files)) {
    const path = await driver.openFile(dir, name, bytes);
    for (const total of [false, true]) {
      if (await driver.setChecked('Total time', total)) await driver.waitUntilListed(name);
      const saved = await driver.download('Save listing');
      assert.ok(saved.bytes.equals(nativeListing(path, { total })), `${name}, total ${total}`);
      assert.equal(saved.name, name.replace(/\.mid$/, '.lst'));
    }
  }
  assert.equal(driver.pageError, undefined);
});

test('lines are decoded for display and set apart by kind', async () => {
  const t0 = '        0 '; // the time column of an event at delta time 0
  // [file, line, kind, mark inside the line ('' for none), text shown]
  const cases = [
    ['sample.mid', 1, 'k-header', '', 'filename=sample.mid'],
    ['sample.mid', 10, 'k-track', '', 'track 0 data length=147'],
    ['sample.mid', 12, 'k-meta', '', `${t0}meta t=x 1 l=x b txt_dat=サンプル 曲`],
    ['sample.mid', 16, 'k-exclusive', '', /^ {8}0 F0_sts l=5 /],
    ['sample.mid', 40, 'k-channel', '', `${t0}ch=0 nt_on k=x3c v=x64  C 4`],
    ['garbage.mid', 2, 'k-fatal', 'm-fatal', 'seqlist:this file is not midi file'],
    ['odd-bytes.mid', 4, 'k-notice', 'm-notice', 'header errerformat  =1'],
    ['odd-bytes.mid', 11, 'k-notice', 'm-notice', /running status error 3c$/],
    // The text's bytes that start no character show as their hex values, CR as a picture.
    ['odd-bytes.mid', 12, 'k-meta', '', /txt_dat=80ffA\u240d\u3042a0fd$/],
    ['short-track.mid', 11, 'k-track', 'm-track-end', `${t0}---------- track 0 end`],
  ].map(([name, line, kind, mark, text]) => ({ name, line, kind, mark, text }));
  let opened = '';
  for (const c of cases) {
    if (opened !== c.name) await driver.openFile(dir, c.name, files[c.name]);
    opened = c.name;
    const shown = await driver.page.evaluate((id) => {
      const row = document.getElementById(id);
      return {
        className: row.className,
        text: row.querySelector('.tx').textContent,
        marks: [...row.querySelectorAll('.tx [class^="m-"]')].map((mark) => mark.className),
      };
    }, `line-${c.line}`);
    const where = `${c.name} line ${c.line}`;
    assert.ok(shown.className.split(' ').includes(c.kind), `${where}: ${shown.className}`);
    if (typeof c.text === 'string') assert.equal(shown.text, c.text, where);
    else assert.match(shown.text, c.text, where);
    assert.deepEqual(shown.marks, c.mark ? [c.mark] : [], where);
  }
});

test("a file's name is listed in Shift_JIS, or as UTF-8 when Shift_JIS lacks one", async () => {
  // [name, the name shown, the listing's first line]
  const cases = [
    ['曲.mid', '曲.mid', Buffer.from('filename=\x8b\xc8.mid', 'latin1')], // 曲 is 8B C8
    // Shift_JIS has no é: its UTF-8 bytes C3 A9 are shown as the katakana they read as.
    ['é.mid', 'ﾃｩ.mid', Buffer.from('filename=é.mid')],
  ];
  await driver.setChecked('Total time', false);
  for (const [name, shownName, firstLine] of cases) {
    const path = await driver.openFile(dir, name, sample, { shownName });
    const saved = await driver.download('Save listing');
    // seqlist names the file by its bytes on the file system, which are UTF-8.
    const native = nativeListing(path);
    const rest = native.subarray(native.indexOf(0x0a));
    assert.ok(saved.bytes.equals(Buffer.concat([firstLine, rest])), name);
    assert.equal(saved.name, name.replace(/\.mid$/, '.lst'));
  }
});

test('the controls stand in one group of the toolbar, in order', async () => {
  const names = ['Open file', 'Total time', 'Rebuild', 'Repair', 'Save listing', 'Keep lengths'];
  const placed = [];
  for (const name of names) {
    const control = await driver.control(name);
    placed.push(
      await control.evaluate((element) => {
        const group = element.closest('header [role="group"]');
        const all = [...document.querySelectorAll('header input, header button')];
        return { group: group?.getAttribute('aria-label') ?? null, at: all.indexOf(element) };
      }),
    );
  }
  assert.deepEqual(
    placed.map((control) => control.group),
    names.map(() => 'Controls'),
  );
  assert.deepEqual(
    placed.map((control) => control.at),
    names.map((_, at) => at),
  );
});

test('a file dropped on the page is listed', async () => {
  const path = `${dir}/sample.mid`;
  await driver.openFile(dir, 'garbage.mid', brokenFiles['garbage.mid']);
  await driver.setChecked('Total time', false);
  await driver.dropFile('sample.mid', sample);
  const saved = await driver.download('Save listing');
  assert.ok(saved.bytes.equals(nativeListing(path)));
});

test('the page requests nothing but its own file, data: and blob: URLs', () => {
  assert.ok(driver.requests.length > 0);
  for (const url of driver.requests) {
    assert.ok(url === driver.pageUrl || /^(data|blob):/.test(url), url.slice(0, 100));
  }
});
