'use strict';
// The names of a scenario's two descriptions: the line description
// <NAME>_linea.txt and the train description <NAME>_<NUMBER>-.txt, side by
// side in one folder. Kept apart from the vscode API, to be tested alone.

const LINE_ENDING = '_linea.txt';
const TRAIN_ENDING = '-.txt';

function lineFileOf(name) {
  return `${name}${LINE_ENDING}`;
}

// Each way of reading a train file's name as <NAME>_<NUMBER>-.txt: a name
// may hold underscores of its own, so every underscore is a candidate.
function trainReadings(trainFile) {
  if (!trainFile.endsWith(TRAIN_ENDING)) return [];
  const stem = trainFile.slice(0, -TRAIN_ENDING.length);
  const readings = [];
  for (let at = stem.indexOf('_'); at !== -1; at = stem.indexOf('_', at + 1)) {
    const name = stem.slice(0, at);
    const number = stem.slice(at + 1);
    if (name && number) readings.push({ name, number });
  }
  return readings;
}

// The scenario name and train number a pair of files stands for, when
// their names follow the pattern.
function identityOf(lineFile, trainFile) {
  if (!lineFile.endsWith(LINE_ENDING)) return undefined;
  const name = lineFile.slice(0, -LINE_ENDING.length);
  return trainReadings(trainFile).find((reading) => reading.name === name);
}

// The pairs a description belongs to, among the file names of its folder:
// a train file pairs with its line file, a line file with each of its
// trains. Sorted by code unit, for the same list of tasks everywhere.
function pairsOf(file, folderFiles) {
  const present = new Set(folderFiles);
  const pair = (name, number) => ({
    name,
    number,
    line: lineFileOf(name),
    train: `${name}_${number}${TRAIN_ENDING}`,
  });
  const pairs = [];
  if (file.endsWith(LINE_ENDING) && file.length > LINE_ENDING.length) {
    for (const other of folderFiles) {
      const identity = identityOf(file, other);
      if (identity) pairs.push(pair(identity.name, identity.number));
    }
  }
  for (const { name, number } of trainReadings(file)) {
    if (present.has(lineFileOf(name))) pairs.push(pair(name, number));
  }
  const order = (a, b) => (a < b ? -1 : a > b ? 1 : 0);
  return pairs.sort((a, b) => order(a.train, b.train) || order(a.line, b.line));
}

module.exports = { pairsOf, identityOf };
