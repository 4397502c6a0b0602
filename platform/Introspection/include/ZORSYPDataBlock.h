// ZORSYPDataBlockFactory and ZORSYPDataBlock: introspectable records whose
// properties are declared at run time rather than by a C++ class.
//
// The factory declares properties (name, type name, access mode, default
// boxed value) and named event handlers, then makes records. A record
// answers its properties by name like any introspectable object, fires
// "PropertiesChanged" (origin: the record) when a write changes a value,
// and takes handlers with AddHandler. The factory's named handlers are
// offered to the templates that show the record.
//
// Access mode 0 is read-write, any other mode read-only. A write must carry
// the declared type: a box whose type name is the declared one (an "int"
// also takes a boxed bool as 0 or 1), or for any other type name an object
// of that class, or null. A property typed "int", "double" or
// "ZORUnicodeString" whose default is a box of that type holds a value,
// never null: writing null to it is refused. Records keep the declarations
// that existed when they were made; later declarations apply to later
// records.
//
// Records are compact: such values are held unboxed in one block with the
// record (GetProperty boxes them on each read), and one handler needs no
// list of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "ZORISYPIntrospectable.h"
#include "ZORSYPEventHandler.h"
#include "ZORSYPEventHandlersSupport.h"
#include "ZORString.h"

class ZORSYPDataBlock;
struct ZORSYPDataBlockLayout;

// Declares the properties and named handlers of a kind of record, then makes
// records of that kind (see above).
class ZORSYPDataBlockFactory : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORSYPDataBlockFactory)
 public:
  ZORSYPDataBlockFactory();
  ~ZORSYPDataBlockFactory() override;

  // E_INVALIDARG for an empty or already declared name.
  HRESULT AddProperty(const char* i_name, const char* i_typeName, int i_accessMode,
                      const ZORBaseUnknown_var& i_defaultValue);
  // E_INVALIDARG for an empty name or a null handler; a name declared
  // again takes the new handler.
  HRESULT AddEventHandler(const char* i_name, ZORSYPEventHandler* i_handler);
  // A new record with the properties declared so far, each holding its default
  // value; the handle holds its only reference.
  ZORVar<ZORSYPDataBlock> CreateDataBlock();

 private:
  ZORSYPDataBlockLayout& _Writable();
  ZORSYPDataBlockLayout* _layout = nullptr;  // shared with the records made from it
};

class ZORSYPDataBlock : public ZORISYPIntrospectable {
  ZOR_DECLARE_CLASS(ZORSYPDataBlock)
 public:
  // A record without properties.
  ZORSYPDataBlock();
  // Releases the values and the handlers.
  ~ZORSYPDataBlock() override;

  // The property's value: a new box on each read of an int, double or
  // ZORUnicodeString value held unboxed, the stored object or box otherwise;
  // null for an unknown name.
  ZORBaseUnknown_var GetProperty(std::string_view i_name) override;
  // Writes the property (rules above): S_OK when the value is taken, and then
  // "PropertiesChanged" is fired only if the value changed; E_FAIL for an
  // unknown or read-only property, E_INVALIDARG for a value of the wrong type.
  HRESULT SetProperty(std::string_view i_name, const ZORBaseUnknown_var& i_value) override;
  // Adds a handler of i_event, called after those added before it; the record
  // holds a reference to it (i_flag changes nothing). S_OK, or E_INVALIDARG for
  // a null event or handler.
  HRESULT AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag = 0) override;
  // Removes that handler of i_event: S_OK, or E_FAIL when it was not added. A
  // dispatch under way does not call it any more.
  HRESULT RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) override;

  // Records carry their values behind them, in the same allocation.
  static void* operator new(std::size_t i_size) { return ::operator new(i_size); }
  static void operator delete(void* i_block) { ::operator delete(i_block); }

 private:
  friend class ZORSYPDataBlockFactory;
  friend struct ZORSYPDataBlockStandin;
  friend class ZORSYPDataBlockTextReader;
  struct FirstHandler {
    ZORSYPEvent* event = nullptr;
    ZORSYPEventHandler* handler = nullptr;  // holds a reference
  };
  explicit ZORSYPDataBlock(ZORSYPDataBlockLayout* i_layout);
  static ZORSYPDataBlock* _Make(ZORSYPDataBlockLayout* i_layout);
  static void* operator new(std::size_t i_size, std::size_t i_valueBytes) {
    return ::operator new(i_size + i_valueBytes);
  }

  std::byte* _Values() { return reinterpret_cast<std::byte*>(this + 1); }
  const std::byte* _Values() const { return reinterpret_cast<const std::byte*>(this + 1); }
  HRESULT _Write(int i_slot, const ZORBaseUnknown_var& i_value);
  bool _WriteObject(int i_slot, const ZORBaseUnknown_var& i_value, HRESULT& o_result);
  void _AnnounceChange(int i_slot);
  bool _HasHandlers(ZORSYPEvent* i_event) const;
  // _AnnounceChange to a record with more than one handler.
  void _AnnounceToAll(int i_slot);
  // The handlers of the arguments' event, the first and those of the list;
  // i_mine: called on the thread that the record dispatch serves.
  void _CallAllHandlers(ZORSYPEventArgs* i_args, bool i_mine);
  void _CallFirstHandler(ZORSYPEventArgs* i_args, const ZORMetaClass* i_argsClass, bool i_mine);

  ZORSYPDataBlockLayout* _layout;
  FirstHandler _first;
  std::unique_ptr<ZORSYPEventHandlersSupport> _more;  // handlers after the first
};

using ZORSYPDataBlock_var = ZORVar<ZORSYPDataBlock>;
using ZORSYPDataBlockFactory_var = ZORVar<ZORSYPDataBlockFactory>;
