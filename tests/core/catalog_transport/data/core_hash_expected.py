#!/usr/bin/env python3
"""Independent reference for the issued catalogue core hash used in core_hash_test.cpp.

Hashes an expanded JSON value (no sharing) with the Merkle byte stream: each container's digest
is SHA-256 over the domain prefix and its own bytes, parents feed their children's digests.
Run: python3 core_hash_expected.py
"""
import base64
import hashlib
import json
import struct

PREFIX = b"norvek-issued-json-core-merkle-v1\x00"


def u32(n):
    return struct.pack(">I", n)


def text(code, s):
    units = s.encode("utf-16-le")
    return bytes([code]) + u32(len(units) // 2) + units


def child(v):
    if isinstance(v, (dict, list)):
        return b"H" + digest(v)
    if v is None:
        return b"PN"
    if v is True:
        return b"PT"
    if v is False:
        return b"PF"
    if isinstance(v, str):
        return b"P" + text(0x53, v)
    d = float(v)
    if d == 0:
        d = 0.0
    return b"PD" + struct.pack(">d", d)


def digest(v):
    h = hashlib.sha256(PREFIX)
    if isinstance(v, list):
        h.update(b"A" + u32(len(v)))
        for e in v:
            h.update(child(e))
    else:
        h.update(b"O" + u32(len(v)))
        for k, e in v.items():
            h.update(text(0x4B, k))
            h.update(child(e))
    return h.digest()


def core_hash(v):
    return base64.urlsafe_b64encode(digest(v)).rstrip(b"=").decode()


CASES = {
    "worked example": {"k": [True, "\u00e9"]},
    "empty object": {},
    "numbers and astral": {"n": [2, -0.0, 1.5, None, False], "s": "a\U0001F600"},
    "shared list": {"a": [1, 1], "b": [1, 1], "c": {"x": [1, 1]}},
    "integers beyond 64 bits": {"n": [18446744073709551616, 123456789012345678901234567890],
                                "m": -123456789012345678901234567890},
}

if __name__ == "__main__":
    # The worked array stream spelled out, as a check on the helpers above.
    array_stream = PREFIX + b"A" + u32(2) + b"PT" + b"PS" + u32(1) + b"\xe9\x00"
    assert hashlib.sha256(array_stream).digest() == digest([True, "\u00e9"])
    for name, value in CASES.items():
        print(f"{name}: {json.dumps(value, ensure_ascii=False)} -> {core_hash(value)}")
