/*
 * Builds a message from a catalog file of key and text lines. The last line of the key supplies
 * the raw text, whose escapes and parameter references are then replaced in one pass from left to
 * right. When the catalog or key cannot be used or found, the default text is returned as it is,
 * without expansion.
 */
#include "ZORMsgCatalog.h"

#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "ZORResourcePath.h"
#include "ZORStringViews.h"

namespace {
constexpr std::string_view kSpaces = " \t";

std::string_view Trim(std::string_view i_text) {
  const auto first = i_text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  const auto last = i_text.find_last_not_of(kSpaces);
  return i_text.substr(first, last - first + 1);
}

// The raw text of the key's last line, quotes removed, escapes still in.
std::optional<std::string> FindRawText(std::istream& io_file, std::string_view i_key) {
  std::optional<std::string> found;
  std::string line;
  bool firstLine = true;
  while (std::getline(io_file, line)) {
    std::string_view view(line);
    if (firstLine && view.starts_with("\xEF\xBB\xBF")) view.remove_prefix(3);  // byte order mark
    firstLine = false;
    // The file is opened in binary mode, so the carriage return of a CRLF line is still there.
    if (view.ends_with('\r')) view.remove_suffix(1);
    const std::string_view trimmed = Trim(view);
    const auto equal = trimmed.find('=');
    if (trimmed.empty() || trimmed.front() == '#' || equal == std::string_view::npos) continue;
    if (Trim(trimmed.substr(0, equal)) != i_key) continue;
    std::string_view text = Trim(trimmed.substr(equal + 1));
    // Quotes go after trimming, so spaces inside them survive. The size test keeps a lone quote
    // from counting as both ends.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    // The text must be copied, because the view points into the line that the next read
    // overwrites.
    found = std::string(text);
  }
  return found;
}

// The number of a parameter reference "/P<digits>" at i_at, or 0.
int ParameterAt(std::string_view i_text, std::size_t i_at, std::size_t& o_length) {
  if (i_text.substr(i_at, 2) != "/P") return 0;
  std::size_t end = i_at + 2;
  int number = 0;
  // The bound ends the number after six significant digits at most, so it cannot overflow an int:
  // "/P1234567" reads as 123456.
  while (end < i_text.size() && i_text[end] >= '0' && i_text[end] <= '9' && number < 100000)
    number = number * 10 + (i_text[end++] - '0');
  o_length = end - i_at;
  return end > i_at + 2 ? number : 0;
}

char Unescaped(char i_escaped) {
  switch (i_escaped) {
    case 'n':
      return '\n';
    case 't':
      return '\t';
    case '\\':
    case '"':
    case '/':
      return i_escaped;
    default:
      // Zero means that the character forms no escape; the caller then keeps the backslash as
      // ordinary text.
      return 0;
  }
}

std::string Expand(std::string_view i_raw, const ZORListValZORUnicodeString& i_parameters) {
  std::string text;
  for (std::size_t i = 0; i < i_raw.size(); ++i) {
    // Escapes are tried before references, so "\/P1" yields a literal "/P1": the slash is consumed
    // here and the rest no longer starts a reference.
    if (i_raw[i] == '\\' && i + 1 < i_raw.size() && Unescaped(i_raw[i + 1])) {
      text += Unescaped(i_raw[++i]);
      continue;
    }
    std::size_t length = 0;
    const int number = ParameterAt(i_raw, i, length);
    // Parameters count from 1. With one parameter, "/P2" fails this test and is copied unchanged,
    // character by character.
    if (number >= 1 && number <= i_parameters.Size()) {
      text += ZORUtf8(i_parameters[number]);
      // The loop adds the last step itself: "/P12" at 5 has length 4, so i becomes 8 and then 9.
      // Inserted text is not scanned again.
      i += length - 1;
      continue;
    }
    text += i_raw[i];
  }
  return text;
}
}  // namespace

ZORUnicodeString ZORMsgCatalog::BuildMessage(const ZORString& i_catalog, const ZORString& i_key,
                                             const ZORListValZORUnicodeString& i_parameters,
                                             const ZORUnicodeString& i_defaultText) {
  // A slash is refused so that the catalog name stays a plain file name under msg.
  if (i_catalog.IsEmpty() || i_key.IsEmpty() || ZORView(i_catalog).find('/') != std::string_view::npos)
    return i_defaultText;
  const std::string path = ZORResourcePath::Find("msg/" + ZORStr(i_catalog) + ".catalog");
  if (path.empty()) return i_defaultText;
  std::ifstream file(path, std::ios::binary);
  const std::optional<std::string> raw = file ? FindRawText(file, ZORView(i_key)) : std::nullopt;
  return raw ? ZORUnicodeString(Expand(*raw, i_parameters)) : i_defaultText;
}
