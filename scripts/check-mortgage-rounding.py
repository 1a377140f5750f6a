#!/usr/bin/env python3
"""Random loans through korvex-driver against an independent evaluation of the repayment rules.

    scripts/check-mortgage-rounding.py [COUNT] [SEED] [DRIVER]

Each loan is typed into the mortgage window of the driver; its four results are compared with the
same double-precision steps done here in Python, whose rounding to the fen is exact: the double
times 100 is taken as the fraction it holds and rounded to the nearest whole with halves to even,
never through its decimal text. Prints every loan that differs, then a summary line; exits 1 on
a difference. Not a test: several thousand loans take a few seconds.
"""

import random
import subprocess
import sys
from fractions import Fraction


def round_to_fen(x: float) -> float:
    scaled = Fraction(x * 100)  # the product is a double; its exact value is rounded
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    return whole / 100 + 0.0  # + 0.0 turns -0 into 0


def number_text(x: float) -> str:
    """At most 15 significant digits, plain from 1E-4 to below 1E+15, otherwise d.dddE+XX."""
    if x == 0:
        return "0"
    mantissa, exponent = f"{x:.14e}".split("e")
    exponent = int(exponent)
    sign = "-" if mantissa.startswith("-") else ""
    digits = mantissa.lstrip("-").replace(".", "").rstrip("0") or "0"
    if -4 <= exponent <= 14:
        if exponent >= 0:
            whole, frac = digits[: exponent + 1].ljust(exponent + 1, "0"), digits[exponent + 1 :]
        else:
            whole, frac = "0", "0" * (-exponent - 1) + digits
        return sign + whole + ("." + frac if frac else "")
    rest = digits[1:]
    return f"{sign}{digits[0]}{'.' + rest if rest else ''}E{'+' if exponent >= 0 else '-'}{abs(exponent):02d}"


def round_half_even(x: float) -> float:
    f = Fraction(x)
    whole = f.numerator // f.denominator
    rest = f - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    return float(whole)


def expected(years: str, rate: str, direction: str, float_text: str, amount: str):
    r = (float(rate) / 100) / 12
    if direction == "上浮":
        r = (1 + float(float_text) / 100) * r
    elif direction == "下浮":
        r = (1 - float(float_text) / 100) * r
    y = float(years)
    P = float(amount) * 10000
    n = y * 12
    A = r * P
    B = (1 + r) ** n
    M = (B * A) / (B - 1)
    I1 = 12 * (y * M) - P
    F = r * P + P / n
    m = round_half_even(P / n)
    I2, R, k = 0.0, P, n
    while k > 0:
        I2 = I2 + r * R
        R = R - m
        k = k - 1
    return [number_text(round_to_fen(v)) for v in (M, I1, F, I2)]


def random_loan(rng: random.Random):
    years = str(rng.randint(5, 30))
    rate = f"{rng.randint(1, 1500) / 100:g}" if rng.random() < 0.7 else f"{rng.randint(100, 1200) / 1000:g}"
    direction = rng.choice(["", "", "上浮", "下浮"])
    float_text = f"{rng.randint(0, 5000) / 100:g}" if direction else ""
    amount = str(rng.choice([rng.randint(1, 200), rng.randint(1, 1000), rng.randint(1, 20000)]))
    return years, rate, direction, float_text, amount


def main() -> int:
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 5000
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    driver = sys.argv[3] if len(sys.argv) > 3 else "build/driver/korvex-driver"
    rng = random.Random(seed)
    loans = [random_loan(rng) for _ in range(count)]
    script = []
    for years, rate, direction, float_text, amount in loans:
        script += [f"set Combo_Years {years}", f"set T_lilv {rate}", f"set Combo_Youhui {direction}"]
        if direction:
            script.append(f"set T_Fudong {float_text}")
        script += [f"set T_Cash {amount}", "click Cmd_OK", "message"]
        script += [f"get {name}" for name in ("L_YG1", "L_LX1", "L_YG2", "L_LX2")]
    run = subprocess.run([driver, "/f7"], input="\n".join(script) + "\n", capture_output=True,
                         text=True, check=True, env={"QT_QPA_PLATFORM": "offscreen", "PATH": ""})
    answers = run.stdout.split("\n")
    differences = 0
    for i, loan in enumerate(loans):
        message, *shown = answers[5 * i : 5 * i + 5]
        want = expected(*loan)
        if message or shown != want:
            differences += 1
            print(" ".join(loan), "shown", shown, message, "expected", want)
    print(f"{count} loans (seed {seed}), {differences} differences")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
