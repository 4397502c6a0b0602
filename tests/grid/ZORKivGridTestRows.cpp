/*
 * Turns row elements and whole models into short text, so that a grid test can compare what a
 * model shows with one string.
 */
#include "ZORKivGridTestRows.h"

#include "ZORStringViews.h"

namespace ZORKivGridTestRows {

ZOR_IMPLEMENT_CLASS(RemovalSpy, ZORBaseUnknown, "ZORNull")

std::string NameOf(const ZORBaseUnknown_var& i_element) {
  ZORISYPIntrospectable_var row(i_element.get());
  ZORUnicodeString name;
  // "?" stands for an element without a readable Name, so a wrong row shows up in the compared
  // text.
  if (!row || FAILED(ZORBoxingOfZORUnicodeString::Unbox(row->GetProperty("Name"), name))) return "?";
  return ZORUtf8(name);
}

namespace {
void AppendShown(const ZORIVidMdl& i_model, const ZORVidMdlIndex& i_parent, std::string& o_names) {
  for (int row = 0; row < i_model.GetRowCount(i_parent); ++row) {
    const ZORVidMdlIndex index = i_model.CreateIndex(row, 0, i_parent);
    // The comma depends on the text gathered so far, not on the depth: a parent "a" with child
    // "b", then "c", gives "a,b,c".
    o_names += (o_names.empty() ? "" : ",") + NameOf(i_model.GetElement(index));
    AppendShown(i_model, index, o_names);
  }
}
}  // namespace

std::string ShownNames(const ZORIVidMdl& i_model) {
  std::string names;
  AppendShown(i_model, i_model.GetRoot(), names);
  return names;
}

}  // namespace ZORKivGridTestRows
