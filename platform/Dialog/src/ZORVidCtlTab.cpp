/*
 * Keeps an ordered list of tab pages and the index of the current one. AddPage appends pages and
 * makes the first one current, and _SwitchToPage changes the index on behalf of the user and
 * raises PageSwitched. The page getters go through _At, which turns a bad index into null, so they
 * answer with empty values instead of failing.
 */
#include "ZORVidCtlTab.h"

#include <algorithm>

#include "ZORDialogUser.h"
#include "ZORSYPAnnounce.h"
#include "ZORSYPEvent.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORVidCtlTab, ZORVidCtl, "ZORNull")

namespace {
void BuildZORVidCtlTab(ZORSYPMetaClassBuilder& io_builder) {
  // Registered with a getter only, so the index cannot be set through this property.
  io_builder.SetProperties_int("CurrentIndex", "int", true, &ZORVidCtlTab::GetCurrentIndex);
  io_builder.SetEvents("PageSwitched", &ZORVidCtlTab::PageSwitched);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidCtlTab>, "ZORVidCtl");
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidCtlTab, BuildZORVidCtlTab)

ZORSYPEvent* ZORVidCtlTab::PageSwitched() {
  static ZORSYPEvent* const event =
      GetEventFactory()->NewEvent("PageSwitched", 2, ZORSYPEventArgs::MetaObject(), ZORVidCtlTab::MetaObject());
  return event;
}

HRESULT ZORVidCtlTab::AddPage(const ZORUnicodeString& i_id, const ZORUnicodeString& i_text, ZORVidWidget* i_page,
                              int i_option1, int i_option2, int i_option3, int i_option4) {
  // Both the id and the widget must be unique among the pages; sharing either one is enough to
  // reject the new page.
  const bool taken = std::any_of(_pages.begin(), _pages.end(),
                                 [&](const Page& page) { return page.id == i_id || page.widget.get() == i_page; });
  if (!i_page || i_id.IsEmpty() || taken) return E_INVALIDARG;
  _pages.push_back({i_id, i_text, i_page, {i_option1, i_option2, i_option3, i_option4}});
  // A negative index means that no page is current yet. The first page added becomes page 0 and
  // the property is announced, but PageSwitched is not sent, as no user switched.
  if (_current < 0) {
    _current = 0;
    ZOR_ANNOUNCE_PROPERTY(this, "CurrentIndex");
  }
  return S_OK;
}

// The result points into _pages and may become invalid when AddPage grows the vector, so use it at
// once and do not store it.
const ZORVidCtlTab::Page* ZORVidCtlTab::_At(int i_index) const {
  return i_index >= 0 && i_index < GetNbPage() ? &_pages[static_cast<std::size_t>(i_index)] : nullptr;
}

ZORVidWidget* ZORVidCtlTab::GetWidget(int i_index) const {
  const Page* page = _At(i_index);
  return page ? page->widget.get() : nullptr;
}

ZORUnicodeString ZORVidCtlTab::GetPageId(int i_index) const {
  const Page* page = _At(i_index);
  return page ? page->id : ZORUnicodeString();
}

ZORUnicodeString ZORVidCtlTab::GetPageText(int i_index) const {
  const Page* page = _At(i_index);
  return page ? page->text : ZORUnicodeString();
}

std::array<int, 4> ZORVidCtlTab::GetPageOptions(int i_index) const {
  const Page* page = _At(i_index);
  // A bad index gives four zeros, which look the same as a page whose options are all 0.
  return page ? page->options : std::array<int, 4>{};
}

bool ZORVidCtlTab::_SwitchToPage(int i_index) {
  // Choosing the current page again counts as no switch and returns false without an event.
  if (!_At(i_index) || i_index == _current || !ZORDialogUser::IsReachableByUser(*this)) return false;
  // Listeners to the announcement or the event may release the tab control while it is still in
  // use here.
  ZORVidCtlTab_var keepAlive(this);
  _current = i_index;
  ZOR_ANNOUNCE_PROPERTY(this, "CurrentIndex");
  // The index has already changed by now, so a false result from FireUserEvent does not undo the
  // switch.
  return ZORDialogUser::FireUserEvent(*this, PageSwitched());
}
