// The listing on screen: one row per line, each with its number and its kind, one line
// selected at a time, a line opened for editing in place, lines inserted and deleted, every
// edit undone and redone, and a refused line marked with seqbuild's message.

import { headerEndIndex, lineKind } from './line_kind.js';
import { lineTextNodes } from './line_text.js';
import { LineEditor } from './line_editor.js';
import { barText, clockText } from './music_text.js';
import { VirtualList } from './virtual_list.js';

const ROW_HEIGHT = 18;

export class ListingView {
  // onSelect(index) is told of every change of the selected line; onEdit(text) of every edit
  // made, undone or redone, with what it did; onStatus(text) of an edit refused.
  constructor(viewport, { onSelect, onEdit, onStatus }) {
    this.viewport = viewport;
    this.onSelect = onSelect;
    this.onEdit = onEdit;
    this.onStatus = onStatus;
    this.document = null;
    this.history = null;
    this.selected = -1;
    this.playing = -1;
    this.refusal = null;
    // The index of a line just inserted and open for its first text, or -1.
    this.pendingInsert = -1;
    this.list = new VirtualList(viewport, { rowHeight: ROW_HEIGHT, renderRow: (i) => this.row(i) });
    this.editor = new LineEditor({
      textOf: (index) => this.document.text(index),
      commit: (index, text) => this.commitEdit(index, text),
      close: (index, committed) => this.closeEditor(index, committed),
    });
    viewport.addEventListener('keydown', (event) => this.onKey(event));
    viewport.addEventListener('click', (event) => this.onClick(event));
    viewport.addEventListener('dblclick', (event) => this.onDoubleClick(event));
  }

  // Shows `document`, whose edits `history` makes.
  show(document, history) {
    // A line inserted and still waiting for its text goes, as Escape would take it out.
    if (this.pendingInsert >= 0) this.history.discardLast();
    this.editor.cancel();
    this.pendingInsert = -1;
    this.document = document;
    this.history = history;
    this.refusal = null;
    this.selected = -1;
    this.times = null;
    this.viewport.classList.remove('timed');
    this.viewport.removeAttribute('aria-activedescendant');
    this.measure();
    this.list.setCount(document.lineCount);
  }

  // Marks line `index` as the one playing, bringing it into view; -1 marks none.
  showPlaying(index) {
    if (index === this.playing) return;
    this.list.rowElement(this.playing)?.classList.remove('playing');
    this.playing = index;
    if (index < 0) return;
    if (!this.list.reveal(index)) this.list.rowElement(index)?.classList.add('playing');
  }

  // Shows each event line's bar:beat:tick (or its seconds without bars) from `times`, four
  // numbers a line as lineTimes gives them; null shows none.
  // The rows on screen keep their elements, which a click or an open field may be on.
  setTimes(times) {
    this.times = times;
    this.viewport.classList.toggle('timed', times !== null);
    for (const row of this.list.rows.children) {
      const index = Number(row.dataset.index);
      const time = row.querySelector('.time');
      if (!times) time?.remove();
      else if (time) time.textContent = this.timeText(index);
      else row.querySelector('.ln').after(this.timeColumn(index));
    }
  }

  timeColumn(index) {
    const time = document.createElement('span');
    time.className = 'time';
    time.textContent = this.timeText(index);
    return time;
  }

  timeText(index) {
    const seconds = this.times[4 * index + 3];
    if (seconds === undefined || Number.isNaN(seconds)) return '';
    return barText(this.times, index) || clockText(seconds);
  }

  // Where the header ends, and the width of the line numbers.
  measure() {
    const { lineCount } = this.document;
    this.headerEnd = headerEndIndex((i) => this.document.text(i), lineCount);
    const digits = String(lineCount).length;
    this.viewport.style.setProperty('--gutter', `${Math.max(4, digits) + 1}ch`);
  }

  row(index) {
    const row = document.createElement('div');
    const text = this.document.text(index);
    row.className = `line ${lineKind(text, index, this.headerEnd)}`;
    row.id = `line-${index + 1}`;
    row.dataset.index = String(index);
    row.setAttribute('role', 'option');
    row.setAttribute('aria-selected', String(index === this.selected));
    if (this.document.isEdited(index)) row.classList.add('edited');
    if (index === this.playing) row.classList.add('playing');
    const number = document.createElement('span');
    number.className = 'ln';
    number.textContent = String(index + 1);
    row.append(number);
    if (this.times) row.append(this.timeColumn(index));
    row.append(this.editor.isOpen(index) ? this.editor.field() : lineContent(text));
    if (this.refusal?.index === index) row.append(refusalNote(this.refusal.message));
    return row;
  }

  select(index) {
    if (!this.document || this.document.lineCount === 0) return;
    const previous = this.selected;
    this.selected = Math.max(0, Math.min(index, this.document.lineCount - 1));
    // Rows on screen stay in place (a double click needs both clicks on one element).
    if (!this.list.reveal(this.selected)) {
      this.list.rowElement(previous)?.setAttribute('aria-selected', 'false');
      this.list.rowElement(this.selected)?.setAttribute('aria-selected', 'true');
    }
    this.viewport.setAttribute('aria-activedescendant', `line-${this.selected + 1}`);
    this.onSelect(this.selected);
  }

