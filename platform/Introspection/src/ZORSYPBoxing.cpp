#include "ZORSYPBoxing.h"

#include <algorithm>
#include <new>
#include <vector>

#include "ZORInterfaceDictionary.h"

ZOR_IMPLEMENT_CLASS(ZORBoxingOfint, ZORISYPValues, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORBoxingOfdouble, ZORISYPValues, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORBoxingOfZORUnicodeString, ZORISYPValues, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORBoxingOfZORString, ZORISYPValues, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORBoxingOfbool, ZORISYPValues, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORBoxingOfunsignedchar, ZORISYPValues, "ZORNull")

namespace {
const bool zorBoxesDeclared = [] {
  for (const char* name : {"ZORBoxingOfint", "ZORBoxingOfdouble", "ZORBoxingOfZORUnicodeString", "ZORBoxingOfZORString",
                           "ZORBoxingOfbool", "ZORBoxingOfunsignedchar"})
    ZORInterfaceDictionary::Declare(name, IID_ZORISYPValues);
  return true;
}();
}  // namespace

namespace {
// Blocks kept for reuse, by size in steps of 16 bytes up to 128; a thread
// keeps its own, and frees them when it ends. Boxes released after that
// (statics destroyed at exit) go straight back to the allocator.
__attribute__((tls_model("initial-exec"))) thread_local bool boxBlocksGone = false;
class BoxBlocks {
 public:
  static constexpr std::size_t kStep = 16;
  static constexpr std::size_t kClasses = 8;
  static constexpr std::size_t kKept = 64;
  ~BoxBlocks() {
    boxBlocksGone = true;
    for (auto& blocks : _free)
      for (void* block : blocks) ::operator delete(block);
  }
  // The size class of a size, kClasses for sizes not kept.
  static std::size_t ClassOf(std::size_t i_size) {
    return i_size == 0 ? kClasses : std::min((i_size + kStep - 1) / kStep - 1, kClasses);
  }
  std::vector<void*>& Of(std::size_t i_class) { return _free[i_class]; }

 private:
  std::vector<void*> _free[kClasses];
};
__attribute__((tls_model("initial-exec"))) thread_local BoxBlocks boxBlocks;
}  // namespace

void* ZORSYPBoxMemory::Take(std::size_t i_size) {
  const std::size_t sizeClass = BoxBlocks::ClassOf(i_size);
  if (sizeClass == BoxBlocks::kClasses || boxBlocksGone) return ::operator new(i_size);
  std::vector<void*>& blocks = boxBlocks.Of(sizeClass);
  if (blocks.empty()) {
    // Room for the blocks given back, so that giving back never allocates.
    if (blocks.capacity() == 0) blocks.reserve(BoxBlocks::kKept);
    return ::operator new((sizeClass + 1) * BoxBlocks::kStep);
  }
  void* block = blocks.back();
  blocks.pop_back();
  return block;
}

void ZORSYPBoxMemory::Give(void* i_block, std::size_t i_size) noexcept {
  if (!i_block) return;
  const std::size_t sizeClass = BoxBlocks::ClassOf(i_size);
  if (sizeClass == BoxBlocks::kClasses || boxBlocksGone) return ::operator delete(i_block);
  std::vector<void*>& blocks = boxBlocks.Of(sizeClass);
  if (blocks.size() >= blocks.capacity()) return ::operator delete(i_block);
  blocks.push_back(i_block);
}
