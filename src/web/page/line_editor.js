// The text field that edits one line in place: Enter commits the text, Escape leaves the line
// as it was. The field lives on while its row is drawn anew during scrolling.
//
// A text field drops every CR it is given, and a line's text can hold CRs anywhere: the field
// shows each as its control picture, as the listing does, and the picture stands for CR again
// when the text is committed. Shift_JIS has no such character, so no line holds one of its own.

const CR = /\r/g;
const CR_PICTURE = /\u240d/g;

const fieldText = (text) => text.replace(CR, '\u240d');
const lineText = (value) => value.replace(CR_PICTURE, '\r');

export class LineEditor {
  // commit(index, text) returns whether the text was taken; close(index, committed) is told
  // when the field goes, committed false when Escape left the line as it was.
  constructor({ textOf, commit, close }) {
    this.textOf = textOf;
    this.commit = commit;
    this.close = close;
    this.index = -1;
    this.input = null;
  }

  isOpen(index) {
    return this.index === index;
  }

  open(index) {
    if (this.index === index) return;
    if (!this.commitOpen()) return;
    this.index = index;
    this.input = document.createElement('input');
    this.input.type = 'text';
    this.input.className = 'tx editor';
    this.input.spellcheck = false;
    this.input.value = fieldText(this.textOf(index));
    this.input.setAttribute('aria-label', `Edit line ${index + 1}`);
    this.input.addEventListener('keydown', (event) => this.onKey(event));
  }

  field() {
    return this.input;
  }

  focus() {
    this.input?.focus();
  }

  cancel() {
    this.index = -1;
    this.input = null;
  }

  // Commits the text of the field open, if one is, and closes it without telling. Returns
  // whether no field is left open.
  commitOpen() {
    if (this.index < 0) return true;
    if (!this.commit(this.index, lineText(this.input.value))) return false;
    this.cancel();
    return true;
  }

  onKey(event) {
    const committed = event.key === 'Enter';
    if (committed) {
      this.input.removeAttribute('aria-invalid');
      if (!this.commit(this.index, lineText(this.input.value))) {
        this.input.setAttribute('aria-invalid', 'true');
        return;
      }
    } else if (event.key !== 'Escape') {
      return;
    }
    event.preventDefault();
    const index = this.index;
    this.cancel();
    this.close(index, committed);
  }
}
