// The package's entry in browsers and bundlers: the same module as an ES module
// (seqlist_module.mjs, which exports its factory), instantiated once with top-level await.
import SeqlistModule from './seqlist_module.mjs';
import { createApi } from './api.js';

const api = await createApi(SeqlistModule);

export const {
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
} = api;
export { ListingError, createApi } from './api.js';
