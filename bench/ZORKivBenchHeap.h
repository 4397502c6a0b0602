// ZORKivBenchHeap: the heap bytes that one stretch of a benchmark program
// allocates and holds, counted by the program's own operator new.
//
// Counting is off by default, so that timed loops run on the plain
// allocator path; a Count scope turns it on for what it measures (building
// a model, one operation) and gives the bytes held at its end and the peak
// reached inside it, both against its start, and the blocks it allocated.
// Scopes do not nest.
#pragma once

#include <cstddef>

namespace ZORKivBenchHeap {

class Count {
 public:
  Count();
  ~Count();
  Count(const Count&) = delete;
  Count& operator=(const Count&) = delete;

  // Bytes allocated and not freed since the scope began (may be negative
  // when it frees what was there before).
  double Held() const;
  // The most held at any moment since the scope began.
  double Peak() const;
  // The blocks allocated since the scope began.
  double Allocations() const;
};

}  // namespace ZORKivBenchHeap
