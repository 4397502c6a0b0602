// Stand-in extra: not part of the host's contract; the gallery's renderer.
//
// ZORGalleryHtml: the HTML that the painters write: escaped text and
// attribute values, and elements opened and closed in order.
//
// The writer keeps the open elements on a stack, so a painter that opens
// an element closes it with Close() without naming it again; a start tag
// stays open for attributes until text, a child or its end comes. Text and
// attribute values are always escaped; Raw takes markup that the renderer
// made itself (an SVG drawing).
//
// Not supported: pretty printing; namespaces beyond what SVG in HTML needs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// "&", "<", ">", '"' and "'" as character references.
std::string ZORGalleryEscape(std::string_view i_text);

class ZORGalleryHtmlWriter {
 public:
  // Opens <tag ...>; attributes follow until something else is written.
  ZORGalleryHtmlWriter& Open(std::string_view i_tag);
  ZORGalleryHtmlWriter& Attr(std::string_view i_name, std::string_view i_value);
  ZORGalleryHtmlWriter& Attr(std::string_view i_name, double i_value);
  // A boolean attribute (disabled, checked...), written only when on.
  ZORGalleryHtmlWriter& Flag(std::string_view i_name, bool i_on);
  ZORGalleryHtmlWriter& Text(std::string_view i_text);
  // Markup made by the renderer itself.
  ZORGalleryHtmlWriter& Raw(std::string_view i_markup);
  // Closes the element opened last.
  ZORGalleryHtmlWriter& Close();
  // Ends an element that has no content and no end tag (<input>, <img>).
  ZORGalleryHtmlWriter& CloseVoid();
  // An element holding only a text.
  ZORGalleryHtmlWriter& Element(std::string_view i_tag, std::string_view i_class, std::string_view i_text);

  // The markup written so far, every element closed.
  std::string Take();
  const std::string& Peek() const { return _out; }

 private:
  void _EndStartTag();

  std::string _out;
  std::vector<std::string> _open;
  bool _startTagOpen = false;
};

// A number written for HTML and SVG: at most two decimals, no trailing zeros.
std::string ZORGalleryNumber(double i_value);
