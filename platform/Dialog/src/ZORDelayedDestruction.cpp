/*
 * Holds a reference on each queued command until Flush takes it out of its tree and drops it.
 */
#include "ZORDelayedDestruction.h"

#include <vector>

#include "ZORCommand.h"

namespace {
std::vector<ZORVar<ZORCommand>>& Pending() {
  static std::vector<ZORVar<ZORCommand>> pending;
  return pending;
}
}  // namespace

void ZORDelayedDestruction::Queue(ZORCommand* i_command) {
  if (i_command) Pending().emplace_back(i_command);
}

int ZORDelayedDestruction::Flush() {
  int flushed = 0;
  while (!Pending().empty()) {
    // Commands queued while this batch is released go into the emptied list and are flushed by the
    // next turn.
    auto batch = std::move(Pending());
    Pending().clear();
    for (auto& command : batch) {
      command->_LeaveTree();
      command = nullptr;
      ++flushed;
    }
  }
  return flushed;
}

int ZORDelayedDestruction::GetPendingCount() { return static_cast<int>(Pending().size()); }
