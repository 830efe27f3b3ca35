#!/usr/bin/env python3
"""Generate the sample dip files shipped with Strativa.

Samples written next to this script:

  anticline.dip        4000-4350 ft, ~350 readings. Gentle regional dips
                       (2-6 deg towards ~100) above 4120 ft and below 4300 ft;
                       in between the well crosses a plunging conical
                       anticline (axis L = 40, P = 10, vertex angle V = 20).
                       Azimuths swing from one flank (~130) through the crest
                       (~10 deg towards 40) to the other flank (~310), flank
                       dips 40-60 deg. Irregular spacing, a few readings share
                       a depth.
  faulted.dip          7000-9500 ft, ~2000 readings. A cylindrical syncline
                       (L = 300, P = 5, V = 0) in the upper part, a fault zone
                       near 8200 ft with steep scattered dips of all azimuths,
                       then steadily dipping beds (~15 deg towards ~250, slowly
                       drifting). A dozen lines around 8800 ft are written out
                       of depth order on purpose.
  numeric_quality.dip  1500-1700 m, 200 readings of moderate dips, comma
                       separated, with quality given as a 0-100 score instead
                       of a class letter.

Files 1 and 2 have the header "Depth Dip Azimuth Quality", blank separated
columns and CRLF line endings. Quality classes follow the scatter put on each
reading: A and B mostly, C and D where the pole was disturbed more.

Regenerate with

    python3 samples/make_samples.py

Output goes into the folder holding this script. Only the standard library is
used and the random seed is fixed, so the files come out identical every run.
"""

import math
import os
import random

SEED = 20240611
OUT_DIR = os.path.dirname(os.path.abspath(__file__))

# Quality class -> (probability, pole scatter sigma in degrees)
QUALITY_CLASSES = [("A", 0.50, 1.5), ("B", 0.30, 3.0), ("C", 0.13, 6.0), ("D", 0.07, 10.0)]


# ---------------------------------------------------------------- vectors ---
# Right handed frame: x east, y north, z up.

def norm(v):
    n = math.sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2])
    return (v[0] / n, v[1] / n, v[2] / n)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1],
            a[2] * b[0] - a[0] * b[2],
            a[0] * b[1] - a[1] * b[0])


def add(*vs):
    return tuple(sum(c) for c in zip(*vs))


def scale(v, s):
    return (v[0] * s, v[1] * s, v[2] * s)


def upward(n):
    return n if n[2] >= 0.0 else scale(n, -1.0)


def pole_from_dip(dip, azi):
    """Upward unit pole of a plane dipping `dip` degrees towards `azi`."""
    d, a = math.radians(dip), math.radians(azi)
    return (math.sin(d) * math.sin(a), math.sin(d) * math.cos(a), math.cos(d))


def dip_from_pole(n):
    """(dip, azimuth) in degrees of the plane with pole n."""
    n = upward(norm(n))
    dip = math.degrees(math.acos(max(-1.0, min(1.0, n[2]))))
    azi = math.degrees(math.atan2(n[0], n[1])) % 360.0
    return dip, azi


def angle_between(a, b):
    return math.degrees(math.acos(max(-1.0, min(1.0, dot(norm(a), norm(b))))))


# ------------------------------------------------------------ fold model ---

class Fold:
    """Poles of a fold with longitudinal direction L, plunge P, vertex angle V.

    The axis a points downwards, plunging P + V/2 towards L. Every pole makes
    the angle 90 + V/2 with a; for V = 0 the poles lie on the great circle
    normal to the axis. theta = 0 gives the crest (or trough) pole, which
    dips P towards L; theta = +90 / -90 point towards L + 90 / L - 90.
    """

    def __init__(self, L, P, V):
        self.L, self.P, self.V = L, P, V
        p = math.radians(P + V / 2.0)
        l = math.radians(L)
        self.axis = (math.sin(l) * math.cos(p), math.cos(l) * math.cos(p), -math.sin(p))
        # u: unit vector normal to the axis, in its vertical plane, pointing up
        self.u = (math.sin(l) * math.sin(p), math.cos(l) * math.sin(p), math.cos(p))
        # w: horizontal, normal to the axis, pointing towards L + 90
        self.w = (math.cos(l), -math.sin(l), 0.0)
        self.beta = math.radians(90.0 + V / 2.0)

    def pole(self, theta):
        t = math.radians(theta)
        side = add(scale(self.u, math.cos(t)), scale(self.w, math.sin(t)))
        n = add(scale(self.axis, math.cos(self.beta)), scale(side, math.sin(self.beta)))
        return upward(norm(n))


# ---------------------------------------------------------------- scatter ---

def pick_quality(rng, weights=None):
    classes = QUALITY_CLASSES
    probs = weights if weights else [c[1] for c in classes]
    r = rng.random() * sum(probs)
    for (name, _, sigma), p in zip(classes, probs):
        if r < p:
            return name, sigma
        r -= p
    return classes[-1][0], classes[-1][2]


