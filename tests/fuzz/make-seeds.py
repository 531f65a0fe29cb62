#!/usr/bin/python3
"""Writes the fuzz targets' seed corpora (corpus/<target>/) in the input layouts their
sources describe. The seeds are committed; run this again only when a layout changes.
Needs python3-fonttools for the small test font. The processor state and preset file
seeds are made here too; the asset archive seeds hold tiny PNGs and a tiny TrueType font."""

import io
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# ---------------------------------------------------------------------------------------
# Engine MIDI stream (EngineMidiFuzz.cpp)

class Stream:
    def __init__(self, rate_choice=1, block=256):
        self.b = bytearray([rate_choice]) + struct.pack("<H", block)

    def midi(self, *message, at=0, raw_offset=None):
        op = (len(message) - 1) << 3
        if raw_offset is not None:
            self.b += bytes([op | 0x40, *message]) + struct.pack("<i", raw_offset)
        else:
            self.b += bytes([op, *message, at])
        return self

    def target(self, index, value, ramp=None):
        if ramp is None:
            self.b += bytes([1, index & 0xFF]) + struct.pack("<f", value)
        else:
            self.b += bytes([1 | 0x40, index & 0xFF]) + struct.pack("<fd", value, ramp)
        return self

    def now(self, index, value):
        self.b += bytes([2, index & 0xFF]) + struct.pack("<f", value)
        return self

    def render(self, next_block, tempo_choice=1, phase_kind=0, tempo=None, phase=None):
        op = 3 | (phase_kind << 3) | (0x40 if tempo is not None else 0)
        self.b += bytes([op])
        self.b += struct.pack("<d", tempo) if tempo is not None else bytes([tempo_choice])
        if phase_kind == 4:
            self.b += struct.pack("<d", phase)
        self.b += struct.pack("<H", next_block)
        return self

    def rate(self, choice, raw=None):
        self.b += bytes([4, choice]) + (struct.pack("<d", raw) if choice >= 8 else b"")
        return self

    def note(self, on, note, velocity, offset):
        self.b += bytes([5 | (0 if on else 8)]) + struct.pack("<ifi", note, velocity, offset)
        return self

    def controller(self, number, value, offset):
        self.b += bytes([6 | 8]) + struct.pack("<ifi", number, value, offset)
        return self

    def wheel(self, value, offset):
        self.b += bytes([6]) + struct.pack("<fi", value, offset)
        return self

    def reference(self, on):
        self.b += bytes([7 | (8 if on else 0)])
        return self


def engine_seeds():
    s = Stream(1, 256)
    for n, at in ((60, 0), (64, 40), (67, 80)):
        s.midi(0x90, n, 100, at=at)
    s.render(256).render(512)
    for n in (60, 64, 67):
        s.midi(0x80, n, 0, at=10)
    s.render(128).render(0)
    write("engine_midi", "chord", s.b)

    # Legato glide, pitch bend, mod wheel, sustain pedal holding released keys.
    s = Stream(0, 300)
    s.now(47, 1.0).now(48, 0.2)
    s.midi(0x90, 48, 90).midi(0x90, 55, 90, at=128).midi(0x80, 48, 0, at=200)
    s.midi(0xE0, 0, 100, at=20).midi(0xB0, 1, 127, at=30).render(300)
    s.now(47, 0.0).midi(0xB0, 64, 127).midi(0x90, 60, 64).midi(0x80, 60, 0, at=100)
    s.midi(0x90, 62, 64, at=120).midi(0x80, 62, 0, at=200).render(300)
    s.midi(0xB0, 64, 0, at=50).render(64)
    write("engine_midi", "legato-bend-pedal", s.b)

    # More notes than voices: stealing, repeated keys, all sixteen channels.
    s = Stream(2, 512)
    for i in range(40):
        s.midi(0x90 | (i % 16), 30 + i, 1 + 3 * i, at=(i * 6) % 256)
    s.midi(0x90, 35, 127, at=250).render(512)
    for i in range(0, 40, 3):
        s.midi(0x80 | (i % 16), 30 + i, 64, at=i)
    s.render(97)
    write("engine_midi", "stealing", s.b)

    # Malformed and short messages, offsets before and beyond the block, empty blocks.
    s = Stream(3, 33)
    s.midi(0x90, 200, 100).midi(0x90, 60).midi(0xF0).midi(0x90, 61, 100, raw_offset=-5)
    s.midi(0x90, 62, 100, raw_offset=100000).midi(0x80, 62, 0, raw_offset=2**31 - 1)
    s.render(0).midi(0x90, 63, 1).render(1).render(4096)
    s.note(True, -1, 0.5, 0).note(True, 128, 0.5, 0).note(True, 64, float("nan"), 0)
    s.note(False, 64, 0.5, -100).controller(64, 1.0, 0).controller(7, 0.5, 3).wheel(1.0, 0)
    s.render(17)
    write("engine_midi", "malformed", s.b)

    # Automation: ramps of every kind, values that are not numbers, host-synced LFO and delay
    # on odd tempi and bar positions, the reference rendering and a change of rate.
    s = Stream(4, 200)
    s.now(51, 1.0).now(52, 1.0).target(14, 0.9).target(15, float("nan")).target(20, 1.0, 0.0)
    s.target(34, 0.7, float("inf")).target(99, 0.5).target(-3, 0.5)
    s.midi(0x90, 69, 127).render(200, phase_kind=1, tempo=97.3)
    s.reference(True).render(200, phase_kind=4, tempo_choice=7, phase=float("nan"))
    s.reference(False).rate(8, 1.0e9).render(150, phase_kind=3).rate(5).render(64, phase_kind=6)
    write("engine_midi", "automation-tempo-rates", s.b)


