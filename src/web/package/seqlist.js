// The package's entry point: the module instantiated once, with top-level await, so that every
// function is synchronous once the import resolves.
import { createApi } from './api.js';

// The module's factory: the one a page has defined already by loading seqlist_module.cjs as a
// script, else the module file itself, required as the CommonJS file it is.
async function moduleFactory() {
  if (typeof globalThis.SeqlistModule === 'function') return globalThis.SeqlistModule;
  const { createRequire } = await import('node:module');
  return createRequire(import.meta.url)('./seqlist_module.cjs');
}

const api = await createApi(await moduleFactory());

export const { list, build, check, repair, lineSpans, decodeText, encodeText } = api;
export { ListingError, createApi } from './api.js';
