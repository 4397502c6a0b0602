// Rows and event spies shared by the model tests.
#pragma once

#include <functional>
#include <string>

#include "ZORIVidMdl.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPDataBlock.h"
#include "ZORSYPEvent.h"
#include "ZORStringViews.h"
#include "ZORVidMdlStructureChangedEventArgs.h"

namespace ZORVidMdlTestSupport {

// A record with a "Name" (text) and a "Rank" (int).
inline ZORSYPDataBlock_var Row(const char* i_name, int i_rank = 0) {
  // Built once, on the first call, and shared by all later rows, so every record has the same two
  // properties.
  static ZORSYPDataBlockFactory_var factory = [] {
    auto made = ZORNew<ZORSYPDataBlockFactory>();
    made->AddProperty("Name", "ZORUnicodeString", 0, ZORBoxingOfZORUnicodeString::Box(""));
    made->AddProperty("Rank", "int", 0, ZORBoxingOfint::Box(0));
    return made;
  }();
  auto row = factory->CreateDataBlock();
  row->SetProperty("Name", ZORBoxingOfZORUnicodeString::Box(i_name));
  row->SetProperty("Rank", ZORBoxingOfint::Box(i_rank));
  return row;
}

// Returns "?" for a null element, for one without introspection and for one whose "Name" cannot be
// unboxed as text. A missing name thus stays distinct from an empty one.
inline std::string NameOf(const ZORBaseUnknown_var& i_element) {
  ZORISYPIntrospectable_var row(i_element.get());
  ZORUnicodeString name;
  if (!row || FAILED(ZORBoxingOfZORUnicodeString::Unbox(row->GetProperty("Name"), name))) return "?";
  return ZORUtf8(name);
}

// Names of the top-level rows of a model, joined by ",".
inline std::string TopNames(const ZORIVidMdl& i_model) {
  std::string names;
  for (int row = 0; row < i_model.GetRowCount(i_model.GetRoot()); ++row)
    names += (names.empty() ? "" : ",") + NameOf(i_model.GetElement(i_model.CreateIndex(row, 0, i_model.GetRoot())));
  return names;
}

// Hears the structure events of a model: "Event(first-last:rows...)".
class ModelSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ModelSpy)
 public:
  void Listen(ZORIVidMdl* i_model) {
    // One handler serves all five events; the event carried in the arguments tells them apart.
    for (ZORSYPEvent* event : {ZORIVidMdl::PreRowsInserted(), ZORIVidMdl::RowsInserted(), ZORIVidMdl::PreRowsRemoved(),
                               ZORIVidMdl::RowsRemoved(), ZORIVidMdl::LayoutChanged()})
      i_model->AddHandler(event, ZORSYPEventHandler::Create(this, &ModelSpy::OnChange));
  }
  void OnChange(ZORBaseUnknown*, ZORVidMdlStructureChangedEventArgs* i_args) {
    heard += i_args->GetEvent()->GetName().CastToCharPtr();
    heard += "(";
    // Each row number is followed by a space, so rows 0 and 1 give "PreRowsRemoved(0 1 );". An
    // invalid index is written as -1 and an empty set leaves "()".
    for (const auto& index : i_args->GetModifiedIndexes()) heard += std::to_string(index.GetRow()) + " ";
    heard += ");";
    // Runs after the event has been written down and while the model is still delivering it, so a
    // test can read the model in that state.
    if (onChange) onChange(i_args);
  }
  std::string heard;
  // Optional. Whatever a test captures by reference must live as long as events can arrive.
  std::function<void(ZORVidMdlStructureChangedEventArgs*)> onChange;
};

}  // namespace ZORVidMdlTestSupport
