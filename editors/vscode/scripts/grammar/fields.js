'use strict';
// The fields of a description, as the readers cut the text into them: a
// field ends at a comma or a line end; blanks before it are skipped; a
// number also ends at a blank; a text keeps its inner and trailing blanks.
// Each rule here starts where a field starts and takes its delimiter too,
// so that the next rule starts at the next field.

const { raw, seq, capture, captureWith } = require('./pattern');

const S = '.tracciato';
const scopes = {
  comma: `punctuation.separator.comma${S}`,
  number: `constant.numeric.integer${S}`,
  notANumber: `invalid.illegal.not-a-number${S}`,
  comment: `comment.line${S}`,
  section: `entity.name.section${S}`,
  unknown: `invalid.illegal.unknown-keyword${S}`,
  extraValue: `invalid.illegal.extra-value${S}`,
};

// A character a field can hold. vscode-textmate sees each line with its
// line end, which ends a field too.
const IN_FIELD = '[^,\\n]';
const BLANKS = '[ \\t]*';
// Where a field may start: at the line start, or after a comma or a blank
// (a number ends at a blank). Saying so spares the regex engine trying
// every character of a long field.
const FIELD_START = `(?<![^,\\t ])${BLANKS}`;
// Where only blanks are left before the field's end.
const AT_FIELD_END = `(?=${BLANKS}(?:,|$))`;

// The comma that ends a field, or the line end.
const fieldEnd = () => seq(raw(`${BLANKS}(?:`), capture(scopes.comma, raw(',')), raw('|$)'));

// A number field: a whole number, or what the reader refuses as one
// ("2.5", "12a"); empty, it reads 0. Blanks end it, and blanks followed
// by a comma make one delimiter.
const numberField = () =>
  seq(
    raw(`${BLANKS}(?:`),
    capture(scopes.number, raw('[+-]?[0-9]+(?=[ \\t,\\n]|$)')),
    raw('|'),
    capture(scopes.notANumber, raw('[^ \\t,\\n]+')),
    raw(`)?${BLANKS}(?:`),
    capture(scopes.comma, raw(',')),
    raw(')?'),
  );

// A text field (a name, a board's text): to the comma or the line end.
const textField = (scope, patterns) =>
  seq(
    raw(BLANKS),
    captureWith(scope, patterns, raw(`${IN_FIELD}*`)),
    raw('(?:'),
    capture(scopes.comma, raw(',')),
    raw(')?'),
  );

// Values one after the other, each only if the one before was there: a
// record cut short by the line end shows the values it has.
function valueChain(values) {
  if (values.length === 0) return raw('');
  const [first, ...rest] = values;
  return seq(raw('(?:'), first, valueChain(rest), raw(')?'));
}

// A whole field, in a keyword's place, shown as `scope`, when it fits the
// lookahead `holding`.
function wholeField(scope, holding = '', patterns = undefined) {
  return seq(
    raw(FIELD_START),
    captureWith(scope, patterns, raw(`${holding}${IN_FIELD}+?`)),
    fieldEnd(),
  );
}

// A field holding `text` anywhere, with the letter case of `anyCase`.
function holds(text, anyCase) {
  return `(?=${IN_FIELD}*${anyCase ? `(?i:${text})` : text})`;
}

// A section header's brackets, within the field that holds them.
const headerPatterns = [
  { match: '\\[', name: `punctuation.definition.section.begin${S}` },
  { match: '\\]', name: `punctuation.definition.section.end${S}` },
];

module.exports = {
  scopes,
  IN_FIELD,
  BLANKS,
  FIELD_START,
  AT_FIELD_END,
  fieldEnd,
  numberField,
  textField,
  valueChain,
  wholeField,
  holds,
  headerPatterns,
};
