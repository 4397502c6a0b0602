// Stand-in extra: not part of the host's contract; the gallery's renderer.
//
// ZORGalleryLayout: how the gallery arranges the parts of one template,
// read from a small layout file of the gallery's own (the library's style
// files stay in the host's format and say nothing of arrangement).
//
// Format: one row per line, top to bottom; "|" separates the row's cells,
// left to right; a cell names the parts it stacks, separated by spaces. A
// row that starts with ">" is aligned to the right (a row of buttons).
// Blank lines and lines that start with "#" are skipped.
//
//   # The chooser: the title above, the lists with the button between.
//   Title
//   LeftLabel LeftList | ExchangeButton | RightLabel RightList
//
// Parts that the file does not name are stacked after its rows in template
// order, so a part added to a template later still shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ZORGalleryLayout {
  struct Row {
    bool alignRight = false;
    std::vector<std::vector<std::string>> cells;  // each cell: part names, top to bottom
  };
  std::vector<Row> rows;

  static ZORGalleryLayout Parse(std::string_view i_text);
  bool Names(std::string_view i_part) const;
  bool IsEmpty() const { return rows.empty(); }
};
