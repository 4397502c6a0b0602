// A filterable grid column: rows that answer the proxy's columns by name,
// the proxy that hides the rows whose value the user unchecked, and the
// popup of a column's values with its text filter.
//
// A row element answers a column id C, and C + "_Icon", as properties by
// name: its class declares them in a meta-class builder, registered at
// load with ZOR_REGISTER_SYP_META_CLASS_BUILDER, which makes it
// introspectable. The application moves the values from the proxy to the
// popup and back; the user is played with the stand-in's ZORDialogUser.
#include <cstdio>

#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORKivGridViewColumnFilterPopupContent.h"
#include "ZORKivTreeSortFilterProxy.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORVidEditor.h"
#include "ZORVidMdlStandardList.h"

namespace {

// One cable of the grid: the columns "Cable" and "From", and the icon of "From".
class CableRow : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(CableRow)
 public:
  CableRow() = default;
  CableRow(const char* i_cable, const char* i_from) : _cable(i_cable), _from(i_from) {}
  const ZORUnicodeString& GetCable() const { return _cable; }
  const ZORUnicodeString& GetFrom() const { return _from; }
  ZORUnicodeString GetFromIcon() const { return "I_Panel"; }

 private:
  ZORUnicodeString _cable, _from;
};
ZOR_IMPLEMENT_CLASS(CableRow, ZORBaseUnknown, "ZORNull")

void BuildCableRow(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties_ZORUnicodeString("Cable", "ZORUnicodeString", true, &CableRow::GetCable);
  io_builder.SetProperties_ZORUnicodeString("From", "ZORUnicodeString", true, &CableRow::GetFrom);
  io_builder.SetProperties_ZORUnicodeString("From_Icon", "ZORUnicodeString", true, &CableRow::GetFromIcon);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<CableRow>, "ZORBaseUnknown");
}
ZOR_REGISTER_SYP_META_CLASS_BUILDER(CableRow, BuildCableRow)

}  // namespace

int main() {
  auto rows = ZORNew<ZORVidMdlStandardList>();
  for (const auto& [cable, from] : {std::pair{"W1", "Main panel X1"},
                                    {"W2", "Field box J1"},
                                    {"W3", "Sub panel X2"},
                                    {"W4", "Field box J2"},
                                    {"W5", "Main panel X1"}})
    rows->Append(ZORNew<CableRow>(cable, from).get());
  rows->Update(ZORVidMdlIndex());
  auto proxy = ZORNew<ZORKivTreeSortFilterProxy>();
  proxy->SetSourceModel(ZORIVidMdl_var(rows.get()));

  // The user opens the filter of "From": the popup lists its distinct values.
  ZORKivTreeSortFilterProxy::Descriptors values;
  proxy->GetFilterInfoForColumn("From", values);
  auto popup = ZORNew<ZORKivGridViewColumnFilterPopupContent>();
  auto* text = ZORSysDynamicCast<ZORVidEditor>(popup->TryRetrieveSypNamedObject("FilterPopupFilterEditor"));
  if (!text || FAILED(popup->InitFilterPopupRowItems(values))) {
    std::fprintf(stderr, "the popup's style file was not found on the resource path\n");
    return 1;
  }
  // The user types "panel": exactly the matching values stay checked.
  ZORDialogUser::Type(*text, "panel");
  popup->RetrieveFilterPopupRowItems(values);
  proxy->ApplyFilterForColumn("From", values);

  const int shown = proxy->GetRowCount(ZORVidMdlIndex());
  std::printf("%zu values in the popup; %d of 5 cables shown\n", static_cast<std::size_t>(values.Size()), shown);
  popup = nullptr;
  ZORDelayedDestruction::Flush();
  return values.Size() == 4 && shown == 3 ? 0 : 1;
}
