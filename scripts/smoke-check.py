#!/usr/bin/python3
"""Exits 0 when the file is a compound document whose drawing holds a rectangle and the label "abc"."""
import sys

import olefile

with olefile.OleFileIO(sys.argv[1]) as ole:
    contents = ole.openstream("Contents").read()
sys.exit(0 if b"CRectObj" in contents and b"CStrgObj" in contents and b"abc" in contents else 1)
