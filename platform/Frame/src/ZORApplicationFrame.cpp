/*
 * Keeps the one application frame and lets callers reach, by a cast, the factory that makes
 * parameter editors. The frame starts with a default factory, which builds ZORVidParameterEditor
 * widgets. QueryInterface hands out whatever _editorFactory holds at that moment, so replacing or
 * removing the factory affects later casts but not references already given out.
 */
#include "ZORApplicationFrame.h"

#include "ZORApplicationFrameSeam.h"
#include "ZORVidParameterEditor.h"

ZOR_IMPLEMENT_INTERFACE(ZORIVidParameterEditorFactory, ZORBaseUnknown, "{3B1E7A20-6C4D-4F1A-9E52-0D7C8B2A4F72}")
ZOR_IMPLEMENT_CLASS(ZORApplicationFrame, ZORBaseUnknown, "ZORNull")

namespace {
// Makes ZORVidParameterEditor widgets under their parent.
class ZORVidParameterEditorFactory : public ZORIVidParameterEditorFactory {
  ZOR_DECLARE_CLASS(ZORVidParameterEditorFactory)
 public:
  ZORVidWidget* CreateParameterEditor(ZORCommand* i_parent, const ZORString& i_name, const ZORICkeParm_var& i_parm,
                                      unsigned int i_flags, const ZORUnicodeString& i_text) override {
    if (!i_parent || !i_parm) return nullptr;
    // The parent takes its own reference; the creator's goes with the handle.
    ZORVar<ZORVidParameterEditor> editor = ZORNew<ZORVidParameterEditor>(i_parent, i_name, i_flags);
    editor->SetEditedParameter(i_parm);
    editor->SetEditorTitle(i_text);
    return editor.get();
  }
};

ZORIVidParameterEditorFactory_var DefaultFactory() {
  return ZORIVidParameterEditorFactory_var(ZORNew<ZORVidParameterEditorFactory>().get());
}
}  // namespace

ZOR_IMPLEMENT_CLASS(ZORVidParameterEditorFactory, ZORIVidParameterEditorFactory, "ZORNull")

ZORApplicationFrame::ZORApplicationFrame() : _editorFactory(DefaultFactory()) {}

ZORApplicationFrame* ZORApplicationFrame::GetFrame() {
  // Made on the first call; the static handle keeps it alive, so the raw pointer stays valid
  // between calls.
  static const ZORVar<ZORApplicationFrame> frame = ZORNew<ZORApplicationFrame>();
  return frame.get();
}

void ZORApplicationFrameSeam::ResetParameterEditorFactory() {
  ZORApplicationFrame::GetFrame()->_editorFactory = DefaultFactory();
}

HRESULT ZORApplicationFrame::QueryInterface(const IID& i_iid, void** o_ppv) {
  if (i_iid != IID_ZORIVidParameterEditorFactory) return ZORBaseUnknown::QueryInterface(i_iid, o_ppv);
  if (!o_ppv) return E_INVALIDARG;
  *o_ppv = nullptr;
  // With the factory removed the cast fails, and the caller's pointer is already null.
  if (!_editorFactory) return E_NOINTERFACE;
  // The caller gets a reference of its own, to release when done.
  _editorFactory->AddRef();
  *o_ppv = _editorFactory.get();
  return S_OK;
}
