/*
 * Reads a layout text in which a line is a row, a row holds cells and a cell lists part names.
 * Parse trims the lines and skips empty ones and those that start with '#'; ParseRow splits a line
 * at '|', and Words splits a cell at blanks. Names then tells whether a part has a place in the
 * result.
 */
#include "ZORGalleryLayout.h"

namespace {

std::string_view Trimmed(std::string_view i_text) {
  const auto first = i_text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = i_text.find_last_not_of(" \t\r");
  return i_text.substr(first, last - first + 1);
}

std::vector<std::string> Words(std::string_view i_text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < i_text.size()) {
    const auto start = i_text.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    const auto end = i_text.find_first_of(" \t\r", start);
    words.emplace_back(i_text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    at = end == std::string_view::npos ? i_text.size() : end;
  }
  return words;
}

// A leading '>' aligns the row right: "> OK Cancel | Help" gives a right-aligned row with the
// cells {OK, Cancel} and {Help}.
ZORGalleryLayout::Row ParseRow(std::string_view i_line) {
  ZORGalleryLayout::Row row;
  if (!i_line.empty() && i_line.front() == '>') {
    row.alignRight = true;
    i_line.remove_prefix(1);
  }
  std::size_t at = 0;
  // After a final bar, at equals the size; substr accepts that and gives an empty cell.
  while (at <= i_line.size()) {
    const auto bar = i_line.find('|', at);
    const std::string_view cell = i_line.substr(at, bar == std::string_view::npos ? std::string_view::npos : bar - at);
    // Empty cells are dropped, so "A||B" has two cells.
    if (auto names = Words(cell); !names.empty()) row.cells.push_back(std::move(names));
    if (bar == std::string_view::npos) break;
    at = bar + 1;
  }
  return row;
}

}  // namespace

ZORGalleryLayout ZORGalleryLayout::Parse(std::string_view i_text) {
  ZORGalleryLayout layout;
  std::size_t at = 0;
  while (at < i_text.size()) {
    const auto end = i_text.find('\n', at);
    const std::string_view line =
        Trimmed(i_text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    at = end == std::string_view::npos ? i_text.size() : end + 1;
    if (line.empty() || line.front() == '#') continue;
    // A line of only '>' or bars adds no row.
    if (Row row = ParseRow(line); !row.cells.empty()) layout.rows.push_back(std::move(row));
  }
  return layout;
}

bool ZORGalleryLayout::Names(std::string_view i_part) const {
  for (const Row& row : rows)
    for (const auto& cell : row.cells)
      for (const std::string& name : cell)
        if (name == i_part) return true;
  return false;
}
