// Stand-in only, not part of the host's contract: what the stand-in's own
// toolkit reads of data blocks without going through their properties.
#pragma once

#include <cstddef>
#include <new>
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
  const ZORUnicodeString* Read(const ZORSYPDataBlock& i_block) {
    if (i_block._layout != _layout) _Find(i_block);
    if (!_hasText) return nullptr;
    return std::launder(reinterpret_cast<const ZORUnicodeString*>(i_block._Values() + _offset));
  }
  // Read for an object that may be a data block; null when it is none.
  const ZORUnicodeString* ReadObject(ZORBaseUnknown* i_object) {
    if (!i_object) return nullptr;
    // A block of the class itself needs no walk up the class chain.
    if (i_object->GetMetaObject() == _blockClass) return Read(*static_cast<ZORSYPDataBlock*>(i_object));
    auto* block = ZORSysDynamicCast<ZORSYPDataBlock>(i_object);
    return block ? Read(*block) : nullptr;
  }

 private:
  // Finds the property in the declarations of the block's factory.
  void _Find(const ZORSYPDataBlock& i_block);

  std::string _name;
  const ZORMetaClass* _blockClass = ZORSYPDataBlock::MetaObject();
  ZORSYPDataBlockLayout* _layout = nullptr;  // holds a reference
  std::size_t _offset = 0;                   // where the text lies in a block of that layout
  bool _hasText = false;
};
