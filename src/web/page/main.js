// The page's start: finds its elements, loads the seqlist API and wires the controls to it.

import { FindingsPane } from './findings_pane.js';
import { fileInfoText } from './file_info.js';
import { fileBytes, watchFileSources } from './file_source.js';
import { HexPane } from './hex_pane.js';
import { ListingView } from './listing_view.js';
import { loadApi } from './load_api.js';
import { MidiOutputs } from './midi_output.js';
import { PageSession } from './page_session.js';
import { Playhead } from './playhead.js';
import { RollPane } from './roll_pane.js';
import { warmUp } from './warm_up.js';

const element = (id) => document.getElementById(id);

const status = element('status');
const announce = (text) => {
  status.textContent = text;
};

const api = await loadApi();
warmUp(api);
const hex = new HexPane(element('hex'), element('hex-caption'), element('hex-note'));
// A finding or a note picked selects its line in the listing.
const pickLine = (index) => {
  view.select(index);
  element('listing').focus();
};
const findings = new FindingsPane(element('findings'), element('findings-heading'), {
  onPick: pickLine,
});
const roll = new RollPane(element('roll'), element('note-status'), { onPick: pickLine });
const view = new ListingView(element('listing'), {
  onSelect: (index) => {
    hex.showLine(index);
    roll.markLine(index);
  },
  onEdit: (what) => {
    showHistory();
    session.edited(what);
  },
  onStatus: announce,
});
const session = new PageSession({
  api,
  view,
  panes: { findings, hex, roll },
  options: () => ({
    total: element('total').checked,
    keepLengths: element('keep').checked,
    music: element('music').checked,
    target: element('target').value || undefined,
  }),
  onStatus: announce,
  onBusy: (busy) => element('work').setAttribute('aria-busy', String(busy)),
});

const playhead = new Playhead({ roll, view });
const outputs = new MidiOutputs({
  elements: {
    select: element('output'),
    play: element('play'),
    stop: element('stop'),
    pace: element('pace'),
    note: element('output-note'),
  },
  midi: navigator,
  messages: () => session.playMessages(),
  hasFile: () => session.file !== null,
  onStatus: announce,
  onPlay: (scheduler, messages) => playhead.start(scheduler, messages, session.playSeconds()),
  onHalt: () => playhead.stop(),
});

const actions = ['rebuild', 'repair', 'save', 'insert', 'delete'].map(element);

function showHistory() {
  element('undo').disabled = !view.history?.canUndo;
  element('redo').disabled = !view.history?.canRedo;
}

watchFileSources(element('open'), document.body, async (file) => {
  announce(`Reading ${file.name}…`);
  await session.open(file.name, await fileBytes(file));
  element('file-info').textContent = fileInfoText(api.info(session.file.bytes));
  for (const button of actions) button.disabled = false;
  showHistory();
  outputs.update();
});
element('total').addEventListener('change', async () => {
  await session.showListing();
  showHistory();
});
element('keep').addEventListener('change', () => session.keepLengthsChanged());
element('target').append(...api.targets().map((name) => new Option(name, name)));
element('music').addEventListener('change', () => session.checkChanged());
element('target').addEventListener('change', () => {
  // The MT-32 needs its exclusive messages paced.
  element('pace').checked = element('target').value === 'mt-32';
  session.checkChanged();
});
element('rebuild').addEventListener('click', () => session.rebuild());
element('repair').addEventListener('click', () => session.repair());
element('save').addEventListener('click', () => session.saveListing());
element('insert').addEventListener('click', () => view.insertLine());
element('delete').addEventListener('click', () => view.deleteLine());
element('zoom-in').addEventListener('click', () => roll.zoom(2));
element('zoom-out').addEventListener('click', () => roll.zoom(0.5));
element('undo').addEventListener('click', () => view.undo());
element('redo').addEventListener('click', () => view.redo());
document.addEventListener('keydown', (event) => {
  const step = historyKey(event);
  if (!step || event.target.matches('input[type="text"]')) return;
  event.preventDefault();
  view[step]();
});
announce('Open a MIDI file, or drop one on the page. It stays on this computer.');

// Ctrl+Z undoes; Ctrl+Y and Ctrl+Shift+Z redo (Cmd on a Mac).
function historyKey(event) {
  if (!(event.ctrlKey || event.metaKey) || event.altKey) return null;
  const key = event.key.toLowerCase();
  if (key === 'z') return event.shiftKey ? 'redo' : 'undo';
  return key === 'y' && !event.shiftKey ? 'redo' : null;
}
