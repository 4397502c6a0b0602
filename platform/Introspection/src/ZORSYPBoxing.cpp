#include "ZORSYPBoxing.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "ZORFirstThread.h"
#include "ZORInterfaceDictionary.h"
#include "ZORObjectInspector.h"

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
// Blocks kept for reuse, by size in steps of 16 bytes up to 128, for the
// thread that first made a box (the user-interface thread); boxes of other
// threads go straight to the allocator. Kept blocks stay reachable from
// here until the process ends.
struct BoxBlocks {
  static constexpr std::size_t kStep = 16;
  static constexpr std::size_t kClasses = 8;
  static constexpr std::size_t kKept = 64;
  // The size class of a size, kClasses for sizes not kept.
  static std::size_t ClassOf(std::size_t i_size) {
    return i_size == 0 ? kClasses : std::min((i_size + kStep - 1) / kStep - 1, kClasses);
  }
  void* free[kClasses][kKept];
  std::size_t count[kClasses];
  ZORFirstThread owner;
};
BoxBlocks boxBlocks;  // zero-initialised, never destroyed
}  // namespace

void* ZORSYPBoxMemory::Take(std::size_t i_size) {
  const std::size_t sizeClass = BoxBlocks::ClassOf(i_size);
  if (sizeClass == BoxBlocks::kClasses) return ::operator new(i_size);
  // Every block of a class has the class's size, whoever made it, since
  // any may end up kept.
  const std::size_t blockSize = (sizeClass + 1) * BoxBlocks::kStep;
  if (!boxBlocks.owner.ClaimForCaller()) return ::operator new(blockSize);
  std::size_t& count = boxBlocks.count[sizeClass];
  if (count == 0) return ::operator new(blockSize);
  return boxBlocks.free[sizeClass][--count];
}

void ZORSYPBoxMemory::Give(void* i_block, std::size_t i_size) noexcept {
  if (!i_block) return;
  const std::size_t sizeClass = BoxBlocks::ClassOf(i_size);
  if (sizeClass == BoxBlocks::kClasses || !boxBlocks.owner.ClaimForCaller()) return ::operator delete(i_block);
  std::size_t& count = boxBlocks.count[sizeClass];
  if (count == BoxBlocks::kKept) return ::operator delete(i_block);
  boxBlocks.free[sizeClass][count++] = i_block;
}

bool ZORSYPBoxMemory::KeepSpare(Spares& io_spares, ZORBaseUnknown* i_box) noexcept {
  // Kept boxes serve the thread that kept blocks serve; that thread is
  // asked first, since only it may read the count.
  if (!boxBlocks.owner.ClaimForCaller()) return false;
  if (io_spares.count == std::size(io_spares.boxes) || !ZORObjectInspector::IsKnownByOneReferenceOnly(*i_box))
    return false;
  io_spares.thread.ClaimForCaller();
  io_spares.boxes[io_spares.count++] = i_box;
  return true;
}
