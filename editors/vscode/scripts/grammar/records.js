'use strict';
// How the readers tell each record's keyword field, as the grammars must
// tell it too. A field names a record when it holds every fragment,
// anywhere in it; `anyCase` fragments ignore the case of ASCII letters.
// `written` is what the keyword looks like when written as the reference
// spells it; a field that names the record otherwise is still read as it,
// but is shown as a loose keyword. The fields themselves come from the
// reference (see reference.js), found by `keyword`.
//
// `variants` are the parts of a keyword that select something:
//  - `each`: every variant the field holds reads the record's values once
//    more (a progressive holding `uno` and `due` reads six values);
//    `needed`: a field with none names no record;
//  - `class`: the first variant held is read, and a field with none is
//    refused by the reader (`missing` is the scope that shows it).
// Records stand in the order each reader tests them: where a field names
// two, the grammar shows the first.

const line = [
  {
    id: 'route-length',
    place: 'general',
    keyword: 'lunghezza percorso',
    fragments: ['percorso', 'lunghezza'],
    anyCase: true,
    written: 'lunghezza percorso',
  },
  {
    id: 'progressive',
    place: 'general',
    keyword: 'progressiva chilometrica N',
    fragments: ['progressiva'],
    anyCase: false,
    variants: { each: ['tre', 'due', 'uno'], needed: true },
    written: 'progressiva chilometrica (?:uno|due|tre)',
  },
  {
    id: 'scenery',
    place: 'general',
    keyword: 'sfondo N',
    fragments: ['sfondo'],
    anyCase: false,
    variants: { each: ['uno', 'due', 'tre'], needed: false },
    written: 'sfondo (?:uno|due|tre)',
  },
  {
    id: 'signal-repetition',
    place: 'general',
    keyword: 'ripetizione segnali N codici',
    fragments: ['segnali', 'ripetizione'],
    anyCase: false,
    variants: { class: ['4', '9'], missing: 'invalid.illegal.code-count' },
    written: 'ripetizione segnali [49] codici',
  },
  {
    id: 'gradient',
    place: 'features',
    keyword: 'pendenza',
    fragments: ['pendenza'],
    anyCase: true,
    written: 'pendenza',
  },
  {
    id: 'curve',
    place: 'features',
    keyword: 'curvaXn',
    fragments: ['curva'],
    anyCase: true,
    variants: {
      class: ['1', '2', '3', '4', '5', '6'],
      missing: 'invalid.illegal.curve-class',
      // A class is one digit: `curvas12` is read as class 1.
      overlong: 'curva[sd]?[0-9]{2,}',
      overlongScope: 'invalid.deprecated.curve-class',
    },
    written: 'curva[sd]?[1-6]',
  },
  {
    id: 'montagna',
    place: 'features',
    keyword: 'montagna',
    fragments: ['montagna'],
    anyCase: true,
    written: 'montagna',
  },
  {
    id: 'speed-board',
    place: 'features',
    keyword: 'indicatori_vmax',
    fragments: ['indicatori_v'],
    anyCase: true,
    written: 'indicatori_vmax',
  },
  {
    id: 'signboard',
    place: 'features',
    keyword: 'cartello_indicatore',
    fragments: ['indicat', 'cartello'],
    anyCase: true,
    written: 'cartello_indicatore',
  },
];

const train = [
  ['braked-mass', 'percentuale massa frenata', ['frenata', 'massa']],
  ['cars', 'numero vetture', ['vetture']],
  ['speed', 'velocita', ['velocit'], 'velocit(?:a|\u00e0)'],
  ['adhesion', 'aderenza', ['aderenza']],
  ['clock', 'orologio', ['orologio']],
  ['sand', 'sabbia', ['sabbia']],
  ['signal', 'segnale', ['segnale']],
  ['slowdown', 'rallentamento', ['rallentamento']],
  ['abbattimento', 'abbattimento', ['abbattimento']],
  ['station', 'stazione', ['stazione']],
].map(([id, keyword, fragments, written]) => ({
  id,
  place: 'train',
  keyword,
  fragments,
  anyCase: true,
  written: written ?? keyword,
}));

module.exports = { line, train, all: [...line, ...train] };
