// The events and stored-value interfaces of ZORCkeParm, as extensions
// created on the first cast of a parameter's handle.
#include "ZORCkeParm.h"
#include "ZORIParmAsStored.h"
#include "ZORIParmEvents.h"
#include "ZORInterfaceDictionary.h"

// Adds two interfaces to ZORCkeParm without deriving it from them. Each extension keeps no state:
// it fetches the parameter behind it with GetImpl and forwards the call, so the events switch and
// the value live in the parameter alone. Declarations run at load tie both extensions to the class
// name.
ZOR_IMPLEMENT_INTERFACE(ZORIParmEvents, ZORBaseUnknown, "{3B1E7A20-6C4D-4F1A-9E52-0D7C8B2A4F31}")
ZOR_IMPLEMENT_INTERFACE(ZORIParmAsStored, ZORBaseUnknown, "{3B1E7A20-6C4D-4F1A-9E52-0D7C8B2A4F32}")

namespace {
class ZORCkeParmEventsExtension : public ZORIParmEvents {
  ZOR_DECLARE_CLASS(ZORCkeParmEventsExtension)
 public:
  void SetEventsActive(int i_active) override { _Parm()->SetEventsActive(i_active != 0); }
  int GetEventsActive() const override { return _Parm()->GetEventsActive() ? 1 : 0; }
  const char* GetChangeNotification() const override { return ZORCkeParm::ChangeNotificationName; }

 private:
  ZORCkeParm* _Parm() const {
    // The static_cast is unchecked; it holds because the extension is declared for "ZORCkeParm"
    // only.
    return static_cast<ZORCkeParm*>(const_cast<ZORCkeParmEventsExtension*>(this)->GetImpl());
  }
};

class ZORCkeParmAsStoredExtension : public ZORIParmAsStored {
  ZOR_DECLARE_CLASS(ZORCkeParmAsStoredExtension)
 public:
  double GetStoredValue() const override {
    return static_cast<ZORCkeParm*>(const_cast<ZORCkeParmAsStoredExtension*>(this)->GetImpl())->GetStoredValue();
  }
};
}  // namespace

ZOR_IMPLEMENT_CLASS(ZORCkeParmEventsExtension, ZORIParmEvents, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORCkeParmAsStoredExtension, ZORIParmAsStored, "ZORNull")

namespace {
// The constant exists for its initializer, which registers both creators during static
// initialization. The names must match the class name given to ZOR_IMPLEMENT_CLASS for ZORCkeParm.
const bool declaredAtLoad = [] {
  ZORInterfaceDictionary::Declare("ZORCkeParm", IID_ZORIParmEvents, &ZORToCreateBOA<ZORCkeParmEventsExtension>);
  ZORInterfaceDictionary::Declare("ZORCkeParm", IID_ZORIParmAsStored, &ZORToCreateBOA<ZORCkeParmAsStoredExtension>);
  return true;
}();
}  // namespace
