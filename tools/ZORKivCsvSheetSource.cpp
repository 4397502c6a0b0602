/*
 * Turns a named file, standard input or a text in memory into a stream that can be read from any
 * offset, and indexes its records. Open and OpenText end in _Adopt, which takes over the stream,
 * deals with its byte-order mark and has _FindDialect settle how the text is split. Index has to
 * follow, since ReaderAt takes its offsets from the index. Both passes read through the one _file
 * and move its single position, so a reader loses its place as soon as another is made.
 */
#include "ZORKivCsvSheetSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <istream>
#include <sstream>

#include "ZORKivTextEncoding.h"
#include "ZORProcess.h"

namespace {

// Without a slash, npos + 1 wraps to 0 and the whole name is kept. Only the last extension goes,
// and a leading dot starts none: "in/a.tar.csv" gives "a.tar", while ".csv" stays ".csv".
std::string BaseNameWithoutExtension(const std::string& i_path) {
  std::string name = i_path.substr(i_path.find_last_of('/') + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

// The value is compared whole: "YES" selects, but "yes " with a blank after it does not.
bool MeansSelected(std::string i_value) {
  std::transform(i_value.begin(), i_value.end(), i_value.begin(), [](unsigned char c) { return std::tolower(c); });
  return i_value == "1" || i_value == "true" || i_value == "yes" || i_value == "x";
}

struct CellMeasure {
  std::size_t longestLine = 0;
  std::size_t characters = 0;
};

// Characters (not bytes) of the longest line and of the whole text.
CellMeasure Measure(const std::string& i_text) {
  // UTF-8 continuation bytes (10xxxxxx) are skipped, so a character counts once, at its first
  // byte. A line break counts among the characters but in no line: "é", a break and "ab" give a
  // longest line of 2 and 4 characters.
  CellMeasure measure;
  std::size_t line = 0;
  for (const char c : i_text) {
    if (c == '\n') {
      measure.longestLine = std::max(measure.longestLine, line);
      line = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++line;
    }
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++measure.characters;
  }
  // The last line has no break after it, so it is compared here.
  measure.longestLine = std::max(measure.longestLine, line);
  return measure;
}

// An unnamed temporary file in the user's temporary folder (TMPDIR), for
// the inputs read twice; null with errno when it cannot be made there.
std::FILE* SpoolFile(const std::string& i_folder) {
  int file = ::open(i_folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (file < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    std::string path = i_folder + "/.zorkiv-spool-XXXXXX";  // where O_TMPFILE is not known
    file = ::mkostemp(path.data(), O_CLOEXEC);
    // The open descriptor keeps the file alive without its name, so from here on nothing stays in
    // the folder, however the process ends.
    if (file >= 0) ::unlink(path.c_str());
  }
  if (file < 0) return nullptr;
  std::FILE* spool = ::fdopen(file, "w+b");
  if (!spool) ::close(file);
  return spool;
}

// "cannot keep NAME in 'FOLDER': cause", for a spool that cannot be made
// or written (its disk is full, say).
std::string CannotKeep(const std::string& i_name, const std::string& i_folder, int i_error) {
  return "cannot keep " + i_name + " in '" + i_folder + "': " + std::strerror(i_error);
}

// Copies i_read's chunks into a spool of the temporary folder; null with
// o_error when reading or keeping them fails.
template <class Read>
std::FILE* Spool(const std::string& i_name, Read&& i_read, std::string& o_error) {
  const std::string folder = ZORGetTempDirectory().CastToCharPtr();
  std::FILE* copy = SpoolFile(folder);
  if (!copy) return o_error = CannotKeep(i_name, folder, errno), nullptr;
  std::vector<char> chunk(1 << 16);
  int readError = 0;
  // A count of 0 means the end or a failure; readError tells them apart after the loop.
  for (std::size_t got; (got = i_read(chunk.data(), chunk.size(), readError)) > 0;) {
    if (std::fwrite(chunk.data(), 1, got, copy) != got) {
      o_error = CannotKeep(i_name, folder, errno);
      std::fclose(copy);
      return nullptr;
    }
  }
  // Flushing brings out a write error, such as a full disk, that buffered bytes could still hide.
  if (readError || std::fflush(copy) != 0) {
    o_error = readError ? "cannot read " + i_name + ": " + std::strerror(readError) : CannotKeep(i_name, folder, errno);
    std::fclose(copy);
    return nullptr;
  }
  // The copy is handed on at its start, where _Adopt looks for the byte-order mark.
  std::rewind(copy);
  return copy;
}

// A pipe, FIFO, terminal or device into a spool, for the two passes;
// i_file is closed.
std::FILE* CopyOfFile(std::FILE* i_file, const std::string& i_name, std::string& o_error) {
  std::FILE* copy = Spool(
      "'" + i_name + "'",
      [i_file](char* o_bytes, std::size_t i_capacity, int& o_readError) {
        const std::size_t got = std::fread(o_bytes, 1, i_capacity, i_file);
        if (got == 0 && std::ferror(i_file)) o_readError = errno ? errno : EIO;
        return got;
      },
      o_error);
  std::fclose(i_file);
  return copy;
}

bool IsRegularFile(std::FILE* i_file) {
  struct stat info {};
  return ::fstat(::fileno(i_file), &info) == 0 && S_ISREG(info.st_mode);
}

// Standard input into a spool, for the two passes.
std::FILE* CopyOfStream(std::istream& i_in, std::string& o_error) {
  return Spool(
      "standard input",
      [&i_in](char* o_bytes, std::size_t i_capacity, int& o_readError) -> std::size_t {
        // A short read sets eofbit and failbit but still delivers its bytes, so the last chunk is
        // returned first and the next call ends here.
        if (!i_in) return 0;
        i_in.read(o_bytes, static_cast<std::streamsize>(i_capacity));
        if (i_in.bad()) o_readError = EIO;
        return static_cast<std::size_t>(i_in.gcount());
      },
      o_error);
}

}  // namespace

ZORKivCsvSheetSource::~ZORKivCsvSheetSource() {
  // Temporary copies have no name any more, so closing them also frees their disk space.
  if (_file) std::fclose(_file);
}

bool ZORKivCsvSheetSource::_Fail(const std::string& i_message, std::string& o_error) const {
  o_error = _shownName + ": " + i_message;
  return false;
}

bool ZORKivCsvSheetSource::Open(const std::string& i_name, std::istream& i_in, std::string& o_error) {
  _naming = ZORKivNamingOf(i_name);
  _shownName = i_name == "-" ? "<stdin>" : i_name;
  _sheetName = i_name == "-" ? "stdin" : BaseNameWithoutExtension(i_name);
  std::FILE* file = nullptr;
  if (i_name == "-") {
    if (!(file = CopyOfStream(i_in, o_error))) return false;
  } else if (!(file = std::fopen(i_name.c_str(), "rbe"))) {
    return o_error = "cannot read '" + i_name + "': " + std::strerror(errno), false;
  } else if (!IsRegularFile(file) && !(file = CopyOfFile(file, i_name, o_error))) {
    // CopyOfFile closed the original even though it failed, and file is null by now, so nothing is
    // left to close.
    return false;
  }
  return _Adopt(file, o_error);
}

bool ZORKivCsvSheetSource::OpenText(const std::string& i_text, const std::string& i_sheetName, std::string& o_error) {
  // A text from memory is split at commas whatever its sheet name or first lines suggest.
  ForceSeparator(',');
  _shownName = _sheetName = i_sheetName;
  std::istringstream in(i_text);
  std::FILE* file = CopyOfStream(in, o_error);
  return file && _Adopt(file, o_error);
}

// Looks at the byte-order mark: UTF-16 is converted, UTF-32 refused.
bool ZORKivCsvSheetSource::_Adopt(std::FILE* i_file, std::string& o_error) {
  // Ownership passes first, so that the destructor closes the stream after any of the error
  // returns below.
  _file = i_file;
  char first[4] = {};
  // Four bytes are needed because the UTF-32 LE mark, FF FE 00 00, begins with the UTF-16 LE mark,
  // FF FE.
  const std::size_t got = std::fread(first, 1, sizeof first, _file);
  if (std::ferror(_file)) {
    const int error = errno;
    return o_error = "cannot read '" + _shownName + "': " + std::strerror(error), false;
  }
  const ZORKivTextEncoding encoding = ZORKivDetectEncoding(std::string_view(first, got));
  if (encoding == ZORKivTextEncoding::Utf32LE || encoding == ZORKivTextEncoding::Utf32BE)
    return _Fail("UTF-32 text is not supported: save it as UTF-8 or UTF-16", o_error);
  if (encoding == ZORKivTextEncoding::Utf8) {
    _textStart = got >= 3 && std::string_view(first, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    return _FindDialect(false, o_error);
  }
  const std::string folder = ZORGetTempDirectory().CastToCharPtr();
  std::FILE* converted = SpoolFile(folder);
  if (!converted) return _Fail(CannotKeep("the converted text", folder, errno), o_error);
  ::fseeko(_file, static_cast<off_t>(ZORKivMarkLength(encoding)), SEEK_SET);
  std::string error;
  const bool ok = ZORKivConvertUtf16(_file, encoding == ZORKivTextEncoding::Utf16BE, converted, error);
  // The UTF-16 stream is done with either way. The converted one takes its place before ok is
  // tested, so the destructor closes it even after a failed conversion. Its text starts at 0
  // because the seek above passed over the mark.
  std::fclose(_file);
  _file = converted;
  _textStart = 0;
  if (!ok) return _Fail(error, o_error);
  return _FindDialect(true, o_error);
}

// From the name and the first bytes of the text.
bool ZORKivCsvSheetSource::_FindDialect(bool i_wasUtf16, std::string& o_error) {
  std::string sample(kZORKivDialectSampleBytes, '\0');
  ::fseeko(_file, static_cast<off_t>(_textStart), SEEK_SET);
  sample.resize(std::fread(sample.data(), 1, sample.size(), _file));
  if (std::ferror(_file)) {
    const int error = errno;
    return o_error = "cannot read '" + _shownName + "': " + std::strerror(error), false;
  }
  // Only a sample that leaves room in the buffer is known to be the whole text; one that fills it
  // exactly counts as cut.
  const bool whole = sample.size() < kZORKivDialectSampleBytes;
  _dialect = ZORKivFindCsvDialect(sample, whole, {_forcedSeparator, _naming, i_wasUtf16});
  return true;
}

// The seek happens here, not at the first read. The returned source holds the bare FILE pointer,
// so it must not be used once this object is gone.
ZORKivCsvRecordReader::Source ZORKivCsvSheetSource::_SourceFrom(std::uint64_t i_offset) {
  ::fseeko(_file, static_cast<off_t>(i_offset), SEEK_SET);
  std::FILE* file = _file;
  return [file](char* o_bytes, std::size_t i_capacity, bool& o_failed) {
    const std::size_t got = std::fread(o_bytes, 1, i_capacity, file);
    if (got == 0 && std::ferror(file)) o_failed = true;
    return got;
  };
}

ZORKivCsvRecordReader ZORKivCsvSheetSource::ReaderAt(std::size_t i_row) {
  // Rows count from 1, so row 1 uses rowOffsets[0]; i_row must lie between 1 and the number of
  // indexed rows.
  const std::uint64_t offset = _index.rowOffsets[i_row - 1];
  return ZORKivCsvRecordReader(_SourceFrom(offset), _dialect, offset, 0);
}

// The row's offset, selection and measures; false past the rows a report
// can take.
bool ZORKivCsvSheetSource::_IndexRecord(const ZORKivCsvRecordReader& i_reader,
                                        const std::vector<std::string>& i_fields) {
  if (_index.rowOffsets.size() == static_cast<std::size_t>(INT_MAX)) return false;
  _index.rowOffsets.push_back(i_reader.RecordOffset());
  if (_index.selectedColumn >= 0) {
    const auto column = static_cast<std::size_t>(_index.selectedColumn);
    // A record too short to reach the selection column is not selected, but still gets its entry,
    // which keeps selected in step with rowOffsets.
    _index.selected.push_back(column < i_fields.size() && MeansSelected(i_fields[column]));
  }
  if (i_fields.size() > _index.header.size()) {
    if (_index.wideRecords++ == 0) {
      _index.firstWideRecordLine = i_reader.RecordLine();
      _index.firstWideRecordFields = i_fields.size();
    }
    // Both vectors grow before the loop below, which indexes them by the record's columns. With a
    // header of 3 and a record of 5, columns 3 and 4 get empty titles and a longest line of 0.
    _index.header.resize(i_fields.size());
    _index.longestLines.resize(i_fields.size());
  }
  for (std::size_t column = 0; column < i_fields.size(); ++column) {
    const CellMeasure measure = Measure(i_fields[column]);
    _index.longestLines[column] = std::max(_index.longestLines[column], measure.longestLine);
    // The increment runs only for a cell over the limit, so one of exactly 32,767 characters is
    // not counted, and only the first long cell sets the line and column.
    if (measure.characters > kCellCharacterLimit && _index.longCells++ == 0) {
      _index.firstLongCellLine = i_reader.RecordLine();
      _index.firstLongCellColumn = _index.header[column];
    }
  }
  return true;
}

bool ZORKivCsvSheetSource::Index(const std::string& i_selectedColumn, std::string& o_error) {
  _index = ZORKivCsvSheetIndex();
  ZORKivCsvRecordReader reader(_SourceFrom(_textStart), _dialect, _textStart, 1);
  ZORKivCsvError error;
  const auto fail = [&] {
    o_error = _shownName + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message;
    return false;
  };
  if (!reader.Next(_index.header, error)) {
    // Next also returns false at the end of the text, with no message; before any header that is
    // an error of its own.
    if (error.message.empty()) error = {1, 1, "no header line"};
    return fail();
  }
  const auto& header = _index.header;
  // Taken now, because wide records may lengthen the header later.
  _index.headerFields = header.size();
  // The first of several equal titles wins. A title that is not found leaves selectedColumn at -1
  // without an error, since another input may have it.
  const auto named = std::find(header.begin(), header.end(), i_selectedColumn);
  if (!i_selectedColumn.empty() && named != header.end())
    _index.selectedColumn = static_cast<int>(named - header.begin());
  // Titles count towards the widths too, and give longestLines its one entry per header column.
  for (const auto& title : header) _index.longestLines.push_back(Measure(title).longestLine);
  std::vector<std::string> fields;
  while (reader.Next(fields, error))
    if (!_IndexRecord(reader, fields)) return _Fail("more rows than a report can take", o_error);
  // The loop ends both at the end of the text and at a fault; only a fault leaves a message.
  return error.message.empty() || fail();
}
