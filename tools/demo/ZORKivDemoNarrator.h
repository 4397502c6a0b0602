// ZORKivDemoNarrator: tells the demo's session on the terminal and keeps
// the count of its surprises.
//
// Each road is one short paragraph: its number and title, then the
// sentences that the road told (what the user did, which events came, what
// the application read back), wrapped to the terminal's usual width. A
// surprise (an expectation that did not hold) is printed at once on the
// error stream and marks the road as not ended as expected. In quiet mode
// nothing but the paths of the files written goes to the output stream;
// surprises still go to the error stream.
//
// Not supported: colours, terminal width detection.
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

class ZORKivDemoNarrator {
 public:
  ZORKivDemoNarrator(std::ostream& io_out, std::ostream& io_err, bool i_quiet);

  bool IsQuiet() const { return _quiet; }
  // A paragraph outside the roads (an introduction, a summary).
  void Note(std::string_view i_text);
  void BeginRoad(int i_number, std::string_view i_title);
  // One sentence of the current road's paragraph.
  void Tell(std::string_view i_sentence);
  // A file the session wrote: told in the paragraph, printed alone in quiet mode.
  void Wrote(std::string_view i_what, const std::string& i_path);
  // Records a surprise unless i_condition holds; gives i_condition.
  bool Expect(bool i_condition, std::string_view i_what);
  // Records "what: expected E, got A" unless both texts are equal.
  bool ExpectText(std::string_view i_what, const std::string& i_actual, const std::string& i_expected);
  // Prints the road's paragraph; true when the road met no surprise.
  bool EndRoad();
  int Surprises() const { return _surprises; }
  // True while the current road has met no surprise.
  bool RoadAsExpected() const { return _roadSurprises == 0; }

  // The text wrapped at i_width columns, every line after the first
  // indented by i_indent spaces; a word longer than a line keeps a line,
  // and a line break in the text is kept.
  static std::string Wrap(std::string_view i_text, std::size_t i_width, std::size_t i_indent);

 private:
  std::ostream& _out;
  std::ostream& _err;
  bool _quiet;
  int _road = 0;
  std::string _title;
  std::string _paragraph;
  int _surprises = 0;
  int _roadSurprises = 0;
};

// A number written as people read it: no trailing zeros, at most i_decimals.
std::string ZORKivDemoNumber(double i_value, int i_decimals = 2);
