// ParseAttributeString: splits an attribute string ("min=0 max=10") into
// the list of names and the list of values.
//
// The text is cut at each occurrence of the separator; empty pieces (a
// separator repeated, at the start or at the end) are skipped. A piece is a
// name, "=" and a value: the name is what comes before the first "=", the
// value all that follows it (further "=" included, possibly empty). A piece
// without "=" adds its text to the names and nothing to the values, so the
// two lists then differ in size: that is how a caller tells a malformed
// string.
//
// Not supported: quoting (a value cannot hold the separator), escapes.
#pragma once

#include "ZORLists.h"
#include "ZORResult.h"
#include "ZORUnicodeString.h"

// S_OK, or E_INVALIDARG for an empty separator (the lists are then empty).
HRESULT ParseAttributeString(const ZORUnicodeString& i_text, const ZORUnicodeString& i_separator,
                             ZORListValZORUnicodeString& o_names, ZORListValZORUnicodeString& o_values);
