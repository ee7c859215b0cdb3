'use strict';
// The tracciato program that `tracciato.path` names: where it is, and
// whether it runs. Kept apart from the vscode API, to be tested alone.

const { execFile } = require('node:child_process');
const os = require('node:os');
const path = require('node:path');

const DEFAULT_PROGRAM = 'tracciato';
const PROBE_TIMEOUT_MS = 10000;

// The program to run: a bare name is looked up on the PATH when run; a
// path may start with ~, and a relative path is taken from the first
// workspace folder (./build/release/tracciato in a checkout).
function programPath(setting, workspaceFolders = []) {
  let program = (setting ?? '').trim() || DEFAULT_PROGRAM;
  if (program === '~' || program.startsWith('~/') || program.startsWith('~\\')) {
    program = path.join(os.homedir(), program.slice(1));
  }
  const bare = !program.includes('/') && !program.includes('\\');
  if (bare || path.isAbsolute(program) || workspaceFolders.length === 0) return program;
  return path.resolve(workspaceFolders[0], program);
}

function firstLine(text) {
  return String(text ?? '')
    .trim()
    .split(/\r?\n/)[0];
}

// Why `program --version` did not run, in words for the user.
function probeProblem(program, error, stderr) {
  if (error.code === 'ENOENT') {
    return `"${program}" was not found${path.isAbsolute(program) ? '' : ' on the PATH'}`;
  }
  if (error.code === 'EACCES') return `"${program}" cannot be run: permission denied`;
  if (error.killed) {
    return `"${program} --version" did not answer within ${PROBE_TIMEOUT_MS / 1000} s`;
  }
  const said = firstLine(stderr) || error.message;
  return `"${program} --version" failed (exit status ${error.code}): ${said}`;
}

// Runs `program --version`: { version } when it answers, { problem }
// otherwise. A program that cannot start is told once, clearly, instead of
// each time the language client or a task tries it.
function probeProgram(program) {
  return new Promise((resolve) => {
    execFile(
      program,
      ['--version'],
      { timeout: PROBE_TIMEOUT_MS, windowsHide: true },
      (error, stdout, stderr) => {
        if (error) resolve({ problem: probeProblem(program, error, stderr) });
        else resolve({ version: firstLine(stdout) });
      },
    );
  });
}

module.exports = { DEFAULT_PROGRAM, programPath, probeProgram };
