// The listing on screen: one row per line, each with its number and its kind, one line
// selected at a time, a line opened for editing in place, and a refused line marked with
// seqbuild's message.

import { headerEndIndex, lineKind } from './line_kind.js';
import { lineTextNodes } from './line_text.js';
import { LineEditor } from './line_editor.js';
import { VirtualList } from './virtual_list.js';

const ROW_HEIGHT = 18;

export class ListingView {
  // onSelect(index) is told of every change of the selected line; onEdit(index) of every
  // committed edit.
  constructor(viewport, { onSelect, onEdit, onStatus }) {
    this.viewport = viewport;
    this.onSelect = onSelect;
    this.document = null;
    this.selected = -1;
    this.refusal = null;
    this.list = new VirtualList(viewport, { rowHeight: ROW_HEIGHT, renderRow: (i) => this.row(i) });
    this.editor = new LineEditor({
      textOf: (index) => this.document.text(index),
      commit: (index, text) => this.commitEdit(index, text, onEdit, onStatus),
      close: (index) => this.closeEditor(index),
    });
    viewport.addEventListener('keydown', (event) => this.onKey(event));
    viewport.addEventListener('click', (event) => this.onClick(event));
    viewport.addEventListener('dblclick', (event) => this.onDoubleClick(event));
  }

  show(document) {
    this.editor.cancel();
    this.document = document;
    this.refusal = null;
    this.selected = -1;
    this.viewport.removeAttribute('aria-activedescendant');
    this.headerEnd = headerEndIndex((i) => document.text(i), document.lineCount);
    const digits = String(document.lineCount).length;
    this.viewport.style.setProperty('--gutter', `${Math.max(4, digits) + 1}ch`);
    this.list.setCount(document.lineCount);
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
    const number = document.createElement('span');
    number.className = 'ln';
    number.textContent = String(index + 1);
    row.append(number, this.editor.isOpen(index) ? this.editor.field() : lineContent(text));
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
    this.refusal = { index, message };
    this.select(index);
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

  commitEdit(index, text, onEdit, onStatus) {
    try {
      this.document.setText(index, text);
    } catch (error) {
      onStatus(`Line ${index + 1} was not changed: ${error.message}`);
      return false;
    }
    if (this.refusal?.index === index) this.refusal = null;
    onEdit(index);
    return true;
  }

  closeEditor(index) {
    this.list.render();
    this.viewport.focus();
    this.select(index);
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
