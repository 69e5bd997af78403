// The page's start: finds its elements, loads the seqlist API and wires the controls to it.

import { FindingsPane } from './findings_pane.js';
import { fileBytes, watchFileSources } from './file_source.js';
import { HexPane } from './hex_pane.js';
import { ListingView } from './listing_view.js';
import { loadApi } from './load_api.js';
import { PageSession } from './page_session.js';

const element = (id) => document.getElementById(id);

const status = element('status');
const announce = (text) => {
  status.textContent = text;
};

const api = await loadApi();
const hex = new HexPane(element('hex'), element('hex-caption'), element('hex-note'));
const findings = new FindingsPane(element('findings'), element('findings-heading'), {
  onPick: (index) => {
    view.select(index);
    element('listing').focus();
  },
});
const view = new ListingView(element('listing'), {
  onSelect: (index) => hex.showLine(index),
  onEdit: (index) => announce(`Line ${index + 1} edited.`),
  onStatus: announce,
});
const session = new PageSession({
  api,
  view,
  panes: { findings, hex },
  options: () => ({ total: element('total').checked, keepLengths: element('keep').checked }),
  onStatus: announce,
  onBusy: (busy) => element('work').setAttribute('aria-busy', String(busy)),
});

const actions = ['rebuild', 'repair', 'save'].map(element);

watchFileSources(element('open'), document.body, async (file) => {
  announce(`Reading ${file.name}…`);
  await session.open(file.name, await fileBytes(file));
  for (const button of actions) button.disabled = false;
});
element('total').addEventListener('change', () => session.showListing());
element('rebuild').addEventListener('click', () => session.rebuild());
element('repair').addEventListener('click', () => session.repair());
element('save').addEventListener('click', () => session.saveListing());
announce('Open a MIDI file, or drop one on the page. It stays on this computer.');
