// The services' knowledge parameter (private to the services): name, type,
// value in base units, set state, range holder and events switch.
#pragma once

#include "ZORICkeParm.h"

// Keeps a parameter's state and sends each change of value, set state or range holder through
// _Changed, which dispatches callbacks only while events are active. Valuate checks typed text
// against the range holder and then ends in SetRealValue; calling SetRealValue or SetValueObject
// directly skips that check.
class ZORCkeParm : public ZORICkeParm {
  ZOR_DECLARE_CLASS(ZORCkeParm)
 public:
  static constexpr const char* ChangeNotificationName = "ZORCkeParmChanged";

  ZORCkeParm(const ZORUnicodeString& i_name, const ZORICkeType_var& i_type, double i_value, bool i_set);

  ZORUnicodeString GetName() const override { return _name; }
  ZORICkeType_var GetParmType() const override { return _type; }
  ZORUnicodeString GetValueText() const override;
  ZORICkeValue_var GetValueObject() const override;
  HRESULT SetValueObject(const ZORICkeValue_var& i_value) override;
  HRESULT SetRealValue(double i_value) override;
  double GetRealValue() const override { return _set ? _value : 0.0; }
  ZORCke::Boolean IsSet() const override { return _set ? ZORCke::True : ZORCke::False; }
  void Unset() override;
  ZORIParmManipulator_var GetOrCreateManipulator() override;
  ZORIParmManipulator_var GetManipulator() const override { return _manipulator; }
  void SetManipulator(const ZORIParmManipulator_var& i_manipulator) override;
  HRESULT Valuate(const ZORUnicodeString& i_text) override;

  // Reached through the ZORIParmEvents and ZORIParmAsStored extensions.
  void SetEventsActive(bool i_active) { _eventsActive = i_active; }
  bool GetEventsActive() const { return _eventsActive; }
  double GetStoredValue() const;

 private:
  bool _IsNumeric() const;
  bool _IsLength() const;
  void _Changed();

  ZORUnicodeString _name;
  ZORICkeType_var _type;
  // Held in base units. The constructor and Unset put it at 0.0 whenever _set is false.
  double _value;
  bool _set;
  bool _eventsActive = false;
  // Null until GetOrCreateManipulator or SetManipulator fills it. Another parameter may hold the
  // same object, so changing it in place affects both without a _Changed call.
  ZORIParmManipulator_var _manipulator;
};
