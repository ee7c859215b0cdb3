'use strict';
// Reads the records of the two descriptions from the file format reference,
// docs/formats.md, whose tables the project's own tests hold to the
// readers' vocabulary: a record's fields are told there once, and the
// grammars take them from there.

const fs = require('node:fs');
const path = require('node:path');

const referencePath = path.resolve(__dirname, '../../../../docs/formats.md');

function cellsOf(row) {
  return row
    .trim()
    .replace(/^\||\|$/g, '')
    .split('|')
    .map((cell) => cell.trim());
}

function unquoted(cell) {
  return cell.replace(/^`|`$/g, '');
}

// The rows of the table that starts at the first line after `from` whose
// first cell is `header`.
function tableRows(lines, from, header) {
  let at = from;
  while (at < lines.length && cellsOf(lines[at])[0] !== header) at += 1;
  const rows = [];
  for (at += 2; at < lines.length && lines[at].startsWith('|'); at += 1) {
    rows.push(cellsOf(lines[at]));
  }
  return rows;
}

// Each record's fields, by the keyword the reference spells it with
// ("sfondo N", "curvaXn"): [{ name, readAs }] in the order written.
function fieldsByKeyword(text) {
  const lines = text.split('\n');
  const fields = new Map();
  lines.forEach((line, at) => {
    const title = /^Fields of `([^`]+)`:$/.exec(line);
    if (!title) return;
    const rows = tableRows(lines, at + 1, 'field');
    fields.set(
      title[1],
      rows.map(([name, readAs]) => ({ name: unquoted(name), readAs })),
    );
  });
  return fields;
}

// Each record's "recognised by" cell, by the keyword the reference spells
// it with: the fragments in backquotes, and whether any must be exact.
function recognitionByKeyword(text) {
  const lines = text.split('\n');
  const recognition = new Map();
  lines.forEach((line, at) => {
    if (!/^\| record \| recognised by \|/.test(line)) return;
    for (const [record, recognisedBy] of tableRows(lines, at, 'record')) {
      const keyword = unquoted(record).split(',')[0];
      recognition.set(keyword, {
        words: [...recognisedBy.matchAll(/`([^`]+)`/g)].map((m) => m[1]),
        exact: recognisedBy.includes('*exact*'),
      });
    }
  });
  return recognition;
}

function readReference(file = referencePath) {
  const text = fs.readFileSync(file, 'utf8');
  return { fields: fieldsByKeyword(text), recognition: recognitionByKeyword(text) };
}

module.exports = { readReference, referencePath };
