// One opened file and what the page does with it: list it, check it, map its lines to bytes,
// and make the downloads. Everything runs in the page, over the seqlist API.

import { derivedName, downloadBytes } from './download.js';
import { ListingDocument } from './listing_document.js';

export class PageSession {
  // api: the seqlist API; view: the ListingView; panes: { findings, hex }; options():
  // { total, keepLengths } as the checkboxes stand; onStatus(text) announces a result;
  // onBusy(busy) tells when work after the first screen starts and ends.
  constructor({ api, view, panes, options, onStatus, onBusy }) {
    Object.assign(this, { api, view, panes, options, onStatus, onBusy });
    this.file = null;
    this.document = null;
    this.generation = 0;
  }

  async open(name, bytes) {
    this.file = { name, bytes };
    await this.relist();
  }

  // Lists the file anew in the time mode chosen, dropping any edits, then checks it and maps
  // its lines to bytes once the first screen is drawn.
  async relist() {
    if (!this.file) return;
    const generation = ++this.generation;
    const { total } = this.options();
    const dropped = this.document?.edits.size ?? 0;
    const listed = this.api.list(this.file.bytes, { total, fileName: this.file.name });
    this.document = new ListingDocument(listed.bytes, this.api);
    this.view.show(this.document);
    this.onStatus(
      `${this.file.name}: ${this.document.lineCount} lines` +
        (listed.status === 0 ? '' : ', the listing stops at a fatal error') +
        (dropped === 0 ? '' : `; ${dropped} edited lines dropped`),
    );
    this.onBusy(true);
    this.panes.findings.clear('Findings: checking…');
    this.panes.hex.setSource(null, null, 'Mapping lines to bytes…');
    await afterPaint();
    if (generation !== this.generation) return;
    this.showFindings();
    await afterPaint();
    if (generation !== this.generation) return;
    this.mapBytes();
    this.onBusy(false);
  }

  showFindings() {
    this.panes.findings.show(this.api.check(this.file.bytes, { fileName: this.file.name }));
  }

  // The hex pane shows the file the listing (as listed) rebuilds to, which is the opened file
  // when the listing shows it whole.
  mapBytes() {
    const { keepLengths } = this.options();
    const listing = this.document.bytes;
    try {
      const spans = this.api.lineSpans(listing, { keepLengths });
      const rebuilt = this.api.build(listing, { keepLengths });
      this.panes.hex.setSource(rebuilt, spans, 'Select a line to see its bytes.');
    } catch (error) {
      if (!this.isListingError(error)) throw error;
      const why = `No bytes to show: line ${error.line}: ${error.message}`;
      this.panes.hex.setSource(null, null, why);
    }
    if (this.view.selected >= 0) this.panes.hex.showLine(this.view.selected);
  }

  isListingError(error) {
    return error instanceof this.api.ListingError;
  }

  rebuild() {
    const { keepLengths } = this.options();
    let bytes;
    try {
      bytes = this.api.build(this.document.toBytes(), { keepLengths });
    } catch (error) {
      if (!this.isListingError(error)) throw error;
      this.view.markRefused(error.line - 1, error.message);
      this.onStatus(`Rebuild refused at line ${error.line}: ${error.message}`);
      return;
    }
    this.view.clearRefusal();
    downloadBytes(bytes, derivedName(this.file.name, '.rebuilt.mid'), 'audio/midi');
    this.onStatus(`Rebuilt ${bytes.length} bytes from the listing.`);
  }

  repair() {
    const repaired = this.api.repair(this.file.bytes);
    downloadBytes(repaired.bytes, derivedName(this.file.name, '.repaired.mid'), 'audio/midi');
    const { findings, bytes } = repaired;
    this.onStatus(`Repaired ${findings.length} findings into ${bytes.length} bytes.`);
  }

  saveListing() {
    const bytes = this.document.toBytes();
    downloadBytes(bytes, derivedName(this.file.name, '.lst'), 'text/plain;charset=Shift_JIS');
    this.onStatus(`Saved the listing, ${bytes.length} bytes.`);
  }
}

// Resolves once the browser has drawn what the page changed.
function afterPaint() {
  return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
}
