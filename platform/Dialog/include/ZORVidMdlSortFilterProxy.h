// ZORVidMdlSortFilterProxy: the completion proxy with a switch that turns
// its filter off (every row shown, the row test not called).
//
// Rows keep the order of the source model.
#pragma once

#include <typeinfo>

#include "ZORVidMdlCompletionProxy.h"

class ZORVidMdlSortFilterProxy : public ZORVidMdlCompletionProxy {
  ZOR_DECLARE_CLASS(ZORVidMdlSortFilterProxy)
 public:
  ZORVidMdlSortFilterProxy() = default;

  // Takes effect at the next Filter or Invalidate.
  void SetFilterDisabledFlag(bool i_disabled) { _filterDisabled = i_disabled; }
  bool GetFilterDisabledFlag() const { return _filterDisabled; }

 private:
  bool _TestRow(const ZORVidMdlIndex& i_sourceIndex) override;
  // The object's own type, not its meta class: a subclass that overrides
  // the row test without declaring a class of its own still has it called.
  bool _UsesBaseRowTest() const override {
    return !_filterDisabled && typeid(*this) == typeid(ZORVidMdlSortFilterProxy);
  }
  bool _filterDisabled = false;
};

using ZORVidMdlSortFilterProxy_var = ZORVar<ZORVidMdlSortFilterProxy>;
