// The text of a preference file: what ZORSysPreferenceRepository writes and
// reads back.
//
//   ZORPreferences 1
//   <key> = <value>[,<value>...]
//   ...
//   End <number of entries> <CRC-32 of every byte before "End", 8 hex digits>
//
// Keys are written byte by byte: printable ASCII stays as it is, while
// '%', '=', spaces, control characters and every byte from 0x7F up are
// written %XX (two upper-case hex digits), so that any key text, UTF-8 or
// not, fits on one line and comes back unchanged. Values are decimal
// 32-bit integers. Entries are sorted by key, one per key.
//
// A text that does not follow this form exactly, a wrong count or
// checksum, a missing last line (a truncated file), a repeated key or
// anything after the last line make the whole file damaged: nothing of it
// is taken, since a file that lost its end may also have lost any value.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ZORSysPreferenceFile {
using Values = std::map<std::string, std::vector<int>>;

std::string Serialize(const Values& i_values);
// True and o_values filled when the text is a whole preference file; false
// with o_problem saying what is wrong otherwise (o_values then empty).
bool Parse(std::string_view i_text, Values& o_values, std::string& o_problem);
}  // namespace ZORSysPreferenceFile