# ---------------------------------------------------------------------------------------
# Factory preset sources (FactorySourceFuzz.cpp): folder name, newline, bank text.

def factory_seeds():
    factory = os.path.join(HERE, "..", "..", "presets", "factory")
    for name in sorted(os.listdir(factory)):
        if name.endswith(".txt"):
            with open(os.path.join(factory, name), "rb") as f:
                write("factory_source", name[:-4].lower(), name[:-4].encode() + b"\n" + f.read())

    write("factory_source", "mistakes",
          b"01_TEST\n[A]\nOsc 1 Shap = 0.5\nMain Volume = 2\nMain Volume = x\n"
          b"[a]\n[CON]\nDelay tempo = 1e999\n[B\nLFO 1 Key Sync = 0.5 # stepped\n")


# ---------------------------------------------------------------------------------------
# Asset archives (AssetArchiveFuzz.cpp)

def png(width, height, colour_type, bit_depth, rows, interlace=0, extra=b""):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, interlace)
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def tiny_font():
    from fontTools.fontBuilder import FontBuilder
    from fontTools.pens.ttGlyphPen import TTGlyphPen

    def box(pen_size):
        pen = TTGlyphPen(None)
        pen.moveTo((50, 0))
        pen.lineTo((50, pen_size))
        pen.lineTo((450, pen_size))
        pen.lineTo((450, 0))
        pen.closePath()
        return pen.glyph()

    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder([".notdef", "A"])
    fb.setupCharacterMap({0x41: "A"})
    fb.setupGlyf({".notdef": TTGlyphPen(None).glyph(), "A": box(700)})
    fb.setupHorizontalMetrics({".notdef": (500, 0), "A": (500, 50)})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": "Seed", "styleName": "Regular"})
    fb.setupOS2()
    fb.setupPost()
    out = io.BytesIO()
    fb.save(out)
    return out.getvalue()


def archive(entries):
    count = len(entries)
    data_start = 32 + 72 * count
    names, offsets, sizes, blobs = b"", b"", b"", b""
    position = data_start
    for name, blob in entries:
        names += name.encode().ljust(64, b"\0")
        offsets += struct.pack("<i", position)
        sizes += struct.pack("<i", len(blob))
        blobs += blob
        position += len(blob)
    return b"ravm" + struct.pack("<I", count) + bytes(24) + names + offsets + sizes + blobs


