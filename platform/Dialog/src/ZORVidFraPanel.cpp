/*
 * A frame window that carries a kind, options and one applicative widget, which it takes in as its
 * child.
 */
#include "ZORVidFraPanel.h"

#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORVidFraPanel, ZORVidFraWindow, "ZORNull")

namespace {
void BuildZORVidFraPanel(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties("ApplicativeWidget", "ZORVidWidget", true, &ZORVidFraPanel::GetApplicativeWidget);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidFraPanel>, "ZORVidFraWindow");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidFraPanel, BuildZORVidFraPanel)

ZORVidFraPanel::ZORVidFraPanel(ZORCommand* i_father, const ZORString& i_name, int i_kind, int i_options)
    : ZORVidFraWindow(i_father, i_name), _kind(i_kind), _options(i_options) {}

HRESULT ZORVidFraPanel::SetApplicativeWidget(ZORVidWidget* i_widget) {
  // A widget already under this panel is not given its father again. If the panel is refused as
  // father, the former applicative widget stays recorded.
  if (i_widget && i_widget->GetFather() != this && FAILED(i_widget->SetFather(this))) return E_INVALIDARG;
  _applicative = i_widget;
  return S_OK;
}
