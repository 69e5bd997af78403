// The seqlist API over the WebAssembly module that the page loads as a script before its own
// code (the module's factory is SeqlistModule). The module carries its WebAssembly inline, so
// nothing is fetched.

import { createApi } from './api.js';

export function loadApi() {
  return createApi(globalThis.SeqlistModule);
}
