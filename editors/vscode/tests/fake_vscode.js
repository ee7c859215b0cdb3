'use strict';
// The parts of the `vscode` API and of vscode-languageclient that the
// extension uses, recording what it asks of them, so that the extension
// can be activated without VS Code.

const Module = require('node:module');
const path = require('node:path');

const disposable = { dispose() {} };

function fakeVscode({ settings, folder, activeFile }) {
  const seen = {
    settings,
    log: [],
    errors: [],
    clients: [],
    providers: {},
    commands: {},
    settingListeners: [],
  };
  const workspaceFolder = { uri: { fsPath: folder }, name: path.basename(folder) };
  const vscode = {
    window: {
      createOutputChannel: () => ({ appendLine: (line) => seen.log.push(line), ...disposable }),
      showErrorMessage: async (message) => {
        seen.errors.push(message);
        return undefined;
      },
      activeTextEditor: activeFile && {
        document: { uri: { scheme: 'file', fsPath: activeFile } },
      },
    },
    workspace: {
      workspaceFolders: [workspaceFolder],
      getWorkspaceFolder: () => workspaceFolder,
      getConfiguration: (section) => ({ get: (key) => settings[`${section}.${key}`] }),
      onDidChangeConfiguration: (listener) => {
        seen.settingListeners.push(listener);
        return disposable;
      },
      onDidGrantWorkspaceTrust: () => disposable,
      createFileSystemWatcher: () => ({ ...disposable }),
    },
    tasks: {
      registerTaskProvider: (type, provider) => {
        seen.providers[type] = provider;
        return disposable;
      },
    },
    commands: {
      registerCommand: (id, run) => {
        seen.commands[id] = run;
        return disposable;
      },
      executeCommand: async () => undefined,
    },
    ConfigurationTarget: { Global: 1 },
    TaskGroup: { Build: 'build' },
    ProcessExecution: class {
      constructor(process, args, options) {
        Object.assign(this, { process, args, options });
      }
    },
    Task: class {
      constructor(definition, scope, name, source, execution, problemMatchers) {
        Object.assign(this, { definition, scope, name, source, execution, problemMatchers });
      }
    },
  };
  const languageClient = {
    LanguageClient: class {
      constructor(id, name, server, options) {
        Object.assign(this, { id, name, server, options, running: false });
        seen.clients.push(this);
      }
      async start() {
        this.running = true;
      }
      async stop() {
        this.running = false;
      }
    },
  };
  // Tells the extension that settings changed.
  seen.change = (changed) => {
    for (const listener of seen.settingListeners) {
      listener({ affectsConfiguration: (key) => changed.includes(key) });
    }
  };
  return { vscode, languageClient, seen };
}

// The extension, loaded afresh against the fakes.
function loadExtension(fakes) {
  const root = path.resolve(__dirname, '../src');
  for (const file of Object.keys(require.cache)) {
    if (file.startsWith(root)) delete require.cache[file];
  }
  const load = Module._load;
  Module._load = function loadFake(request, ...rest) {
    if (request === 'vscode') return fakes.vscode;
    if (request === 'vscode-languageclient/node') {
      require.resolve(request); // the real one is there, by this name
      return fakes.languageClient;
    }
    return load.call(this, request, ...rest);
  };
  try {
    return require('../src/extension');
  } finally {
    Module._load = load;
  }
}

// Resolves once `condition()` holds, checking between turns of the event
// loop: the extension starts its server in the background.
async function waitFor(condition, what) {
  const until = Date.now() + 5000;
  while (!condition()) {
    if (Date.now() > until) throw new Error(`waited in vain for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 5));
  }
}

module.exports = { fakeVscode, loadExtension, waitFor };
