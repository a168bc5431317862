#!/usr/bin/env python3
"""Writes every table and stage map from the curves in curves.py. The output is committed.

Usage: tools/balance/generate.py [DATA_FOLDER]
"""
import sys
from pathlib import Path

import challenges
import maps
import tables

if __name__ == "__main__":
    data = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "data"
    ladder = challenges.ladder()
    tables.write_all(data, ladder)
    maps.write_all(data / "b_maps", ladder)
