'use strict';
// The extension's own problem matcher, `$tracciato`, over the diagnostics
// as tracciato prints them (README.md, "Reading a diagnostic").

const assert = require('node:assert/strict');
const { test } = require('node:test');
const manifest = require('../package.json');

const [matcher] = manifest.contributes.problemMatchers;
const pattern = new RegExp(matcher.pattern.regexp);

function problemOf(line) {
  const found = pattern.exec(line);
  if (!found) return undefined;
  const { file, line: row, column, severity, message } = matcher.pattern;
  return {
    file: found[file],
    line: found[row],
    column: found[column],
    severity: found[severity],
    message: found[message],
  };
}

test('a fault and a warning land at their file, line and column', () => {
  assert.deepEqual(
    problemOf("t.txt:3:10: error: the signal's cell is already taken (at 26950 m) [error 16]"),
    {
      file: 't.txt',
      line: '3',
      column: '10',
      severity: 'error',
      message: "the signal's cell is already taken (at 26950 m) [error 16]",
    },
  );
  assert.deepEqual(
    problemOf('C:\\routes\\L_linea.txt:12:3: warning: a position off the grid [-Woff-grid]'),
    {
      file: 'C:\\routes\\L_linea.txt',
      line: '12',
      column: '3',
      severity: 'warning',
      message: 'a position off the grid [-Woff-grid]',
    },
  );
});

test('notes, quoted lines and faults of no line are not problems of their own', () => {
  for (const line of [
    't.txt:2:16: note: cell 540 already holds a pre-warning mark, laid by this record',
    '  segnale,\t26950, 2, 5,6,0, 0, 1, 3,1,0, 0',
    'tracciato: error: the place of the track mark is already taken [error 1250]',
    '1 error, 3 warnings',
  ]) {
    assert.equal(problemOf(line), undefined, line);
  }
});
