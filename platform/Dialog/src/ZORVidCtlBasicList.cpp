/*
 * A list view that comes with its own ZORVidMdlBasicList, installed by both constructors, and lets
 * callers read, append and remove items by position. The item methods go through _Items, which
 * checks the current model on each call.
 */
#include "ZORVidCtlBasicList.h"

#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORVidCtlBasicList, ZORVidCtlListView, "ZORNull")

namespace {
void BuildZORVidCtlBasicList(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidCtlBasicList>, "ZORVidCtlListView");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidCtlBasicList, BuildZORVidCtlBasicList)

ZORVidCtlBasicList::ZORVidCtlBasicList() { SetModel(ZORNew<ZORVidMdlBasicList>().get()); }

ZORVidCtlBasicList::ZORVidCtlBasicList(ZORCommand* i_father, const ZORString& i_name)
    : ZORVidCtlListView(i_father, i_name) {
  SetModel(ZORNew<ZORVidMdlBasicList>().get());
}

ZORString ZORVidCtlBasicList::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtlListView::GetResourceFilename(i_level - 1);
}

// The inherited SetModel can install a model of another type, and the cast then yields null. That
// is why the callers test the result.
ZORVidMdlBasicList* ZORVidCtlBasicList::_Items() const { return ZORSysDynamicCast<ZORVidMdlBasicList>(GetModel()); }

int ZORVidCtlBasicList::GetSize() const {
  ZORVidMdlBasicList* items = _Items();
  return items ? items->GetSize() : 0;
}

ZORVidCtlBasicListItem* ZORVidCtlBasicList::GetItem(int i_index) const {
  ZORVidMdlBasicList* items = _Items();
  return items ? items->GetItem(i_index) : nullptr;
}

HRESULT ZORVidCtlBasicList::AppendItem(const ZORUnicodeString& i_text, ZORBaseUnknown* i_image) {
  ZORVidMdlBasicList* items = _Items();
  // E_FAIL means that the current model is not a basic list; otherwise the result is that of the
  // model's Append.
  return items ? items->Append(ZORNew<ZORVidCtlBasicListItem>(i_text, i_image).get()) : E_FAIL;
}

HRESULT ZORVidCtlBasicList::RemoveItem(int i_index) {
  ZORVidMdlBasicList* items = _Items();
  // In the same situation this returns E_INVALIDARG, unlike AppendItem.
  return items ? items->RemoveRow(i_index) : E_INVALIDARG;
}
