'use strict';
// Tokenizes texts with the extension's grammars through vscode-textmate and
// vscode-oniguruma, the tokenizer VS Code itself uses.

const fs = require('node:fs');
const path = require('node:path');
const textmate = require('vscode-textmate');
const oniguruma = require('vscode-oniguruma');

const root = path.resolve(__dirname, '..');
const manifest = require('../package.json');

async function loadOniguruma() {
  const wasm = fs.readFileSync(require.resolve('vscode-oniguruma/release/onig.wasm'));
  await oniguruma.loadWASM(wasm.buffer.slice(wasm.byteOffset, wasm.byteOffset + wasm.byteLength));
  return {
    createOnigScanner: (sources) => new oniguruma.OnigScanner(sources),
    createOnigString: (text) => new oniguruma.OnigString(text),
  };
}

let registry;
function grammarRegistry() {
  registry ??= new textmate.Registry({
    onigLib: loadOniguruma(),
    loadGrammar: async (scopeName) => {
      const entry = manifest.contributes.grammars.find((g) => g.scopeName === scopeName);
      if (!entry) return null;
      const file = path.join(root, entry.path);
      return textmate.parseRawGrammar(fs.readFileSync(file, 'utf8'), file);
    },
  });
  return registry;
}

// Each line of `text` as its tokens: [{ text, scopes }].
async function tokenize(scopeName, text) {
  const grammar = await grammarRegistry().loadGrammar(scopeName);
  let state = textmate.INITIAL;
  return text.split(/\r\n|\n|\r/).map((line) => {
    const result = grammar.tokenizeLine(line, state);
    state = result.ruleStack;
    return result.tokens.map((t) => ({
      text: line.slice(t.startIndex, t.endIndex),
      scopes: t.scopes,
    }));
  });
}

// A Windows-1252 text as VS Code shows it with `files.encoding` windows1252.
function decodeWindows1252(bytes) {
  return new TextDecoder('windows-1252').decode(bytes);
}

// A line's tokens as one string that reads like the line: a token scoped
// beyond `outer` is written «text»{scopes}, its scopes without the
// `.tracciato` ending; a comma that only separates stands alone, and a
// number and a record's keyword are written {n} and {kw}. Every token
// must hold the `outer` scopes first.
const short = {
  'constant.numeric.integer': 'n',
  'keyword.other.record': 'kw',
};
function shown(tokens, outer) {
  return tokens
    .map(({ text, scopes }) => {
      const head = scopes.slice(0, outer.length);
      if (head.join(' ') !== outer.join(' ')) {
        throw new Error(`token "${text}" is scoped ${scopes.join(' ')}, not within ${outer}`);
      }
      const own = scopes.slice(outer.length).map((s) => s.replace(/\.tracciato$/, ''));
      if (own.length === 0) return text;
      const named = own.map((s) => short[s] ?? s).join(' ');
      if (text === ',' && named === 'punctuation.separator.comma') return ',';
      return `«${text}»{${named}}`;
    })
    .join('');
}

module.exports = { tokenize, decodeWindows1252, shown };
