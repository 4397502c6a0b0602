// The stand-in's own, not the host's: ZORDelayedDestruction, the queue of
// commands whose destruction was requested (ZORCommand's
// RequestDelayedDestruction), flushed by the stand-in's event loop.
//
// The queue holds one reference to each command. Flush takes every queued
// command out of the command tree (see ZORCommand) and drops the queue's
// reference; commands queued while the flush runs (by a destructor, say)
// are flushed by the same call. Tests flush explicitly.
//
// Not supported: cancelling a request.
#pragma once

class ZORCommand;

class ZORDelayedDestruction {
 public:
  static void Queue(ZORCommand* i_command);
  // Destroys what was queued; gives the number of commands flushed.
  static int Flush();
  // The commands queued and not yet flushed.
  static int GetPendingCount();
};
