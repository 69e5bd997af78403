// The check's findings beside the listing, each a link to the line that shows it, the one
// picked last marked.

import { clockText } from './music_text.js';

const MAX_SHOWN = 2000;

export class FindingsPane {
  // onPick(index) is told of the listing line (from 0) of a finding picked.
  constructor(list, heading, { onPick }) {
    this.list = list;
    this.heading = heading;
    list.addEventListener('click', (event) => {
      const link = event.target.closest('a[data-line]');
      if (!link) return;
      event.preventDefault();
      this.mark(link);
      onPick(Number(link.dataset.line) - 1);
    });
  }

  mark(link) {
    for (const picked of this.list.querySelectorAll('[aria-current]')) {
      picked.removeAttribute('aria-current');
      picked.closest('li').classList.remove('picked');
    }
    link.setAttribute('aria-current', 'true');
    link.closest('li').classList.add('picked');
  }

  clear(text) {
    this.heading.textContent = text;
    this.list.replaceChildren();
  }

  show(findings) {
    const errors = findings.filter((finding) => finding.severity === 'error').length;
    this.heading.textContent =
      findings.length === 0
        ? 'Findings: none, the file is standard'
        : `Findings: ${errors} errors, ${findings.length - errors} warnings`;
    const items = findings.slice(0, MAX_SHOWN).map(findingItem);
    if (findings.length > MAX_SHOWN) {
      const rest = document.createElement('li');
      rest.textContent = `and ${findings.length - MAX_SHOWN} more`;
      items.push(rest);
    }
    this.list.replaceChildren(...items);
  }
}

// ' "NAME", bar 12:3:000 (0:21.400)' as seqcheck places a finding in the music; '' where the
// place is not known.
function placeText(finding) {
  const name = finding.track_name != null ? ` "${finding.track_name}"` : '';
  if (finding.seconds == null) return name;
  const clock = `(${clockText(finding.seconds)})`;
  if (finding.bar == null) return `${name}, ${clock}`;
  const tick = String(finding.beat_tick).padStart(3, '0');
  return `${name}, bar ${finding.bar}:${finding.beat}:${tick} ${clock}`;
}

function findingItem(finding) {
  const item = document.createElement('li');
  item.className = `finding ${finding.severity}`;
  const link = document.createElement('a');
  link.href = `#line-${finding.line}`;
  link.dataset.line = String(finding.line);
  const track = finding.track >= 0 ? `, track ${finding.track}${placeText(finding)}` : '';
  // The kind stands whole on one line: its hyphens are no place to break.
  const kind = document.createElement('span');
  kind.className = 'kind';
  kind.textContent = `[${finding.kind}]`;
  link.append(
    `line ${finding.line}: ${finding.severity}: offset ${finding.offset}${track}: ` +
      `${finding.message} `,
    kind,
  );
  item.append(link);
  return item;
}
