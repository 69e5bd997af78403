// Bundles the page into one HTML file that works opened as a file: the style sheet, the classic
// scripts and the module graph of the page's HTML are put inline. Each ES module becomes an
// async function run once, in dependency order, whose exports the modules importing it take.
//
//   node bundle.mjs PAGE_HTML OUTPUT [NAME=PATH ...]
//
// A NAME=PATH pair gives the file to use for a name the page refers to that lives elsewhere
// (the API and the WebAssembly module, from the package).

import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { basename, dirname, resolve } from 'node:path';

const IMPORT = /^import\s*(?:\{([^}]*)\}|\*\s+as\s+(\w+))\s*from\s*['"]([^'"]+)['"];?[ \t]*$/gm;
const EXPORT_DECLARATION = /^export\s+((?:async\s+)?function\*?|class|const|let|var)\s+(\w+)/gm;

function main([pagePath, outputPath, ...overrides]) {
  if (!pagePath || !outputPath) {
    throw new Error('usage: node bundle.mjs PAGE_HTML OUTPUT [NAME=PATH ...]');
  }
  const locate = locator(dirname(resolve(pagePath)), overrides);
  const html = inlinePage(readFileSync(pagePath, 'utf8'), locate);
  mkdirSync(dirname(resolve(outputPath)), { recursive: true });
  writeFileSync(outputPath, html);
}

// Finds the file for a name the page uses: from the NAME=PATH pairs, else in `dir`, the
// folder of the file that refers to it.
function locator(pageDir, overrides) {
  const named = new Map(
    overrides.map((pair) => {
      const at = pair.indexOf('=');
      if (at <= 0) throw new Error(`not NAME=PATH: ${pair}`);
      return [pair.slice(0, at), resolve(pair.slice(at + 1))];
    }),
  );
  return (name, dir = pageDir) => named.get(basename(name)) ?? resolve(dir, name);
}

function inlinePage(html, locate) {
  return html
    .replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, href) =>
      element('style', '', readFileSync(locate(href), 'utf8')),
    )
    .replace(/<script type="module" src="([^"]+)"><\/script>/g, (_, src) =>
      element('script', ' type="module"', bundleModules(locate(src), locate)),
    )
    .replace(/<script src="([^"]+)"><\/script>/g, (_, src) =>
      element('script', '', readFileSync(locate(src), 'utf8')),
    );
}

// An element holding `content` as raw text, with the sequences escaped that would end it early
// or switch the HTML parser's script states. In a script "<" becomes \x3C, which a string, a
// template, a regular expression (with or without the u flag) and a comment all read alike; in
// a style sheet it becomes CSS's \3C.
function element(name, attributes, content) {
  const [pattern, escaped] =
    name === 'script' ? [/(\\*)<(\/script|!--)/gi, '\\x3C'] : [/(\\*)<(\/style)/gi, '\\3C'];
  const safe = content.replace(pattern, (_, slashes, rest) => unescaped(slashes) + escaped + rest);
  return `<${name}${attributes}>\n${safe}\n</${name}>`;
}

// The backslashes before a "<" without the one that escapes it, when one does: "\<" and the
// escape that takes its place both stand for "<".
function unescaped(slashes) {
  return slashes.length % 2 === 1 ? slashes.slice(1) : slashes;
}

// The module graph from `entry` as one module script.
function bundleModules(entry, locate) {
  const order = [];
  const ids = new Map();
  const visiting = new Set();
  const visit = (path) => {
    if (ids.has(path)) return;
    if (visiting.has(path)) throw new Error(`import cycle through ${path}`);
    visiting.add(path);
    const source = readFileSync(path, 'utf8');
    const imports = [...source.matchAll(IMPORT)].map((m) => locateImport(m[3], path, locate));
    imports.forEach(visit);
    visiting.delete(path);
    ids.set(path, `module${ids.size}`);
    order.push({ path, source });
  };
  visit(entry);
  return order.map(({ path, source }) => wrapModule(path, source, ids, locate)).join('\n');
}

function locateImport(specifier, from, locate) {
  if (!specifier.startsWith('./')) throw new Error(`${from}: only ./ imports: ${specifier}`);
  return locate(specifier, dirname(from));
}

function wrapModule(path, source, ids, locate) {
  const exported = [];
  const body = source
    .replace(IMPORT, (_, names, namespace, specifier) => {
      const id = ids.get(locateImport(specifier, path, locate));
      if (namespace) return `const ${namespace} = ${id};`;
      return `const { ${names.trim().replace(/\s+as\s+/g, ': ')} } = ${id};`;
    })
    .replace(EXPORT_DECLARATION, (_, keyword, name) => {
      exported.push(name);
      return `${keyword} ${name}`;
    });
  const left = /^\s*(import|export)\b.*$/m.exec(body);
  if (left) throw new Error(`${path}: a form the bundler does not take: ${left[0].trim()}`);
  const id = ids.get(path);
  return (
    `// ${basename(path)}\nconst ${id} = await (async () => {\n${body}\n` +
    `return { ${exported.join(', ')} };\n})();`
  );
}

main(process.argv.slice(2));
