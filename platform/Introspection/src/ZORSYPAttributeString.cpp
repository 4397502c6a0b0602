/*
 * Cuts attribute text at a separator into a list of names and a list of values, both emptied
 * first.
 */
#include "ZORSYPAttributeString.h"

#include <string>
#include <string_view>

#include "ZORStringViews.h"

namespace {
void AddPiece(std::string_view i_piece, ZORListValZORUnicodeString& o_names, ZORListValZORUnicodeString& o_values) {
  if (i_piece.empty()) return;
  const std::size_t equal = i_piece.find('=');
  // A piece without '=' adds a name but no value: with separator ";", "a=1;b;c=2" gives three
  // names and two values, so indexes need not match.
  if (equal == std::string_view::npos) {
    o_names.Append(ZORUnicodeString(i_piece));
    return;
  }
  o_names.Append(ZORUnicodeString(i_piece.substr(0, equal)));
  o_values.Append(ZORUnicodeString(i_piece.substr(equal + 1)));
}
}  // namespace

HRESULT ParseAttributeString(const ZORUnicodeString& i_text, const ZORUnicodeString& i_separator,
                             ZORListValZORUnicodeString& o_names, ZORListValZORUnicodeString& o_values) {
  o_names.RemoveAll();
  o_values.RemoveAll();
  const std::string_view separator = ZORView(i_separator);
  // An empty separator is found at 0 and removes nothing, so the loop below would never end.
  if (separator.empty()) return E_INVALIDARG;
  std::string_view rest = ZORView(i_text);
  for (std::size_t cut = rest.find(separator); cut != std::string_view::npos; cut = rest.find(separator)) {
    AddPiece(rest.substr(0, cut), o_names, o_values);
    rest.remove_prefix(cut + separator.size());
  }
  AddPiece(rest, o_names, o_values);
  return S_OK;
}
