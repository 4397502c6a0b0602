// ZORVidCtlGridViewColumnHeader: the control that a grid view makes to show
// one column header description (a ZORVidGridViewColumnHeader).
//
// Its template comes from the grid's style sheet (SetStyleSheetName): the
// style is the first of the description's resource names
// (GetResourceFilename(0), (1), ...) that the file holds, so each kind of
// header has its own look. The description is the template's subject: the
// parts' events call the description's handlers and their bindings follow
// the description's properties. Giving another description builds the
// template again (when a style sheet is set).
//
// The control holds its description.
#pragma once

#include "ZORVidCtl.h"
#include "ZORVidGridViewColumnHeader.h"

class ZORVidCtlGridViewColumnHeader : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORVidCtlGridViewColumnHeader)
 public:
  ZORVidCtlGridViewColumnHeader() = default;
  // A control with no description, named i_name under i_father (null: a
  // root).
  explicit ZORVidCtlGridViewColumnHeader(ZORCommand* i_father, const ZORString& i_name = ZORString())
      : ZORVidCtl(i_father, i_name) {}

  // The description shown, held by the control, or null. Giving another
  // one builds the template again when a style sheet or a custom style is
  // set.
  ZORVidGridViewColumnHeader* GetDescription() const { return _description.get(); }
  void SetDescription(ZORVidGridViewColumnHeader* i_description);

  ZORBaseUnknown* GetTemplateSubject() override;
  ZORString GetResourceFilename(int i_level) const override;

 private:
  ZORVidGridViewColumnHeader_var _description;
};

using ZORVidCtlGridViewColumnHeader_var = ZORVar<ZORVidCtlGridViewColumnHeader>;
