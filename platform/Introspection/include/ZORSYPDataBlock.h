// ZORSYPDataBlockFactory and ZORSYPDataBlock: introspectable records whose
// properties are declared at run time rather than by a C++ class.
//
// The factory declares properties (name, type name, access mode, default
// boxed value) and named event handlers, then makes records. A record
// answers its properties by name like any introspectable object, fires
// "PropertiesChanged" (origin: the record) when a write changes a value,
// takes handlers with AddHandler, and gives the factory's named handlers to
// the templates that ask for them by name (FindEventHandler).
//
// Access mode 0 is read-write, any other mode read-only. A write must carry
// the declared type: a box whose type name is the declared one (an "int"
// also takes a boxed bool as 0 or 1), or for any other type name an object
// of that class, or null. Records keep the declarations that existed when
// they were made; later declarations apply to later records.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ZORISYPIntrospectable.h"
#include "ZORSYPEventHandler.h"
#include "ZORSYPEventHandlersSupport.h"
#include "ZORString.h"

class ZORSYPDataBlock;

class ZORSYPDataBlockFactory : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORSYPDataBlockFactory)
 public:
  struct PropertyDecl {
    ZORString name;
    ZORString typeName;
    int accessMode = 0;
    ZORBaseUnknown_var defaultValue;
  };
  // Name look-ups take a string_view without making a string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view i_name) const noexcept { return std::hash<std::string_view>()(i_name); }
  };
  struct Layout {
    std::vector<PropertyDecl> properties;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> slots;
    std::vector<std::pair<ZORString, ZORSYPEventHandler_var>> handlers;
    int FindSlot(std::string_view i_name) const;
  };

  ZORSYPDataBlockFactory();

  // E_INVALIDARG for an empty or already declared name.
  HRESULT AddProperty(const char* i_name, const char* i_typeName, int i_accessMode,
                      const ZORBaseUnknown_var& i_defaultValue);
  // E_INVALIDARG for an empty name or a null handler; a name declared
  // again takes the new handler.
  HRESULT AddEventHandler(const char* i_name, ZORSYPEventHandler* i_handler);
  ZORVar<ZORSYPDataBlock> CreateDataBlock();

 private:
  Layout& _Writable();
  std::shared_ptr<const Layout> _layout;
};

class ZORSYPDataBlock : public ZORISYPIntrospectable {
  ZOR_DECLARE_CLASS(ZORSYPDataBlock)
 public:
  ZORSYPDataBlock() : ZORSYPDataBlock(std::make_shared<const ZORSYPDataBlockFactory::Layout>()) {}
  explicit ZORSYPDataBlock(std::shared_ptr<const ZORSYPDataBlockFactory::Layout> i_layout);

  ZORBaseUnknown_var GetProperty(std::string_view i_name) override;
  HRESULT SetProperty(std::string_view i_name, const ZORBaseUnknown_var& i_value) override;
  bool ReadProperty(std::string_view i_name, ZORSYPPropertyValue& o_value) override;
  HRESULT AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag = 0) override;
  HRESULT RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) override;

  // The factory's handler of that name, or null.
  ZORSYPEventHandler* FindEventHandler(std::string_view i_name) const override;

  // The slot of a property, or -1: a loop that writes one property of many
  // records made by one factory resolves the name once and writes by slot.
  int FindSlot(std::string_view i_name) const { return _layout->FindSlot(i_name); }
  // SetProperty by slot; E_FAIL for a slot out of range.
  HRESULT SetPropertyAt(int i_slot, const ZORBaseUnknown_var& i_value);
  // ReadProperty by slot; false (value None) for a slot out of range.
  bool ReadPropertyAt(int i_slot, ZORSYPPropertyValue& o_value) const;
  // The declarations the record was made with: records that share them
  // have the same slots.
  const std::shared_ptr<const ZORSYPDataBlockFactory::Layout>& GetLayout() const { return _layout; }

 private:
  void _AnnounceChange(int i_slot);
  bool _Accepts(const ZORSYPDataBlockFactory::PropertyDecl& i_decl, ZORBaseUnknown_var& io_value) const;

  std::shared_ptr<const ZORSYPDataBlockFactory::Layout> _layout;
  std::vector<ZORBaseUnknown_var> _values;
  ZORSYPEventHandlersSupport _support;
};

using ZORSYPDataBlock_var = ZORVar<ZORSYPDataBlock>;
using ZORSYPDataBlockFactory_var = ZORVar<ZORSYPDataBlockFactory>;
