/*
 * Defines the identifiers of the XML writer's interfaces and the default way a byte output takes a
 * block.
 */
#include <cstring>

#include "ZORIXMLPPFactory.h"
#include "ZORXMLPPByteOutput.h"

ZOR_IMPLEMENT_INTERFACE(ZORIXMLPPOutput, ZORBaseUnknown, "{6B0C2D31-7E45-4F1A-9C3B-2E8D5A4F7C10}")
ZOR_IMPLEMENT_INTERFACE(ZORIXMLPPWriter, ZORBaseUnknown, "{6B0C2D32-7E45-4F1A-9C3B-2E8D5A4F7C10}")
ZOR_IMPLEMENT_INTERFACE(ZORXMLPPByteOutput, ZORIXMLPPOutput, "{6B0C2D35-7E45-4F1A-9C3B-2E8D5A4F7C10}")
ZOR_IMPLEMENT_INTERFACE(ZORIXMLPPFactory, ZORBaseUnknown, "{6B0C2D33-7E45-4F1A-9C3B-2E8D5A4F7C10}")

extern const CLSID CLSID_XML4C5_PP = ZORMakeIID("{6B0C2D34-7E45-4F1A-9C3B-2E8D5A4F7C10}");

HRESULT ZORXMLPPByteOutput::WriteBlock(std::unique_ptr<char[]>& io_block, std::size_t, std::size_t i_count,
                                       std::size_t i_carry) {
  const HRESULT written = Write(io_block.get(), i_count);
  // Moves the unwritten tail to the front, even after a failed write. With i_count 100 and i_carry
  // 20, bytes 100 to 119 land at 0; memmove allows the ranges to overlap.
  std::memmove(io_block.get(), io_block.get() + i_count, i_carry);
  return written;
}
