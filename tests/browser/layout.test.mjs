// How the page lays out what it shows: the hex pane's rows whole at 1400 px wide, the finding
// picked marked in the list, and kind names never broken inside.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { scratch } from './support/environment.mjs';
import { sample } from './support/midi_files.mjs';
import { PageDriver } from './support/page_driver.mjs';

let driver;
let dir;
before(async () => {
  driver = await PageDriver.start('layout');
  dir = scratch('layout');
  await driver.openFile(dir, 'sample.mid', sample);
});
after(() => driver?.close());

test("at 1400 px wide the hex pane's rows show whole, their text column included", async () => {
  assert.equal(await driver.page.evaluate(() => window.innerWidth), 1400);
  await driver.selectLine(17);
  const cut = await driver.page.evaluate(() => {
    const hex = document.getElementById('hex');
    const pane = hex.closest('section');
    const right = Math.min(hex.getBoundingClientRect().right, pane.getBoundingClientRect().right);
    const rows = [...hex.querySelectorAll('.hex-row')];
    const ends = (row) => row.querySelector('.hex-ascii').getBoundingClientRect().right;
    return {
      rows: rows.length,
      cut: rows.filter((row) => ends(row) > right).length,
      scrolls: hex.scrollWidth > hex.clientWidth || pane.scrollWidth > pane.clientWidth,
    };
  });
  assert.ok(cut.rows > 0);
  assert.deepEqual(cut, { rows: cut.rows, cut: 0, scrolls: false });
});

test('the finding picked is marked in the list', async () => {
  const marked = () =>
    driver.page.$$eval('#findings li', (items) =>
      items.map((item) => [
        item.classList.contains('picked'),
        item.querySelector('a').getAttribute('aria-current'),
      ]),
    );
  assert.deepEqual(await marked(), [
    [false, null],
    [false, null],
  ]);
  await driver.page.click('#findings li:nth-child(2) a');
  assert.deepEqual(await marked(), [
    [false, null],
    [true, 'true'],
  ]);
  assert.equal(await driver.page.$eval('[aria-selected="true"]', (row) => row.id), 'line-23');
  await driver.page.click('#findings li:nth-child(1) a');
  assert.deepEqual(await marked(), [
    [true, 'true'],
    [false, null],
  ]);
});

test('kind names do not break inside, at any width of the list', async () => {
  const found = await driver.page.evaluate(() => {
    const list = document.getElementById('findings');
    // The lines that the text of `link` from character `from` on stands on.
    const linesOf = (link, from) => {
      const range = document.createRange();
      const walker = document.createTreeWalker(link, NodeFilter.SHOW_TEXT);
      let seen = 0;
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        if (from >= seen && from < seen + node.length) range.setStart(node, from - seen);
        range.setEnd(node, node.length);
        seen += node.length;
      }
      return new Set([...range.getClientRects()].map((rect) => Math.round(rect.bottom))).size;
    };
    let wrapped = 0;
    const broken = [];
    for (let width = 120; width <= 480; width += 3) {
      list.style.width = `${width}px`;
      for (const link of list.querySelectorAll('a')) {
        const text = link.textContent;
        if (linesOf(link, 0) > 1) ++wrapped;
        if (linesOf(link, text.lastIndexOf('[')) > 1) broken.push(`${width}px: ${text}`);
      }
    }
    list.style.width = '';
    return { wrapped, broken };
  });
  assert.ok(found.wrapped > 0, 'the findings wrap at these widths');
  assert.deepEqual(found.broken, []);
});
