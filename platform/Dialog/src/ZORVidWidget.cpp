/*
 * Implements the base widget's announced properties, its event handlers and the dispatch of events
 * through the command tree. Handlers are stored in the adapter of each command, not in the widget
 * itself. Dispatch collects those adapters into a path, starting at the widget, and hands it to
 * ZORSYPHandlersInspection to run.
 */
#include "ZORVidWidget.h"

#include <vector>

#include "ZORSYPAnnounce.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPEventHandlersSupport.h"
#include "ZORSYPEventPath.h"
#include "ZORSYPHandlersInspection.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORSypTemplateInstance.h"

ZOR_IMPLEMENT_CLASS(ZORVidWidget, ZORCommand, "ZORNull")

namespace {
void BuildZORVidWidget(ZORSYPMetaClassBuilder& io_builder) {
  // Both flags are kept as int under the type name "bool"; _IsReachableByUser takes any non-zero
  // value as set.
  io_builder.SetProperties_int("VisibleFlag", "bool", false, &ZORVidWidget::GetVisibleFlag,
                               &ZORVidWidget::SetVisibleFlag);
  io_builder.SetProperties_int("EnableFlag", "bool", false, &ZORVidWidget::GetEnableFlag, &ZORVidWidget::SetEnableFlag);
  io_builder.SetProperties_ZORUnicodeString("ShortHelp", "ZORUnicodeString", false, &ZORVidWidget::GetShortHelp,
                                            &ZORVidWidget::SetShortHelp);
  io_builder.SetProperties_ZORUnicodeString("LongHelp", "ZORUnicodeString", false, &ZORVidWidget::GetLongHelp,
                                            &ZORVidWidget::SetLongHelp);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidWidget>, "ZORCommand");
}

// The path of a widget event: the origin, then (mode 2) each father that
// keeps handlers, nearest first.
class ZORVidCommandTreePathBuilder : public ZORSYPEventPathBuilder {
 public:
  explicit ZORVidCommandTreePathBuilder(ZORCommand* i_origin) : _origin(i_origin) {}
  ZORSYPEventPath* BuildEventPath(ZORSYPEventArgs* i_args) override {
    auto* path = new ZORSYPEventPath;
    // Dispatch has already turned away null arguments and arguments without an event, so both are
    // read here without a check.
    const bool bubbles = i_args->GetEvent()->GetPropagationMode() == 2;
    // Without bubbling the next command is null, so the loop ends after the origin. A command that
    // has no adapter adds no step, but the climb still goes on to its father.
    for (ZORCommand* command = _origin; command; command = bubbles ? command->GetFather() : nullptr)
      if (ZORSYPIntrospectableAdapter* adapter = ZORSYPAdapterOf(command))
        path->AddStep(&ZORSYPHandlersInspection::HandlersOf(*adapter), command);
    return path;
  }

 private:
  ZORCommand* _origin;
};
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidWidget, BuildZORVidWidget)

ZORVidWidget::ZORVidWidget() = default;

ZORVidWidget::ZORVidWidget(ZORCommand* i_father, const ZORString& i_name) : ZORCommand(i_father, i_name) {}

// Defined here, where ZORSypTemplateInstance.h is included, because destroying the instance held
// by _template needs its complete type.
ZORVidWidget::~ZORVidWidget() = default;

ZORSYPEventFactory* ZORVidWidget::GetEventFactory() {
  // One factory serves all widget classes. Being local, it is constructed on first use, so callers
  // do not depend on the order of static initialisation.
  static ZORSYPEventFactory factory;
  return &factory;
}

void ZORVidWidget::SetVisibleFlag(int i_visible) { ZORSYPSetAndAnnounce(this, _visible, i_visible, "VisibleFlag"); }

void ZORVidWidget::SetEnableFlag(int i_enabled) { ZORSYPSetAndAnnounce(this, _enabled, i_enabled, "EnableFlag"); }

void ZORVidWidget::SetShortHelp(const ZORUnicodeString& i_text) {
  ZORSYPSetAndAnnounce(this, _shortHelp, i_text, "ShortHelp");
}

void ZORVidWidget::SetLongHelp(const ZORUnicodeString& i_text) {
  ZORSYPSetAndAnnounce(this, _longHelp, i_text, "LongHelp");
}

// Climbs from the widget to the root, and one hidden or disabled widget on the way is enough for
// false: a visible button in a hidden panel is not reachable. Commands that are not widgets are
// passed over. The const_cast only serves the dynamic cast; nothing is modified.
bool ZORVidWidget::_IsReachableByUser() const {
  for (const ZORCommand* command = this; command; command = command->GetFather())
    if (const auto* widget = ZORSysDynamicCast<ZORVidWidget>(const_cast<ZORCommand*>(command)))
      if (!widget->_visible || !widget->_enabled) return false;
  return true;
}

// The handler goes into the same adapter that the path builder reads during Dispatch. Without an
// adapter nothing is stored and the caller gets E_FAIL.
HRESULT ZORVidWidget::AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag) {
  ZORSYPIntrospectableAdapter* adapter = ZORSYPAdapterOf(this);
  return adapter ? adapter->AddHandler(i_event, i_handler, i_flag) : E_FAIL;
}

HRESULT ZORVidWidget::RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) {
  ZORSYPIntrospectableAdapter* adapter = ZORSYPAdapterOf(this);
  return adapter ? adapter->RemoveHandler(i_event, i_handler) : E_FAIL;
}

// Gives 0 without running a handler when there are no arguments or they carry no event.
int ZORVidWidget::Dispatch(ZORSYPEventArgs* i_args) {
  if (!i_args || !i_args->GetEvent()) return 0;
  ZORVidCommandTreePathBuilder path(this);
  return ZORSYPHandlersInspection::DispatchAlong(path, this, i_args);
}
