#!/usr/bin/env python3
"""Dutch postcodes of the pupil identification record, compared with
python-stdnum (stdnum.nl.postcode).

  check_postcode.py generate DIR   writes DIR/inputs.txt: postcodes stdnum
                                   accepts, in lower case without the blank
  check_postcode.py compare DIR    reads DIR/answers.txt (input, what the
                                   filler made of it, our check 1/0) and
                                   fails on any line where stdnum does not
                                   accept the filler's result, formats it
                                   otherwise, or our check refuses it
"""
import itertools
import os
import string
import sys

from stdnum.nl import postcode


def inputs():
    # A spread of digit groups, each with every pair of letters.
    digits = ['1000', '1011', '1234', '2601', '3512', '4999', '5000', '6500', '7777', '8000', '9999',
              '0999', '0123']
    for d in digits:
        for a, b in itertools.product(string.ascii_lowercase, repeat=2):
            value = d + a + b
            if postcode.is_valid(value):
                yield value


def generate(folder):
    os.makedirs(folder, exist_ok=True)
    values = list(inputs())
    with open(os.path.join(folder, 'inputs.txt'), 'w', encoding='utf-8') as f:
        for value in values:
            f.write(value + '\n')
    print('%d postcodes written' % len(values))
    return 0


def compare(folder):
    with open(os.path.join(folder, 'inputs.txt'), encoding='utf-8') as f:
        expected = [line.strip() for line in f if line.strip()]
    with open(os.path.join(folder, 'answers.txt'), encoding='utf-8') as f:
        answers = [line.rstrip('\n').split('\t') for line in f if line.strip()]
    failures = []
    if [a[0] for a in answers] != expected:
        failures.append('answers do not follow the inputs (%d answers, %d inputs)' % (len(answers), len(expected)))
    for value, filled, ours in answers:
        if not postcode.is_valid(filled):
            failures.append('%s -> %r: refused by stdnum' % (value, filled))
        elif postcode.validate(value) != filled:
            failures.append('%s -> %r: stdnum writes %r' % (value, filled, postcode.validate(value)))
        if ours != '1':
            failures.append('%s -> %r: refused by CheckZerozuPostCode' % (value, filled))
    for failure in failures[:50]:
        print(failure)
    print('%d postcodes compared, %d failures' % (len(answers), len(failures)))
    return 1 if failures or not answers else 0


if __name__ == '__main__':
    if len(sys.argv) != 3 or sys.argv[1] not in ('generate', 'compare'):
        print(__doc__)
        sys.exit(2)
    sys.exit(generate(sys.argv[2]) if sys.argv[1] == 'generate' else compare(sys.argv[2]))
