#include "ZORKivCsvDialect.h"

#include <array>
#include <vector>

namespace {

constexpr std::size_t kSampleRecords = 20;

bool EndsWith(const std::string& i_text, std::string_view i_end) {
  return i_text.size() >= i_end.size() && i_text.compare(i_text.size() - i_end.size(), i_end.size(), i_end) == 0;
}

// Walks the records of a sample as the reader would read them with
// quoting, and hears of each record's field count and of each quoted
// field that closes right before a separator or a line end.
class SampleWalk {
 public:
  SampleWalk(std::string_view i_sample, bool i_whole, char i_separator)
      : _sample(i_sample), _whole(i_whole), _separator(i_separator) {}

  // The field counts of the first i_records records, blank lines skipped;
  // a record cut by the end of a partial sample is left out.
  std::vector<std::size_t> FieldCounts(std::size_t i_records) {
    std::vector<std::size_t> counts;
    _at = 0;
    while (counts.size() < i_records && _SkipBlankLines()) {
      std::size_t fields = 0;
      if (!_Record(fields)) break;
      counts.push_back(fields);
    }
    return counts;
  }
  bool SawWellQuotedField() const { return _wellQuoted; }

 private:
  bool _SkipBlankLines() {
    while (_at < _sample.size() && (_sample[_at] == '\n' || _sample[_at] == '\r')) ++_at;
    return _at < _sample.size();
  }
  bool _AtFieldEnd(std::size_t i_at) const {
    return i_at == _sample.size() || _sample[i_at] == _separator || _sample[i_at] == '\n' || _sample[i_at] == '\r';
  }
  // False when the sample ends inside a quoted field (cut, or never closed).
  bool _QuotedField() {
    for (++_at; _at < _sample.size(); ++_at) {
      if (_sample[_at] != '"') continue;
      if (_at + 1 < _sample.size() && _sample[_at + 1] == '"') {
        ++_at;
        continue;
      }
      ++_at;
      _wellQuoted = _wellQuoted || (_AtFieldEnd(_at) && (_at < _sample.size() || _whole));
      return true;
    }
    return false;
  }
  // One record from _at; false when the sample ends before the record does.
  bool _Record(std::size_t& o_fields) {
    o_fields = 1;
    bool fieldStart = true;
    for (; _at < _sample.size(); ++_at) {
      const char c = _sample[_at];
      if (fieldStart && c == '"') {
        if (!_QuotedField()) return false;
        --_at;
        fieldStart = false;
      } else if (c == _separator) {
        ++o_fields;
        fieldStart = true;
      } else if (c == '\n' || c == '\r') {
        return true;
      } else {
        fieldStart = false;
      }
    }
    return _whole;
  }

  std::string_view _sample;
  bool _whole;
  char _separator;
  std::size_t _at = 0;
  bool _wellQuoted = false;
};

struct Score {
  std::size_t agreeing = 0;  // records with as many fields as the header
  std::size_t records = 0;
  std::size_t headerFields = 0;
  // Whether this score beats i_other: a larger share of agreeing records
  // (compared without division), then a wider header.
  bool Beats(const Score& i_other) const {
    if (headerFields < 2) return false;
    if (i_other.headerFields < 2) return true;
    const std::size_t mine = agreeing * i_other.records, theirs = i_other.agreeing * records;
    return mine != theirs ? mine > theirs : headerFields > i_other.headerFields;
  }
};

Score ScoreOf(std::string_view i_sample, bool i_whole, char i_separator) {
  SampleWalk walk(i_sample, i_whole, i_separator);
  const std::vector<std::size_t> counts = walk.FieldCounts(kSampleRecords);
  Score score;
  if (counts.empty()) return score;
  score.headerFields = counts.front();
  score.records = counts.size();
  for (const std::size_t count : counts) score.agreeing += count == counts.front() ? 1 : 0;
  return score;
}

char SniffSeparator(std::string_view i_sample, bool i_whole) {
  constexpr std::array<char, 3> kCandidates{',', ';', '\t'};
  char best = ',';
  Score bestScore;
  for (const char candidate : kCandidates) {
    const Score score = ScoreOf(i_sample, i_whole, candidate);
    if (score.Beats(bestScore)) {
      best = candidate;
      bestScore = score;
    }
  }
  return best;
}

bool HasTabInFirstRecords(std::string_view i_sample) {
  std::size_t lines = 0;
  for (const char c : i_sample) {
    if (c == '\t') return true;
    if (c == '\n' && ++lines == kSampleRecords) return false;
  }
  return false;
}

}  // namespace

ZORKivInputNaming ZORKivNamingOf(const std::string& i_name) {
  if (EndsWith(i_name, ".tsv")) return ZORKivInputNaming::Tsv;
  if (EndsWith(i_name, ".txt")) return ZORKivInputNaming::Txt;
  return ZORKivInputNaming::Other;
}

ZORKivCsvDialect ZORKivFindCsvDialect(std::string_view i_sample, bool i_sampleIsWhole,
                                      const ZORKivDialectHints& i_hints) {
  ZORKivCsvDialect dialect;
  if (i_hints.separator)
    dialect.separator = *i_hints.separator;
  else if (i_hints.naming == ZORKivInputNaming::Tsv ||
           (i_hints.naming == ZORKivInputNaming::Txt && (i_hints.wasUtf16 || HasTabInFirstRecords(i_sample))))
    dialect.separator = '\t';
  else
    dialect.separator = SniffSeparator(i_sample, i_sampleIsWhole);
  if (dialect.separator == '\t') {
    // Every record of the sample, so that a quoted cell some way down counts.
    SampleWalk walk(i_sample, i_sampleIsWhole, '\t');
    walk.FieldCounts(i_sample.size());
    dialect.quoting = walk.SawWellQuotedField();
  }
  return dialect;
}
