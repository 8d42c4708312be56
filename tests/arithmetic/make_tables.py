#!/usr/bin/python3
"""Writes the reference tables the arithmetic's tests read: cosine and sine
of extended arguments, and the powers of ten, from exact values computed
with mpmath. Run it with Debian's python3 (python3-mpmath); the program and
its tests never need Python, they read the tables checked in beside this
script:

    /usr/bin/python3 tests/arithmetic/make_tables.py
"""

import os
import random

import mpmath

mpmath.mp.prec = 600
HERE = os.path.dirname(os.path.abspath(__file__))
BIAS = 16383


def extended_parts(y):
    """The extended value nearest to y (ties to even) as (sign, exponent
    field, significand), and where y lies from it in units in the last
    place."""
    y = mpmath.mpf(y)
    if y == 0:
        return 0, 0, 0, 0.0
    sign = 0x8000 if y < 0 else 0
    a = abs(y)
    e = int(mpmath.floor(mpmath.log(a, 2)))
    while mpmath.ldexp(1, e) > a:
        e -= 1
    while mpmath.ldexp(1, e + 1) <= a:
        e += 1
    scaled = mpmath.ldexp(a, 63 - e)
    m = int(mpmath.floor(scaled))
    rest = scaled - m
    if rest > 0.5 or (rest == 0.5 and m % 2 == 1):
        m += 1
    if m == 1 << 64:
        m >>= 1
        e += 1
        scaled = scaled / 2
    ulps = float(scaled - m)
    return sign, e + BIAS, m, ulps


def value_of(sign_exponent, significand):
    e = (sign_exponent & 0x7FFF) - BIAS - 63
    v = mpmath.ldexp(significand, e)
    return -v if sign_exponent & 0x8000 else v


def extended(y):
    sign, exponent, m, _ = extended_parts(y)
    return value_of(sign | exponent, m)


def double(y):
    return mpmath.mpf(float(y)) if abs(y) < 1e300 else mpmath.mpf(y)


def as_argument(y):
    sign, exponent, m, _ = extended_parts(y)
    return sign | exponent, m


def run_arguments(v, w, every):
    """The arguments a run's path and frames give cos and sin: the path
    angles and arm angles, every `every`-th of them."""
    two_pi = extended(2 * mpmath.pi)
    i = double(extended(mpmath.mpf(v) / w))
    step = extended(extended(w * two_pi) / 600)
    arm = extended(1 - i)
    idler = extended(1 + i)
    out = []
    angle = mpmath.mpf(0)
    for k in range(602):
        if k % every == 0:
            out += [angle, extended(arm * angle)]
        angle = double(extended(angle + step))
    phi_step = double(extended(extended(w * two_pi) / 300))
    phi = mpmath.mpf(0)
    for k in range(301):
        if k % every == 0:
            out += [phi, extended(idler * phi)]
        phi = double(extended(phi + phi_step))
    return out


def trig_arguments(rng):
    args = []
    for _ in range(1000):  # up to the largest arguments of a run
        args.append(mpmath.mpf(10) ** mpmath.mpf(rng.uniform(-10, 10.48)) * rng.choice([1, -1]))
    for _ in range(200):  # beyond, up to 2^63
        args.append(mpmath.ldexp(1, 34) * mpmath.mpf(2) ** mpmath.mpf(rng.uniform(0, 28.99)))
    for _ in range(150):  # small
        args.append(mpmath.ldexp(1, -40) * mpmath.mpf(2) ** mpmath.mpf(rng.uniform(0, 40)))
    # Next to multiples of pi/2, where the reduction cancels most bits.
    for k in list(range(1, 101)) + [rng.randrange(1, 1 << 62) for _ in range(200)]:
        nearest = extended(k * mpmath.pi / 2)
        sign_exponent, m = as_argument(nearest)
        for delta in (-1, 0, 1):
            args.append(value_of(sign_exponent, m + delta))
    # The edges: 2^-40, pi/4, 2^63.
    for y in (mpmath.ldexp(1, -40), mpmath.pi / 4, mpmath.ldexp(1, 63)):
        sign_exponent, m = as_argument(y)
        for delta in (-1, 0, 1):
            if m + delta < (1 << 64):
                args.append(value_of(sign_exponent, m + delta))
    entries = [(3, 1), (-3, 1), (1, 2), (7, 3), (-1, 4), (1, 100000), (2147483647, 1),
               (-2147483648, 1), (1, 2147483647), (-2147483648, 2147483647)]
    for v, w in entries:
        args += run_arguments(v, w, 9)
    return args


def write_trig_table():
    rng = random.Random(15)
    lines = ["# argument cos sin: each an extended value as sign-and-exponent and",
             "# significand in hexadecimal; after each result, where the exact value",
             "# lies from it, in units in the last place. Written by make_tables.py."]
    seen = set()
    for y in trig_arguments(rng):
        se, m = as_argument(y)
        if (se, m) in seen or se & 0x7FFF >= BIAS + 63:
            continue
        seen.add((se, m))
        x = value_of(se, m)
        fields = ["%04x %016x" % (se, m)]
        for f in (mpmath.cos, mpmath.sin):
            s, e, r, ulps = extended_parts(f(x))
            fields.append("%04x %016x %+.6f" % (s | e, r, ulps))
        lines.append(" ".join(fields))
    with open(os.path.join(HERE, "data", "trigonometry.txt"), "w") as out:
        out.write("\n".join(lines) + "\n")


def write_powers_of_ten():
    lines = ["# k, then the extended value nearest to 10^k as sign-and-exponent and",
             "# significand in hexadecimal. Written by make_tables.py."]
    for k in range(0, 4933):
        s, e, m, _ = extended_parts(mpmath.mpf(10) ** k)
        lines.append("%d %04x %016x" % (k, s | e, m))
    with open(os.path.join(HERE, "data", "powers_of_ten.txt"), "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    write_trig_table()
    write_powers_of_ten()
