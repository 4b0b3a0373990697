#!/usr/bin/env python3
"""The exact inverse of the matrix of an inversion dialogue, by SymPy.

Measures the same inversion that matcalc does on the console, by SymPy's
DomainMatrix over QQ, each of its ways to an inverse in lowest terms timed
alone (the matrix read and built before the clock starts): the median of
each over the repetitions, then the fastest. Its third way, inv_den by the
characteristic polynomial, is left out: 18 times slower at 40 x 40 and 34
times at 80 x 80 than inv_den by rref.

    python3 bench/sympy_inverse.py --write 40 > /tmp/inverse40.in
    PYTHONPATH=/usr/lib/python3/dist-packages python3 bench/sympy_inverse.py /tmp/inverse40.in
    hyperfine -N --input /tmp/inverse40.in 'build-rel/matcalc'

SymPy uses gmpy2 for its integers and rationals only where it finds gmpy2;
the script says which it uses (Debian's python3-gmpy2 lives in
/usr/lib/python3/dist-packages). The tests do not need it.
"""

import argparse
import random
import statistics
import sys
import time


def write_dialogue(n, seed):
    # Random integers in -99..99, as bench/inversion_bench.cpp takes them.
    rng = random.Random(seed)
    lines = ["matrix invertalas"]
    for _ in range(n):
        lines.append(" ".join(str(rng.randint(-99, 99)) for _ in range(n)))
    lines.append("end")
    sys.stdout.write("\n".join(lines) + "\n")


def read_matrix(path):
    with open(path, encoding="ascii") as f:
        lines = [line.strip() for line in f]
    start = lines.index("matrix invertalas") + 1
    end = lines.index("end", start)
    return [line.split() for line in lines[start:end]]


def methods(a):
    dense = a.to_dense()
    sparse = a.to_sparse()

    def by_denominator(matrix, method):
        def run():
            numerators, denominator = matrix.inv_den(method=method)
            return numerators.to_field() / denominator

        return run

    return {
        "inv (dense)": dense.inv,
        "inv (sparse)": sparse.inv,
        "inv_den rref (dense)": by_denominator(dense, "rref"),
        "inv_den rref (sparse)": by_denominator(sparse, "rref"),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dialogue", nargs="?", help="an .in file of the inverse command")
    parser.add_argument("--write", type=int, metavar="N", help="write an N x N dialogue instead")
    parser.add_argument("--seed", type=int, default=20261215)
    parser.add_argument("--repetitions", type=int, default=7)
    args = parser.parse_args()
    if args.write:
        write_dialogue(args.write, args.seed)
        return
    if not args.dialogue:
        parser.error("give a dialogue or --write N")

    from sympy import QQ
    from sympy.external.gmpy import GROUND_TYPES
    from sympy.polys.matrices import DomainMatrix

    cells = read_matrix(args.dialogue)
    a = DomainMatrix([[QQ(c) for c in row] for row in cells], (len(cells), len(cells)), QQ)
    print(f"sympy ground types: {GROUND_TYPES}; {len(cells)}x{len(cells)}")
    reference = None
    medians = {}
    for name, run in methods(a).items():
        times = []
        for _ in range(args.repetitions):
            start = time.perf_counter()
            inverse = run()
            times.append(time.perf_counter() - start)
        inverse = inverse.to_dense()
        if reference is None:
            reference = inverse
        elif inverse != reference:
            sys.exit(f"{name} gives another inverse")
        medians[name] = statistics.median(times)
        print(f"{name:24} median {medians[name] * 1000:9.2f} ms")
    fastest = min(medians, key=medians.get)
    print(f"fastest: {fastest}, median {medians[fastest] * 1000:.2f} ms")


if __name__ == "__main__":
    main()
