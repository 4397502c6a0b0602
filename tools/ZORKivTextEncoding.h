// ZORKivTextEncoding: how an input text is encoded, told by its
// byte-order mark, and UTF-16 turned into UTF-8.
//
// Spreadsheet programs save "Unicode text" as tab-separated UTF-16 LE
// with its mark; that, and UTF-16 BE, is converted. UTF-32 (with its mark)
// is recognised in order to be refused by name. Text without a mark is
// taken for UTF-8 (the CSV reader checks it).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

enum class ZORKivTextEncoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

// The encoding that the first bytes of a text (up to four) announce.
ZORKivTextEncoding ZORKivDetectEncoding(std::string_view i_firstBytes);
// The length of the byte-order mark of an encoding (0 for UTF-8: the CSV
// reader skips its optional mark itself).
std::size_t ZORKivMarkLength(ZORKivTextEncoding i_encoding);

// Reads UTF-16 from i_in (the mark already read) and writes it to o_out
// as UTF-8. False with o_error on an unpaired surrogate, an odd byte
// count, or a failed read or write.
bool ZORKivConvertUtf16(std::FILE* i_in, bool i_bigEndian, std::FILE* o_out, std::string& o_error);
