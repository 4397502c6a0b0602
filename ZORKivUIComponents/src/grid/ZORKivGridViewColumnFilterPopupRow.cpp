/*
 * Serves one popup row's state by property name. A name is turned into an enumerator, and reads,
 * writes and announcements then work on that enumerator. The int properties share one path through
 * a pointer to their field, while the texts are looked up in the optional extras before the given
 * value. A write compares first, stores, and only then announces, so a handler that reads the row
 * back sees the new state. The popup's handler is invoked directly; added handlers are reached
 * through an event path over the extras.
 */
#include "ZORKivGridViewColumnFilterPopupRow.h"

#include "ZORSYPBoxing.h"
#include "ZORSYPEventPath.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORSYPPropertyReader.h"

ZOR_IMPLEMENT_CLASS(ZORKivGridViewColumnFilterPopupRow, ZORISYPIntrospectable, "ZORNull")

namespace {
using Row = ZORKivGridViewColumnFilterPopupRow;
// The order must match the Property enumerators: _PropertyOf casts a position in this array to
// Property, and _NameOf indexes the array with the enumerator. "Icon" stands at position 3, which
// is the value of Property::Icon.
constexpr std::string_view kPropertyNames[] = {"Index", "CheckState", "IconVisibility", "Icon", "TextLabel"};
}  // namespace

// IconVisibility is derived from the given icon only here. A row made without an icon starts at 0
// and stays there when "Icon" is written later, until "IconVisibility" is written too.
Row::ZORKivGridViewColumnFilterPopupRow(const Value& i_value, int i_index, ZORSYPEventHandler* i_changed,
                                        ZORSYPEventHandler* i_pressed)
    : _value(i_value),
      _index(i_index),
      _iconVisibility(i_value.icon.IsEmpty() ? 0 : 1),
      _changed(i_changed),
      _pressed(i_pressed) {}

Row::Property Row::_PropertyOf(std::string_view i_name) {
  for (std::size_t at = 0; at < std::size(kPropertyNames); ++at)
    if (kPropertyNames[at] == i_name) return static_cast<Property>(at);
  return Property::None;
}

// Not to be called with Property::None: its value is 5, one past the last name.
std::string_view Row::_NameOf(Property i_property) { return kPropertyNames[static_cast<std::size_t>(i_property)]; }

// The test is whether an override was written, not whether it has text: an empty string written to
// "Icon" hides the given icon.
const ZORUnicodeString& Row::_ShownIcon() const { return _extras && _extras->icon ? *_extras->icon : _value.icon; }

const ZORUnicodeString& Row::_ShownTextLabel() const {
  return _extras && _extras->textLabel ? *_extras->textLabel : _value.text;
}

int* Row::_IntField(Property i_property) {
  switch (i_property) {
    case Property::Index:
      return &_index;
    case Property::CheckState:
      return &_value.checkState;
    case Property::IconVisibility:
      return &_iconVisibility;
    default:
      return nullptr;
  }
}

Row::Extras& Row::_Extras() {
  if (!_extras) _extras = std::make_unique<Extras>();
  return *_extras;
}

ZORBaseUnknown_var Row::GetProperty(std::string_view i_name) {
  const Property property = _PropertyOf(i_name);
  if (property == Property::Icon) return ZORBoxingOfZORUnicodeString::Box(_ShownIcon());
  if (property == Property::TextLabel) return ZORBoxingOfZORUnicodeString::Box(_ShownTextLabel());
  const int* field = _IntField(property);
  return field ? ZORBoxingOfint::Box(*field) : nullptr;
}

// The list's text filter reads "TextLabel" of every row: viewed, not copied.
bool Row::ReadProperty(std::string_view i_name, ZORSYPPropertyValue& o_value) {
  const Property property = _PropertyOf(i_name);
  if (property == Property::Icon) {
    // o_value refers to the row's own string, so it has to be used before a later write replaces
    // that text or the row is destroyed.
    o_value.SetTextRef(_ShownIcon());
  } else if (property == Property::TextLabel) {
    o_value.SetTextRef(_ShownTextLabel());
  } else if (const int* field = _IntField(property)) {
    o_value.SetInt(*field);
  } else {
    o_value.SetNone();
    return false;
  }
  return true;
}

