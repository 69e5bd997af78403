// The API over an instance of the WebAssembly module: each call copies its input bytes into the
// module's memory, runs one export and copies the result the module keeps back out. The file
// imports nothing, so that a page can inline it beside the module.

const utf8 = new TextEncoder();
const fromUtf8 = new TextDecoder();

// A listing that seqbuild refuses: the line (from 1) and the message it prints.
export class ListingError extends Error {
  constructor(line, message) {
    super(message);
    this.name = 'ListingError';
    this.line = line;
  }
}

// A listing given as text is its UTF-8 bytes: a listing converted from Shift_JIS.
function listingBytes(listing) {
  if (typeof listing === 'string') return utf8.encode(listing);
  if (listing instanceof Uint8Array) return listing;
  throw new TypeError('a listing is a Uint8Array or a string');
}

// A MIDI file's bytes.
function fileBytes(bytes) {
  if (bytes instanceof Uint8Array) return bytes;
  throw new TypeError('a MIDI file is a Uint8Array');
}

// The bytes of the name on the listing's first line: a string's UTF-8, or bytes as they stand
// (a page passes a name's Shift_JIS, which it shows as the rest of the listing).
function nameBytes(fileName = '-') {
  if (typeof fileName === 'string') return utf8.encode(fileName);
  if (fileName instanceof Uint8Array) return fileName;
  throw new TypeError('a file name is a string or a Uint8Array');
}

// The finding of one JSON line that seqcheck --json writes; a track of -1 outside any track, and
// the place in the music null where it is not known.
function findingOf(jsonLine) {
  const r = JSON.parse(jsonLine);
  return {
    kind: r.kind,
    severity: r.severity,
    offset: r.offset,
    track: r.track ?? -1,
    line: r.line,
    tick: r.tick,
    bar: r.bar,
    beat: r.beat,
    beat_tick: r.beat_tick,
    seconds: r.seconds,
    track_name: r.track_name,
    message: r.message,
    action: r.action,
  };
}

// The target module's name as bytes; none for no target.
function targetBytes(target) {
  if (target === undefined || target === null) return new Uint8Array(0);
  if (typeof target === 'string' && target !== '') return utf8.encode(target);
  throw new TypeError('a target is the name of a module, such as "sc-55"');
}

