/*
 * Builds an SVG picture as text in memory and saves it under a name that is still free. The
 * drawing methods append elements to one body string in call order, so later shapes cover earlier
 * ones, and they expect canvas coordinates, which the scale computes from plane coordinates.
 * Document wraps the body in the header, title and background without changing the writer, so
 * drawing may go on afterwards. WriteNew renders the text once and offers it under successive
 * names to ZORKivDemoWriteNewFile, whose three-way result decides between stopping and trying the
 * next name.
 */
#include "ZORKivDemoSvgWriter.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "ZORAtomicFile.h"
#include "ZORKivDemoNarrator.h"

ZORKivDemoSvgScale::ZORKivDemoSvgScale(double i_minX, double i_minY, double i_maxX, double i_maxY, double i_width,
                                       double i_height, double i_margin)
    : _minX(i_minX), _minY(i_minY), _height(i_height) {
  // The floor keeps the divisions below from dividing by zero when the box is flat, as for a
  // horizontal line where minY equals maxY.
  const double spanX = std::max(i_maxX - i_minX, 1e-12);
  const double spanY = std::max(i_maxY - i_minY, 1e-12);
  // A margin of half the canvas or more would give a zero or negative size and mirror the picture;
  // one unit is kept instead.
  const double usableX = std::max(i_width - 2 * i_margin, 1.0);
  const double usableY = std::max(i_height - 2 * i_margin, 1.0);
  // The smaller ratio makes both directions fit. A 10 x 5 box on a 200 x 200 canvas with margin 20
  // has ratios 160/10 = 16 and 160/5 = 32, so the factor is 16; the offsets become 20 in x and 20
  // + (160 - 80) / 2 = 60 in y.
  _factor = std::min(usableX / spanX, usableY / spanY);
  _offsetX = i_margin + (usableX - spanX * _factor) / 2;
  _offsetY = i_margin + (usableY - spanY * _factor) / 2;
}

ZORKivDemoSvgPoint ZORKivDemoSvgScale::ToCanvas(double i_x, double i_y) const {
  // Subtracting from the height turns y over. In the 10 x 5 example the bottom edge lands at 200 -
  // 60 = 140 and the top edge at 200 - (60 + 80) = 60.
  return {_offsetX + (i_x - _minX) * _factor, _height - (_offsetY + (i_y - _minY) * _factor)};
}

ZORKivDemoSvgWriter::ZORKivDemoSvgWriter(double i_width, double i_height) : _width(i_width), _height(i_height) {}

void ZORKivDemoSvgWriter::Title(std::string_view i_text) { _title = i_text; }

void ZORKivDemoSvgWriter::Line(ZORKivDemoSvgPoint i_from, ZORKivDemoSvgPoint i_to, std::string_view i_stroke,
                               double i_width, std::string_view i_dash) {
  _body += "  <line x1=\"" + Number(i_from.x) + "\" y1=\"" + Number(i_from.y) + "\" x2=\"" + Number(i_to.x) +
           "\" y2=\"" + Number(i_to.y) + "\" stroke=\"" + Escape(i_stroke) + "\" stroke-width=\"" + Number(i_width) +
           "\"";
  if (!i_dash.empty()) _body += " stroke-dasharray=\"" + Escape(i_dash) + "\"";
  _body += "/>\n";
}

void ZORKivDemoSvgWriter::Polyline(const std::vector<ZORKivDemoSvgPoint>& i_points, std::string_view i_stroke,
                                   double i_width) {
  if (i_points.empty()) return;
  std::string points;
  for (const auto& point : i_points) points += (points.empty() ? "" : " ") + Number(point.x) + "," + Number(point.y);
  // SVG fills a polyline with black unless told otherwise, so fill="none" is needed for an open
  // curve.
  _body += "  <polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + Escape(i_stroke) + "\" stroke-width=\"" +
           Number(i_width) + "\" stroke-linejoin=\"round\"/>\n";
}

void ZORKivDemoSvgWriter::Circle(ZORKivDemoSvgPoint i_centre, double i_radius, std::string_view i_fill,
                                 std::string_view i_stroke) {
  _body += "  <circle cx=\"" + Number(i_centre.x) + "\" cy=\"" + Number(i_centre.y) + "\" r=\"" + Number(i_radius) +
           "\" fill=\"" + Escape(i_fill) + "\" stroke=\"" + Escape(i_stroke) + "\"/>\n";
}

void ZORKivDemoSvgWriter::Text(ZORKivDemoSvgPoint i_at, std::string_view i_text, double i_size, std::string_view i_fill,
                               std::string_view i_anchor) {
  _body += "  <text x=\"" + Number(i_at.x) + "\" y=\"" + Number(i_at.y) + "\" font-family=\"sans-serif\" font-size=\"" +
           Number(i_size) + "\" fill=\"" + Escape(i_fill) + "\" text-anchor=\"" + Escape(i_anchor) + "\">" +
           Escape(i_text) + "</text>\n";
}

