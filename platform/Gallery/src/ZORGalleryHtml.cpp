/*
 * Builds HTML through a writer that keeps a stack of open elements, with helpers that escape text
 * and format numbers. Open leaves its start tag unfinished so that Attr and Flag can extend it;
 * the next content, child or close ends it. Text and attribute values are escaped, while Raw's
 * markup and the tag and attribute names are written as given.
 */
#include "ZORGalleryHtml.h"

#include <cmath>
#include <cstdio>
#include <utility>

std::string ZORGalleryEscape(std::string_view i_text) {
  std::string escaped;
  escaped.reserve(i_text.size());
  // Each input character is handled once, so the ampersand of an entity just added is not escaped
  // again.
  for (const char c : i_text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string ZORGalleryNumber(double i_value) {
  // Infinity and NaN would print as words.
  if (!std::isfinite(i_value)) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", i_value);
  // The decimal point stops the stripping of zeros: 100.00 becomes 100, not 1, and 12.50 becomes
  // 12.5.
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  // A small negative such as -0.001 prints as -0.00 and is cut down to -0.
  return text == "-0" ? "0" : text;
}

void ZORGalleryHtmlWriter::_EndStartTag() {
  if (!_startTagOpen) return;
  _out += '>';
  _startTagOpen = false;
}

ZORGalleryHtmlWriter& ZORGalleryHtmlWriter::Open(std::string_view i_tag) {
  _EndStartTag();
  _out += '<';
  _out += i_tag;
  _open.emplace_back(i_tag);
  _startTagOpen = true;
  return *this;
}

ZORGalleryHtmlWriter& ZORGalleryHtmlWriter::Attr(std::string_view i_name, std::string_view i_value) {
  // Once content has begun there is no start tag to extend, and the attribute is dropped.
  if (!_startTagOpen) return *this;
  _out += ' ';
  _out += i_name;
  _out += "=\"";
  _out += ZORGalleryEscape(i_value);
  _out += '"';
  return *this;
}

ZORGalleryHtmlWriter& ZORGalleryHtmlWriter::Attr(std::string_view i_name, double i_value) {
  return Attr(i_name, ZORGalleryNumber(i_value));
}

ZORGalleryHtmlWriter& ZORGalleryHtmlWriter::Flag(std::string_view i_name, bool i_on) {
  if (!i_on || !_startTagOpen) return *this;
  _out += ' ';
  _out += i_name;
  return *this;
}

ZORGalleryHtmlWriter& ZORGalleryHtmlWriter::Text(std::string_view i_text) {
  _EndStartTag();
  _out += ZORGalleryEscape(i_text);
  return *this;
}

ZORGalleryHtmlWriter& ZORGalleryHtmlWriter::Raw(std::string_view i_markup) {
  _EndStartTag();
  _out += i_markup;
  return *this;
}

ZORGalleryHtmlWriter& ZORGalleryHtmlWriter::Close() {
  if (_open.empty()) return *this;
  _EndStartTag();
  _out += "</" + _open.back() + '>';
  _open.pop_back();
  return *this;
}

// For elements without an end tag, such as img: the name leaves the stack and nothing is written
// for it.
ZORGalleryHtmlWriter& ZORGalleryHtmlWriter::CloseVoid() {
  if (_open.empty()) return *this;
  _EndStartTag();
  _open.pop_back();
  return *this;
}

ZORGalleryHtmlWriter& ZORGalleryHtmlWriter::Element(std::string_view i_tag, std::string_view i_class,
                                                    std::string_view i_text) {
  Open(i_tag);
  if (!i_class.empty()) Attr("class", i_class);
  return Text(i_text).Close();
}

// Closes what is still open, innermost first, and leaves the writer empty for another use.
std::string ZORGalleryHtmlWriter::Take() {
  while (!_open.empty()) Close();
  _EndStartTag();
  return std::exchange(_out, std::string());
}
