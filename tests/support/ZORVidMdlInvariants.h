// ZORVidMdlInvariants: checks that a model answers consistently, and that a
// proxy's mapping agrees with its source, for tests.
//
// CheckModel walks every row: each index under a parent is valid for rows
// 0 to GetRowCount - 1 and invalid just past the end, names the model,
// gives its parent back, and has an element. CheckProxy also maps each
// shown row to the source and back, and checks that the rows keep the
// source's order. Both return the problems found, empty when none.
#pragma once

#include <string>

#include "ZORIVidMdl.h"
#include "ZORVidMdlCompletionProxy.h"

namespace ZORVidMdlInvariants {

inline void CheckRows(const ZORIVidMdl& i_model, const ZORVidMdlIndex& i_parent,
                      const ZORVidMdlCompletionProxy* i_proxy, std::string& o_problems, const std::string& i_path) {
  const int rows = i_model.GetRowCount(i_parent);
  int lastSourceRow = -1;
  for (int row = 0; row < rows; ++row) {
    const std::string where = i_path + "/" + std::to_string(row);
    const ZORVidMdlIndex index = i_model.CreateIndex(row, 0, i_parent);
    if (!index.IsValid() || index.GetModel() != &i_model || index.GetRow() != row) {
      o_problems += where + ": bad index;";
      continue;
    }
    if (!(i_model.GetParent(index) == (i_parent.IsValid() ? i_parent : i_model.GetRoot())))
      o_problems += where + ": wrong parent;";
    if (!i_model.GetElement(index)) o_problems += where + ": no element;";
    if (i_proxy) {
      const ZORVidMdlIndex source = i_proxy->MapToSource(index);
      if (!source.IsValid())
        o_problems += where + ": maps to nothing;";
      else if (!(i_proxy->MapFromSource(source) == index))
        o_problems += where + ": does not map back;";
      else if (source.GetRow() <= lastSourceRow)
        o_problems += where + ": out of source order;";
      else if (i_proxy->GetElement(index).get() != i_proxy->GetSourceModel()->GetElement(source).get())
        o_problems += where + ": other element than its source row;";
      if (source.IsValid()) lastSourceRow = source.GetRow();
    }
    CheckRows(i_model, index, i_proxy, o_problems, where);
  }
  if (i_model.CreateIndex(rows, 0, i_parent).IsValid()) o_problems += i_path + ": index past the end;";
  if (i_model.CreateIndex(-1, 0, i_parent).IsValid()) o_problems += i_path + ": negative row;";
}

inline std::string CheckModel(const ZORIVidMdl& i_model) {
  std::string problems;
  CheckRows(i_model, i_model.GetRoot(), nullptr, problems, "");
  return problems;
}

inline std::string CheckProxy(const ZORVidMdlCompletionProxy& i_proxy) {
  std::string problems;
  CheckRows(i_proxy, i_proxy.GetRoot(), &i_proxy, problems, "");
  return problems;
}

}  // namespace ZORVidMdlInvariants