def scatter(rng, n, sigma):
    """Tilt pole n by a random angle (about sigma degrees) in a random direction."""
    n = norm(n)
    ref = (0.0, 0.0, 1.0) if abs(n[2]) < 0.9 else (1.0, 0.0, 0.0)
    e1 = norm(cross(n, ref))
    e2 = cross(n, e1)
    # 2-D normal offset in the tangent plane -> Rayleigh distributed tilt
    dx, dy = rng.gauss(0.0, sigma), rng.gauss(0.0, sigma)
    delta = math.radians(math.hypot(dx, dy))
    phi = math.atan2(dy, dx)
    t = add(scale(e1, math.cos(phi)), scale(e2, math.sin(phi)))
    return upward(norm(add(scale(n, math.cos(delta)), scale(t, math.sin(delta)))))


# ----------------------------------------------------------------- depths ---

def depth_series(rng, top, bottom, step_lo, step_hi, step_mode, dup_prob):
    """Depths in tenths of a unit, irregular spacing, some repeated depths."""
    d = int(round(top * 10))
    end = int(round(bottom * 10))
    out = []
    while d <= end:
        out.append(d)
        if rng.random() < dup_prob:
            out.append(d)  # second reading at the same depth
        d += int(round(rng.triangular(step_lo, step_hi, step_mode) * 10))
    return [x / 10.0 for x in out]


def fmt_reading(depth, n):
    dip, azi = dip_from_pole(n)
    dip = round(dip, 1)
    azi = round(azi, 1)
    if azi >= 360.0:
        azi = 0.0
    return depth, dip, azi


def write_lines(path, lines, eol):
    with open(path, "w", newline="") as f:
        for line in lines:
            f.write(line + eol)


# ------------------------------------------------------------- anticline ---

ANTICLINE = Fold(40.0, 10.0, 20.0)
ANTICLINE_TOP, ANTICLINE_BASE = 4120.0, 4300.0
ANTICLINE_THETA = 58.0  # flank dips of roughly 55-58 at both ends of the fold


def make_anticline(rng):
    rows = []  # (depth, dip, azi, quality, kind, pole_before_rounding)
    for depth in depth_series(rng, 4000.0, 4350.0, 0.5, 2.0, 0.6, 0.04):
        if ANTICLINE_TOP <= depth <= ANTICLINE_BASE:
            t = (depth - ANTICLINE_TOP) / (ANTICLINE_BASE - ANTICLINE_TOP)
            # the flanks take up more of the section than the crest
            theta = ANTICLINE_THETA * math.cos(math.pi * t) ** (1.0 / 1.5) \
                if t <= 0.5 else -ANTICLINE_THETA * abs(math.cos(math.pi * t)) ** (1.0 / 1.5)
            theta += rng.gauss(0.0, 4.0)
            q, sigma = pick_quality(rng)
            n = scatter(rng, ANTICLINE.pole(theta), sigma)
            kind = "fold"
        else:
            q, sigma = pick_quality(rng, [0.55, 0.30, 0.10, 0.05])
            dip = rng.uniform(2.0, 6.0)
            azi = rng.gauss(100.0, 8.0)
            n = scatter(rng, pole_from_dip(dip, azi), sigma * 0.3)
            kind = "regional"
        d, dip, azi = fmt_reading(depth, n)
        rows.append((d, dip, azi, q, kind))
    return rows


# --------------------------------------------------------------- faulted ---

SYNCLINE = Fold(300.0, 5.0, 0.0)
SYNCLINE_BASE = 8190.0
FAULT_TOP, FAULT_BASE = 8192.0, 8206.0


def make_faulted(rng):
    rows = []
    for depth in depth_series(rng, 7000.0, 9500.0, 0.5, 2.5, 0.7, 0.01):
        if depth < SYNCLINE_BASE:
            t = (depth - 7000.0) / (SYNCLINE_BASE - 7000.0)
            # from the L - 90 flank across the trough to the L + 90 flank,
            # with some gentle undulation on the way
            theta = -35.0 + 70.0 * t + 8.0 * math.sin(6.0 * math.pi * t) + rng.gauss(0.0, 3.0)
            q, sigma = pick_quality(rng)
            n = scatter(rng, SYNCLINE.pole(theta), sigma)
            kind = "fold"
        elif depth <= FAULT_BASE:
            if depth < FAULT_TOP:
                continue  # gap just above the fault: no usable readings
            q, _ = pick_quality(rng, [0.05, 0.20, 0.40, 0.35])
            n = pole_from_dip(rng.uniform(50.0, 80.0), rng.uniform(0.0, 360.0))
            kind = "fault"
        else:
            t = (depth - FAULT_BASE) / (9500.0 - FAULT_BASE)
            dip = 15.0 + 2.0 * math.sin(2.0 * math.pi * t * 1.5)
            azi = 244.0 + 14.0 * t
            q, sigma = pick_quality(rng)
            n = scatter(rng, pole_from_dip(dip, azi), sigma)
            kind = "dipping"
        d, dip, azi = fmt_reading(depth, n)
        rows.append((d, dip, azi, q, kind))

    # shuffle a dozen consecutive lines around 8800 ft out of depth order
    start = next(i for i, r in enumerate(rows) if r[0] >= 8800.0)
    block = rows[start:start + 12]
    shuffled = block[:]
    while [r[0] for r in shuffled] == sorted(r[0] for r in shuffled):
        rng.shuffle(shuffled)
    rows[start:start + 12] = shuffled
    return rows


