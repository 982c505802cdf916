#!/usr/bin/env python3
"""Compares the account-number warning of the staff IBAN record (2080) with
python3-stdnum's Belgian IBAN check.

    iban_check.py generate <folder> [seed]
        writes <folder>/ibans.txt: Belgian IBANs, one a line. Some carry
        right account check digits, others wrong ones; the IBAN's own check
        digits are always recomputed with stdnum.iban, so only the account
        check can refuse them.
    iban_check.py compare <folder>
        reads <folder>/answers.txt (IBAN TAB 1 when our record warned, else
        0), which the RLIbanWire test case wrote, and requires a warning
        exactly for the IBANs that stdnum.be.iban refuses on the account
        check (InvalidChecksum). An unknown bank code (InvalidComponent) is
        no account error: the record does not know the banks.
"""

import os
import random
import sys

from stdnum import iban as std_iban
from stdnum.be import iban as std_be_iban
from stdnum.exceptions import InvalidChecksum, InvalidComponent


def account_check(ten_digits):
    rest = int(ten_digits) % 97
    return '%02d' % (rest or 97)


def make_iban(ten_digits, check):
    bban = ten_digits + check
    digits = std_iban.calc_check_digits('BE00' + bban)
    return 'BE' + digits + bban


def generate(folder, seed):
    rng = random.Random(seed)
    ibans = []
    # Accounts whose first ten digits are a multiple of 97: the check digits
    # are 97, and 00 is wrong.
    for _ in range(20):
        ten = '%010d' % (97 * rng.randrange(1, 10 ** 10 // 97))
        ibans.append(make_iban(ten, '97'))
        ibans.append(make_iban(ten, '00'))
    for _ in range(300):
        ten = '%010d' % rng.randrange(0, 10 ** 10)
        right = account_check(ten)
        ibans.append(make_iban(ten, right))
        wrong = right
        while wrong == right:
            wrong = '%02d' % rng.randrange(0, 100)
        ibans.append(make_iban(ten, wrong))
    # Well-known examples.
    ibans += ['BE68539007547034', 'BE71096123456769', 'BE62510007547061', 'BE41091811735141']
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, 'ibans.txt'), 'w', encoding='ascii') as f:
        for number in ibans:
            f.write(number + '\n')
    # An old answers file must not pass for new inputs.
    answers = os.path.join(folder, 'answers.txt')
    if os.path.exists(answers):
        os.remove(answers)


def stdnum_refuses_account(number):
    # The IBAN's own check digits were recomputed, so the generic check passes.
    std_iban.validate(number, check_country=False)
    try:
        std_be_iban.validate(number)
    except InvalidChecksum:
        return True
    except InvalidComponent:
        return False
    return False


def compare(folder):
    with open(os.path.join(folder, 'ibans.txt'), encoding='ascii') as f:
        ibans = [line.strip() for line in f if line.strip()]
    answers = {}
    with open(os.path.join(folder, 'answers.txt'), encoding='ascii') as f:
        for line in f:
            fields = line.rstrip('\n').split('\t')
            if len(fields) == 2:
                answers[fields[0]] = fields[1] == '1'
    failures = []
    counts = {True: 0, False: 0}
    for number in ibans:
        if number not in answers:
            failures.append('%s: no answer' % number)
            continue
        expected = stdnum_refuses_account(number)
        counts[expected] += 1
        if answers[number] != expected:
            failures.append('%s: stdnum %s, ours %s' % (
                number, 'refuses' if expected else 'accepts', 'warns' if answers[number] else 'silent'))
    if counts[True] < 50 or counts[False] < 50:
        failures.append('too few cases of a kind: %r' % counts)
    for failure in failures[:50]:
        print(failure)
    print('%d IBANs compared, %d refused on the account check, %d differences'
          % (len(ibans), counts[True], len(failures)))
    return 1 if failures else 0


def main(argv):
    if len(argv) >= 3 and argv[1] == 'generate':
        generate(argv[2], int(argv[3]) if len(argv) > 3 else 20231002)
        return 0
    if len(argv) == 3 and argv[1] == 'compare':
        return compare(argv[2])
    print(__doc__)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv))
