'use strict';
// The two grammars, built from the records (records.js) and their fields
// in the reference (reference.js). A line is read as the readers read the
// text: field by field, each in a keyword's place unless a record before
// it on the line takes it as a value. A record that runs on over the line
// end is shown as cut there.

const records = require('./records');
const { readReference } = require('./reference');
const { recordRules } = require('./record_rules');
const { render, seq, raw, capture } = require('./pattern');
const { scopes, IN_FIELD, BLANKS, FIELD_START, wholeField, headerPatterns } = require('./fields');

const S = '.tracciato';

// The field that holds [generale], where reading starts; before it
// everything is skipped.
const OPENS_READING = `${IN_FIELD}*\\[(?i:generale)\\]`;

function matchRule(node) {
  const { source, captures } = render(node);
  return { match: source, captures };
}

function beginRule(node, rest) {
  const { source, captures } = render(node);
  return { begin: source, beginCaptures: captures, ...rest };
}

const header = (holding = '') => wholeField(scopes.section, holding, headerPatterns);
const emptyField = () => matchRule(seq(raw(FIELD_START), capture(scopes.comma, raw(','))));
const commentField = () => wholeField(scopes.comment, `(?=${IN_FIELD}*-)`);
const withLetters = `(?=${IN_FIELD}*[A-Za-z])`;

// The rules of one place ('general', 'features' or 'train'): what a field
// in a keyword's place is, after nothing, after a record or after a
// comment on the same line.
function placeRules(place, fields, ending = []) {
  const afterRecord = `#${place}-after-record`;
  const afterComment = `#${place}-after-comment`;
  const recordsHere = records.all
    .filter((r) => r.place === place)
    .flatMap((r) => {
      const own = fields.get(r.keyword);
      if (!own) throw new Error(`the reference has no fields of "${r.keyword}"`);
      return recordRules(r, own, afterRecord);
    });
  return {
    [`${place}-records`]: { patterns: recordsHere },
    [`${place}-fields`]: {
      patterns: [
        ...ending,
        emptyField(),
        beginRule(commentField(), { end: '$', patterns: [{ include: afterComment }] }),
        { include: `#${place}-records` },
        matchRule(header(`(?=${IN_FIELD}*[\\[\\]])`)),
        matchRule(wholeField(scopes.unknown, withLetters)),
        matchRule(wholeField('')),
      ],
    },
    // The fields left over on a record's line are skipped, unless they
    // are comments or records of their own.
    [`${place}-after-record`]: {
      patterns: [
        emptyField(),
        matchRule(commentField()),
        { include: `#${place}-records` },
        matchRule(wholeField(scopes.extraValue)),
      ],
    },
    // A value after a comment is skipped as silently as the comment.
    [`${place}-after-comment`]: {
      patterns: [
        ...ending,
        emptyField(),
        matchRule(commentField()),
        { include: `#${place}-records` },
        matchRule(header(`(?=${IN_FIELD}*[\\[\\]])`)),
        matchRule(wholeField(scopes.unknown, withLetters)),
        matchRule(wholeField(scopes.comment)),
      ],
    },
  };
}

// A region that never ends: once reading has started, it goes on to the
// end of the text.
const NEVER = '(?!)';

const preamble = {
  begin: `\\A(?!${BLANKS}${OPENS_READING})`,
  end: `(?:^|(?<=,))(?=${BLANKS}${OPENS_READING})`,
  name: `comment.block.preamble${S}`,
};

function opening(inside) {
  return beginRule(header(`(?=${OPENS_READING})`), { end: NEVER, patterns: inside });
}

function lineGrammar(fields) {
  // [generale] ends at the first field holding both brackets that is no
  // comment; the feature records are read from there on.
  const endsGeneral = `(?=${IN_FIELD}*\\[)(?=${IN_FIELD}*\\])(?!${IN_FIELD}*-)`;
  const features = beginRule(header(endsGeneral), {
    end: NEVER,
    patterns: [{ include: '#features-fields' }],
  });
  return {
    name: 'tracciato line description',
    scopeName: 'source.tracciato-line',
    patterns: [{ include: '#preamble' }, { include: '#reading' }],
    repository: {
      preamble,
      reading: opening([{ include: '#general-fields' }]),
      'features-section': features,
      ...placeRules('general', fields, [{ include: '#features-section' }]),
      ...placeRules('features', fields),
    },
  };
}

function trainGrammar(fields) {
  return {
    name: 'tracciato train description',
    scopeName: 'source.tracciato-train',
    patterns: [{ include: '#preamble' }, { include: '#reading' }],
    repository: {
      preamble,
      reading: opening([{ include: '#train-fields' }]),
      ...placeRules('train', fields),
    },
  };
}

// The grammars, by their file name under syntaxes/.
function buildGrammars(reference = readReference()) {
  return {
    'tracciato-line.tmLanguage.json': lineGrammar(reference.fields),
    'tracciato-train.tmLanguage.json': trainGrammar(reference.fields),
  };
}

module.exports = { buildGrammars };
