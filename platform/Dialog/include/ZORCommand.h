// ZORCommand: a node of the host's command tree: a name, a father and the
// children it owns.
//
// A father holds one reference to each child; a child knows its father
// without holding it. SetFather moves a command under another father (or
// detaches it with null); a father that is the command itself or one of
// its descendants is refused with a check, since the tree would become a
// cycle.
//
// Destruction. RequestDelayedDestruction queues the command; the
// stand-in's event loop (ZORDelayedDestruction::Flush) then takes it out
// of the tree: it leaves its father, and its children are detached and
// released. The same happens to the children of a command whose last
// reference goes: they are detached (their father becomes null) and
// released, so a child that someone else still holds lives on as a root.
//
// Not supported: ordering of children other than by attachment; names are
// not required to be unique among siblings (FindChild gives the first).
#pragma once

#include <string_view>
#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORString.h"
#include "ZORVar.h"

class ZORCommand : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORCommand)
 public:
  ZORCommand();
  // A command named i_name, attached under i_father (which then holds it)
  // unless i_father is null.
  explicit ZORCommand(ZORCommand* i_father, const ZORString& i_name = ZORString());
  // Not copyable: a command has one place in the tree.
  ZORCommand(const ZORCommand&) = delete;
  ZORCommand& operator=(const ZORCommand&) = delete;
  // Detaches the children (their father becomes null) and releases them.
  ~ZORCommand() override;

  // The command's name; any text, empty by default, not checked for
  // uniqueness among siblings.
  const ZORString& GetName() const { return _name; }
  void SetName(const ZORString& i_name) { _name = i_name; }

  // The father, or null for a root; the command holds no reference to it.
  ZORCommand* GetFather() const { return _father; }
  // Moves the command under i_father (null detaches it). Gives E_INVALIDARG
  // and changes nothing when the move would make a cycle.
  HRESULT SetFather(ZORCommand* i_father);

  // The number of direct children.
  int GetChildCount() const { return static_cast<int>(_children.size()); }
  // The child at i_index (from 0), or null out of range.
  ZORCommand* GetChild(int i_index) const;
  // The first direct child of that name, or null.
  ZORCommand* FindChild(std::string_view i_name) const;

  // Queues the command for destruction at the next flush; once is enough.
  void RequestDelayedDestruction();
  // Whether RequestDelayedDestruction was called.
  bool IsDestructionRequested() const { return _destructionRequested; }

 private:
  friend class ZORDelayedDestruction;
  // Takes the command out of the tree: off its father, children released.
  void _LeaveTree();
  void _ReleaseChildren();
  bool _IsSelfOrAncestorOf(const ZORCommand* i_command) const;

  ZORString _name;
  ZORCommand* _father = nullptr;
  std::vector<ZORVar<ZORCommand>> _children;
  bool _destructionRequested = false;
};

using ZORCommand_var = ZORVar<ZORCommand>;
