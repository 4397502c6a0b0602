// Row elements for the grid tests: records with whatever cells a case needs.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "ZORIVidMdl.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPDataBlock.h"
#include "ZORVidMdlStructureChangedEventArgs.h"

namespace ZORKivGridTestRows {

using Cell = std::pair<const char*, ZORBaseUnknown_var>;

inline ZORBaseUnknown_var Text(const char* i_text) { return ZORBoxingOfZORUnicodeString::Box(i_text); }
inline ZORBaseUnknown_var Int(int i_value) { return ZORBoxingOfint::Box(i_value); }
inline ZORBaseUnknown_var Real(double i_value) { return ZORBoxingOfdouble::Box(i_value); }

// A record answering "Name" and the given cells.
inline ZORSYPDataBlock_var Row(const char* i_name, std::initializer_list<Cell> i_cells) {
  auto factory = ZORNew<ZORSYPDataBlockFactory>();
  factory->AddProperty("Name", "ZORUnicodeString", 0, Text(i_name));
  for (const auto& [name, value] : i_cells) {
    auto* boxed = ZORSysDynamicCast<ZORISYPValues>(value.get());
    factory->AddProperty(name, boxed ? boxed->GetType() : "ZORBaseUnknown", 0, value);
  }
  return factory->CreateDataBlock();
}

// A row whose "Type" is i_type with the icon i_icon.
inline ZORSYPDataBlock_var TypeRow(const char* i_name, const char* i_type, const char* i_icon = "") {
  return Row(i_name, {{"Type", Text(i_type)}, {"Type_Icon", Text(i_icon)}});
}

std::string NameOf(const ZORBaseUnknown_var& i_element);
// Names of the rows a model shows, depth first, joined by ",".
std::string ShownNames(const ZORIVidMdl& i_model);

// Hears a model's "PreRowsRemoved" and runs a probe then.
class RemovalSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(RemovalSpy)
 public:
  void Listen(ZORIVidMdl* i_model) {
    i_model->AddHandler(ZORIVidMdl::PreRowsRemoved(), ZORSYPEventHandler::Create(this, &RemovalSpy::OnRemoval));
  }
  void OnRemoval(ZORBaseUnknown*, ZORVidMdlStructureChangedEventArgs*) {
    if (probe) heard += probe();
  }
  std::function<std::string()> probe;
  std::string heard;
};

}  // namespace ZORKivGridTestRows
