// The piano roll beside the listing: a note clicked selects its note-on's line, a note-on or
// note-off line selected marks its note, and each event line shows its bar:beat:tick, all by
// the native listing's line numbers; the songs of a format 2 file one after another.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { scratch } from './support/environment.mjs';
import { endOfTrack, header, midi, sample, track } from './support/midi_files.mjs';
import { nativeListing } from './support/native.mjs';
import { PageDriver } from './support/page_driver.mjs';

let driver;
let dir;
before(async () => {
  driver = await PageDriver.start('roll');
  dir = scratch('roll');
});
after(() => driver?.close());

// The sample's notes as its native listing shows them, each { on, off, key, channel } with
// the lines (from 1) of its note-on and of the note-off that releases it.
function nativeNotes(lines) {
  const notes = [];
  const sounding = new Map();
  let channel = null;
  lines.forEach((line, i) => {
    const m = / ch=(\w+) (nt_on|n_off|-----) k=x *([0-9a-f]+) v=x *([0-9a-f]+)/.exec(line);
    if (!m) return;
    if (m[2] !== '-----') channel = `${m[1]} ${m[2]}`;
    const off = channel.endsWith('n_off') || parseInt(m[4], 16) === 0;
    const id = `${m[1]} ${parseInt(m[3], 16)}`;
    if (!off) {
      const note = { on: i + 1, off: -1, key: parseInt(m[3], 16), channel: m[1] };
      notes.push(note);
      sounding.set(id, [...(sounding.get(id) ?? []), note]);
    } else if (sounding.get(id)?.length) {
      sounding.get(id).shift().off = i + 1;
    }
  });
  return notes;
}

const markedNote = () =>
  driver.page.$$eval('#roll .note[aria-selected="true"]', (all) => all.map((n) => n.dataset.line));
const selectedLine = () =>
  driver.page.$eval('#listing [aria-selected="true"]', (row) => Number(row.id.slice(5)));
const noteStatus = () => driver.page.$eval('#note-status', (s) => s.textContent);

test('clicking a note selects its note-on line; a note-off line marks its note', async () => {
  const path = await driver.openFile(dir, 'sample.mid', sample);
  const lines = nativeListing(path).toString('latin1').split('\n');
  const notes = nativeNotes(lines);
  const shown = await driver.page.$$eval('#roll .note', (all) =>
    all.map((n) => Number(n.dataset.line)),
  );
  assert.deepEqual([...shown].sort((a, b) => a - b), notes.map((n) => n.on));

  for (const note of [notes[0], notes.at(-1)]) {
    await driver.page.click(`#roll .note[data-line="${note.on}"]`);
    assert.equal(await selectedLine(), note.on);
    assert.deepEqual(await markedNote(), [String(note.on)]);
    const caption = await driver.page.$eval('#hex-caption', (p) => p.textContent);
    assert.match(caption, new RegExp(`^Line ${note.on} writes \\d+ bytes`));
  }
  const released = notes.find((n) => n.off > 0 && n.off !== n.on + 1 && n.key === 60);
  await driver.page.click(`#line-${released.off}`);
  assert.deepEqual(await markedNote(), [String(released.on)]);
  assert.equal(await noteStatus(), `C 4 (60), ch=0, bar 1:1:000 (0:00.000), line ${released.on}`);

  // A line that is no note still tells its time.
  const tempo = lines.findIndex((line) => / tempo /.test(line)) + 1;
  await driver.page.click(`#line-${tempo}`);
  assert.deepEqual(await markedNote(), []);
  assert.equal(await noteStatus(), `line ${tempo}: bar 1:1:000 (0:00.000)`);
});

test('each event line shows its bar, beat and tick beside its number', async () => {
  const path = await driver.openFile(dir, 'sample.mid', sample);
  const lines = nativeListing(path).toString('latin1').split('\n');
  const times = await driver.page.$$eval('#listing .line', (rows) =>
    rows.map((row) => [Number(row.id.slice(5)), row.querySelector('.time')?.textContent]),
  );
  const byLine = new Map(times);
  assert.equal(byLine.get(1), '');
  const second = lines.findIndex((line) => /^ +480 ch=0 -----/.test(line)) + 1;
  assert.equal(byLine.get(second), '1:2:000');
});

test('the songs of a format 2 file follow one another, each by its own tempo and bars', async () => {
  // Division 96. Track 0 at 120 beats a minute: a note for 96 ticks (0.5 s), its end there;
  // track 1 at 60: a note from tick 0, its end at tick 480, in its second bar.
  const songs = midi(
    header(2, { format: 2, division: 96 }),
    track([0, 0xff, 0x51, 3, 0x07, 0xa1, 0x20, 0, 0x90, 60, 100, 96, 0x80, 60, 64,
      ...endOfTrack]),
    track([0, 0xff, 0x51, 3, 0x0f, 0x42, 0x40, 0, 0x90, 62, 100, 96, 0x80, 62, 64,
      0x83, 0x00, 0xff, 0x2f, 0]),
  );
  const path = await driver.openFile(dir, 'songs.mid', songs);
  const lines = nativeListing(path).toString('latin1').split('\n');
  const bars = await driver.page.$$eval('#roll .bar', (all) =>
    all.map((bar) => [bar.textContent, parseFloat(bar.style.left)]));
  // 40 px a second: the second song starts 0.5 s in, its second bar 4 s later.
  assert.deepEqual(bars, [['1', 0], ['1', 20], ['2', 180]]);
  const left = await driver.page.$eval('#roll .note[data-line="' +
    (lines.findIndex((line) => /nt_on k=x3e/.test(line)) + 1) + '"]',
    (note) => parseFloat(note.style.left));
  assert.equal(left, 20);
  const off = lines.findIndex((line) => /n_off k=x3e/.test(line)) + 1;
  await driver.page.click(`#line-${off}`);
  assert.equal(await noteStatus(), `D 4 (62), ch=0, bar 1:1:000 (0:00.500), line ${off - 1}`);
});