// Makes the API from the module's factory: SeqlistModule, which seqlist_module.cjs defines.
export async function createApi(moduleFactory) {
  const m = await moduleFactory();

  // Runs `call` with each of `inputs` copied into the module's memory, given as a pointer and a
  // size each, and frees the copies after it.
  function withInputs(inputs, call) {
    const pointers = [];
    try {
      for (const bytes of inputs) {
        const pointer = m._malloc(Math.max(bytes.length, 1));
        if (pointer === 0) throw new RangeError('the module is out of memory');
        pointers.push(pointer);
        m.HEAPU8.set(bytes, pointer);
      }
      return call(...pointers.flatMap((pointer, i) => [pointer, inputs[i].length]));
    } finally {
      for (const pointer of pointers) m._free(pointer);
    }
  }

  // The last call's result, in the module's memory (valid until the next call), and a copy.
  function resultView() {
    const data = m._seqlist_result_data() >>> 0;
    return m.HEAPU8.subarray(data, data + (m._seqlist_result_size() >>> 0));
  }
  const resultBytes = () => resultView().slice();
  const resultText = () => fromUtf8.decode(resultView());
  const refusal = () => new ListingError(m._seqlist_error_line(), resultText());

  function decodeText(bytes) {
    withInputs([bytes], (data, size) => m._seqlist_decode_text(data, size));
    return resultText();
  }

  function encodeText(text) {
    const encoded = withInputs([utf8.encode(text)], (data, size) =>
      m._seqlist_encode_text(data, size),
    );
    if (!encoded) throw new RangeError('the text holds a character that Shift_JIS lacks');
    return resultBytes();
  }

  // Runs `call` while the module hands its output over block by block (Module.takeOutput),
  // copying each block at once into one buffer, which starts with room for `expected` bytes and
  // doubles when full. Returns what the call returns and the bytes handed over.
  function collectOutput(expected, call) {
    let buffer = new Uint8Array(expected);
    let used = 0;
    m.takeOutput = (data, size) => {
      const [from, n] = [data >>> 0, size >>> 0];
      if (used + n > buffer.length) {
        const grown = new Uint8Array(Math.max(2 * buffer.length, used + n));
        grown.set(buffer.subarray(0, used));
        buffer = grown;
      }
      buffer.set(m.HEAPU8.subarray(from, from + n), used);
      used += n;
    };
    try {
      const returned = call();
      // A buffer more than half empty is given up for a copy of its bytes.
      const kept = used * 2 < buffer.length ? buffer.slice(0, used) : buffer.subarray(0, used);
      return [returned, kept];
    } finally {
      m.takeOutput = null;
    }
  }

  // A listing of events takes about 12 bytes for each byte of the file: room for that is made
  // at once, up to 256 MB, beyond which the buffer grows as the listing does.
  const expectedListingSize = (fileSize) => Math.min(12 * fileSize + 4096, 256 << 20);

  function list(bytes, options = {}) {
    const inputs = [fileBytes(bytes), nameBytes(options.fileName)];
    const [status, listing] = collectOutput(expectedListingSize(inputs[0].length), () =>
      withInputs(inputs, (data, size, nameData, nameSize) =>
        m._seqlist_list(data, size, nameData, nameSize, options.total ? 1 : 0,
          options.lineStarts ? 1 : 0),
      ),
    );
    const lineStarts = options.lineStarts ? new Uint32Array(resultBytes().buffer) : undefined;
    let text;  // decoded when first asked for, which a caller of the bytes alone never pays
    return {
      bytes: listing,
      lineStarts,
      get text() {
        text ??= decodeText(listing);
        return text;
      },
      status,
    };
  }

  function build(listing, options = {}) {
    if (options.keepLengths && options.standard) {
      throw new TypeError('keepLengths and standard exclude each other');
    }
    const status = withInputs([listingBytes(listing)], (data, size) =>
      m._seqlist_build(data, size, options.keepLengths ? 1 : 0, options.standard ? 1 : 0),
    );
    if (status !== 0) throw refusal();
    return resultBytes();
  }

  function check(bytes, options = {}) {
    const inputs = [fileBytes(bytes), nameBytes(options.fileName), targetBytes(options.target)];
    const found = withInputs(inputs, (data, size, nameData, nameSize, target, targetSize) =>
      m._seqlist_check(data, size, nameData, nameSize, options.music ? 1 : 0, target, targetSize),
    );
    if (found < 0) throw new RangeError(resultText());
    return resultText().split('\n').filter((line) => line !== '').map(findingOf);
  }

  // The members of the file record of `seqcheck --json`, the music's included.
  function info(bytes) {
    withInputs([fileBytes(bytes)], (data, size) => m._seqlist_info(data, size));
    const { type, file, ...members } = JSON.parse(resultText());
    return members;
  }

  // The modules check() can target, as seqcheck --target names them.
  function targets() {
    m._seqlist_targets();
    return resultText().split(', ');
  }

  function repair(bytes) {
    const findings = check(bytes);
    withInputs([fileBytes(bytes)], (data, size) => m._seqlist_repair(data, size));
    return { bytes: resultBytes(), findings };
  }

  function lineSpans(listing, options = {}) {
    const status = withInputs([listingBytes(listing)], (data, size) =>
      m._seqlist_line_spans(data, size, options.keepLengths ? 1 : 0),
    );
    if (status !== 0) throw refusal();
    return new Float64Array(resultBytes().buffer);
  }

  // Runs the music export `call` on a listing as lineSpans does; the result's bytes, 8-aligned.
  function musicOf(listing, options, call) {
    const status = withInputs([listingBytes(listing)], (data, size) =>
      call(data, size, options.keepLengths ? 1 : 0),
    );
    if (status !== 0) throw refusal();
    return resultBytes();
  }

  function notes(listing, options = {}) {
    const bytes = musicOf(listing, options, m._seqlist_notes);
    const [count, barCount] = new Float64Array(bytes.buffer, 0, 2);
    let at = 16;
    // The next column of `n` values of `Type`, each column padded to 8 bytes.
    const column = (Type, n) => {
      const values = new Type(bytes.buffer, at, n);
      at += Math.ceil((n * Type.BYTES_PER_ELEMENT) / 8) * 8;
      return values;
    };
    const start = column(Float64Array, count);
    const end = column(Float64Array, count);
    const bars = column(Float64Array, barCount);
    const onLine = column(Uint32Array, count);
    const offLine = column(Int32Array, count);
    const track = column(Uint16Array, count);
    const channel = column(Uint8Array, count);
    const key = column(Uint8Array, count);
    const velocity = column(Uint8Array, count);
    const barNumbers = column(Uint32Array, barCount);
    return { onLine, offLine, track, channel, key, velocity, start, end, bars, barNumbers };
  }

  function lineTimes(listing, options = {}) {
    return new Float64Array(musicOf(listing, options, m._seqlist_line_times).buffer);
  }

  function timedMessages(listing, options = {}) {
    const from = options.from ?? 0;
    if (!Number.isInteger(from) || from < 0) throw new TypeError('from is a line from 1, or 0');
    const bytes = musicOf(listing, options, (data, size, keep) =>
      m._seqlist_timed_messages(data, size, keep, from),
    );
    const view = new DataView(bytes.buffer);
    const messages = [];
    for (let at = 0; at < bytes.length; ) {
      const size = view.getUint32(at + 12, true);
      messages.push({
        ms: view.getFloat64(at, true),
        bytes: bytes.slice(at + 16, at + 16 + size),
        line: view.getInt32(at + 8, true),
      });
      at += 16 + Math.ceil(size / 8) * 8;
    }
    return messages;
  }

  return {
    list,
    build,
    check,
    info,
    targets,
    repair,
    lineSpans,
    notes,
    lineTimes,
    timedMessages,
    decodeText,
    encodeText,
    ListingError,
  };
}
