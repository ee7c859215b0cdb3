'use strict';
// The language server, `<tracciato.path> lsp` on standard input and
// output, serving both descriptions. Started when the extension starts,
// and again whenever its settings change.

const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');
const { programPath, probeProgram } = require('./program');

const LANGUAGES = ['tracciato-line', 'tracciato-train'];

function configuredProgram() {
  const folders = (vscode.workspace.workspaceFolders ?? []).map((f) => f.uri.fsPath);
  return programPath(vscode.workspace.getConfiguration('tracciato').get('path'), folders);
}

async function tellProblem(problem) {
  const openSettings = 'Open Settings';
  const turnOff = 'Turn Off the Server';
  const choice = await vscode.window.showErrorMessage(
    `tracciato: the language server cannot start: ${problem}. ` +
      'Install tracciato, or set "tracciato.path" to the program.',
    openSettings,
    turnOff,
  );
  if (choice === openSettings) {
    await vscode.commands.executeCommand('workbench.action.openSettings', 'tracciato.path');
  } else if (choice === turnOff) {
    await vscode.workspace
      .getConfiguration('tracciato')
      .update('server.enable', false, vscode.ConfigurationTarget.Global);
  }
}

class LanguageServer {
  constructor(output) {
    this.output = output;
    this.client = undefined;
    // Starts and stops run one after the other, in the order asked.
    this.queue = Promise.resolve();
  }

  restart() {
    this.queue = this.queue.then(() => this.stopNow()).then(() => this.startNow());
    return this.queue;
  }

  stop() {
    this.queue = this.queue.then(() => this.stopNow());
    return this.queue;
  }

  async startNow() {
    if (!vscode.workspace.getConfiguration('tracciato').get('server.enable')) {
      this.output.appendLine('The language server is turned off (tracciato.server.enable).');
      return;
    }
    const program = configuredProgram();
    const probe = await probeProgram(program);
    if (probe.problem) {
      this.output.appendLine(`The language server cannot start: ${probe.problem}.`);
      void tellProblem(probe.problem);
      return;
    }
    this.output.appendLine(`Starting "${program} lsp" (${probe.version}).`);
    // A description is checked with the other one of its pair, which may
    // change on disk while it is not open.
    this.watcher = vscode.workspace.createFileSystemWatcher('**/*{_linea,-}.txt');
    const client = new LanguageClient(
      'tracciato',
      'tracciato',
      { command: program, args: ['lsp'] },
      {
        documentSelector: LANGUAGES.map((language) => ({ scheme: 'file', language })),
        outputChannel: this.output,
        synchronize: { fileEvents: this.watcher },
      },
    );
    try {
      await client.start();
      this.client = client;
    } catch (error) {
      // The client has shown why; nothing is left running.
      this.output.appendLine(`The language server did not start: ${error}`);
      await this.stopNow();
    }
  }

  async stopNow() {
    const client = this.client;
    this.client = undefined;
    if (client) await client.stop().catch(() => undefined);
    this.watcher?.dispose();
    this.watcher = undefined;
  }
}

module.exports = { LanguageServer };
