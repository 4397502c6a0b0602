/*
 * Keeps the two directions of a command tree in step: a father's list holds a reference on each
 * child, and the child points back to its father. Construction, moves and leaving the tree change
 * a command's father through SetFather, while _LeaveTree and the destructor let the children go
 * through _ReleaseChildren. RequestDelayedDestruction only queues the command; it stays in the
 * tree until the queue is flushed.
 */
#include "ZORCommand.h"

#include <algorithm>
#include <utility>

#include "ZORCheck.h"
#include "ZORDelayedDestruction.h"
#include "ZORStringViews.h"

ZOR_IMPLEMENT_CLASS(ZORCommand, ZORBaseUnknown, "ZORNull")

ZORCommand::ZORCommand() = default;

ZORCommand::ZORCommand(ZORCommand* i_father, const ZORString& i_name) : _name(i_name) {
  if (i_father) SetFather(i_father);
}

ZORCommand::~ZORCommand() { _ReleaseChildren(); }

HRESULT ZORCommand::SetFather(ZORCommand* i_father) {
  if (i_father == _father) return S_OK;
  // A father found below this command would close a loop of references and make walks up the
  // fathers endless. With A over B, A.SetFather(B) walks B, then A, and returns E_INVALIDARG with
  // nothing moved.
  if (!ZOR_CHECK_TRUE(!i_father || !_IsSelfOrAncestorOf(i_father))) return E_INVALIDARG;
  // The old father's reference is the one that may keep this command
  // alive: hold it through the move.
  ZORVar<ZORCommand> keep(this);
  if (ZORCommand* old = std::exchange(_father, nullptr)) {
    auto& siblings = old->_children;
    siblings.erase(std::find_if(siblings.begin(), siblings.end(),
                                [this](const ZORVar<ZORCommand>& child) { return child.get() == this; }));
  }
  if (i_father) {
    _father = i_father;
    i_father->_children.push_back(keep);
  }
  return S_OK;
}

ZORCommand* ZORCommand::GetChild(int i_index) const {
  if (i_index < 0 || i_index >= GetChildCount()) return nullptr;
  return _children[static_cast<std::size_t>(i_index)].get();
}

ZORCommand* ZORCommand::FindChild(std::string_view i_name) const {
  for (const auto& child : _children)
    if (ZORView(child->GetName()) == i_name) return child.get();
  return nullptr;
}

void ZORCommand::RequestDelayedDestruction() {
  // Later requests do nothing, so the queue gets this command once.
  if (_destructionRequested) return;
  _destructionRequested = true;
  ZORDelayedDestruction::Queue(this);
}

void ZORCommand::_LeaveTree() {
  ZORVar<ZORCommand> keep(this);
  SetFather(nullptr);
  _ReleaseChildren();
}

void ZORCommand::_ReleaseChildren() {
  // Detach first, release after: a child's destructor may look at the tree.
  auto children = std::move(_children);
  _children.clear();
  for (auto& child : children) child->_father = nullptr;
  children.clear();
}

bool ZORCommand::_IsSelfOrAncestorOf(const ZORCommand* i_command) const {
  for (const ZORCommand* c = i_command; c; c = c->_father)
    if (c == this) return true;
  return false;
}
