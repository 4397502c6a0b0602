/*
 * Tells a text's encoding from its first bytes and rewrites UTF-16 as UTF-8 in a stream of
 * fixed-size chunks. The converter reads bytes, hands whole 16-bit units to a decoder and writes
 * what comes out. Two things can straddle a chunk: the converter carries an odd byte over, and the
 * decoder remembers half of a surrogate pair.
 */
#include "ZORKivTextEncoding.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Writes one code point in one to four bytes, the first carrying the length and each later one six
// bits. U+20AC becomes E2 82 AC. Surrogate values are not checked here, so the caller must have
// paired them.
void AppendUtf8(std::uint32_t i_code, std::string& io_out) {
  if (i_code < 0x80) {
    io_out += static_cast<char>(i_code);
  } else if (i_code < 0x800) {
    io_out += static_cast<char>(0xC0 | (i_code >> 6));
    io_out += static_cast<char>(0x80 | (i_code & 0x3F));
  } else if (i_code < 0x10000) {
    io_out += static_cast<char>(0xE0 | (i_code >> 12));
    io_out += static_cast<char>(0x80 | ((i_code >> 6) & 0x3F));
    io_out += static_cast<char>(0x80 | (i_code & 0x3F));
  } else {
    io_out += static_cast<char>(0xF0 | (i_code >> 18));
    io_out += static_cast<char>(0x80 | ((i_code >> 12) & 0x3F));
    io_out += static_cast<char>(0x80 | ((i_code >> 6) & 0x3F));
    io_out += static_cast<char>(0x80 | (i_code & 0x3F));
  }
}

// Turns UTF-16 units into UTF-8, keeping a high surrogate that waits for
// its pair across chunks.
class Utf16Decoder {
 public:
  explicit Utf16Decoder(bool i_bigEndian) : _bigEndian(i_bigEndian) {}
  // False on an unpaired surrogate; o_error names the unit.
  bool Decode(const unsigned char* i_bytes, std::size_t i_units, std::string& io_out, std::string& o_error) {
    for (std::size_t unit = 0; unit < i_units; ++unit, ++_units) {
      const unsigned char* at = i_bytes + 2 * unit;
      const std::uint32_t value = _bigEndian ? (at[0] << 8 | at[1]) : (at[1] << 8 | at[0]);
      if (_high) {
        // After a high surrogate only a low one may follow.
        if (value < 0xDC00 || value > 0xDFFF) return Unpaired(o_error);
        // Each half gives ten bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // 0x1F600.
        AppendUtf8(0x10000 + ((_high - 0xD800) << 10) + (value - 0xDC00), io_out);
        _high = 0;
      } else if (value >= 0xD800 && value <= 0xDBFF) {
        _high = value;
      } else if (value >= 0xDC00 && value <= 0xDFFF) {
        return Unpaired(o_error);
      } else {
        AppendUtf8(value, io_out);
      }
    }
    return true;
  }
  // Call once after the last chunk: a high surrogate still waiting then has no pair.
  bool Finish(std::string& o_error) { return _high == 0 || Unpaired(o_error); }

 private:
  bool Unpaired(std::string& o_error) {
    o_error = "not UTF-16 text: unpaired surrogate at character " + std::to_string(_units + 1);
    return false;
  }
  bool _bigEndian;
  // Zero means none is waiting, which is unambiguous because a high surrogate is at least 0xD800.
  std::uint32_t _high = 0;
  std::uint64_t _units = 0;
};

}  // namespace

ZORKivTextEncoding ZORKivDetectEncoding(std::string_view i_bytes) {
  // The four-byte marks must be tried first, since this one begins with the UTF-16 LE mark FF FE.
  // The explicit length keeps the zero bytes, at which a plain literal would end.
  if (i_bytes.substr(0, 4) == std::string_view("\xFF\xFE\0\0", 4)) return ZORKivTextEncoding::Utf32LE;
  if (i_bytes.substr(0, 4) == std::string_view("\0\0\xFE\xFF", 4)) return ZORKivTextEncoding::Utf32BE;
  if (i_bytes.substr(0, 2) == "\xFF\xFE") return ZORKivTextEncoding::Utf16LE;
  if (i_bytes.substr(0, 2) == "\xFE\xFF") return ZORKivTextEncoding::Utf16BE;
  return ZORKivTextEncoding::Utf8;
}

std::size_t ZORKivMarkLength(ZORKivTextEncoding i_encoding) {
  switch (i_encoding) {
    case ZORKivTextEncoding::Utf16LE:
    case ZORKivTextEncoding::Utf16BE:
      return 2;
    case ZORKivTextEncoding::Utf32LE:
    case ZORKivTextEncoding::Utf32BE:
      return 4;
    case ZORKivTextEncoding::Utf8:
      break;
  }
  return 0;
}

bool ZORKivConvertUtf16(std::FILE* i_in, bool i_bigEndian, std::FILE* o_out, std::string& o_error) {
  Utf16Decoder decoder(i_bigEndian);
  std::vector<unsigned char> chunk(1 << 16);
  std::size_t kept = 0;  // an odd byte left from the previous chunk
  std::string utf8;
  for (;;) {
    const std::size_t got = std::fread(chunk.data() + kept, 1, chunk.size() - kept, i_in);
    // Zero means the end or a read error; ferror tells them apart after the loop.
    if (got == 0) break;
    const std::size_t bytes = kept + got;
    utf8.clear();
    if (!decoder.Decode(chunk.data(), bytes / 2, utf8, o_error)) return false;
    if (std::fwrite(utf8.data(), 1, utf8.size(), o_out) != utf8.size())
      return o_error = std::string("cannot keep the converted text: ") + std::strerror(errno), false;
    kept = bytes % 2;
    // With 5 bytes, two units are decoded and the fifth byte moves to the front, where the next
    // read continues behind it.
    if (kept) chunk[0] = chunk[bytes - 1];
  }
  if (std::ferror(i_in)) return o_error = std::string("read error: ") + std::strerror(errno), false;
  if (kept) return o_error = "not UTF-16 text: an odd number of bytes", false;
  if (!decoder.Finish(o_error)) return false;
  // Buffered bytes may fail to reach the file only now, for instance on a full disk. Both files
  // stay open for the caller.
  if (std::fflush(o_out) != 0)
    return o_error = std::string("cannot keep the converted text: ") + std::strerror(errno), false;
  return true;
}