std::string ZORKivDemoSvgWriter::Document() const {
  const std::string width = Number(_width);
  const std::string height = Number(_height);
  std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  document += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
              "\" viewBox=\"0 0 " + width + " " + height + "\">\n";
  if (!_title.empty()) document += "  <title>" + Escape(_title) + "</title>\n";
  // The background must come before the body, since SVG paints in document order and it would
  // otherwise hide the drawing.
  document += "  <rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  document += _body;
  document += "</svg>\n";
  return document;
}

std::string ZORKivDemoSvgWriter::WriteNew(const std::string& i_folder, const std::string& i_stem,
                                          std::string& o_error) const {
  const std::string document = Document();
  // An empty folder gets no slash, which keeps the path relative to the current directory instead
  // of the root.
  const std::string stem = i_folder + (i_folder.empty() || i_folder.back() == '/' ? "" : "/") + i_stem;
  // For the stem "view" the names tried are view.svg, view_2.svg and so on up to view_999.svg; a
  // real failure ends the search at once, with o_error set by the callee.
  for (int suffix = 1; suffix < 1000; ++suffix) {
    std::string path = stem + (suffix == 1 ? "" : "_" + std::to_string(suffix)) + ".svg";
    const ZORKivDemoNewFile written = ZORKivDemoWriteNewFile(path, document, o_error);
    if (written == ZORKivDemoNewFile::Written) return path;
    if (written == ZORKivDemoNewFile::Failed) return std::string();
  }
  o_error = "no free name for " + stem + ".svg";
  return std::string();
}

namespace {

// Length of the UTF-8 sequence that starts i_text, or 0 when it is broken
// (a stray continuation byte, a truncated or overlong sequence, a surrogate).
std::size_t Utf8SequenceLength(std::string_view i_text) {
  // Plain char may be signed, and a byte such as 0xC3 would then compare as negative and pass for
  // ASCII. The text must not be empty, because the lead byte is read at once.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(i_text[i]); };
  const unsigned char lead = byte(0);
  // Leads 0xC0 and 0xC1 could only start overlong forms, and those above 0xF4 would pass U+10FFFF.
  std::size_t length = lead < 0x80                    ? 1
                       : lead >= 0xC2 && lead <= 0xDF ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
  if (length == 0 || length > i_text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  if (length == 3) {
    // E2 82 AC gives 0x2000 | 0x80 | 0x2C = 0x20AC, which is accepted. U+FFFE and U+FFFF are
    // refused although well encoded, as XML 1.0 excludes them.
    const unsigned code = (lead & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
    if (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF) return 0;
  }
  if (length == 4) {
    const unsigned code = (lead & 0x07u) << 18 | (byte(1) & 0x3Fu) << 12 | (byte(2) & 0x3Fu) << 6 | (byte(3) & 0x3Fu);
    if (code < 0x10000 || code > 0x10FFFF) return 0;
  }
  return length;
}

}  // namespace

std::string ZORKivDemoSvgWriter::Escape(std::string_view i_text) {
  std::string escaped;
  escaped.reserve(i_text.size());
  for (std::size_t at = 0; at < i_text.size();) {
    const char c = i_text[at];
    switch (c) {
      case '&':
        escaped += "&amp;";
        ++at;
        continue;
      case '<':
        escaped += "&lt;";
        ++at;
        continue;
      case '>':
        escaped += "&gt;";
        ++at;
        continue;
      case '"':
        escaped += "&quot;";
        ++at;
        continue;
      case '\'':
        escaped += "&apos;";
        ++at;
        continue;
      default:
        break;
    }
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 && c != '\t' && c != '\n' && c != '\r') {
      escaped += "\xEF\xBF\xBD";
      ++at;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(i_text.substr(at));
    if (length == 0) {
      escaped += "\xEF\xBF\xBD";
      // Skipping a single byte lets a good character after a broken lead survive: C3 41 becomes
      // U+FFFD followed by "A".
      ++at;
      continue;
    }
    escaped.append(i_text.substr(at, length));
    at += length;
  }
  return escaped;
}

std::string ZORKivDemoSvgWriter::Number(double i_value) {
  // A picture has no use for infinities; they would make the file invalid.
  if (!std::isfinite(i_value)) return "0";
  return ZORKivDemoNumber(i_value, 2);
}

ZORKivDemoNewFile ZORKivDemoWriteNewFile(const std::string& i_path, std::string_view i_bytes, std::string& o_error) {
  // This early test spares a temporary file for a name already in use; the EEXIST answer from
  // Commit covers a name taken after it.
  if (::access(i_path.c_str(), F_OK) == 0) return ZORKivDemoNewFile::NameTaken;
  ZORAtomicFile file;
  int failed = file.OpenNew(i_path);
  if (failed == 0) {
    file.Write(i_bytes.data(), i_bytes.size());
    // A name taken meanwhile is refused and what holds it is kept.
    failed = file.Commit();
    if (failed == EEXIST) return ZORKivDemoNewFile::NameTaken;
  }
  if (failed == 0) return ZORKivDemoNewFile::Written;
  o_error = "cannot write '" + i_path + "': " + std::strerror(failed);
  return ZORKivDemoNewFile::Failed;
}
