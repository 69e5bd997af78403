// One opened file and what the page does with it: list it, check it, map its lines to bytes,
// and make the downloads. Everything runs in the page, over the seqlist API.

import { ByteMap } from './byte_map.js';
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
    this.file = { name, bytes, listedName: this.listedName(name) };
    // One listing for each time mode, { document, status, map }, made when first shown.
    this.listings = new Map();
    this.checked = false;
    await this.showListing();
  }

  // The name as the listing's first line holds it: in Shift_JIS, as the page decodes every
  // line, or as UTF-8 (a string) when Shift_JIS lacks one of its characters.
  listedName(name) {
    try {
      return this.api.encodeText(name);
    } catch (error) {
      if (!(error instanceof RangeError)) throw error;
      return name;
    }
  }

  // Shows the listing in the time mode chosen, with the edits made in it, listing the file
  // the first time; then checks the file and maps the lines to bytes once the first screen is
  // drawn.
  async showListing() {
    if (!this.file) return;
    const generation = ++this.generation;
    const { total } = this.options();
    const listing = this.listingIn(total);
    this.document = listing.document;
    this.view.show(this.document);
    this.onStatus(this.listingStatus(listing, total));
    this.onBusy(true);
    if (!this.checked) this.panes.findings.clear('Findings: checking…');
    this.panes.hex.clear('Mapping lines to bytes…');
    await afterPaint();
    if (generation !== this.generation) return;
    this.showFindings();
    await afterPaint();
    if (generation !== this.generation) return;
    this.showByteMap(listing);
    this.onBusy(false);
  }

  listingIn(total) {
    if (!this.listings.has(total)) {
      const { bytes, listedName } = this.file;
      const listed = this.api.list(bytes, { total, fileName: listedName });
      this.listings.set(total, {
        document: new ListingDocument(listed.bytes, this.api),
        status: listed.status,
        map: null,
      });
    }
    return this.listings.get(total);
  }

  // The line count, and the edits of the other time mode's listing, which stay with it.
  listingStatus(listing, total) {
    const otherEdits = this.listings.get(!total)?.document.edits.size ?? 0;
    const other = total ? 'delta time' : 'total time';
    return (
      `${this.file.name}: ${listing.document.lineCount} lines` +
      (listing.status === 0 ? '' : ', the listing stops at a fatal error') +
      (otherEdits === 0
        ? ''
        : `; the ${other} listing keeps its ${otherEdits} edited ` +
          `${otherEdits === 1 ? 'line, which is' : 'lines, which are'} not in this one`)
    );
  }

  showFindings() {
    if (this.checked) return;
    const { bytes, listedName } = this.file;
    this.panes.findings.show(this.api.check(bytes, { fileName: listedName }));
    this.checked = true;
  }

  // The hex pane maps the lines as listed with lengths kept, which rebuilds to the opened file
  // itself as far as the listing shows it.
  showByteMap(listing) {
    listing.map ??= this.byteMap(listing.document.bytes);
    const { map, why } = listing.map;
    if (map) this.panes.hex.setMap(map, 'Select a line to see its bytes.');
    else this.panes.hex.clear(why);
    if (this.view.selected >= 0) this.panes.hex.showLine(this.view.selected);
  }

  byteMap(listed) {
    const options = { keepLengths: true };
    try {
      const spans = this.api.lineSpans(listed, options);
      return { map: new ByteMap(this.file.bytes, this.api.build(listed, options), spans) };
    } catch (error) {
      if (!this.isListingError(error)) throw error;
      return {
        why: `No bytes to show, the listing does not rebuild: line ${error.line}: ${error.message}`,
      };
    }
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
