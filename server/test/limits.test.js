'use strict';
// The limits' rules alone: which names a player can read, and the rate buckets.
const test = require('node:test');
const assert = require('node:assert');
const { checkText, RateBucket, RateLimiter } = require('../limits');

test('names: length in characters, control characters and halves of surrogate pairs', () => {
  const cases = [
    ['Ayla\'s room', 127, null],
    ['é'.repeat(127), 127, null],
    ['😀'.repeat(127), 127, null], // pairs count as one character
    ['a'.repeat(128), 127, /longer than 127 characters/],
    ['😀'.repeat(128), 127, /longer than 127/],
    ['tab\there', 127, /control character/],
    ['nul\u0000', 127, /control character/],
    ['c1\u0085', 127, /control character/],
    ['lone \ud83d high', 127, /surrogate/],
    ['lone \ude00 low', 127, /surrogate/],
    ['end \ud83d', 127, /surrogate/],
    [42, 127, /not a text/],
  ];
  for (const [value, max, expected] of cases) {
    const why = checkText(value, 'the name', max);
    if (expected) assert.match(why || '', expected, JSON.stringify(value));
    else assert.strictEqual(why, null, JSON.stringify(value).slice(0, 40));
  }
});

test('a rate bucket gives its burst, then its rate, and refills with time', () => {
  const b = new RateBucket(10, 20, 0);
  let given = 0;
  while (b.take(0)) ++given;
  assert.strictEqual(given, 20);
  assert.ok(!b.take(50), 'half a token after 50 ms');
  assert.ok(b.take(100), 'one token after 100 ms');
  assert.ok(!b.take(100));
  assert.ok(b.full(100 + 2000));
  const limiter = new RateLimiter(1, 2);
  assert.ok(limiter.take('a', 0) && limiter.take('a', 0));
  assert.ok(!limiter.take('a', 0), 'a key out of tokens');
  assert.ok(limiter.take('b', 0), 'another key has its own');
  // Keys that went quiet are dropped when the limiter sweeps.
  limiter.take('c', 20000);
  assert.deepStrictEqual([...limiter.buckets.keys()], ['c']);
});