HRESULT Row::SetProperty(std::string_view i_name, const ZORBaseUnknown_var& i_value) {
  const Property property = _PropertyOf(i_name);
  // Unknown names must stop here, because _SetInt dereferences the result of _IntField without a
  // test.
  if (property == Property::None) return E_FAIL;
  if (property == Property::Icon || property == Property::TextLabel) return _SetText(property, i_value);
  return _SetInt(property, i_value);
}

HRESULT Row::_SetInt(Property i_property, const ZORBaseUnknown_var& i_value) {
  int number = 0;
  bool flag = false;
  // An int is tried first, then a flag: a boxed true fails the first Unbox, passes the second and
  // is stored as 1.
  if (FAILED(ZORBoxingOfint::Unbox(i_value, number))) {
    if (FAILED(ZORBoxingOfbool::Unbox(i_value, flag))) return E_INVALIDARG;
    number = flag ? 1 : 0;
  }
  // The check state has a single announcing writer, so a write by name and a direct call behave
  // alike.
  if (i_property == Property::CheckState) {
    SetCheckState(number);
    return S_OK;
  }
  int* field = _IntField(i_property);
  if (*field == number) return S_OK;
  *field = number;
  _Announce(i_property, false);
  return S_OK;
}

HRESULT Row::_SetText(Property i_property, const ZORBaseUnknown_var& i_value) {
  ZORUnicodeString text;
  if (FAILED(ZORBoxingOfZORUnicodeString::Unbox(i_value, text))) return E_INVALIDARG;
  const bool icon = i_property == Property::Icon;
  // Compared with the text now shown, before the extras are touched: writing "Steel" to a row that
  // already shows "Steel" allocates nothing and announces nothing.
  if (text == (icon ? _ShownIcon() : _ShownTextLabel())) return S_OK;
  (icon ? _Extras().icon : _Extras().textLabel) = std::move(text);
  _Announce(i_property, false);
  return S_OK;
}

void Row::SetCheckState(int i_state) {
  if (_value.checkState == i_state) return;
  _value.checkState = i_state;
  _Announce(Property::CheckState, false);
}

bool Row::ChangeCheckStateQuietly(int i_state) {
  if (_value.checkState == i_state) return false;
  _value.checkState = i_state;
  // With no extras there is nobody left to tell, as the popup is left out of a quiet change.
  if (_HasListeners()) _Announce(Property::CheckState, true);
  return true;
}

void Row::Detach() {
  _changed = nullptr;
  _pressed = nullptr;
}

// Tests for the storage, not for handlers in it: a row whose label was rewritten also counts as
// having listeners, and its event path may then find none.
bool Row::_HasListeners() const { return _extras != nullptr; }

void Row::_Announce(Property i_property, bool i_quietly) {
  const bool tellPopup = !i_quietly && _changed;
  // Read before the popup is told. If the popup's handler causes the extras to be made, listeners
  // it adds do not hear this change.
  const bool tellListeners = _HasListeners();
  if (!tellPopup && !tellListeners) return;
  // A handler may drop the last other reference to the row, and the extras are still needed after
  // the popup returns.
  ZORBaseUnknown_var keepAlive(this);
  auto args = ZORNew<ZORSYPPropertiesChangedEventArgs>();
  args->AddModifiedProperty(ZORUnicodeString(_NameOf(i_property)));
  args->SetOrigin(this);
  // The popup was the row's first listener: it hears first.
  if (tellPopup) _changed->Invoke(this, args.get());
  if (!tellListeners) return;
  ZORSYPEventPath path;
  path.AddStep(&_extras->listeners, this);
  path.Dispatch(args.get());
}

HRESULT Row::AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag) {
  return _Extras().listeners.AddHandler(i_event, i_handler, i_flag);
}

HRESULT Row::RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) {
  // Without extras no handler was ever added, so the call fails without making the storage.
  return _extras ? _extras->listeners.RemoveHandler(i_event, i_handler) : E_FAIL;
}

ZORSYPEventHandler* Row::FindEventHandler(std::string_view i_name) const {
  return i_name == "OnRowItemPressed" ? _pressed.get() : nullptr;
}
