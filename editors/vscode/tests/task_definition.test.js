'use strict';

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');
const { definitionProblem, commandLine, taskLabel } = require('../src/task_definition');

const check = {
  type: 'tracciato',
  command: 'check',
  line: 'routes/Lindra_Kestova_linea.txt',
  train: 'routes/Lindra_Kestova_31407-.txt',
};

describe('the command line of a task', () => {
  test('check names the two files, then the further arguments', () => {
    assert.deepEqual(commandLine({ ...check, args: ['--Werror', '-Wno-off-grid'] }), [
      'check',
      '--line',
      'routes/Lindra_Kestova_linea.txt',
      '--train',
      'routes/Lindra_Kestova_31407-.txt',
      '--Werror',
      '-Wno-off-grid',
    ]);
  });

  test('compile names the scenario and the train number after the files', () => {
    assert.deepEqual(commandLine({ ...check, command: 'compile' }), [
      'compile',
      '--line',
      'routes/Lindra_Kestova_linea.txt',
      '--train',
      'routes/Lindra_Kestova_31407-.txt',
      '--scenario',
      'Lindra_Kestova',
      '--train-number',
      '31407',
    ]);
  });

  test('compile of files named otherwise leaves the names to the arguments', () => {
    const definition = {
      ...check,
      command: 'compile',
      train: 'treno.txt',
      args: ['--scenario', 'Prova', '--train-number', '1'],
    };
    assert.deepEqual(commandLine(definition), [
      'compile',
      '--line',
      'routes/Lindra_Kestova_linea.txt',
      '--train',
      'treno.txt',
      '--scenario',
      'Prova',
      '--train-number',
      '1',
    ]);
  });
});

test('a task is named by its command and its train', () => {
  assert.equal(taskLabel(check), 'check Lindra_Kestova_31407-.txt');
});

test('a definition from tasks.json is refused with the reason', () => {
  const cases = [
    [check, undefined],
    [{ ...check, command: 'build' }, '"command" is one of check, compile, not "build"'],
    [{ ...check, line: '' }, '"line" names the line description'],
    [{ ...check, train: undefined }, '"train" names the train description'],
    [{ ...check, args: '--Werror' }, '"args" is a list of strings'],
  ];
  for (const [definition, problem] of cases) assert.equal(definitionProblem(definition), problem);
});
