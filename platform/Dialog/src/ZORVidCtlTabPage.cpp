/*
 * A tab page control that holds one content widget and acts as its father. CreateTabPage builds
 * one only for a given father and a name that is not empty, and returns null otherwise.
 */
#include "ZORVidCtlTabPage.h"

#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORVidCtlTabPage, ZORVidCtl, "ZORNull")

namespace {
void BuildZORVidCtlTabPage(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties("Content", "ZORVidWidget", true, &ZORVidCtlTabPage::GetContent);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidCtlTabPage>, "ZORVidCtl");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidCtlTabPage, BuildZORVidCtlTabPage)

ZORVidCtlTabPage_var ZORVidCtlTabPage::CreateTabPage(ZORCommand* i_father, const ZORString& i_name) {
  if (!i_father || i_name.IsEmpty()) return nullptr;
  return ZORNew<ZORVidCtlTabPage>(i_father, i_name);
}

HRESULT ZORVidCtlTabPage::SetContent(ZORVidWidget* i_content) {
  ZORVidWidget_var previous(_content.Get());
  if (previous.get() == i_content) return S_OK;
  // The new widget is taken in first, so if it refuses this father, the old content stays in place
  // untouched.
  if (i_content && FAILED(i_content->SetFather(this))) return E_INVALIDARG;
  // Old content that already has another father keeps it.
  if (previous && previous->GetFather() == this) previous->SetFather(nullptr);
  _content = i_content;
  return S_OK;
}
