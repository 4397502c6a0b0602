/*
 * Stores a tree in which parents own their child nodes, and a table leads from a node's id to the
 * node. An index carries the id and row, and a lookup succeeds while both still fit, so an index
 * to a removed node finds nothing. Inserting and removing renumber the following siblings and keep
 * the table in step before the final event is sent.
 */
#include "ZORVidMdlTree.h"

#include "ZORVidMdlStructureChangedEventArgs.h"

ZOR_IMPLEMENT_CLASS(ZORVidMdlTree, ZORIVidMdl, "ZORNull")

ZORVidMdlTree::ZORVidMdlTree() = default;
ZORVidMdlTree::~ZORVidMdlTree() = default;

ZORVidMdlTree::Node* ZORVidMdlTree::_Resolve(const ZORVidMdlIndex& i_index) const {
  if (!i_index.IsValid() || i_index.GetModel() != this) return nullptr;
  const auto found = _nodes.find(i_index.GetKey());
  // The row must match as well as the id. If an insert moves a node from row 2 to 3, an index made
  // earlier with row 2 no longer resolves.
  if (found == _nodes.end() || found->second->row != i_index.GetRow()) return nullptr;
  return found->second;
}

ZORVidMdlTree::Node* ZORVidMdlTree::_ResolveParent(const ZORVidMdlIndex& i_parent) const {
  if (!i_parent.IsValid()) {
    // The root and the empty index stand for the top level; an index of
    // another model does not.
    if (i_parent.GetModel() && i_parent.GetModel() != this) return nullptr;
    // Const queries and editing methods share this lookup, so the constness is dropped here; the
    // queries only read the node.
    return const_cast<Node*>(&_root);
  }
  return _Resolve(i_parent);
}

ZORVidMdlIndex ZORVidMdlTree::_IndexOf(const Node* i_node, int i_column) const {
  // The root node has no row of its own and is expressed by the root index.
  if (!i_node || i_node == &_root) return GetRoot(i_column);
  return ZORVidMdlIndex(i_node->row, i_column, this, i_node->id);
}

int ZORVidMdlTree::GetRowCount(const ZORVidMdlIndex& i_parent) const {
  const Node* parent = _ResolveParent(i_parent);
  return parent ? static_cast<int>(parent->children.size()) : 0;
}

ZORVidMdlIndex ZORVidMdlTree::CreateIndex(int i_row, int i_column, const ZORVidMdlIndex& i_parent) const {
  const Node* parent = _ResolveParent(i_parent);
  if (!parent || i_row < 0 || i_column < 0 || i_row >= static_cast<int>(parent->children.size())) return {};
  return _IndexOf(parent->children[static_cast<std::size_t>(i_row)].get(), i_column);
}

ZORVidMdlIndex ZORVidMdlTree::GetParent(const ZORVidMdlIndex& i_index) const {
  const Node* node = _Resolve(i_index);
  // Top-level rows and indexes that do not resolve both give the root.
  return node ? _IndexOf(node->parent, 0) : GetRoot();
}

ZORBaseUnknown_var ZORVidMdlTree::GetElement(const ZORVidMdlIndex& i_index) const {
  const Node* node = _Resolve(i_index);
  return node ? node->element : nullptr;
}

ZORVidMdlIndex ZORVidMdlTree::AppendRow(const ZORVidMdlIndex& i_parent, ZORBaseUnknown* i_element) {
  const Node* parent = _ResolveParent(i_parent);
  // Adding at the end is an insert at the current child count; a parent that does not resolve
  // yields an empty index.
  return parent ? InsertRow(i_parent, static_cast<int>(parent->children.size()), i_element) : ZORVidMdlIndex();
}

ZORVidMdlIndex ZORVidMdlTree::InsertRow(const ZORVidMdlIndex& i_parent, int i_row, ZORBaseUnknown* i_element) {
  Node* parent = _ResolveParent(i_parent);
  if (!parent || i_row < 0 || i_row > static_cast<int>(parent->children.size())) return {};
  const ZORVidMdlIndex parentIndex = _IndexOf(parent, 0);
  auto before = ZORNew<ZORVidMdlStructureChangedEventArgs>(PreRowsInserted(), parentIndex, i_row, i_row);
  _SendStructureChange(before.get());
  auto node = std::make_unique<Node>();
  // The counter only moves forward, so a new node does not answer to the index of a removed one.
  node->id = _nextId++;
  node->parent = parent;
  node->element = i_element;
  // Taken before ownership moves into the parent's list, which leaves the local pointer empty.
  Node* added = node.get();
  parent->children.insert(parent->children.begin() + i_row, std::move(node));
  // Starts at the new node and renumbers those behind it: an insert at row 1 among three gives it
  // row 1 and turns the old rows 1 and 2 into 2 and 3.
  for (std::size_t row = static_cast<std::size_t>(i_row); row < parent->children.size(); ++row)
    parent->children[row]->row = static_cast<int>(row);
  // Entered before the event, so a handler can already resolve the new row.
  _nodes[added->id] = added;
  _SendStructureChange(_MakeRowsArgs(RowsInserted(), parentIndex, i_row, i_row).get());
  return _IndexOf(added, 0);
}

// Takes a node and its whole subtree out of the table. It has to run before the nodes are
// destroyed, because the table holds plain pointers and owns nothing.
void ZORVidMdlTree::_Forget(Node* i_node) {
  for (auto& child : i_node->children) _Forget(child.get());
  _nodes.erase(i_node->id);
}

HRESULT ZORVidMdlTree::RemoveRows(const ZORVidMdlIndex& i_parent, int i_first, int i_count) {
  Node* parent = _ResolveParent(i_parent);
  if (!parent || i_first < 0 || i_count <= 0 || i_first + i_count > static_cast<int>(parent->children.size()))
    return E_INVALIDARG;
  const ZORVidMdlIndex parentIndex = _IndexOf(parent, 0);
  const int last = i_first + i_count - 1;
  // The arguments are made while the rows can still be indexed, and the event after the removal is
  // derived from them.
  auto before = _MakeRowsArgs(PreRowsRemoved(), parentIndex, i_first, last);
  _SendStructureChange(before.get());
  // A handler may have changed the rows; remove what is still in range.
  if (i_first + i_count > static_cast<int>(parent->children.size())) return E_FAIL;
  auto first = parent->children.begin() + i_first;
  for (auto it = first; it != first + i_count; ++it) _Forget(it->get());
  parent->children.erase(first, first + i_count);
  // Rows behind the gap move up: after removing rows 1 and 2 of five, the old rows 3 and 4 become
  // 1 and 2.
  for (std::size_t row = static_cast<std::size_t>(i_first); row < parent->children.size(); ++row)
    parent->children[row]->row = static_cast<int>(row);
  _SendStructureChange(_RemovedArgs(*before).get());
  return S_OK;
}

// Sends a single layout change instead of removal events, so listeners get no chance to read the
// rows before they go.
void ZORVidMdlTree::RemoveAll() {
  for (auto& child : _root.children) _Forget(child.get());
  _root.children.clear();
  _SendLayoutChanged(GetRoot());
}
