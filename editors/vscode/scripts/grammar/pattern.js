'use strict';
// Regular expressions with their captures, built as a tree so that each
// capture's number is the one the regex engine gives it: captures are
// numbered by their opening parenthesis, which is the tree's pre-order.
// Raw text must hold no capturing group of its own.

const raw = (text) => ({ text });
const seq = (...parts) => ({ parts });
// A capture whose text is shown with `scope` ('' for none), and tokenized
// further by `patterns` when given.
const capture = (scope, ...parts) => ({ scope, parts });
const captureWith = (scope, patterns, ...parts) => ({ scope, patterns, parts });

function render(node) {
  const captures = {};
  let count = 0;
  const walk = (n) => {
    if (n.text !== undefined) return n.text;
    if (n.scope === undefined) return n.parts.map(walk).join('');
    count += 1;
    const entry = n.scope ? { name: n.scope } : {};
    if (n.patterns) entry.patterns = n.patterns;
    captures[count] = entry;
    return `(${n.parts.map(walk).join('')})`;
  };
  return { source: walk(node), captures };
}

module.exports = { raw, seq, capture, captureWith, render };
