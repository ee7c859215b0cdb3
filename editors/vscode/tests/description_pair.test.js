'use strict';

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');
const { pairsOf, identityOf } = require('../src/description_pair');

const folder = [
  'Lindra_Kestova_linea.txt',
  'Lindra_Kestova_31407-.txt',
  'Lindra_Kestova_2201-.txt',
  'Lindra_Kestova_31407.sim',
  'Orvena_linea.txt',
  'Orvena_101-.txt',
  'Orvena_101_bis-.txt',
  'Valle_9-.txt',
  'note-.txt',
];

const pair = (name, number) => ({
  name,
  number,
  line: `${name}_linea.txt`,
  train: `${name}_${number}-.txt`,
});

describe('the pairs of the active file', () => {
  const cases = [
    ['a train pairs with its line', 'Lindra_Kestova_31407-.txt', [pair('Lindra_Kestova', '31407')]],
    [
      'a line pairs with each of its trains',
      'Lindra_Kestova_linea.txt',
      [pair('Lindra_Kestova', '2201'), pair('Lindra_Kestova', '31407')],
    ],
    [
      'a number may hold underscores too',
      'Orvena_linea.txt',
      [pair('Orvena', '101'), pair('Orvena', '101_bis')],
    ],
    ['a train without its line pairs with nothing', 'Valle_9-.txt', []],
    ['a train name needs a number', 'note-.txt', []],
    ['a compiled file is no description', 'Lindra_Kestova_31407.sim', []],
  ];
  for (const [what, file, expected] of cases) {
    test(what, () => assert.deepEqual(pairsOf(file, folder), expected));
  }

  test('a name holding underscores pairs with every line it can be read against', () => {
    const files = ['A_B_7-.txt', 'A_B_linea.txt', 'A_linea.txt'];
    assert.deepEqual(pairsOf('A_B_7-.txt', files), [pair('A_B', '7'), pair('A', 'B_7')]);
  });
});

test('the scenario name and train number of a pair of files', () => {
  assert.deepEqual(identityOf('Lindra_Kestova_linea.txt', 'Lindra_Kestova_31407-.txt'), {
    name: 'Lindra_Kestova',
    number: '31407',
  });
  assert.equal(identityOf('Lindra_Kestova_linea.txt', 'Orvena_101-.txt'), undefined);
  assert.equal(identityOf('linea.txt', 'x_1-.txt'), undefined);
});
