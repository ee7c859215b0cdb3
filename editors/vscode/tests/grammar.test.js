'use strict';
// The grammars, run through VS Code's own tokenizer over the built-in
// texts and over small texts that hold what the readers skip or refuse.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, test } = require('node:test');
const { tokenize, decodeWindows1252, shown } = require('./tokenizer');

const data = path.resolve(__dirname, '../../../src/describe/data');
const LINE = 'source.tracciato-line';
const TRAIN = 'source.tracciato-train';
const builtIn = {
  [LINE]: decodeWindows1252(fs.readFileSync(path.join(data, 'linea.txt'))),
  [TRAIN]: decodeWindows1252(fs.readFileSync(path.join(data, 'treno.txt'))),
};

// The tokens of the first line of `text` that starts with `start`.
async function lineStarting(scopeName, text, start) {
  const lines = text.split('\n');
  const at = lines.findIndex((line) => line.startsWith(start));
  assert.notEqual(at, -1, `no line starts with "${start}"`);
  return (await tokenize(scopeName, text))[at];
}

test('every line of the built-in texts has no invalid scope', async () => {
  for (const [scopeName, text] of Object.entries(builtIn)) {
    const lines = await tokenize(scopeName, text);
    lines.forEach((tokens, at) => {
      const invalid = tokens.filter((t) => t.scopes.some((s) => s.startsWith('invalid')));
      assert.deepEqual(invalid, [], `${scopeName} line ${at + 1}`);
    });
  }
});

// [grammar, start of the line, record, the line as shown]
const recordLines = [
  [LINE, 'lunghezza percorso,', 'route-length', '«lunghezza percorso»{kw},    «68000»{n}'],
  [
    LINE,
    'progressiva chilometrica uno,',
    'progressive',
    '«progressiva chilometrica uno»{kw},    «12800»{n},    «-12800»{n},    «0»{n}',
  ],
  [LINE, 'sfondo tre,', 'scenery', '«sfondo tre»{kw},    «60000»{n}'],
  [
    LINE,
    'ripetizione segnali',
    'signal-repetition',
    '«ripetizione segnali 4 codici»{kw},    «1300»{n},    «12150»{n}',
  ],
  [LINE, 'curvas5,', 'curve', '«curvas5»{kw},  «750»{n},  «150»{n}'],
  [LINE, 'pendenza,  1250,', 'gradient', '«pendenza»{kw},  «1250»{n},   «-6»{n}'],
  [LINE, 'montagna,', 'montagna', '«montagna»{kw},   «950»{n},  «1000»{n},  «2»{n}'],
  [
    LINE,
    'indicatori_vmax,  11850,',
    'speed-board',
    '«indicatori_vmax»{kw},  «11850»{n},  «120»{n},  «130»{n},  «130»{n},  «0»{n},  ,  ,  ,  «0»{n}',
  ],
  [
    LINE,
    'cartello_indicatore,  1250,',
    'signboard',
    '«cartello_indicatore»{kw},  «1250»{n},   ' +
      ['SEGNALE DI ', 'INIZIO ZONA', 'CODIFICATA ']
        .map(
          (board) =>
            '«(»{string.unquoted.signboard punctuation.definition.board-line.begin}' +
            `«${board}»{string.unquoted.signboard}` +
            '«)»{string.unquoted.signboard punctuation.definition.board-line.end}',
        )
        .join(''),
  ],
  [TRAIN, 'numero vetture,', 'cars', '«numero vetture»{kw},    «4»{n}'],
  [
    TRAIN,
    'percentuale massa frenata,',
    'braked-mass',
    '«percentuale massa frenata»{kw},    «115»{n}',
  ],
  [TRAIN, 'sabbia,', 'sand', '«sabbia»{kw},    «300»{n}'],
  [
    TRAIN,
    'orologio,',
    'clock',
    '«orologio»{kw},    «12»{n}              «4»{n}             «30»{n} ',
  ],
  [TRAIN, 'aderenza,', 'adhesion', '«aderenza»{kw},   «0»{n},    «100»{n}'],
  [TRAIN, 'velocita,', 'speed', '«velocita»{kw},   «0»{n},    «30»{n}'],
  [
    TRAIN,
    'stazione,',
    'station',
    '«stazione»{kw},       «0»{n},  «7»{n},  «700»{n},  «1»{n}, «0»{n}, «1»{n},  ' +
      '«4»{n},«1»{n},«0»{n},  «2»{n},«1»{n},«1»{n},    «1»{n},  «12»{n}, «5»{n}, «0»{n}, ' +
      '«LINDRA CENTRALE»{string.unquoted.station-name}',
  ],
  [
    TRAIN,
    'rallentamento,',
    'slowdown',
    '«rallentamento»{kw},   «27950»{n},    «30»{n},  «800»{n}, «0»{n},  «1»{n},  «0»{n}',
  ],
  [
    TRAIN,
    'segnale,',
    'signal',
    '«segnale»{kw},    «1600»{n},   «2»{n}, «5»{n}, «6»{n},  «0»{n}, «0»{n},    ' +
      '«1»{n},  «3»{n},«1»{n},«0»{n}, «0»{n}',
  ],
];

