// zorkiv-demo: the object model and its events at work.
//
// A small introspectable "cable" announces its length when it changes; a
// listener subscribed to "PropertiesChanged" prints what it sees.
#include <cstdio>

#include "ZORISYPIntrospectable.h"
#include "ZORKivCommonUIFramework.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORSYPPropertiesChangedEventArgs.h"

class DemoCable : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(DemoCable)
 public:
  int GetLength() const { return _length; }
  // There is no test for an unchanged or negative length: each call stores the value and announces
  // it, even when it equals the old one.
  void SetLength(int i_length) {
    _length = i_length;
    // Must follow the store: a listener reads the length back through the getter, so announcing
    // first would show it the old value.
    ZOR_ANNOUNCE_PROPERTY(this, "Length");
  }

 private:
  int _length = 0;
};
ZOR_IMPLEMENT_CLASS(DemoCable, ZORBaseUnknown, "ZORNull")

static void BuildDemoCable(ZORSYPMetaClassBuilder& io_builder) {
  // The name is a plain string that the compiler can't check; it has to match the one announced in
  // SetLength and the one read in OnChanged.
  io_builder.SetProperties_int("Length", "int", false, &DemoCable::GetLength, &DemoCable::SetLength);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<DemoCable>, "ZORBaseUnknown");
}
ZOR_REGISTER_SYP_META_CLASS_BUILDER(DemoCable, BuildDemoCable)

class DemoListener : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(DemoListener)
 public:
  // The new value is fetched from the sender by name, not taken from the event arguments.
  void OnChanged(ZORBaseUnknown* i_sender, ZORSYPPropertiesChangedEventArgs* i_args) {
    ZORISYPIntrospectable_var cable(i_sender);
    int length = 0;
    ZORBoxingOfint::Unbox(cable->GetProperty("Length"), length);
    std::printf("%s changed: Length is now %d\n", i_sender->IsA(), length);
    (void)i_args;
  }
};
ZOR_IMPLEMENT_CLASS(DemoListener, ZORBaseUnknown, "ZORNull")

int main() {
  std::printf("ZORKivCommonUI (framework \"%s\")\n", ZORKivCommonUIFrameworkName());
  auto cable = ZORNew<DemoCable>();
  auto listener = ZORNew<DemoListener>();
  ZORISYPIntrospectable_var introspectable(cable.get());
  auto handler = ZORSYPEventHandler::Create(listener.get(), &DemoListener::OnChanged);
  introspectable->AddHandler(ZORISYPIntrospectable::PropertiesChanged(), handler);
  // Changes the length by name with a boxed 42, while the next line calls the setter directly with
  // 7.
  introspectable->SetProperty("Length", ZORBoxingOfint::Box(42));
  cable->SetLength(7);
  return 0;
}
