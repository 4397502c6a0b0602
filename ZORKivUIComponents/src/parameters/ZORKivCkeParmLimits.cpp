/*
 * Keeps an optional minimum, maximum and step, each with a flag telling whether it is set. The
 * setters raise the flag, and the removers lower it and reset the number as well, which IsEqual
 * relies on.
 */
#include "ZORKivCkeParmLimits.h"

void ZORKivCkeParmLimits::SetMinValue(const double& i_value) {
  _min = i_value;
  _hasMin = 1;
}

void ZORKivCkeParmLimits::SetMaxValue(const double& i_value) {
  _max = i_value;
  _hasMax = 1;
}

void ZORKivCkeParmLimits::SetStepValue(const double& i_value) {
  _step = i_value;
  _hasStep = 1;
}

void ZORKivCkeParmLimits::RemoveMinValue() {
  _hasMin = 0;
  _min = 0.0;
}

void ZORKivCkeParmLimits::RemoveMaxValue() {
  _hasMax = 0;
  _max = 0.0;
}

void ZORKivCkeParmLimits::RemoveStepValue() {
  _hasStep = 0;
  _step = 0.0;
}

// Numbers count even when their flags are 0: without the reset, a removed minimum of 5 would
// differ from a removed minimum of 7.
bool ZORKivCkeParmLimits::IsEqual(const ZORKivCkeParmLimits& i_other) const {
  return _hasMin == i_other._hasMin && _minReachable == i_other._minReachable && _min == i_other._min &&
         _hasMax == i_other._hasMax && _maxReachable == i_other._maxReachable && _max == i_other._max &&
         _hasStep == i_other._hasStep && _step == i_other._step;
}