describe('one line of each record of the built-in texts', () => {
  for (const [scopeName, start, record, expected] of recordLines) {
    test(record, async () => {
      const tokens = await lineStarting(scopeName, builtIn[scopeName], start);
      assert.equal(shown(tokens, [scopeName, `meta.record.${record}.tracciato`]), expected);
    });
  }

  // The built-in train lays none: the compile step lays its own.
  test('abbattimento', async () => {
    const tokens = await lineStarting(TRAIN, '[generale]\nabbattimento, 20000, 180', 'abb');
    assert.equal(
      shown(tokens, [TRAIN, 'meta.record.abbattimento.tracciato']),
      '«abbattimento»{kw}, «20000»{n}, «180»{n}',
    );
  });
});

// [what it shows, grammar, text, start of the line, scopes of all its
// tokens, the line as shown]
const SECTION =
  '«[»{entity.name.section punctuation.definition.section.begin}' +
  '«generale»{entity.name.section}' +
  '«]»{entity.name.section punctuation.definition.section.end}';
const readerCases = [
  [
    'the text before [generale] is skipped',
    TRAIN,
    'Treno 31407\n[generale], numero vetture, 4',
    'Treno',
    [TRAIN, 'comment.block.preamble.tracciato'],
    'Treno 31407',
  ],
  [
    'reading starts at the field holding [generale], in any case',
    TRAIN,
    'Treno 31407, [Generale], numero vetture, 4',
    'Treno',
    [TRAIN],
    '«Treno 31407,»{comment.block.preamble} ' +
      SECTION.replace('generale', 'Generale') +
      ',« »{meta.record.cars}«numero vetture»{meta.record.cars kw}' +
      '«,»{meta.record.cars punctuation.separator.comma}« »{meta.record.cars}«4»{meta.record.cars n}',
  ],
  [
    'a field holding a hyphen is a comment, and the values after it are skipped with it',
    LINE,
    '[generale]\n[curve]\n- pendenza, 1250, -6',
    '-',
    [LINE],
    '«- pendenza»{comment.line}, «1250»{comment.line}, «-6»{comment.line}',
  ],
  [
    'a comment ends at its comma: a field after it that holds a keyword is a record',
    LINE,
    '[generale]\n[curve]\n- nota, pendenza, 0, 0',
    '-',
    [LINE],
    '«- nota»{comment.line},« »{meta.record.gradient}«pendenza»{meta.record.gradient kw}' +
      '«,»{meta.record.gradient punctuation.separator.comma}« »{meta.record.gradient}' +
      '«0»{meta.record.gradient n}«,»{meta.record.gradient punctuation.separator.comma}' +
      '« »{meta.record.gradient}«0»{meta.record.gradient n}',
  ],
  [
    'a field that holds a keyword among other words is read as that record',
    LINE,
    '[generale]\n[curve]\nnota: da qui la pendenza sale, 100, 3',
    'nota',
    [LINE, 'meta.record.gradient.tracciato'],
    '«nota: da qui la pendenza sale»{invalid.deprecated.loose-keyword}, «100»{n}, «3»{n}',
  ],
  [
    'a keyword run into its first value is one field',
    TRAIN,
    '[generale]\nstazione 4500, 12',
    'stazione',
    [TRAIN, 'meta.record.station.tracciato'],
    '«stazione 4500»{invalid.deprecated.loose-keyword}, «12»{n}',
  ],
  [
    'a field that names no record is skipped, and its values with it',
    LINE,
    '[generale]\n[curve]\npendeza, 100, 3',
    'pendeza',
    [LINE],
    '«pendeza»{invalid.illegal.unknown-keyword}, 100, 3',
  ],
  [
    'a record of the other description names no record here',
    LINE,
    '[generale]\n[curve]\nsegnale, 1600',
    'segnale',
    [LINE],
    '«segnale»{invalid.illegal.unknown-keyword}, 1600',
  ],
  [
    'a feature record inside [generale] names no record',
    LINE,
    '[generale]\npendenza, 0, 0\n[curve]',
    'pendenza',
    [LINE],
    '«pendenza»{invalid.illegal.unknown-keyword}, 0, 0',
  ],
  [
    'the general records take the letter case of their fragments',
    LINE,
    '[generale]\nSfondo uno, 0',
    'Sfondo',
    [LINE],
    '«Sfondo uno»{invalid.illegal.unknown-keyword}, 0',
  ],
  [
    'a keyword holding two variants reads the values twice',
    LINE,
    '[generale]\nsfondo uno due, 0, 1, 2',
    'sfondo',
    [LINE, 'meta.record.scenery.tracciato'],
    '«sfondo uno due»{invalid.deprecated.loose-keyword}, «0»{n}, «1»{n}, ' +
      '«2»{invalid.illegal.extra-value}',
  ],
  [
    'numbers may carry a sign, and a blank alone parts them',
    LINE,
    '[generale]\n[pendenze]\npendenza, +1250 -6',
    'pendenza',
    [LINE, 'meta.record.gradient.tracciato'],
    '«pendenza»{kw}, «+1250»{n} «-6»{n}',
  ],
  [
    'a value left over on a record line is skipped: the decimal comma',
    LINE,
    '[generale]\n[pendenze]\npendenza, 1250, 2,5',
    'pendenza',
    [LINE, 'meta.record.gradient.tracciato'],
    '«pendenza»{kw}, «1250»{n}, «2»{n},«5»{invalid.illegal.extra-value}',
  ],
  [
    'a decimal number or a stray letter is refused',
    LINE,
    '[generale]\n[pendenze]\npendenza, 12OO, 2.5',
    'pendenza',
    [LINE, 'meta.record.gradient.tracciato'],
    '«pendenza»{kw}, «12OO»{invalid.illegal.not-a-number}, «2.5»{invalid.illegal.not-a-number}',
  ],
  [
    'a curve takes the first class digit, one digit',
    LINE,
    '[generale]\n[curve]\ncurvas12, 750, 150',
    'curva',
    [LINE, 'meta.record.curve.tracciato'],
    '«curvas12»{invalid.deprecated.curve-class}, «750»{n}, «150»{n}',
  ],
  [
    'a curve without a class digit 1 to 6 is refused',
    LINE,
    '[generale]\n[curve]\ncurvad7, 750, 150',
    'curva',
    [LINE, 'meta.record.curve.tracciato'],
    '«curvad7»{invalid.illegal.curve-class}, «750»{n}, «150»{n}',
  ],
  [
    'a signal repetition needs its number of codes',
    LINE,
    '[generale]\nripetizione segnali codici, 1300, 12150',
    'ripetizione',
    [LINE, 'meta.record.signal-repetition.tracciato'],
    '«ripetizione segnali codici»{invalid.illegal.code-count}, «1300»{n}, «12150»{n}',
  ],
  [
    'a board line shows 16 characters',
    LINE,
    '[generale]\n[indicazioni]\ncartello_indicatore, 900, (SOTTOPASSAGGIO 12)(m 5)',
    'cartello',
    [LINE, 'meta.record.signboard.tracciato'],
    '«cartello_indicatore»{kw}, «900»{n}, ' +
      '«(»{string.unquoted.signboard punctuation.definition.board-line.begin}' +
      '«SOTTOPASSAGGIO 12»{string.unquoted.signboard invalid.deprecated.board-width}' +
      '«)»{string.unquoted.signboard punctuation.definition.board-line.end}' +
      '«(»{string.unquoted.signboard punctuation.definition.board-line.begin}' +
      '«m 5»{string.unquoted.signboard}' +
      '«)»{string.unquoted.signboard punctuation.definition.board-line.end}',
  ],
  [
    'a speed keyword may be written with its accent, Windows-1252 E0',
    TRAIN,
    decodeWindows1252(Buffer.from('[generale]\nvelocit\xe0, 0, 30', 'latin1')),
    'velocit',
    [TRAIN, 'meta.record.speed.tracciato'],
    '«velocit\u00e0»{kw}, «0»{n}, «30»{n}',
  ],
];

describe('what the readers skip or refuse', () => {
  for (const [what, scopeName, text, start, outer, expected] of readerCases) {
    test(what, async () => {
      const tokens = await lineStarting(scopeName, text, start);
      assert.equal(shown(tokens, outer), expected);
    });
  }
});
