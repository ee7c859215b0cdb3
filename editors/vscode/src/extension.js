'use strict';
// The extension: the language server for both descriptions, restarted
// when its settings change, and the tasks of type `tracciato`.

const vscode = require('vscode');
const { LanguageServer } = require('./language_server');
const { TaskProvider } = require('./task_provider');
const { TASK_TYPE } = require('./task_definition');

// The settings whose change restarts the server.
const SERVER_SETTINGS = ['tracciato.path', 'tracciato.server.enable'];

let server;

function activate(context) {
  const output = vscode.window.createOutputChannel('tracciato');
  server = new LanguageServer(output);
  context.subscriptions.push(
    output,
    vscode.tasks.registerTaskProvider(TASK_TYPE, new TaskProvider(output)),
    vscode.commands.registerCommand('tracciato.restartServer', () => server.restart()),
    vscode.workspace.onDidChangeConfiguration((change) => {
      if (SERVER_SETTINGS.some((s) => change.affectsConfiguration(s))) void server.restart();
    }),
    // A workspace's own tracciato.path counts only once it is trusted.
    vscode.workspace.onDidGrantWorkspaceTrust(() => server.restart()),
  );
  void server.restart();
}

function deactivate() {
  return server?.stop();
}

module.exports = { activate, deactivate };
