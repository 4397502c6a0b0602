// ZORIParmManipulator: the range holder of a numeric knowledge parameter:
// its bounds, its step and its authorized values, in the base unit of the
// parameter's magnitude. A parameter applies them when a value is typed
// (ZORICkeParm::Valuate); values set by program are taken as they are.
//
// Bound kinds, for the minimum and the maximum alike:
//   0  no bound: the value given with it is ignored;
//   1  inclusive bound of the parameter's own definition (the bound itself is allowed);
//   2  exclusive bound of the parameter's own definition (the bound itself is refused);
//   3  inclusive bound set for one use by an application (a tweaker's limits);
//   4  exclusive bound set for one use by an application.
// Kinds 1 and 3, and 2 and 4, are enforced alike; the services keep them
// apart only so that an application can tell whose bound it reads. Any
// other kind counts as no bound.
// Step: the increment of the editor's spin buttons (see
// ZORVidParameterEditor). A typed value keeps the value typed: the step is
// no grid that typed values are brought to. A step that is not a positive
// finite number is no step.
// Authorized values: when there are some, a typed value must be one of them
// (to a relative 1e-9), before the bounds are checked.
//
// Not supported: tolerances, bounds that depend on other parameters.
#pragma once

#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORCke.h"
#include "ZORVar.h"

class ZORIParmManipulator;
using ZORIParmManipulator_var = ZORVar<ZORIParmManipulator>;

class ZORIParmManipulator : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORIParmManipulator)
 public:
  // The bounds and their kinds (above), taken and given back as they are:
  // nothing checks that the minimum is below the maximum.
  virtual void SetRange(double i_min, int i_minKind, double i_max, int i_maxKind) = 0;
  virtual void GetRange(double& o_min, int& o_minKind, double& o_max, int& o_maxKind) const = 0;
  // Sets the step; one that is not a positive finite number removes it.
  virtual void SetStep(double i_step) = 0;
  // ZORCke::True and the step when there is one, else False and o_step unchanged.
  virtual ZORCke::Boolean GetStep(double& o_step) const = 0;
  // The authorized values (none at first; an empty list: none), kept as given.
  virtual void SetAuthorizedValues(const std::vector<double>& i_values) = 0;
  virtual std::vector<double> GetAuthorizedValues() const = 0;
  // S_OK when a typed or spun i_value may become the value, E_INVALIDARG
  // when it is refused (out of bounds, not authorized, not a number).
  virtual HRESULT CheckTypedValue(double i_value) const = 0;
  // A new range holder with the same bounds, step and authorized values.
  virtual ZORIParmManipulator_var Clone() const = 0;
};
ZOR_DECLARE_IID(ZORIParmManipulator);

// The services' range holder.
class ZORCkeParmManipulator : public ZORIParmManipulator {
  ZOR_DECLARE_CLASS(ZORCkeParmManipulator)
 public:
  // A holder without bounds, step or authorized values.
  ZORCkeParmManipulator() = default;

  void SetRange(double i_min, int i_minKind, double i_max, int i_maxKind) override;
  void GetRange(double& o_min, int& o_minKind, double& o_max, int& o_maxKind) const override;
  void SetStep(double i_step) override;
  ZORCke::Boolean GetStep(double& o_step) const override;
  void SetAuthorizedValues(const std::vector<double>& i_values) override;
  std::vector<double> GetAuthorizedValues() const override;
  HRESULT CheckTypedValue(double i_value) const override;
  ZORIParmManipulator_var Clone() const override;

 private:
  bool _WithinBounds(double i_value) const;
  bool _IsAuthorized(double i_value) const;

  double _min = 0.0;
  int _minKind = 0;
  double _max = 0.0;
  int _maxKind = 0;
  double _step = 0.0;
  bool _hasStep = false;
  std::vector<double> _authorized;
};
