// ZORMsgCatalog: the user-visible texts of the host, by catalogue and key.
//
// A catalogue is the UTF-8 file "msg/<catalogue>.catalog" on the resource
// search path (see ZORResourcePath), one "Key = text" per line:
//   - blank lines and lines starting with '#' are skipped, as are lines
//     without '=' or with an empty key; a later line of the same key wins;
//   - the key is trimmed; the text starts after the spaces that follow '='
//     and ends before trailing spaces, unless it is quoted ("  kept  "):
//     the quotes are then removed and what is inside is kept whole;
//   - escapes: `\n` (new line), `\t` (tab), `\\` (backslash), `\/` (slash,
//     so that "/P1" can be written literally) and a backslash before a
//     quote (the quote); another escape is kept as it stands;
//   - parameters: /P1, /P2, ... are replaced by the parameters of
//     BuildMessage, counted from 1; one with no matching parameter stays.
// A missing catalogue or key gives the default text, unchanged.
//
// Not supported: plural forms, locales other than the shipped texts, keys
// spanning lines. Catalogue names holding '/' are refused (default text).
#pragma once

#include "ZORLists.h"
#include "ZORString.h"
#include "ZORUnicodeString.h"

class ZORMsgCatalog {
 public:
  // The text of i_key in catalogue i_catalog, parameters put in; the
  // default text when the catalogue or the key is missing or empty, or the
  // catalogue name holds '/'.
  static ZORUnicodeString BuildMessage(const ZORString& i_catalog, const ZORString& i_key,
                                       const ZORListValZORUnicodeString& i_parameters = ZORListValZORUnicodeString(),
                                       const ZORUnicodeString& i_defaultText = ZORUnicodeString());
};
