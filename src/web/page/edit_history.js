// The edits made to one listing, undone and redone in turn: a line changed, inserted or
// deleted. Each step returns the index of the line it concerns, for the view to select.

export class EditHistory {
  constructor(document) {
    this.document = document;
    this.done = [];
    this.undone = [];
  }

  get canUndo() {
    return this.done.length > 0;
  }

  get canRedo() {
    return this.undone.length > 0;
  }

  // Sets line `index` to `text`. Throws, changing nothing, when Shift_JIS lacks a character.
  // Returns whether the line changed.
  change(index, text) {
    const before = this.document.editOf(index);
    if (text === this.document.text(index)) return false;
    this.apply(changeStep(index, before, this.document.editFor(text)));
    return true;
  }

  // Inserts a line reading `text` at `index`.
  insert(index, text) {
    this.apply(insertStep(index, this.document.editFor(text)));
  }

  // Deletes line `index`.
  remove(index) {
    this.apply(removeStep(index));
  }

  // Sets the text of the line that the last step inserted, as part of that step: a new line
  // is one edit from its insertion to its first text.
  amendInsert(text) {
    const step = this.done.at(-1);
    const edit = this.document.editFor(text);
    this.document.setEdit(step.index, edit);
    step.edit = edit;
  }

  // Undoes the last step and forgets it, as if it had never been made.
  discardLast() {
    const step = this.done.pop();
    step.undo(this.document);
    this.undone = step.undoneBefore;
  }

  undo() {
    const step = this.done.pop();
    if (!step) return -1;
    this.undone.push(step);
    return step.undo(this.document);
  }

  redo() {
    const step = this.undone.pop();
    if (!step) return -1;
    this.done.push(step);
    return step.redo(this.document);
  }

  apply(step) {
    step.redo(this.document);
    this.done.push(step);
    step.undoneBefore = this.undone;
    this.undone = [];
  }
}

function changeStep(index, before, after) {
  return {
    index,
    redo(document) {
      document.setEdit(index, after);
      return index;
    },
    undo(document) {
      document.setEdit(index, before);
      return index;
    },
  };
}

function insertStep(index, edit) {
  return {
    index,
    edit,
    id: undefined,
    redo(document) {
      this.id = document.insert(index, this.edit, this.id);
      return index;
    },
    undo(document) {
      document.remove(index);
      return Math.max(0, index - 1);
    },
  };
}

function removeStep(index) {
  return {
    index,
    removed: null,
    redo(document) {
      this.removed = document.remove(index);
      return Math.min(index, document.lineCount - 1);
    },
    undo(document) {
      document.insert(index, this.removed.edit, this.removed.id);
      return index;
    },
  };
}
