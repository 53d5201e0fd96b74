#!/usr/bin/env python3
"""Writes a plug-in property list (the bytes of the "PIPL" resource) for one transition."""
import argparse
import struct


def fourcc(code):
    # A four-character code stored as a little-endian 32-bit value: '8BIM' -> b"MIB8".
    return code.encode("ascii")[::-1]


def prop(vendor, key, data):
    assert len(data) % 4 == 0
    return fourcc(vendor) + fourcc(key) + struct.pack("<ii", 0, len(data)) + data


def string_data(text):
    raw = text.encode("latin-1")
    assert len(raw) < 256
    data = bytes([len(raw)]) + raw + b"\0"
    return data + b"\0" * (-len(data) % 4)


def pipl(name, match, category, description, b4, b5):
    props = [
        prop("8BIM", "kind", fourcc("SPFX")),
        prop("8BIM", "name", string_data(name)),
        prop("8BIM", "eMNA", string_data(match)),
        prop("8BIM", "catg", string_data(category)),
        prop("8BIM", "ePVR", struct.pack("<hh", 2, 2)),
        prop("PrMr", "TEXT", string_data(description)),
        prop("PrMr", "pOPT", bytes([1, 0, 0, 0, b4, b5, 2, 0]) + bytes(8)),
    ]
    return struct.pack("<hii", 1, 0, len(props)) + b"".join(props)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--name", required=True)
    ap.add_argument("--match", required=True)
    ap.add_argument("--category", required=True)
    ap.add_argument("--description", required=True)
    ap.add_argument("--options", default="00 00", help="option bytes 4 and 5, in hex")
    a = ap.parse_args()
    b4, b5 = (int(x, 16) for x in a.options.split())
    with open(a.out, "wb") as f:
        f.write(pipl(a.name, a.match, a.category, a.description, b4, b5))


if __name__ == "__main__":
    main()
