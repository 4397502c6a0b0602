// ZORKivCsvDialect: how the fields of a delimited text are told apart, and
// how the report tool finds it for a file from its name and first lines.
//
// The separator, unless the user gives it: a tab for a name ending in
// ".tsv", and for a name ending in ".txt" whose text was UTF-16 or holds a
// tab in its first lines (a spreadsheet program's "Unicode Text");
// otherwise the one of comma, semicolon and tab that splits the first
// records (up to 20) into the same number of fields as the header most
// often, the header having two fields at least; ties go to the header with
// more fields, then to comma, semicolon, tab in that order; comma when none
// splits the header.
//
// Quoting: comma- and semicolon-separated text is always read with quoting.
// Tab-separated text is read with quoting only when a record of its first
// 64 KiB holds a quoted field (one that begins with a quote and whose
// closing quote comes right before a tab or the line's end), as
// spreadsheet programs write it; databases and people write tab-separated
// text without quoting, where a quote is a character ("5\" screen").
//
// Not supported: other separators, comment lines, a header found below
// the first line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct ZORKivCsvDialect {
  char separator = ',';
  bool quoting = true;  // a field that begins with a quote is quoted
};

// What the end of a file's name says of its text.
enum class ZORKivInputNaming { Other, Tsv, Txt };
ZORKivInputNaming ZORKivNamingOf(const std::string& i_name);

struct ZORKivDialectHints {
  std::optional<char> separator;  // given by the user: taken as it is
  ZORKivInputNaming naming = ZORKivInputNaming::Other;
  bool wasUtf16 = false;  // the text came as UTF-16 with its mark
};

// The dialect of a text from its first bytes (UTF-8, without a mark).
// i_sampleIsWhole: the sample is the whole text, so its last record is
// complete.
ZORKivCsvDialect ZORKivFindCsvDialect(std::string_view i_sample, bool i_sampleIsWhole,
                                      const ZORKivDialectHints& i_hints);

// How much of a text ZORKivFindCsvDialect needs at most.
constexpr std::size_t kZORKivDialectSampleBytes = std::size_t{64} * 1024;
