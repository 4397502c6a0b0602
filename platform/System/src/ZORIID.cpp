/*
 * Writes an identifier as upper-case hexadecimal groups in braces.
 */
#include "ZORIID.h"

#include <cstdio>

std::string ZORIIDToString(const IID& i_iid) {
  // 32 digits, four hyphens and two braces make 38 characters, plus the terminating null.
  char text[39];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", i_iid.data1, i_iid.data2,
                i_iid.data3, i_iid.data4[0], i_iid.data4[1], i_iid.data4[2], i_iid.data4[3], i_iid.data4[4],
                i_iid.data4[5], i_iid.data4[6], i_iid.data4[7]);
  return text;
}
