// The page's MIDI output with stand-ins for navigator.requestMIDIAccess: the outputs listed,
// why Play stands disabled, and the clean-up that Stop and leaving the page send.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { PageDriver } from './support/page_driver.mjs';

let driver;
before(async () => {
  driver = await PageDriver.start('midi-output');
});
after(() => driver?.close());

// Runs in the page before its scripts: gives it the Web MIDI that `kind` names. Each output
// records what it is sent in window.sent, as [output name, data, timestamp] or [name, 'clear'].
function standInMidi(kind) {
  window.sent = [];
  window.asked = [];
  const output = (id, name) => ({
    id,
    name,
    state: 'connected',
    send: (data, timestamp) => window.sent.push([name, [...data], timestamp ?? null]),
    clear: () => window.sent.push([name, 'clear']),
  });
  const access = new EventTarget();
  access.outputs = new Map();
  if (kind === 'outputs') {
    access.outputs.set('a', output('a', 'SC-55'));
    access.outputs.set('b', output('b', 'MU80'));
  }
  window.addOutput = (id, name) => {
    access.outputs.set(id, output(id, name));
    access.dispatchEvent(new Event('statechange'));
  };
  const request = (options) => {
    window.asked.push(options);
    if (kind === 'refused') return Promise.reject(new DOMException('denied', 'NotAllowedError'));
    return Promise.resolve(access);
  };
  Object.defineProperty(Navigator.prototype, 'requestMIDIAccess', {
    value: kind === 'none' ? undefined : request,
    configurable: true,
  });
}

async function loadWith(kind) {
  await driver.load({ init: { script: standInMidi, arg: kind } });
  await driver.page.waitForFunction(
    () => !document.getElementById('output-note').textContent.startsWith('Asking'),
  );
  return driver.page.evaluate(() => {
    const play = document.getElementById('play');
    const select = document.getElementById('output');
    return {
      note: document.getElementById('output-note').textContent,
      play: { disabled: play.disabled, title: play.title },
      stopDisabled: document.getElementById('stop').disabled,
      outputs: select.disabled ? null : [...select.options].map((option) => option.text),
      asked: window.asked,
    };
  });
}

test('without a MIDI output the page says why, and Play gives the reason', async () => {
  // [stand-in, what the page says]
  const cases = [
    ['none', 'No MIDI output to play to: this browser has no Web MIDI.'],
    ['refused', 'No MIDI output to play to: access was refused (denied).'],
    ['empty', 'No MIDI output to play to: none is connected.'],
  ];
  for (const [kind, why] of cases) {
    const shown = await loadWith(kind);
    assert.deepEqual(
      shown,
      {
        note: why,
        play: { disabled: true, title: why },
        stopDisabled: true,
        outputs: null,
        asked: kind === 'none' ? [] : [{ sysex: true }],
      },
      kind,
    );
  }
});

test('the outputs are listed; Play waits for a file; Stop silences the output', async () => {
  const shown = await loadWith('outputs');
  assert.deepEqual(shown, {
    note: 'Output: SC-55',
    play: { disabled: true, title: 'Open a file to play it.' },
    stopDisabled: false,
    outputs: ['SC-55', 'MU80'],
    asked: [{ sysex: true }],
  });
  await driver.page.select('#output', 'b');
  await driver.page.evaluate(() => window.addOutput('c', 'MT-32'));
  const listed = await driver.page.$$eval('#output option', (all) => all.map((o) => o.text));
  assert.deepEqual(listed, ['SC-55', 'MU80', 'MT-32']);
  assert.equal(await driver.page.$eval('#output', (select) => select.value), 'b');

  const cleanUp = [['MU80', 'clear']];
  for (let channel = 0; channel < 16; ++channel) {
    for (const controller of [120, 121]) {
      cleanUp.push(['MU80', [0xb0 | channel, controller, 0], null]);
    }
  }
  await driver.click('Stop');
  assert.deepEqual(await driver.page.evaluate(() => window.sent.splice(0)), cleanUp);
  // Leaving the page sends the same.
  await driver.page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
  assert.deepEqual(await driver.page.evaluate(() => window.sent.splice(0)), cleanUp);
  assert.equal(driver.pageError, undefined);
});
