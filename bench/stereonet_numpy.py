#!/usr/bin/env python3
"""The exponential Kamb grid of the stereonet benchmark, in numpy, for comparison.

    bench_stereonet --dump=/tmp/poles.txt
    python3 bench/stereonet_numpy.py /tmp/poles.txt

Same grid as the program's window (129 x 129 nodes over the equal-area net, sigma 3), every
node against every pole, in standard deviations above uniform; prints the time of the best
of five runs and the grid's maximum.
"""
import sys
import time

import numpy as np


def grid_directions(size):
    x = np.linspace(-1, 1, size)
    gx, gy = np.meshgrid(x, -x)
    r = np.hypot(gx, gy)
    plunge = np.where(r >= 1, 0.0, np.pi / 2 - 2 * np.arcsin(np.clip(r / np.sqrt(2), 0, 1)))
    with np.errstate(invalid="ignore", divide="ignore"):
        ux = np.where(r > 0, gx / r, 0.0)
        uy = np.where(r > 0, gy / r, 0.0)
    return np.stack([ux * np.cos(plunge), uy * np.cos(plunge), -np.sin(plunge)], -1).reshape(-1, 3)


def exponential_kamb(poles, nodes, sigma=3.0):
    n = len(poles)
    f = 2 * (1 + n / sigma**2)
    mean = -np.expm1(-f) / f
    mean_square = -np.expm1(-2 * f) / (2 * f)
    deviation = np.sqrt(n * (mean_square - mean * mean))
    total = np.zeros(len(nodes))
    for start in range(0, len(nodes), 512):  # blocks keep the cosine matrix in memory
        c = np.abs(nodes[start:start + 512] @ poles.T)
        total[start:start + 512] = np.exp(f * (c - 1)).sum(axis=1)
    return (total - n * mean) / deviation


def main():
    poles = np.loadtxt(sys.argv[1])
    nodes = grid_directions(129)
    best = float("inf")
    for _ in range(5):
        start = time.perf_counter()
        values = exponential_kamb(poles, nodes)
        best = min(best, time.perf_counter() - start)
    print(f"{len(poles)} poles, {len(nodes)} nodes: {best * 1000:.0f} ms, maximum {values.max():.2f}")


if __name__ == "__main__":
    main()
