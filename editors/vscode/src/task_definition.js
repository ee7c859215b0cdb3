'use strict';
// A task of type `tracciato`, as written in tasks.json or offered for the
// active file, and the command line it runs. Kept apart from the vscode
// API, to be tested alone.

const path = require('node:path');
const { identityOf } = require('./description_pair');

const TASK_TYPE = 'tracciato';
const COMMANDS = ['check', 'compile'];

// What is wrong with a definition, or undefined.
function definitionProblem(definition) {
  if (!COMMANDS.includes(definition.command)) {
    return `"command" is one of ${COMMANDS.join(', ')}, not ${JSON.stringify(definition.command)}`;
  }
  for (const key of ['line', 'train']) {
    if (typeof definition[key] !== 'string' || definition[key] === '') {
      return `"${key}" names the ${key} description`;
    }
  }
  const args = definition.args ?? [];
  if (!Array.isArray(args) || args.some((a) => typeof a !== 'string')) {
    return '"args" is a list of strings';
  }
  return undefined;
}

// The arguments of the program. `compile` names the scenario and the
// train number after the files, when their names follow the pattern;
// otherwise `args` must give them.
function commandLine(definition) {
  const args = [definition.command, '--line', definition.line, '--train', definition.train];
  if (definition.command === 'compile') {
    const identity = identityOf(path.basename(definition.line), path.basename(definition.train));
    if (identity) args.push('--scenario', identity.name, '--train-number', identity.number);
  }
  return [...args, ...(definition.args ?? [])];
}

// The task's name in the list of tasks.
function taskLabel(definition) {
  return `${definition.command} ${path.basename(definition.train)}`;
}

module.exports = { TASK_TYPE, COMMANDS, definitionProblem, commandLine, taskLabel };
