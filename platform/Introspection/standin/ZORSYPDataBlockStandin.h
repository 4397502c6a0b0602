// Stand-in only, not part of the host's contract: what the stand-in's own
// toolkit reads of data blocks without going through their properties.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ZORSYPDataBlock.h"
#include "ZORUnicodeString.h"

struct ZORSYPDataBlockStandin {
  // The factory's handler of that name, which a list view connects to the
  // row that shows the block; null when there is none.
  static ZORSYPEventHandler* FindEventHandler(const ZORSYPDataBlock& i_block, std::string_view i_name);
  // The text a "ZORUnicodeString" property holds, viewed in the block (it
  // lasts until the next write); null for a property of another kind.
  static const ZORUnicodeString* FindText(const ZORSYPDataBlock& i_block, std::string_view i_name);
  // The bytes of values that the block keeps behind itself.
  static std::size_t GetValueBytes(const ZORSYPDataBlock& i_block);
};

// FindText for many blocks of few factories: the property's place is found
// once per factory's declarations, which the reader holds.
class ZORSYPDataBlockTextReader {
 public:
  ZORSYPDataBlockTextReader() = default;
  ZORSYPDataBlockTextReader(const ZORSYPDataBlockTextReader&) = delete;
  ZORSYPDataBlockTextReader& operator=(const ZORSYPDataBlockTextReader&) = delete;
  ~ZORSYPDataBlockTextReader();
  void SetName(std::string_view i_name);
  const ZORUnicodeString* Read(const ZORSYPDataBlock& i_block);

 private:
  std::string _name;
  ZORSYPDataBlockLayout* _layout = nullptr;  // holds a reference
  int _slot = -1;
};
