'use strict';
// The rules that show a record: its keyword field, then its values, as
// many as the reference gives it, then the rest of its line.

const { raw, seq, capture, render } = require('./pattern');
const {
  IN_FIELD,
  FIELD_START,
  AT_FIELD_END,
  fieldEnd,
  numberField,
  textField,
  valueChain,
  holds,
} = require('./fields');

const S = '.tracciato';

// A text value, by the field's name in the reference.
const textValues = {
  name: () => textField(`string.unquoted.station-name${S}`),
  text: () =>
    textField(`string.unquoted.signboard${S}`, [
      {
        // A board line shows 16 characters between its parentheses.
        match: '(\\()([^)]{17,})(\\))',
        captures: {
          1: { name: `punctuation.definition.board-line.begin${S}` },
          2: { name: `invalid.deprecated.board-width${S}` },
          3: { name: `punctuation.definition.board-line.end${S}` },
        },
      },
      { match: '\\(', name: `punctuation.definition.board-line.begin${S}` },
      { match: '\\)', name: `punctuation.definition.board-line.end${S}` },
    ]),
};

function valueOf(field) {
  if (field.readAs !== 'text') return numberField();
  const text = textValues[field.name];
  if (!text) throw new Error(`no way to show the text field "${field.name}"`);
  return text();
}

// The lookahead of a field that names the record, as its reader tells it.
function namesRecord(record) {
  const fragments = record.fragments.map((f) => holds(f, record.anyCase)).join('');
  const each = record.variants?.each;
  if (!each || !record.variants.needed) return fragments;
  return `${fragments}${holds(`(?:${each.join('|')})`, record.anyCase)}`;
}

// The keyword field of a record named by the field: as the reference
// spells it, or loosely; for a record that selects a class by a variant,
// also without one (refused) or with one too many digits.
function keywordField(record, holding) {
  const variants = record.variants ?? {};
  const ways = [];
  if (variants.class) {
    const none = `(?!${IN_FIELD}*(?:${variants.class.join('|')}))`;
    ways.push(capture(`${variants.missing}${S}`, raw(`${none}${IN_FIELD}+?${AT_FIELD_END}`)));
  }
  if (variants.overlong) {
    ways.push(
      capture(`${variants.overlongScope}${S}`, raw(`(?i:${variants.overlong})${AT_FIELD_END}`)),
    );
  }
  ways.push(capture(`keyword.other.record${S}`, raw(`(?i:${record.written})${AT_FIELD_END}`)));
  ways.push(capture(`invalid.deprecated.loose-keyword${S}`, raw(`${IN_FIELD}+?${AT_FIELD_END}`)));
  const alternatives = ways.flatMap((way, at) => (at === 0 ? [way] : [raw('|'), way]));
  const names = `${FIELD_START}${holding}${namesRecord(record)}`;
  return seq(raw(`${names}(?:`), ...alternatives, raw(')'), fieldEnd());
}

// Every way of holding exactly `count` of the variants: the rules for
// more variants come first, so holding at least `count` is enough here.
function holdsAtLeast(variants, count, anyCase) {
  if (count === 0) return '';
  const choices = [];
  const choose = (from, chosen) => {
    if (chosen.length === count) {
      choices.push(chosen.map((v) => holds(v, anyCase)).join(''));
      return;
    }
    for (let at = from; at < variants.length; at += 1) choose(at + 1, [...chosen, variants[at]]);
  };
  choose(0, []);
  return `(?=${choices.map((c) => `(?:${c})`).join('|')})`;
}

// One rule for the record, or, when each variant held reads the values
// again, one for each number of variants held, most first.
function recordRules(record, fields, afterRecord) {
  const rule = (holding, values) => {
    const { source, captures } = render(
      seq(keywordField(record, holding), valueChain(values.map(valueOf))),
    );
    // The record's scope names the rest of its line too: a capture that
    // is tokenized further (a board's text) keeps only the scopes of the
    // region around it, not those of the captures around it.
    return {
      name: `meta.record.${record.id}${S}`,
      begin: source,
      beginCaptures: captures,
      end: '$',
      patterns: [{ include: afterRecord }],
    };
  };
  const each = record.variants?.each;
  if (!each) return [rule('', fields)];
  const rules = [];
  const fewest = record.variants.needed ? 1 : 0;
  for (let count = each.length; count >= fewest; count -= 1) {
    const values = Array.from({ length: count }, () => fields).flat();
    rules.push(rule(holdsAtLeast(each, count, record.anyCase), values));
  }
  return rules;
}

module.exports = { recordRules };
