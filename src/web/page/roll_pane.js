// The piano roll: the notes of every track coloured by track, keys upwards and time to the
// right, a ruler of bars, zoomed and scrolled sideways. Only the notes in view are elements, at
// most MAX_ELEMENTS with the ruler's; each carries the listing line of its note-on.

import { keyName, placeText } from './music_text.js';

const KEY_HEIGHT = 4;
const RULER_HEIGHT = 16;
const MAX_ELEMENTS = 2000;
const MAX_MARKS = 200;
const MAX_WIDTH = 8_000_000;

export class RollPane {
  // viewport: the scrolling element; status: the note's role="status" element; onPick(index)
  // is told of a note clicked, with the listing index of its note-on.
  constructor(viewport, status, { onPick }) {
    Object.assign(this, { viewport, status, onPick });
    this.notes = null;
    this.times = null;
    this.pxPerSecond = 40;
    this.marked = -1;
    this.spacer = document.createElement('div');
    this.spacer.className = 'roll-spacer';
    this.spacer.style.height = `${128 * KEY_HEIGHT + RULER_HEIGHT}px`;
    this.layer = document.createElement('div');
    this.layer.className = 'roll-layer';
    this.head = document.createElement('div');
    this.head.className = 'playhead';
    this.headAt = null;
    viewport.replaceChildren(this.spacer, this.layer);
    // Every key is drawn: scrolling up or down shows the same notes.
    this.drawnLeft = null;
    viewport.addEventListener('scroll', () => {
      // The bars' numbers stay at the top of the view.
      viewport.style.setProperty('--ruler-top', `${viewport.scrollTop}px`);
      if (viewport.scrollLeft !== this.drawnLeft) this.render();
    });
    viewport.addEventListener('click', (event) => this.onClick(event));
    new ResizeObserver(() => this.render()).observe(viewport);
  }

  // Shows `notes` (of the API's notes()) with `times` (lineTimes) for the status; null clears.
  show(notes, times) {
    this.notes = notes;
    this.times = times;
    this.marked = -1;
    this.status.textContent = '';
    const extent = notes && noteExtent(notes);
    this.duration = extent ? Math.max(extent.end, 1) : 1;
    this.longest = extent ? extent.longest : 0;
    this.layout();
    if (extent) this.centreKeys(extent);
  }

  // Scrolls up or down to the middle of the keys played, from `low` to `high`.
  centreKeys({ low, high }) {
    if (low > high) return;
    const middle = (this.keyTop(low) + this.keyTop(high)) / 2;
    this.viewport.scrollTop = Math.max(0, middle - this.viewport.clientHeight / 2);
  }

  zoom(factor) {
    const centre = (this.viewport.scrollLeft + this.viewport.clientWidth / 2) / this.pxPerSecond;
    this.pxPerSecond = Math.min(4000, Math.max(0.01, this.pxPerSecond * factor));
    this.layout();
    this.viewport.scrollLeft = centre * this.pxPerSecond - this.viewport.clientWidth / 2;
    this.render();
  }

  layout() {
    this.pxPerSecond = Math.min(this.pxPerSecond, MAX_WIDTH / this.duration);
    this.spacer.style.width = `${Math.ceil(this.duration * this.pxPerSecond) + 20}px`;
    this.render();
  }

  // Marks the note that line `index` starts or ends, bringing it into view; for another line,
  // none, the status telling the line's place in the music.
  markLine(index) {
    if (!this.notes) return;
    const line = index + 1;
    const { onLine, offLine } = this.notes;
    let found = onLine.indexOf(line);
    if (found < 0) found = offLine.indexOf(line);
    this.mark(found);
    if (found >= 0) {
      this.reveal(found);
      return;
    }
    const place = placeText(this.times, index);
    this.status.textContent = place ? `line ${line}: ${place}` : '';
  }

  mark(note) {
    this.marked = note;
    this.status.textContent = note < 0 ? '' : this.describe(note);
    this.render();
  }

  // "D 5 (74), ch=0, bar 3:2:000 (0:04.250), line 57".
  describe(note) {
    const { key, channel, onLine } = this.notes;
    const place = placeText(this.times, onLine[note] - 1);
    const parts = [`${keyName(key[note])} (${key[note]})`, `ch=${channel[note].toString(16)}`,
      place, `line ${onLine[note]}`];
    return parts.filter((part) => part !== '').join(', ');
  }

