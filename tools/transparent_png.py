#!/usr/bin/env python3
"""Writes the fully transparent picture that a blank canvas starts with.

    tools/transparent_png.py resources/images/transparent-background.png

A 16 x 16 RGBA PNG whose every pixel is (0, 0, 0, 0); the editor scales it to the canvas.
"""
import struct
import sys
import zlib

SIDE = 16


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def transparent_png(side):
    header = struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)  # 8-bit RGBA
    rows = b"".join(b"\x00" + b"\x00\x00\x00\x00" * side for _ in range(side))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(transparent_png(SIDE))
