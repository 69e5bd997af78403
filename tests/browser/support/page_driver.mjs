// Drives the single-file page: opens it from file://, opens files through "Open file", clicks
// the controls by their accessible names and catches the files it downloads. Every request
// the page makes is recorded.

import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium } from './chromium.mjs';
import { pagePath, scratch } from './environment.mjs';

export class PageDriver {
  // `init` ({ script, arg }) runs in the page before its own scripts, as
  // page.evaluateOnNewDocument runs it: a stand-in for what the browser gives.
  static async start(name, { init } = {}) {
    const browser = await launchChromium(name);
    const driver = new PageDriver(browser, scratch(`downloads-${name}`));
    await driver.load({ init });
    return driver;
  }

  constructor(browser, downloadDir) {
    this.browser = browser;
    this.downloadDir = downloadDir;
    this.pageUrl = pathToFileURL(pagePath).href;
    this.requests = [];
    this.downloads = new Map();
  }

  // Loads the page anew in a tab of its own, `init` run before its scripts.
  async load({ init } = {}) {
    await this.page?.close();
    this.page = await this.browser.newPage();
    if (init) await this.page.evaluateOnNewDocument(init.script, init.arg);
    // Tall enough for the sample's whole listing to be on screen.
    await this.page.setViewport({ width: 1400, height: 1800 });
    this.page.on('request', (request) => this.requests.push(request.url()));
    this.page.on('pageerror', (error) => {
      this.pageError ??= error;
    });
    await this.catchDownloads();
    await this.page.goto(this.pageUrl);
    await this.page.waitForFunction(
      () => document.getElementById('status').textContent.startsWith('Open a MIDI file'),
    );
  }

  // Downloads are saved under their guid; the file name the page gave comes with the event.
  async catchDownloads() {
    const session = await this.browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', {
      behavior: 'allowAndName',
      downloadPath: this.downloadDir,
      eventsEnabled: true,
    });
    session.on('Browser.downloadWillBegin', ({ guid, suggestedFilename, url }) => {
      this.downloads.set(guid, { name: suggestedFilename, url, done: false });
    });
    session.on('Browser.downloadProgress', ({ guid, state }) => {
      const download = this.downloads.get(guid);
      if (download && state === 'completed') download.done = true;
    });
  }

  async close() {
    await this.browser.close();
  }

  // Writes `bytes` to `dir/name` and opens it with "Open file"; resolves once the page has
  // listed it, its name shown as `shownName`, and is done checking it.
  async openFile(dir, name, bytes, { shownName = basename(name) } = {}) {
    const path = join(dir, name);
    if (bytes) writeFileSync(path, bytes);
    const input = await this.control('Open file');
    await input.uploadFile(path);
    await this.waitUntilListed(shownName);
    return path;
  }

  // Resolves once the page shows the listing of `fileName` from its first line and is done
  // checking it and mapping its lines.
  async waitUntilListed(fileName) {
    await this.page.waitForFunction(
      (name) =>
        document.querySelector('#line-1 .tx')?.textContent === `filename=${name}` &&
        document.getElementById('work').getAttribute('aria-busy') === 'false',
      { timeout: 120_000 },
      fileName,
    );
  }

  // Resolves once the page is done checking and mapping the listing after an edit.
  async settled() {
    await this.page.waitForFunction(
      () => document.getElementById('work').getAttribute('aria-busy') === 'false',
      { timeout: 120_000 },
    );
  }

  // The findings listed beside the listing, as their links read.
  findings() {
    return this.page.$$eval('#findings a', (links) => links.map((link) => link.textContent));
  }

  // Drops a file holding `bytes` on the page, as a file dragged from the desktop.
  async dropFile(name, bytes) {
    await this.page.evaluate(
      (fileName, data) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([new Uint8Array(data)], fileName));
        for (const type of ['dragover', 'drop']) {
          const init = { dataTransfer: transfer, bubbles: true, cancelable: true };
          document.getElementById('listing').dispatchEvent(new DragEvent(type, init));
        }
      },
      name,
      [...bytes],
    );
    await this.waitUntilListed(name);
  }

  // The control with this accessible name (a button's text or an input's label), as the
  // browser's accessibility tree names it.
  async control(name) {
    for (const handle of await this.page.$$('header input, header button')) {
      const node = await this.page.accessibility.snapshot({ root: handle, interestingOnly: false });
      if (node?.name === name) return handle;
    }
    throw new Error(`no control named "${name}"`);
  }

  // Sets the checkbox `name` to `wanted`; returns whether it changed.
  async setChecked(name, wanted) {
    const box = await this.control(name);
    if ((await box.evaluate((input) => input.checked)) === wanted) return false;
    await box.click();
    return true;
  }

  async click(name) {
    await (await this.control(name)).click();
  }

  // Clicks `name` and returns the file it downloads: { name, bytes }.
  async download(name) {
    const before = new Set(this.downloads.keys());
    await this.click(name);
    const deadline = Date.now() + 30_000;
    for (;;) {
      for (const [guid, download] of this.downloads) {
        if (!before.has(guid) && download.done && existsSync(join(this.downloadDir, guid))) {
          return { ...download, bytes: readFileSync(join(this.downloadDir, guid)) };
        }
      }
      if (Date.now() > deadline) throw new Error(`"${name}" downloaded nothing`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  // The text of listing line `line` (from 1) as shown, or null while it is not on screen.
  lineText(line) {
    return this.page.evaluate(
      (id) => document.getElementById(id)?.querySelector('.tx')?.textContent ?? null,
      `line-${line}`,
    );
  }

  // Selects listing line `line` (from 1) from the keyboard: Home, then the arrow key.
  async selectLine(line) {
    await this.page.focus('#listing');
    await this.page.keyboard.press('Home');
    for (let i = 1; i < line; ++i) await this.page.keyboard.press('ArrowDown');
  }

  // Opens line `line` for editing and makes the field read `text` as a user would: selects
  // the stretch of the field's text that differs from `text` and types the new text over it,
  // leaving the rest as the field shows it; then commits it with Enter.
  async editLine(line, text) {
    await this.page.evaluate((id) => document.getElementById(id).scrollIntoView(), `line-${line}`);
    await this.page.click(`#line-${line} .tx`, { count: 2 });
    const field = await this.page.waitForSelector(`#line-${line} input`);
    const { start, end, typed } = changedPart(await field.evaluate((input) => input.value), text);
    await field.evaluate((input, from, to) => input.setSelectionRange(from, to), start, end);
    if (typed) await this.page.keyboard.type(typed);
    else if (end > start) await this.page.keyboard.press('Backspace');
    await field.press('Enter');
    await this.page.waitForSelector(`#line-${line} .tx`);
  }
}

// What turns `from` into `to`: the [start, end) range of `from` (in UTF-16 units, as a text
// field counts) between the characters both share at their start and at their end, and the
// text of `to` in its place.
function changedPart(from, to) {
  const a = [...from];
  const b = [...to];
  let head = 0;
  while (head < a.length && head < b.length && a[head] === b[head]) ++head;
  let tail = 0;
  while (
    tail < a.length - head &&
    tail < b.length - head &&
    a[a.length - 1 - tail] === b[b.length - 1 - tail]
  ) {
    ++tail;
  }
  const units = (chars) => chars.join('').length;
  return {
    start: units(a.slice(0, head)),
    end: units(a.slice(0, a.length - tail)),
    typed: b.slice(head, b.length - tail).join(''),
  };
}
