#!/usr/bin/env python3
"""Writes stock_quantity_reference.tsv: exact answers for the tick arithmetic, worked out with
fractions so they do not share a line of code with what they check.

Rows (tab separated):
  product  <a> <b> <ticks or none>        ticks of a x b for the shortest texts of two doubles
  ratio    <a> <b> <mul|div> <ticks>       ticks of a x b or a / b for two decimal texts
  text     <ticks> <text>                  the canonical text of a tick count
"""
import random
from fractions import Fraction

TICK = 10**12
LIMIT = 1_000_000


def rounded_ticks(value: Fraction) -> int:
    """Nearest tick, halves away from zero."""
    scaled = value * TICK
    size = abs(scaled)
    whole = size.numerator // size.denominator
    if size - whole >= Fraction(1, 2):
        whole += 1
    return -whole if scaled < 0 else whole


def tick_text(ticks: int) -> str:
    sign = "-" if ticks < 0 else ""
    whole, fraction = divmod(abs(ticks), TICK)
    fraction_text = f"{fraction:012d}".rstrip("0")
    return sign + str(whole) + ("." + fraction_text if fraction_text else "")


def random_amount(rng: random.Random) -> float:
    kind = rng.randrange(5)
    if kind == 0:  # a typed quantity with a few decimals
        return round(rng.uniform(0, 1000), rng.randrange(0, 7))
    if kind == 1:  # tiny, near or below a tick
        return rng.uniform(1e-14, 1e-5)
    if kind == 2:  # twelve decimals
        return round(rng.uniform(0, 10), 12)
    if kind == 3:  # whole
        return float(rng.randrange(0, LIMIT + 1))
    return rng.uniform(0, LIMIT)


def decimal_text(rng: random.Random) -> str:
    sign = "-" if rng.random() < 0.3 else ""
    whole = str(rng.randrange(0, 10**rng.randrange(1, 8)))
    places = rng.randrange(0, 15)
    fraction = "".join(rng.choice("0123456789") for _ in range(places))
    text = sign + whole + ("." + fraction if fraction else "")
    if rng.random() < 0.2:
        text += "e" + str(rng.randrange(-9, 4))
    return text


def main() -> None:
    rng = random.Random(20261218)
    rows = []
    for _ in range(4000):
        a, b = random_amount(rng), random_amount(rng)
        if rng.random() < 0.05:
            a = 0.0
        if b == 0:
            b = 1.0
        ticks = rounded_ticks(Fraction(repr(a)) * Fraction(repr(b)))
        answer = "none" if a > 0 and ticks == 0 else str(ticks)
        rows.append(f"product\t{a!r}\t{b!r}\t{answer}")
    for _ in range(2000):
        a, b = decimal_text(rng), decimal_text(rng)
        if Fraction(b) <= 0:
            b = b.lstrip("-")
            if Fraction(b) == 0:
                b = "7.5"
        rows.append(f"ratio\t{a}\t{b}\tmul\t{rounded_ticks(Fraction(a) * Fraction(b))}")
        rows.append(f"ratio\t{a}\t{b}\tdiv\t{rounded_ticks(Fraction(a) / Fraction(b))}")
    for _ in range(2000):
        ticks = rng.randrange(-(10**19), 10**19) // (10 ** rng.randrange(0, 19))
        rows.append(f"text\t{ticks}\t{tick_text(ticks)}")
    with open(__file__.replace(".py", ".tsv"), "w", encoding="utf-8") as out:
        out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