# ------------------------------------------------------- numeric quality ---

QUALITY_SCORE = {"A": (80, 100), "B": (60, 79), "C": (35, 59), "D": (5, 34)}


def make_numeric(rng):
    rows = []
    for i in range(200):
        depth = round(1500.0 + i * 200.0 / 199.0 + (rng.uniform(-0.3, 0.3) if 0 < i < 199 else 0.0), 1)
        t = i / 199.0
        dip = 18.0 + 8.0 * math.sin(2.0 * math.pi * t) + 3.0 * t
        azi = 235.0 + 25.0 * t
        q, sigma = pick_quality(rng)
        n = scatter(rng, pole_from_dip(dip, azi), sigma)
        d, dip, azi = fmt_reading(depth, n)
        lo, hi = QUALITY_SCORE[q]
        rows.append((d, dip, azi, rng.randint(lo, hi), "moderate"))
    return rows


# ---------------------------------------------------------------- output ---

def write_dip(path, rows):
    lines = ["Depth Dip Azimuth Quality"]
    lines += ["%.1f %.1f %.1f %s" % (d, dip, azi, q) for d, dip, azi, q, _ in rows]
    write_lines(path, lines, "\r\n")


def write_numeric(path, rows):
    lines = ["Depth, Dip, Azimuth, Quality"]
    lines += ["%.1f, %.1f, %.1f, %d" % (d, dip, azi, q) for d, dip, azi, q, _ in rows]
    write_lines(path, lines, "\n")


def summary(name, rows):
    depths = [r[0] for r in rows]
    dips = [r[1] for r in rows]
    quals = {}
    for r in rows:
        key = r[3] if isinstance(r[3], str) else "score"
        quals[key] = quals.get(key, 0) + 1
    out_of_order = sum(1 for a, b in zip(depths, depths[1:]) if b < a)
    same_depth = sum(1 for a, b in zip(depths, depths[1:]) if b == a)
    print("%-20s %5d readings  depth %.1f-%.1f  dip %.1f-%.1f  "
          "same-depth pairs %d  descending steps %d  quality %s"
          % (name, len(rows), min(depths), max(depths), min(dips), max(dips),
             same_depth, out_of_order, dict(sorted(quals.items()))))


def check_fold(name, rows, fold):
    """Angle between the written poles and the fold axis should be near 90 + V/2."""
    target = 90.0 + fold.V / 2.0
    devs = [angle_between(pole_from_dip(r[1], r[2]), fold.axis) - target
            for r in rows if r[4] == "fold"]
    good = [angle_between(pole_from_dip(r[1], r[2]), fold.axis) - target
            for r in rows if r[4] == "fold" and r[3] == "A"]
    rms = math.sqrt(sum(d * d for d in devs) / len(devs))
    print("  %s: %d fold readings, target angle to axis %.1f, rms deviation %.2f "
          "(class A only %.2f)" % (name, len(devs), target, rms,
                                   math.sqrt(sum(d * d for d in good) / len(good))))
    fold_rows = [r for r in rows if r[4] == "fold"]
    for r in fold_rows[::max(1, len(fold_rows) // 6)][:7]:
        ang = angle_between(pole_from_dip(r[1], r[2]), fold.axis)
        print("    %.1f  dip %5.1f  azi %5.1f  %s  angle to axis %.1f"
              % (r[0], r[1], r[2], r[3], ang))
    # noise-free curve check
    for theta in (-60.0, 0.0, 60.0):
        n = fold.pole(theta)
        dip, azi = dip_from_pole(n)
        print("    model theta %+5.0f: dip %5.1f azi %5.1f angle to axis %.3f"
              % (theta, dip, azi, angle_between(n, fold.axis)))


def main():
    rng = random.Random(SEED)
    anticline = make_anticline(rng)
    faulted = make_faulted(rng)
    numeric = make_numeric(rng)

    write_dip(os.path.join(OUT_DIR, "anticline.dip"), anticline)
    write_dip(os.path.join(OUT_DIR, "faulted.dip"), faulted)
    write_numeric(os.path.join(OUT_DIR, "numeric_quality.dip"), numeric)

    summary("anticline.dip", anticline)
    check_fold("anticline", anticline, ANTICLINE)
    summary("faulted.dip", faulted)
    check_fold("syncline", faulted, SYNCLINE)
    fault = [r for r in faulted if r[4] == "fault"]
    print("  fault zone: %d readings %.1f-%.1f, dip %.1f-%.1f"
          % (len(fault), fault[0][0], fault[-1][0],
             min(r[1] for r in fault), max(r[1] for r in fault)))
    summary("numeric_quality.dip", numeric)


if __name__ == "__main__":
    main()
