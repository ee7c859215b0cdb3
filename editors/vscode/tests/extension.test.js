'use strict';
// The extension activated against a fake VS Code: the server it starts,
// what it says when it cannot, and the tasks it offers.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { describe, test } = require('node:test');
const { fakeVscode, loadExtension, waitFor } = require('./fake_vscode');

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'tracciato-extension-'));
// A stand-in for tracciato that answers --version, as a script or, on
// Windows, as Node itself.
function programAnswering(name) {
  if (process.platform === 'win32') return process.execPath;
  const file = path.join(scratch, name);
  fs.writeFileSync(file, '#!/bin/sh\necho "tracciato 0.9.0"\n', { mode: 0o755 });
  return file;
}

function activated(settings, activeFile) {
  const fakes = fakeVscode({
    settings: { 'tracciato.server.enable': true, ...settings },
    folder: scratch,
    activeFile,
  });
  const extension = loadExtension(fakes);
  extension.activate({ subscriptions: [] });
  return { ...fakes.seen, extension };
}

describe('the language server', () => {
  test('is `<tracciato.path> lsp`, serving both descriptions', async () => {
    const program = programAnswering('tracciato');
    const seen = activated({ 'tracciato.path': program });
    await waitFor(() => seen.clients[0]?.running, 'the client to start');
    const [client] = seen.clients;
    assert.deepEqual(client.server, { command: program, args: ['lsp'] });
    assert.deepEqual(client.options.documentSelector, [
      { scheme: 'file', language: 'tracciato-line' },
      { scheme: 'file', language: 'tracciato-train' },
    ]);
    await seen.extension.deactivate();
    assert.equal(client.running, false);
  });

  test('restarts with the program a changed setting names', async () => {
    const seen = activated({ 'tracciato.path': programAnswering('tracciato') });
    await waitFor(() => seen.clients[0]?.running, 'the first client');
    const other = programAnswering('tracciato-next');
    seen.settings['tracciato.path'] = other;
    seen.change(['tracciato.path']);
    await waitFor(() => seen.clients[1]?.running, 'a second client');
    assert.equal(seen.clients[0].running, false);
    assert.equal(seen.clients[1].server.command, other);
    await seen.extension.deactivate();
  });

  test('says once, clearly, that the program cannot be found, and starts nothing', async () => {
    const seen = activated({ 'tracciato.path': 'tracciato-not-installed' });
    await waitFor(() => seen.errors.length > 0, 'the message');
    assert.deepEqual(seen.errors, [
      'tracciato: the language server cannot start: "tracciato-not-installed" was not found ' +
        'on the PATH. Install tracciato, or set "tracciato.path" to the program.',
    ]);
    assert.deepEqual(seen.clients, []);
  });

  test('stays off when turned off', async () => {
    const seen = activated({ 'tracciato.server.enable': false });
    await waitFor(() => seen.log.length > 0, 'a word in the output');
    assert.deepEqual(seen.log, ['The language server is turned off (tracciato.server.enable).']);
    assert.deepEqual(seen.clients, []);
  });
});

test('the tasks of the active file check and compile its pair, through $tracciato', async () => {
  const routes = path.join(scratch, 'routes');
  fs.mkdirSync(routes, { recursive: true });
  for (const file of ['Orvena_linea.txt', 'Orvena_101-.txt']) {
    fs.writeFileSync(path.join(routes, file), '[generale]\r\n');
  }
  const seen = activated(
    { 'tracciato.server.enable': false, 'tracciato.path': 'tracciato' },
    path.join(routes, 'Orvena_101-.txt'),
  );
  const tasks = seen.providers.tracciato.provideTasks();
  const line = path.join('routes', 'Orvena_linea.txt');
  const train = path.join('routes', 'Orvena_101-.txt');
  assert.deepEqual(
    tasks.map((t) => ({
      name: t.name,
      definition: t.definition,
      execution: { ...t.execution },
      problemMatchers: t.problemMatchers,
    })),
    [
      {
        name: 'check Orvena_101-.txt',
        definition: { type: 'tracciato', command: 'check', line, train },
        execution: {
          process: 'tracciato',
          args: ['check', '--line', line, '--train', train],
          options: { cwd: scratch },
        },
        problemMatchers: ['$tracciato'],
      },
      {
        name: 'compile Orvena_101-.txt',
        definition: { type: 'tracciato', command: 'compile', line, train },
        execution: {
          process: 'tracciato',
          args: [
            'compile',
            '--line',
            line,
            '--train',
            train,
            '--scenario',
            'Orvena',
            '--train-number',
            '101',
          ],
          options: { cwd: scratch },
        },
        problemMatchers: ['$tracciato'],
      },
    ],
  );
});
