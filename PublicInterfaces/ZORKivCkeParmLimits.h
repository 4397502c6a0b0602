// ZORKivCkeParmLimits: how far a numeric parameter may go: an optional
// minimum, an optional maximum, an optional step, and for each bound
// whether the bound value itself may be reached.
//
// A default value has no limit and both bounds reachable. Setting a value
// sets its has-flag; removing it clears the flag and stores 0.0; the
// reachable flags are independent of the has-flags and keep their value.
// The numbers are plain doubles handed to a parameter's range and step as
// they are: nothing checks that the minimum is below the maximum or that
// the step is positive.
//
// Its boxed form, ZORBoxingOfZORKivCkeParmLimits, carries it through the
// introspection platform and reads and writes attribute strings
// ("min=0 max=10 maxReachable=FALSE step=0.5").
#pragma once

class ZORKivCkeParmLimits {
 public:
  ZORKivCkeParmLimits() = default;
  // A copy, or an assignment, takes all eight fields.
  ZORKivCkeParmLimits(const ZORKivCkeParmLimits& i_other) = default;
  ZORKivCkeParmLimits& operator=(const ZORKivCkeParmLimits& i_other) = default;
  // Virtual, so that a class derived from it may be destroyed through a pointer
  // to it.
  virtual ~ZORKivCkeParmLimits() = default;

  // 1 when the minimum, the maximum or the step is set.
  unsigned char HasMinValue() const { return _hasMin; }
  unsigned char HasMaxValue() const { return _hasMax; }
  unsigned char HasStepValue() const { return _hasStep; }
  // The minimum, maximum and step (0 while not set).
  double GetMinValue() const { return _min; }
  double GetMaxValue() const { return _max; }
  double GetStepValue() const { return _step; }
  // 1 when the bound itself is allowed (the default), 0 when only values
  // beyond it are.
  unsigned char GetMinReachableFlag() const { return _minReachable; }
  unsigned char GetMaxReachableFlag() const { return _maxReachable; }

  // Sets the minimum, maximum or step, which then counts as set.
  void SetMinValue(const double& i_value);
  void SetMaxValue(const double& i_value);
  void SetStepValue(const double& i_value);
  // Whether the bound itself is allowed.
  void SetMinReachableFlag(const unsigned char& i_flag) { _minReachable = i_flag; }
  void SetMaxReachableFlag(const unsigned char& i_flag) { _maxReachable = i_flag; }
  // The minimum, maximum or step no longer set.
  void RemoveMinValue();
  void RemoveMaxValue();
  void RemoveStepValue();

  // 1 when none of minimum, maximum and step is set.
  unsigned char IsNoLimit() const { return (_hasMin || _hasMax || _hasStep) ? 0 : 1; }

  // All eight fields equal: flags as bytes, numbers as doubles (a NaN
  // equals nothing, 0.0 equals -0.0).
  bool IsEqual(const ZORKivCkeParmLimits& i_other) const;

 private:
  unsigned char _hasMin = 0;
  unsigned char _minReachable = 1;
  double _min = 0.0;
  unsigned char _hasMax = 0;
  unsigned char _maxReachable = 1;
  double _max = 0.0;
  unsigned char _hasStep = 0;
  double _step = 0.0;
};
