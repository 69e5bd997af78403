// The package's entry in Node: the module, a CommonJS file, required and instantiated once with
// top-level await, so that every function is synchronous once the import resolves.
import { createRequire } from 'node:module';
import { createApi } from './api.js';

const api = await createApi(createRequire(import.meta.url)('./seqlist_module.cjs'));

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
