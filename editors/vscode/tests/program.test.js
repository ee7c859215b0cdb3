'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { describe, test } = require('node:test');
const { programPath, probeProgram } = require('../src/program');

test('the program a setting names', () => {
  const folder = path.resolve('/work/routes');
  const cases = [
    [undefined, [], 'tracciato'],
    ['  ', [folder], 'tracciato'],
    ['tracciato-0.9', [folder], 'tracciato-0.9'],
    ['./build/release/tracciato', [folder], path.join(folder, 'build/release/tracciato')],
    ['build/release/tracciato', [], 'build/release/tracciato'],
    ['~/bin/tracciato', [folder], path.join(os.homedir(), 'bin/tracciato')],
    [
      path.resolve('/opt/tracciato/bin/tracciato'),
      [folder],
      path.resolve('/opt/tracciato/bin/tracciato'),
    ],
  ];
  for (const [setting, folders, expected] of cases) {
    assert.equal(programPath(setting, folders), expected, `setting ${JSON.stringify(setting)}`);
  }
});

describe(
  'whether the program runs',
  { skip: process.platform === 'win32' && 'POSIX scripts' },
  () => {
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'tracciato-program-'));
    const script = (name, body, mode = 0o755) => {
      const file = path.join(scratch, name);
      fs.writeFileSync(file, `#!/bin/sh\n${body}\n`, { mode });
      return file;
    };

    test('a program that answers gives its version', async () => {
      const program = script('tracciato', 'echo "tracciato 0.9.0"');
      assert.deepEqual(await probeProgram(program), { version: 'tracciato 0.9.0' });
    });

    test('a program that is not there, by path or on the PATH', async () => {
      const missing = path.join(scratch, 'missing');
      assert.deepEqual(await probeProgram(missing), { problem: `"${missing}" was not found` });
      assert.deepEqual(await probeProgram('tracciato-not-installed'), {
        problem: '"tracciato-not-installed" was not found on the PATH',
      });
    });

    test('a file that cannot be run', async () => {
      const program = script('plain', 'true', 0o644);
      assert.deepEqual(await probeProgram(program), {
        problem: `"${program}" cannot be run: permission denied`,
      });
    });

    test('a program that fails says why, in its first line', async () => {
      const program = script(
        'old',
        'echo "tracciato: unknown option --version" >&2; echo more >&2; exit 3',
      );
      assert.deepEqual(await probeProgram(program), {
        problem: `"${program} --version" failed (exit status 3): tracciato: unknown option --version`,
      });
    });
  },
);
