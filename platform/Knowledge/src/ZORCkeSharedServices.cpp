/*
 * Copies the chosen limits from one parameter's range holder into another's, changing the target's
 * holder in place and leaving its step alone.
 */
#include "ZORCkeSharedServices.h"

HRESULT ZORCkeSharedServices::PropagateParameterSubCharacteristics(const ZORICkeParm* i_source, ZORICkeParm* i_target,
                                                                   int i_characteristics) {
  if (!i_source || !i_target) return E_INVALIDARG;
  ZORIParmManipulator_var target = i_target->GetOrCreateManipulator();
  if (!target) return E_FAIL;
  ZORIParmManipulator_var source = i_source->GetManipulator();
  if (i_characteristics & MinMax) {
    double min = 0.0, max = 0.0;
    int minKind = 0, maxKind = 0;
    // Without a source holder the zero kinds remain, so SetRange clears the target's bounds.
    if (source) source->GetRange(min, minKind, max, maxKind);
    target->SetRange(min, minKind, max, maxKind);
  }
  if (i_characteristics & AuthorizedValuesCharacteristic)
    target->SetAuthorizedValues(source ? source->GetAuthorizedValues() : std::vector<double>{});
  return S_OK;
}
