// A scrolling list that keeps only the rows on screen in the DOM. The scroll range is that of
// all rows, scaled down when it would pass the tallest element a browser lays out, so that a
// listing of millions of lines scrolls from its first line to its last.

const MAX_SCROLL_HEIGHT = 8_000_000;

export class VirtualList {
  // renderRow(index) makes the element of row `index`; rowHeight is in CSS pixels.
  constructor(viewport, { rowHeight, renderRow }) {
    this.viewport = viewport;
    this.rowHeight = rowHeight;
    this.renderRow = renderRow;
    this.count = 0;
    this.spacer = document.createElement('div');
    this.spacer.className = 'vl-spacer';
    this.rows = document.createElement('div');
    this.rows.className = 'vl-rows';
    this.spacer.append(this.rows);
    viewport.replaceChildren(this.spacer);
    viewport.style.setProperty('--row-height', `${rowHeight}px`);
    // Scrolling sideways, or a change of width, shows the same rows: they are drawn anew only
    // when the view moves up or down or changes its height.
    this.drawn = { top: null, height: null };
    const renderIfMoved = () => {
      if (viewport.scrollTop !== this.drawn.top || viewport.clientHeight !== this.drawn.height) {
        this.render();
      }
    };
    viewport.addEventListener('scroll', renderIfMoved);
    new ResizeObserver(renderIfMoved).observe(viewport);
  }

  // Shows `count` rows from the first.
  setCount(count) {
    this.resize(count);
    this.viewport.scrollTop = 0;
    this.render();
  }

  // Changes the number of rows, leaving the view where it is.
  resize(count) {
    this.count = count;
    this.spacer.style.height = `${Math.min(count * this.rowHeight, MAX_SCROLL_HEIGHT)}px`;
  }

  // How many rows of content one pixel of scrolling moves over, in pixels.
  scale() {
    const view = this.viewport.clientHeight;
    const content = this.count * this.rowHeight - view;
    const range = this.spacer.offsetHeight - view;
    return range > 0 && content > range ? content / range : 1;
  }

  firstVisibleOffset() {
    return this.viewport.scrollTop * this.scale();
  }

  visibleRowCount() {
    return Math.max(1, Math.floor(this.viewport.clientHeight / this.rowHeight));
  }

  render() {
    this.drawn = { top: this.viewport.scrollTop, height: this.viewport.clientHeight };
    const top = this.firstVisibleOffset();
    const first = Math.min(Math.floor(top / this.rowHeight), Math.max(0, this.count - 1));
    const last = Math.min(this.count, first + this.visibleRowCount() + 2);
    const shift = this.viewport.scrollTop - (top - first * this.rowHeight);
    this.rows.style.transform = `translateY(${shift}px)`;
    // A row drawn anew may hold the same focused element (a text field being edited), which
    // loses the focus as it moves into the new row.
    const focused = document.activeElement;
    const rows = [];
    for (let index = first; index < last; ++index) rows.push(this.renderRow(index));
    this.rows.replaceChildren(...rows);
    if (focused !== document.activeElement && focused?.isConnected) {
      focused.focus({ preventScroll: true });
    }
  }

  // Scrolls so that row `index` is on screen, leaving the view as it is when it already is.
  // Returns whether the rows were drawn anew.
  reveal(index) {
    const top = this.firstVisibleOffset();
    const view = this.viewport.clientHeight;
    const rowTop = index * this.rowHeight;
    if (rowTop >= top && rowTop + this.rowHeight <= top + view) return false;
    const wanted = Math.max(0, rowTop - (view - this.rowHeight) / 2);
    this.viewport.scrollTop = wanted / this.scale();
    this.render();
    return true;
  }

  // The element of row `index` while it is on screen.
  rowElement(index) {
    return this.rows.querySelector(`[data-index="${index}"]`);
  }
}
