'use strict';
// Writes syntaxes/*.tmLanguage.json from the records and the reference:
// run `npm run grammars` after either changes. The tests fail while the
// files written here differ from what this would write.

const fs = require('node:fs');
const path = require('node:path');
const { buildGrammars } = require('./grammar/grammar');

const syntaxes = path.resolve(__dirname, '../syntaxes');

function grammarText(grammar) {
  return `${JSON.stringify(grammar, null, 2)}\n`;
}

if (require.main === module) {
  for (const [file, grammar] of Object.entries(buildGrammars())) {
    fs.writeFileSync(path.join(syntaxes, file), grammarText(grammar));
  }
}

module.exports = { grammarText, syntaxes };