  reveal(note) {
    const left = this.notes.start[note] * this.pxPerSecond;
    const { scrollLeft, clientWidth } = this.viewport;
    if (left < scrollLeft || left > scrollLeft + clientWidth - 20) {
      this.viewport.scrollLeft = Math.max(0, left - clientWidth / 3);
    }
    const top = this.keyTop(this.notes.key[note]);
    const { scrollTop, clientHeight } = this.viewport;
    if (top < scrollTop || top > scrollTop + clientHeight - KEY_HEIGHT) {
      this.viewport.scrollTop = Math.max(0, top - clientHeight / 2);
    }
    this.render();
  }

  keyTop(key) {
    return RULER_HEIGHT + (127 - key) * KEY_HEIGHT;
  }

  // Puts the playhead at `seconds` of the song, scrolling to keep it in view; null takes it away.
  showPlayhead(seconds) {
    this.headAt = seconds;
    if (seconds === null || !this.notes) {
      this.head.remove();
      return;
    }
    const x = seconds * this.pxPerSecond;
    const { scrollLeft, clientWidth } = this.viewport;
    if (x < scrollLeft || x >= scrollLeft + clientWidth) {
      this.viewport.scrollLeft = Math.max(0, x - clientWidth / 10);
    }
    this.head.style.left = `${x}px`;
    if (!this.head.isConnected) this.layer.append(this.head);
  }

  // Draws the ruler's bars and the notes in view, the marked one always among them, and the
  // playhead while there is one.
  render() {
    if (!this.notes) {
      this.layer.replaceChildren();
      return;
    }
    const { scrollLeft, clientWidth } = this.viewport;
    this.drawnLeft = scrollLeft;
    const from = scrollLeft / this.pxPerSecond;
    const to = (scrollLeft + clientWidth) / this.pxPerSecond;
    const elements = this.barMarks(from, to);
    // Room is kept for the spacer and the layer, the marked note and the playhead.
    const room = MAX_ELEMENTS - 4;
    const { start, end } = this.notes;
    let marked = false;
    for (let i = firstAtOrAfter(start, from - this.longest); i < start.length; ++i) {
      if (start[i] > to || elements.length >= room) break;
      if (end[i] < from) continue;
      elements.push(this.noteElement(i));
      marked ||= i === this.marked;
    }
    if (this.marked >= 0 && !marked) elements.push(this.noteElement(this.marked));
    if (this.headAt !== null) elements.push(this.head);
    this.layer.replaceChildren(...elements);
  }

  barMarks(from, to) {
    const bars = this.notes.bars;
    const marks = [];
    const first = firstAtOrAfter(bars, from);
    const step = Math.max(1, Math.ceil((Math.min(bars.length, firstAtOrAfter(bars, to)) - first) /
      MAX_MARKS));
    for (let i = first - (first % step); i < bars.length && bars[i] <= to; i += step) {
      const mark = document.createElement('span');
      mark.className = 'bar';
      mark.style.left = `${bars[i] * this.pxPerSecond}px`;
      mark.textContent = String(this.notes.barNumbers[i]);
      marks.push(mark);
    }
    return marks;
  }

  noteElement(i) {
    const { start, end, key, track, onLine } = this.notes;
    const note = document.createElement('div');
    note.className = `note t${track[i] % 12}`;
    note.dataset.line = String(onLine[i]);
    note.dataset.note = String(i);
    note.style.left = `${start[i] * this.pxPerSecond}px`;
    note.style.top = `${this.keyTop(key[i])}px`;
    note.style.width = `${Math.max(2, (end[i] - start[i]) * this.pxPerSecond)}px`;
    if (i === this.marked) note.setAttribute('aria-selected', 'true');
    note.title = `${keyName(key[i])} line ${onLine[i]}`;
    return note;
  }

  onClick(event) {
    const note = event.target.closest('.note');
    if (!note) return;
    this.mark(Number(note.dataset.note));
    this.onPick(Number(note.dataset.line) - 1);
  }
}

// The index of the first value at or after `value` in the ascending `values`.
function firstAtOrAfter(values, value) {
  let low = 0;
  let high = values.length;
  while (low < high) {
    const mid = (low + high) >>> 1;
    if (values[mid] < value) low = mid + 1;
    else high = mid;
  }
  return low;
}

// The latest end of the notes, the longest note and the lowest and highest key, in one pass
// over the columns (of a million notes, maybe).
function noteExtent({ start, end, key }) {
  let [latest, longest, low, high] = [0, 0, 127, 0];
  for (let i = 0; i < start.length; ++i) {
    if (end[i] > latest) latest = end[i];
    if (end[i] - start[i] > longest) longest = end[i] - start[i];
    if (key[i] < low) low = key[i];
    if (key[i] > high) high = key[i];
  }
  return { end: latest, longest, low, high };
}
