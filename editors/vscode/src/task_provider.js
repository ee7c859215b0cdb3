'use strict';
// Tasks of type `tracciato`: `check` and `compile` of the pair the active
// file belongs to, and those written in tasks.json. Their output goes
// through the `tracciato` problem matcher, so that every fault and
// warning lands in the Problems view at its line and column.

const fs = require('node:fs');
const path = require('node:path');
const vscode = require('vscode');
const { pairsOf } = require('./description_pair');
const { programPath } = require('./program');
const {
  TASK_TYPE,
  COMMANDS,
  definitionProblem,
  commandLine,
  taskLabel,
} = require('./task_definition');

const PROBLEM_MATCHER = '$tracciato';

// A file as the task names it: from the workspace folder, where the task
// runs and where the problem matcher looks for relative names.
function fromFolder(folder, file) {
  const relative = path.relative(folder.uri.fsPath, file);
  return relative.startsWith('..') || path.isAbsolute(relative) ? file : relative;
}

function taskOf(folder, definition) {
  const setting = vscode.workspace.getConfiguration('tracciato', folder.uri).get('path');
  const program = programPath(setting, [folder.uri.fsPath]);
  const execution = new vscode.ProcessExecution(program, commandLine(definition), {
    cwd: folder.uri.fsPath,
  });
  const task = new vscode.Task(definition, folder, taskLabel(definition), TASK_TYPE, execution, [
    PROBLEM_MATCHER,
  ]);
  task.group = vscode.TaskGroup.Build;
  return task;
}

function folderFiles(directory) {
  try {
    return fs.readdirSync(directory);
  } catch {
    return [];
  }
}

class TaskProvider {
  constructor(output) {
    this.output = output;
  }

  provideTasks() {
    const document = vscode.window.activeTextEditor?.document;
    if (!document || document.uri.scheme !== 'file') return [];
    const folder = vscode.workspace.getWorkspaceFolder(document.uri);
    if (!folder) return [];
    const directory = path.dirname(document.uri.fsPath);
    return pairsOf(path.basename(document.uri.fsPath), folderFiles(directory)).flatMap((pair) =>
      COMMANDS.map((command) =>
        taskOf(folder, {
          type: TASK_TYPE,
          command,
          line: fromFolder(folder, path.join(directory, pair.line)),
          train: fromFolder(folder, path.join(directory, pair.train)),
        }),
      ),
    );
  }

  resolveTask(task) {
    const problem = definitionProblem(task.definition);
    if (problem) {
      this.output.appendLine(`A tracciato task in tasks.json is not valid: ${problem}.`);
      return undefined;
    }
    const folder = task.scope;
    if (!folder || typeof folder !== 'object') return undefined;
    const resolved = taskOf(folder, task.definition);
    resolved.name = task.name;
    return resolved;
  }
}

module.exports = { TaskProvider };
