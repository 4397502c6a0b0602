/*
 * Gathers a road's sentences into one paragraph and prints it wrapped when the road ends.
 * BeginRoad must come first, as it empties the paragraph and the road's own surprise count; Tell
 * and Wrote then append, and EndRoad prints and gives the verdict. Failed expectations reach the
 * error stream at once, raising the road's count and a total that no road resets. Quiet mode is
 * applied only when printing, so the paragraph is built either way.
 */
#include "ZORKivDemoNarrator.h"

#include <charconv>
#include <cmath>

namespace {
constexpr std::size_t kWidth = 88;
constexpr std::size_t kIndent = 3;
}  // namespace

ZORKivDemoNarrator::ZORKivDemoNarrator(std::ostream& io_out, std::ostream& io_err, bool i_quiet)
    : _out(io_out), _err(io_err), _quiet(i_quiet) {}

void ZORKivDemoNarrator::Note(std::string_view i_text) {
  if (!_quiet) _out << Wrap(i_text, kWidth, 0) << "\n\n" << std::flush;
}

void ZORKivDemoNarrator::BeginRoad(int i_number, std::string_view i_title) {
  _road = i_number;
  _title = i_title;
  _paragraph.clear();
  _roadSurprises = 0;
}

void ZORKivDemoNarrator::Tell(std::string_view i_sentence) {
  if (!_paragraph.empty()) _paragraph += ' ';
  _paragraph += i_sentence;
}

void ZORKivDemoNarrator::Wrote(std::string_view i_what, const std::string& i_path) {
  // The path stands alone on its line, ready to be copied.
  Tell(std::string(i_what) + ":\n" + i_path + "\n");
  if (_quiet) _out << i_path << "\n" << std::flush;
}

bool ZORKivDemoNarrator::Expect(bool i_condition, std::string_view i_what) {
  if (i_condition) return true;
  ++_surprises;
  ++_roadSurprises;
  _err << "zorkiv-demo: road " << _road << " (" << _title << "): " << i_what << "\n" << std::flush;
  return false;
}

bool ZORKivDemoNarrator::ExpectText(std::string_view i_what, const std::string& i_actual,
                                    const std::string& i_expected) {
  if (i_actual == i_expected) return true;
  return Expect(false, std::string(i_what) + ": expected \"" + i_expected + "\", got \"" + i_actual + "\"");
}

bool ZORKivDemoNarrator::EndRoad() {
  const bool asExpected = _roadSurprises == 0;
  if (!asExpected)
    Tell("This road did not end as expected (" + std::to_string(_roadSurprises) + " surprise" +
         (_roadSurprises == 1 ? "" : "s") + ", on the error stream).");
  if (!_quiet) {
    const std::string text = std::to_string(_road) + ". " + _title + ". " + _paragraph;
    _out << Wrap(text, kWidth, kIndent) << "\n\n" << std::flush;
  }
  return asExpected;
}

// Goes word by word and puts a single space back between words, so runs of spaces collapse.
// lineLength includes the indent: at width 88, a line of 80 still takes a word of 7 (80 + 1 + 7 =
// 88), but a word of 8 starts a new line.
std::string ZORKivDemoNarrator::Wrap(std::string_view i_text, std::size_t i_width, std::size_t i_indent) {
  std::string wrapped;
  std::size_t lineLength = 0;
  bool lineStart = true;
  const auto breakLine = [&] {
    wrapped += '\n';
    wrapped.append(i_indent, ' ');
    lineLength = i_indent;
    lineStart = true;
  };
  std::size_t at = 0;
  while (at < i_text.size()) {
    // This also drops the space that Tell adds after the line break closing a Wrote entry, so the
    // next sentence starts right at the indent.
    if (i_text[at] == ' ') {
      ++at;
      continue;
    }
    if (i_text[at] == '\n') {
      breakLine();
      ++at;
      continue;
    }
    std::size_t end = i_text.find_first_of(" \n", at);
    if (end == std::string_view::npos) end = i_text.size();
    const std::string_view word = i_text.substr(at, end - at);
    // Without the lineStart test, a word wider than the line would leave an empty line before it.
    if (!lineStart && lineLength + 1 + word.size() > i_width) {
      breakLine();
    } else if (!lineStart) {
      wrapped += ' ';
      ++lineLength;
    }
    wrapped += word;
    lineLength += word.size();
    lineStart = false;
    at = end;
  }
  while (!wrapped.empty() && (wrapped.back() == ' ' || wrapped.back() == '\n')) wrapped.pop_back();
  return wrapped;
}

std::string ZORKivDemoNumber(double i_value, int i_decimals) {
  if (!std::isfinite(i_value)) return std::isnan(i_value) ? "nan" : (i_value > 0 ? "inf" : "-inf");
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, i_value, std::chars_format::fixed, i_decimals);
  std::string text(buffer, result.ptr);
  // Zeros are cut only behind a decimal point: 2.50 becomes "2.5", while 100 with no decimals
  // stays "100".
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // For example, -0.001 at two decimals is written "-0.00" and has been cut to "-0" by now.
  if (text == "-0") text = "0";
  return text;
}
