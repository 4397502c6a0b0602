// ZORKivGridViewColumnFilterPopupRow: one row of a column filter popup, the
// record that the popup's list model shows: the value that the row stands
// for and the state of its check box, held once.
//
// The row is introspectable by name: "Index" (its position, from 1),
// "CheckState", "IconVisibility" (ints; each also takes a boxed flag as 0
// or 1), "Icon" and "TextLabel" (strings), all read-write. A write of
// another type, or of null, is refused with E_INVALIDARG; an unknown name
// gives E_FAIL. A write that changes a value fires "PropertiesChanged"
// naming it (origin: the row): first to the popup that made the row,
// through the handler it gave, then to the handlers added with AddHandler.
// The row offers the popup's press handler to the list view under
// "OnRowItemPressed".
//
// The value comes back (Value) as it was given, with the current check
// state: writing "Icon" or "TextLabel" changes what the row shows, not the
// value it stands for. Handlers added and labels rewritten are rare, so
// they live in storage made on first use; a plain row is one block.
//
// Not supported: properties beyond these five.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "ZORISYPIntrospectable.h"
#include "ZORKivGridViewColumnUniquePropValueDescriptor.h"
#include "ZORSYPEventHandler.h"
#include "ZORSYPEventHandlersSupport.h"

class ZORKivGridViewColumnFilterPopupRow final : public ZORISYPIntrospectable {
  ZOR_DECLARE_CLASS(ZORKivGridViewColumnFilterPopupRow)
 public:
  using Value = ZORKivGridViewColumnUniquePropValueDescriptor;

  // i_changed hears every change first; i_pressed is offered to the list view.
  ZORKivGridViewColumnFilterPopupRow(const Value& i_value, int i_index, ZORSYPEventHandler* i_changed,
                                     ZORSYPEventHandler* i_pressed);

  // The row behind a list element, or null when the element is not a row.
  static ZORKivGridViewColumnFilterPopupRow* From(ZORBaseUnknown* i_element) {
    return i_element && i_element->GetMetaObject() == MetaObject()
               ? static_cast<ZORKivGridViewColumnFilterPopupRow*>(i_element)
               : nullptr;
  }

  // The value as given, with the current check state.
  const Value& GetValue() const { return _value; }
  int GetCheckState() const { return _value.checkState; }
  // A change as any writer makes it: the popup and the listeners hear it.
  void SetCheckState(int i_state);
  // The popup's own change of many rows: true when the state changed; the
  // listeners hear it, the popup (which counts the changes) does not.
  bool ChangeCheckStateQuietly(int i_state);
  // The row leaves its popup: it no longer tells it or offers its handler.
  void Detach();

  ZORBaseUnknown_var GetProperty(std::string_view i_name) override;
  HRESULT SetProperty(std::string_view i_name, const ZORBaseUnknown_var& i_value) override;
  bool ReadProperty(std::string_view i_name, ZORSYPPropertyValue& o_value) override;
  HRESULT AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag = 0) override;
  HRESULT RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) override;
  ZORSYPEventHandler* FindEventHandler(std::string_view i_name) const override;

 private:
  enum class Property { Index, CheckState, IconVisibility, Icon, TextLabel, None };
  // What few rows need: handlers added from outside, labels rewritten.
  struct Extras {
    ZORSYPEventHandlersSupport listeners;
    std::optional<ZORUnicodeString> icon;
    std::optional<ZORUnicodeString> textLabel;
  };
  static Property _PropertyOf(std::string_view i_name);
  static std::string_view _NameOf(Property i_property);
  const ZORUnicodeString& _ShownIcon() const;
  const ZORUnicodeString& _ShownTextLabel() const;
  int* _IntField(Property i_property);
  HRESULT _SetInt(Property i_property, const ZORBaseUnknown_var& i_value);
  HRESULT _SetText(Property i_property, const ZORBaseUnknown_var& i_value);
  bool _HasListeners() const;
  // Tells the popup (unless i_quietly) and the listeners that a property changed.
  void _Announce(Property i_property, bool i_quietly);
  Extras& _Extras();

  Value _value;
  int _index = -1;
  int _iconVisibility = 0;
  ZORSYPEventHandler_var _changed;
  ZORSYPEventHandler_var _pressed;
  std::unique_ptr<Extras> _extras;
};

using ZORKivGridViewColumnFilterPopupRow_var = ZORVar<ZORKivGridViewColumnFilterPopupRow>;
