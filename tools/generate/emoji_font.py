"""Reads the pictures out of a colour bitmap font, which the SVG rasteriser would draw as black shapes."""

import struct

GROUPED_RANGES = 12  # The format of the character map that covers all of Unicode.
OFFSET_ARRAY = 1  # The index format with one offset for each glyph.
SMALL_METRICS_PNG = 17  # The glyph format: five bytes of metrics, a length, a PNG file.


class EmojiFont:
    def __init__(self, path):
        self.data = path.read_bytes()
        (count,) = self.read("H", 4)
        self.tables = dict(self.read("4s4xI", 12 + 16 * index) for index in range(count))

    def read(self, layout, offset):
        return struct.unpack_from(">" + layout, self.data, offset)

    def glyph(self, code):
        cmap = self.tables[b"cmap"]
        for index in range(self.read("H", cmap + 2)[0]):
            table = cmap + self.read("I", cmap + 8 + 8 * index)[0]
            if self.read("H", table)[0] != GROUPED_RANGES:
                continue
            for group in range(self.read("I", table + 12)[0]):
                first, last, glyph = self.read("III", table + 16 + 12 * group)
                if first <= code <= last:
                    return glyph + code - first
        raise LookupError(f"the emoji font lacks U+{code:X}")

    def png(self, code):
        glyph = self.glyph(code)
        locations = self.tables[b"CBLC"]
        ranges, count = self.read("I4xI", locations + 8)
        for index in range(count):
            first, last, offset = self.read("HHI", locations + ranges + 8 * index)
            table = locations + ranges + offset
            index_format, image_format, images = self.read("HHI", table)
            if first <= glyph <= last and (index_format, image_format) == (OFFSET_ARRAY, SMALL_METRICS_PNG):
                start = self.tables[b"CBDT"] + images + self.read("I", table + 8 + 4 * (glyph - first))[0]
                (length,) = self.read("I", start + 5)
                return self.data[start + 9 : start + 9 + length]
        raise LookupError(f"the emoji font has no picture of U+{code:X}")
