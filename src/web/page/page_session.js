// One opened file and what the page does with it: list it, check it, map its lines to bytes,
// check and map again after each edit of the listing, and make the downloads. Everything runs
// in the page, over the seqlist API.

import { ByteMap } from './byte_map.js';
import { derivedName, downloadBytes } from './download.js';
import { EditHistory } from './edit_history.js';
import { placeFindings } from './finding_lines.js';
import { ListingDocument } from './listing_document.js';

export class PageSession {
  // api: the seqlist API; view: the ListingView; panes: { findings, hex, roll }; options():
  // { total, keepLengths, music, target } as the controls stand; onStatus(text) announces a result;
  // onBusy(busy) tells when work after the first screen starts and ends.
  constructor({ api, view, panes, options, onStatus, onBusy }) {
    Object.assign(this, { api, view, panes, options, onStatus, onBusy });
    this.file = null;
    this.document = null;
    this.generation = 0;
  }

  async open(name, bytes) {
    this.file = { name, bytes, listedName: this.listedName(name), findings: null };
    // One listing for each time mode, { document, history, status, analysis }, made when first
    // shown; its analysis is made anew after each edit.
    this.listings = new Map();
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
  // the first time; then checks it and maps its lines to bytes once the first screen is drawn.
  async showListing() {
    if (!this.file) return;
    const { total } = this.options();
    const listing = this.listingIn(total);
    this.document = listing.document;
    this.view.show(this.document, listing.history);
    this.onStatus(this.listingStatus(listing, total));
    await this.showAnalysis(listing);
  }

  // After an edit of the shown listing: its findings and byte map anew.
  async edited(what) {
    const listing = this.listingIn(this.options().total);
    listing.analysis = null;
    this.onStatus(what);
    await this.showAnalysis(listing);
  }

  // After "Music" or "Target" changes: every listing is checked anew, the one shown first.
  async checkChanged() {
    if (!this.file) return;
    this.file.findings = null;
    for (const listing of this.listings.values()) listing.analysis = null;
    await this.showAnalysis(this.listingIn(this.options().total));
  }

  // After "Keep lengths" changes: an edited listing is checked and mapped as rebuilt anew.
  async keepLengthsChanged() {
    if (this.file) await this.showAnalysis(this.listingIn(this.options().total));
  }

  // How the listing is rebuilt for its findings and bytes: as listed, with lengths kept, which
  // is the opened file itself as far as the listing shows it; once edited, as Rebuild makes it.
  keepLengthsOf(document) {
    return document.editCount === 0 || this.options().keepLengths;
  }

  // Shows the findings, the byte map and any refusal of the listing, made after a paint.
  async showAnalysis(listing) {
    const generation = ++this.generation;
    this.onBusy(true);
    if (listing.analysis?.keepLengths !== this.keepLengthsOf(listing.document)) {
      this.panes.findings.clear('Findings: checking…');
      this.panes.hex.clear('Mapping lines to bytes…');
      await afterPaint();
      if (generation !== this.generation) return;
      // The roll first, drawn before the rest is worked out.
      const notes = this.notesOf(listing.document);
      this.panes.roll.show(notes, null);
      await afterPaint();
      if (generation !== this.generation) return;
      listing.analysis = this.analyse(listing.document, notes);
    }
    const { findings, map, refusal, music } = listing.analysis;
    this.panes.roll.show(music?.notes ?? null, music?.times ?? null);
    this.view.setTimes(music?.times ?? null);
    if (findings) this.panes.findings.show(findings);
    else this.panes.findings.clear('Findings: none known, the listing does not rebuild');
    if (map) this.panes.hex.setMap(map, 'Select a line to see its bytes.');
    else this.panes.hex.clear(`No bytes to show, the listing does not rebuild: ${refusal.where}`);
    if (refusal && this.document.editCount > 0) {
      this.view.showRefusal(refusal.line - 1, refusal.message);
    }
    if (this.view.selected >= 0) {
      this.panes.hex.showLine(this.view.selected);
      this.panes.roll.markLine(this.view.selected);
    }
    this.onBusy(false);
  }

  listingIn(total) {
    if (!this.listings.has(total)) {
      const { bytes, listedName } = this.file;
      const listed = this.api.list(bytes, { total, fileName: listedName, lineStarts: true });
      const document = new ListingDocument(listed.bytes, this.api, listed.lineStarts);
      this.listings.set(total, {
        document,
        history: new EditHistory(document),
        status: listed.status,
        analysis: null,
      });
    }
    return this.listings.get(total);
  }

  // The line count, and the edits of the other time mode's listing, which stay with it.
  listingStatus(listing, total) {
    const otherEdits = this.listings.get(!total)?.document.editCount ?? 0;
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

  // The byte map of the listing's lines and its findings: those of the opened file while the
  // listing stands as listed, else those of the file it rebuilds to, at the lines that write
  // them. A refused listing gives { findings of the opened file or null, refusal }.
  analyse(document, notes) {
    const listed = document.toBytes();
    const edited = document.editCount > 0;
    const options = { keepLengths: this.keepLengthsOf(document) };
    let spans;
    let rebuilt;
    let music;
    try {
      spans = this.api.lineSpans(listed, options);
      rebuilt = this.api.build(listed, options);
      music = notes && { notes, times: this.api.lineTimes(listed, options) };
    } catch (error) {
      if (!this.isListingError(error)) throw error;
      const where = `line ${error.line}: ${error.message}`;
      const refusal = { line: error.line, message: error.message, where };
      return { ...options, findings: edited ? null : this.fileFindings(), map: null, refusal };
    }
    const findings = edited
      ? placeFindings(this.checkOf(rebuilt), spans, document.lineCount)
      : this.fileFindings();
    const map = new ByteMap(this.file.bytes, rebuilt, spans);
    return { ...options, findings, map, refusal: null, music };
  }

  // The notes of the listing as rebuilt for its analysis; null for a refused listing.
  notesOf(document) {
    try {
      return this.api.notes(document.toBytes(), { keepLengths: this.keepLengthsOf(document) });
    } catch (error) {
      if (!this.isListingError(error)) throw error;
      return null;
    }
  }

  fileFindings() {
    this.file.findings ??= this.checkOf(this.file.bytes);
    return this.file.findings;
  }

  checkOf(bytes) {
    const { music, target } = this.options();
    return this.api.check(bytes, { fileName: this.file.listedName, music, target });
  }

  isListingError(error) {
    return error instanceof this.api.ListingError;
  }

  // The listing line (from 1) Play starts from: the selected one, or 0 for the start.
  playLine() {
    return this.view.selected >= 0 ? this.view.selected + 1 : 0;
  }

  // What Play sends: the messages of the listing as it stands, from playLine(); null, with the
  // reason announced, when the listing does not build.
  playMessages() {
    const options = { keepLengths: this.keepLengthsOf(this.document), from: this.playLine() };
    try {
      return this.api.timedMessages(this.document.toBytes(), options);
    } catch (error) {
      if (!this.isListingError(error)) throw error;
      this.onStatus(`Nothing to play: line ${error.line}: ${error.message}`);
      return null;
    }
  }

  // The song's time, in seconds, where Play starts: that of the first event from playLine().
  playSeconds() {
    const times = this.listingIn(this.options().total).analysis?.music?.times;
    if (!times) return 0;
    for (let index = Math.max(0, this.playLine() - 1); 4 * index < times.length; ++index) {
      if (!Number.isNaN(times[4 * index + 3])) return times[4 * index + 3];
    }
    return 0;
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
