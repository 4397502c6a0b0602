// ZORVidMdlTree: a tree model whose rows are row elements (usually
// introspectable objects), each row with its own child rows.
//
// Every change of structure is told through the model's events: appending
// or inserting sends "PreRowsInserted" then "RowsInserted", removing sends
// "PreRowsRemoved" (the rows still readable) then "RowsRemoved", and
// RemoveAll sends "LayoutChanged". Each row has a node id as index key; an
// index kept after its row went away, or after a sibling before it went
// away, reads as invalid instead of reaching another row or freed memory.
//
// Not supported: columns beyond 0 carrying other data than the element,
// moving rows.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ZORIVidMdl.h"

class ZORVidMdlTree : public ZORIVidMdl {
  ZOR_DECLARE_CLASS(ZORVidMdlTree)
 public:
  ZORVidMdlTree();
  ~ZORVidMdlTree() override;

  int GetRowCount(const ZORVidMdlIndex& i_parent) const override;
  ZORVidMdlIndex CreateIndex(int i_row, int i_column, const ZORVidMdlIndex& i_parent) const override;
  ZORVidMdlIndex GetParent(const ZORVidMdlIndex& i_index) const override;
  ZORBaseUnknown_var GetElement(const ZORVidMdlIndex& i_index) const override;

  // The new row's index; invalid when the parent is not a row of this model.
  ZORVidMdlIndex AppendRow(const ZORVidMdlIndex& i_parent, ZORBaseUnknown* i_element);
  ZORVidMdlIndex InsertRow(const ZORVidMdlIndex& i_parent, int i_row, ZORBaseUnknown* i_element);
  // Removes i_count rows from i_first with their descendants; E_INVALIDARG
  // for an unknown parent or rows out of range (nothing removed then).
  HRESULT RemoveRows(const ZORVidMdlIndex& i_parent, int i_first, int i_count);
  // Removes every row with its descendants, then sends one "LayoutChanged"
  // for the root (no removal events).
  void RemoveAll();

 private:
  struct Node {
    std::uint64_t id = 0;
    Node* parent = nullptr;
    int row = -1;
    ZORBaseUnknown_var element;
    std::vector<std::unique_ptr<Node>> children;
  };
  Node* _Resolve(const ZORVidMdlIndex& i_index) const;
  Node* _ResolveParent(const ZORVidMdlIndex& i_parent) const;
  ZORVidMdlIndex _IndexOf(const Node* i_node, int i_column) const;
  void _Forget(Node* i_node);

  Node _root;
  std::uint64_t _nextId = 1;
  std::unordered_map<std::uint64_t, Node*> _nodes;
};

using ZORVidMdlTree_var = ZORVar<ZORVidMdlTree>;
