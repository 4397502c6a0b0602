// ZORKivDemoSvgWriter: a tiny writer of SVG pictures (lines, polylines,
// circles and texts on a white canvas), and the scale that maps a region
// of the plane onto the canvas.
//
// Numbers are written with at most two decimals whatever the locale; texts
// and attribute values are escaped by one function, and characters that
// XML 1.0 cannot carry become U+FFFD, so the picture always opens. A
// picture is written to a new file only: WriteNew never replaces a file,
// and a picture that cannot be written whole leaves nothing behind.
//
// Not supported: paths with curves, gradients, transforms, styles sheets;
// the caller samples its curves into polylines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ZORKivDemoSvgPoint {
  double x = 0.0;
  double y = 0.0;
};

// Maps the box [minX, maxX] x [minY, maxY] of the plane onto a canvas of
// the given size, keeping proportions, centred, with a margin on each
// side; y grows upwards in the plane and downwards on the canvas.
class ZORKivDemoSvgScale {
 public:
  ZORKivDemoSvgScale(double i_minX, double i_minY, double i_maxX, double i_maxY, double i_width, double i_height,
                     double i_margin);
  ZORKivDemoSvgPoint ToCanvas(double i_x, double i_y) const;
  // Canvas units per plane unit.
  double Factor() const { return _factor; }

 private:
  double _minX, _minY, _factor, _offsetX, _offsetY, _height;
};

class ZORKivDemoSvgWriter {
 public:
  ZORKivDemoSvgWriter(double i_width, double i_height);

  // The picture's title (shown by viewers as its name).
  void Title(std::string_view i_text);
  void Line(ZORKivDemoSvgPoint i_from, ZORKivDemoSvgPoint i_to, std::string_view i_stroke, double i_width,
            std::string_view i_dash = {});
  void Polyline(const std::vector<ZORKivDemoSvgPoint>& i_points, std::string_view i_stroke, double i_width);
  void Circle(ZORKivDemoSvgPoint i_centre, double i_radius, std::string_view i_fill, std::string_view i_stroke);
  // i_anchor: "start", "middle" or "end".
  void Text(ZORKivDemoSvgPoint i_at, std::string_view i_text, double i_size, std::string_view i_fill,
            std::string_view i_anchor = "start");

  // The whole document.
  std::string Document() const;

  // Writes the document under a name of its own in i_folder: i_stem + ".svg",
  // else i_stem + "_2.svg" and so on. Gives the path, or the empty string
  // with o_error set.
  std::string WriteNew(const std::string& i_folder, const std::string& i_stem, std::string& o_error) const;

  // i_text with &, <, >, " and ' escaped and the characters that XML 1.0
  // cannot carry (controls other than tab and line breaks, broken UTF-8)
  // replaced by U+FFFD.
  static std::string Escape(std::string_view i_text);
  static std::string Number(double i_value);

 private:
  double _width;
  double _height;
  std::string _title;
  std::string _body;
};

enum class ZORKivDemoNewFile { Written, NameTaken, Failed };

// Writes i_bytes as a new file i_path: to a temporary file beside it under
// a name nobody can guess, then put under the final name, which fails if
// that name exists. NameTaken leaves the existing file alone; Failed
// (o_error set) leaves nothing.
ZORKivDemoNewFile ZORKivDemoWriteNewFile(const std::string& i_path, std::string_view i_bytes, std::string& o_error);