  markRefused(index, message) {
    this.showRefusal(index, message);
    this.select(index);
  }

  // Shows seqbuild's message on line `index`, leaving the selection as it is.
  showRefusal(index, message) {
    this.refusal = { index, message };
    this.list.render();
  }

  clearRefusal() {
    this.refusal = null;
    this.list.render();
  }

  edit(index) {
    this.select(index);
    this.editor.open(index);
    this.list.render();
    this.editor.focus();
  }

  commitEdit(index, text) {
    const inserted = index === this.pendingInsert;
    let changed;
    try {
      if (inserted) this.history.amendInsert(text);
      else changed = this.history.change(index, text);
    } catch (error) {
      if (!(error instanceof RangeError)) throw error;
      this.onStatus(`Line ${index + 1} was not changed: ${error.message}`);
      return false;
    }
    this.pendingInsert = -1;
    if (inserted) this.edited(`Line ${index + 1} inserted.`);
    else if (changed) this.edited(`Line ${index + 1} edited.`);
    return true;
  }

  closeEditor(index, committed) {
    if (!committed && index === this.pendingInsert) {
      this.pendingInsert = -1;
      this.history.discardLast();
      this.list.resize(this.document.lineCount);
      index = Math.max(0, index - 1);
    }
    this.list.render();
    this.viewport.focus();
    this.select(index);
  }

  // Inserts an empty line after the selected one (at the end when none is) and opens it for
  // its text; Escape takes it back out.
  insertLine() {
    if (!this.document || !this.editor.commitOpen()) return;
    const index = this.selected < 0 ? this.document.lineCount : this.selected + 1;
    this.history.insert(index, '');
    this.pendingInsert = index;
    this.list.resize(this.document.lineCount);
    this.edit(index);
  }

  deleteLine() {
    if (!this.document || this.selected < 0 || this.document.lineCount === 0) return;
    const index = this.selected;
    if (this.closeOpenEditor() === index) return;
    this.history.remove(index);
    this.afterStep(Math.min(index, this.document.lineCount - 1), `Line ${index + 1} deleted.`);
  }

  // Undoes the last edit; with a line open for editing, leaves that line as it was instead.
  undo() {
    if (!this.document || this.closeOpenEditor() !== -1 || !this.history.canUndo) return;
    this.afterStep(this.history.undo(), 'Undone.');
  }

  redo() {
    if (!this.document || !this.editor.commitOpen() || !this.history.canRedo) return;
    this.afterStep(this.history.redo(), 'Redone.');
  }

  // Closes the field open without taking its text, a line just inserted taken back out with
  // it. Returns the index of that inserted line, -2 for another line, -1 with none open.
  closeOpenEditor() {
    const open = this.editor.index;
    if (open < 0) return -1;
    this.editor.cancel();
    if (open !== this.pendingInsert) {
      this.list.render();
      this.viewport.focus();
      return -2;
    }
    this.closeEditor(open, false);
    return open;
  }

  afterStep(index, what) {
    this.list.resize(this.document.lineCount);
    this.select(index);
    this.edited(what);
  }

  edited(what) {
    this.measure();
    this.refusal = null;
    this.list.render();
    this.onEdit(what);
  }

  onKey(event) {
    if (!this.document || event.target !== this.viewport) return;
    const page = this.list.visibleRowCount();
    const moves = {
      ArrowDown: 1,
      ArrowUp: -1,
      PageDown: page,
      PageUp: -page,
      Home: -Infinity,
      End: Infinity,
    };
    if (event.key in moves) {
      const from = this.selected < 0 ? 0 : this.selected;
      const to = from + moves[event.key];
      this.select(Number.isFinite(to) ? to : to > 0 ? this.document.lineCount - 1 : 0);
    } else if ((event.key === 'Enter' || event.key === 'F2') && this.selected >= 0) {
      this.edit(this.selected);
    } else if (event.key === 'Insert') {
      this.insertLine();
    } else if (event.key === 'Delete') {
      this.deleteLine();
    } else {
      return;
    }
    event.preventDefault();
  }

  onClick(event) {
    const row = event.target.closest('.line');
    if (row && !this.editor.isOpen(Number(row.dataset.index))) {
      this.select(Number(row.dataset.index));
    }
  }

  onDoubleClick(event) {
    const row = event.target.closest('.line');
    if (row) this.edit(Number(row.dataset.index));
  }
}

function lineContent(text) {
  const content = document.createElement('span');
  content.className = 'tx';
  content.append(...lineTextNodes(text));
  return content;
}

function refusalNote(message) {
  const note = document.createElement('span');
  note.className = 'refusal';
  note.setAttribute('role', 'alert');
  note.textContent = message;
  return note;
}