def archive_seeds():
    rgba = png(2, 2, 6, 8, [b"\xff\x00\x00\xff\x00\xff\x00\x80"] * 2)
    palette = png(3, 2, 3, 2, [b"\x1b", b"\xe4"],
                  extra=b"".join(
                      struct.pack(">I", len(d)) + k + d + struct.pack(">I", zlib.crc32(k + d))
                      for k, d in ((b"PLTE", bytes(range(12))), (b"tRNS", b"\x00\x80"))))
    grey16 = png(1, 3, 4, 16, [b"\x12\x34\xff\xff", b"\x00\x00\x80\x00", b"\xff\xff\x00\x00"])
    interlaced = png(1, 1, 0, 8, [b"\x7f"], interlace=1,
                     extra=struct.pack(">I", 2) + b"tRNS" + b"\x00\x7f" + struct.pack(">I", zlib.crc32(b"tRNS\x00\x7f")))
    font = tiny_font()

    write("asset_archive", "healthy", archive([
        ("tavok/title.png", rgba), ("checkbox_on.png", palette), ("led_on.png", grey16),
        ("xy_default.png", interlaced),
        ("fonts/overpass-regular.ttf", font)]))
    write("asset_archive", "duplicates-and-empty", archive([
        ("checkbox_on.png", rgba), ("checkbox_on.png", palette), ("empty", b""),
        ("fonts/overpass-mono-semibold.ttf", font[:100])]))
    write("asset_archive", "no-entries", archive([]))


# ---------------------------------------------------------------------------------------
# Processor state (ProcessorStateFuzz.cpp) and preset files (PresetFileFuzz.cpp)

def parameter_defaults():
    import re
    table = os.path.join(HERE, "..", "..", "engine", "dsp", "ParameterTable.cpp")
    with open(table) as f:
        return [float(v) for v in re.findall(r'TAVOK_ROW \("[^"]*", ([0-9.]+)f', f.read())]


def state(values):
    return b"".join(struct.pack("<f", v) for v in values)


def preset_header(payload):
    return struct.pack("<IIII", 0x4D6F7276, 0x5665766F, 0x01000000, len(payload) + 16)


def preset_seeds():
    defaults = parameter_defaults()
    assert len(defaults) == 55
    loud = [1.0 if i % 3 == 0 else 0.0 for i in range(55)]
    odd = list(defaults)
    odd[0:6] = [float("nan"), float("inf"), -1.0, 2.0, 1e-45, -0.0]

    write("processor_state", "defaults", state(defaults))
    write("processor_state", "extremes", state(loud))
    write("processor_state", "not-numbers", state(odd))
    write("processor_state", "short", state(defaults)[:37])
    write("processor_state", "long", state(defaults) + b"extra bytes")

    # Host state: the state block, then the current preset (tag, format, flags, two names).
    def session(bank, name, listed=True, version=1):
        def text(t):
            encoded = t.encode()
            return struct.pack("<H", len(encoded)) + encoded
        return b"TvPs" + bytes([version, 1 if listed else 0]) + text(bank) + text(name)

    write("processor_state", "session-listed", state(defaults) + session("PAD", "GLASS PAD"))
    write("processor_state", "session-imported", state(defaults) + session("", "My Sound.v2", listed=False))
    write("processor_state", "session-cut-short", state(defaults) + session("LEAD", "ASIAN LEAD")[:-3])
    write("processor_state", "session-not-utf8", state(defaults) + b"TvPs\x01\x01\x02\x00\xc0\x80\x00\x00")

    def named(name, file):
        encoded = name.encode()
        return bytes([len(encoded)]) + encoded + file

    block = state(defaults)
    write("preset_file", "header", named("Mine", preset_header(block) + block))
    write("preset_file", "bare", named("\u00dcber Pad 2.0", block))
    write("preset_file", "wrong-size", named("../escape", preset_header(block) + block[:-1]))
    write("preset_file", "device-name", named("con.txt", preset_header(block) + block))
    write("preset_file", "case-of-existing", named("KEEP", preset_header(block[:8]) + block[:8]))
    write("preset_file", "longest-name", named("N" * 128, preset_header(block) + block))
    write("preset_file", "name-too-many-bytes", named("\u65e5" * 80, preset_header(block) + block))
    write("preset_file", "reserved-superscript", named("COM\u00b9", preset_header(block) + block))


engine_seeds()
factory_seeds()
archive_seeds()
preset_seeds()
