/*
 * Implements a control that refers to another widget as its Content property and announces when
 * that changes. The reference is weak: the holder does not keep the content alive, and GetContent
 * gives null once it is gone.
 */
#include "ZORVidContentHolder.h"

#include "ZORSYPAnnounce.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORVidContentHolder, ZORVidCtl, "ZORNull")

namespace {
void BuildZORVidContentHolder(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties("Content", "ZORVidWidget", false, &ZORVidContentHolder::GetContent,
                           &ZORVidContentHolder::SetContent);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidContentHolder>, "ZORVidCtl");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidContentHolder, BuildZORVidContentHolder)

ZORVidWidget* ZORVidContentHolder::GetContent() const { return _content.Get(); }

void ZORVidContentHolder::SetContent(ZORVidWidget* i_content) {
  // Setting the same widget again, or null when there is none, announces nothing.
  if (_content.Get() == i_content) return;
  _content = ZORWeakRef<ZORVidWidget>(i_content);
  // Announced after storing, so a listener that reads Content gets the new widget.
  ZOR_ANNOUNCE_PROPERTY(this, "Content");
}
