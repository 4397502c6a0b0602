// Stand-in only, not part of the host's contract: what tests, tools and
// benchmarks read or do to the stand-in's models beyond the host's calls.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORVidMdlStandardList.h"

class ZORVidMdlCompletionProxy;

struct ZORVidMdlStandin {
  static int GetSize(const ZORVidMdlStandardList& i_list);
  // The element of a row, without an index and without a reference for the
  // caller (the list keeps it while the row stays); null out of range.
  static ZORBaseUnknown* GetElementAt(const ZORVidMdlStandardList& i_list, int i_row) {
    return i_row >= 0 && i_row < i_list._Size() ? i_list._elements[static_cast<std::size_t>(i_row)].get() : nullptr;
  }
  // Removes every row, telling "PreRowsRemoved" and "RowsRemoved".
  static void RemoveAll(ZORVidMdlStandardList& io_list);
  static void Reserve(ZORVidMdlStandardList& io_list, int i_count);
  // How many times a proxy rebuilt its mapping (each rebuild is one pass).
  static int GetRebuildCount(const ZORVidMdlCompletionProxy& i_proxy);
};
