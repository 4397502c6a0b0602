/*
 * Looks up one integer attribute in settings text by walking all of its lines. Each matching line
 * overwrites the outcome of the one before, and the caller's value is written only at the end,
 * once the last match has proved valid.
 */
#include "ZOREsbSettingsText.h"

#include <charconv>

namespace {

std::string_view Trimmed(std::string_view i_text) {
  const auto first = i_text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = i_text.find_last_not_of(" \t\r");
  return i_text.substr(first, last - first + 1);
}

}  // namespace

bool ZORFindSettingValue(std::string_view i_text, std::string_view i_attribute, int& o_value) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (i_text.starts_with(kByteOrderMark)) i_text.remove_prefix(kByteOrderMark.size());
  bool found = false;
  bool valid = false;
  int value = 0;
  while (!i_text.empty()) {
    const std::size_t end = i_text.find('\n');
    const std::string_view text = Trimmed(i_text.substr(0, end));
    // The line is taken off before any test, so each continue below still moves on; a last line
    // without a newline empties the text.
    i_text.remove_prefix(end == std::string_view::npos ? i_text.size() : end + 1);
    if (text.empty() || text.front() == '#') continue;
    const auto equal = text.find('=');
    if (equal == std::string_view::npos || Trimmed(text.substr(0, equal)) != i_attribute) continue;
    const std::string_view number = Trimmed(text.substr(equal + 1));
    const auto [at, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    found = true;
    // The number must fill the whole value: "12 ms" stops early and is invalid. "A = 5" followed
    // by "A = x" therefore yields false, not 5.
    valid = !number.empty() && error == std::errc() && at == number.data() + number.size();
  }
  if (found && valid) o_value = value;
  return found && valid;
}
