'use strict';
// The grammars are written from the records' table and the reference:
// these hold the written files and the table to the reference.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { buildGrammars } = require('../scripts/grammar/grammar');
const { grammarText, syntaxes } = require('../scripts/build-grammars');
const { readReference } = require('../scripts/grammar/reference');
const records = require('../scripts/grammar/records');

const reference = readReference();

test('the grammar files are the ones the reference gives (npm run grammars)', () => {
  for (const [file, grammar] of Object.entries(buildGrammars(reference))) {
    const written = fs.readFileSync(path.join(syntaxes, file), 'utf8');
    assert.ok(written === grammarText(grammar), `${file} is out of date: run npm run grammars`);
  }
});

test('the records are those of the reference, recognised by its fragments', () => {
  assert.deepEqual(
    records.all.map((r) => r.keyword).sort(),
    [...reference.recognition.keys()].sort(),
  );
  for (const record of records.all) {
    const { words, exact } = reference.recognition.get(record.keyword);
    const variants = record.variants?.each ?? record.variants?.class ?? [];
    const told = [...record.fragments, ...variants];
    assert.deepEqual(
      words.filter((w) => !told.includes(w)),
      [],
      `${record.keyword}: fragments the grammar does not know`,
    );
    assert.deepEqual(
      record.fragments.filter((f) => !words.includes(f)),
      [],
      `${record.keyword}: fragments the reference does not name`,
    );
    assert.equal(exact, !record.anyCase, `${record.keyword}: letter case`);
  }
});
