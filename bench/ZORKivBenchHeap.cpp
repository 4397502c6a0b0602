#include "ZORKivBenchHeap.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {
bool counting = false;
long long liveBytes = 0;  // since counting began
long long peakBytes = 0;
long long allocations = 0;

void Added(void* i_block) {
  if (!counting) return;
  ++allocations;
  liveBytes += static_cast<long long>(malloc_usable_size(i_block));
  if (liveBytes > peakBytes) peakBytes = liveBytes;
}
}  // namespace

// Counted blocks are told from uncounted ones by nothing: a block made
// before a scope and freed inside it lowers the count, which is what
// "held" means for the stretch measured.
void* operator new(std::size_t i_size) {
  void* block = std::malloc(i_size ? i_size : 1);
  if (!block) throw std::bad_alloc();
  Added(block);
  return block;
}
// The replacement pair itself hands malloc's blocks to free; the compiler,
// seeing through the inlined operator, would take that for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* i_block) noexcept {
  if (!i_block) return;
  if (counting) liveBytes -= static_cast<long long>(malloc_usable_size(i_block));
  std::free(i_block);
}
void operator delete(void* i_block, std::size_t) noexcept { operator delete(i_block); }
#pragma GCC diagnostic pop

namespace ZORKivBenchHeap {

Count::Count() {
  liveBytes = 0;
  peakBytes = 0;
  allocations = 0;
  counting = true;
}

Count::~Count() { counting = false; }

double Count::Held() const { return static_cast<double>(liveBytes); }

double Count::Peak() const { return static_cast<double>(peakBytes); }

double Count::Allocations() const { return static_cast<double>(allocations); }

}  // namespace ZORKivBenchHeap
