// The host's knowledge-parameter editor, as its users see it.
//
// ZORIVidParameterEditorFactory (asked of the application frame by casting
// it) makes editor widgets: CreateParameterEditor(parent, name, parameter,
// flags, text) gives a new widget, owned by the parent, that edits the
// parameter; the flags are ZORCke... editor flags and the text its title.
// ZORIVidParameterEditor (asked of such a widget by casting it) re-targets
// it (SetEditedParameter), titles it (SetEditorTitle) and makes it write a
// pending edit into the parameter before the parameter is read
// (CommitEdition).
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORICkeParm.h"
#include "ZORString.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

class ZORCommand;
class ZORVidWidget;

class ZORIVidParameterEditor : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORIVidParameterEditor)
 public:
  // E_INVALIDARG for null (the editor keeps its parameter).
  virtual HRESULT SetEditedParameter(const ZORICkeParm_var& i_parm) = 0;
  // The parameter edited.
  virtual ZORICkeParm_var GetEditedParameter() const = 0;
  // The editor's title.
  virtual void SetEditorTitle(const ZORUnicodeString& i_title) = 0;
  virtual ZORUnicodeString GetEditorTitle() const = 0;
  // The flags the editor was made with.
  virtual unsigned int GetEditorFlags() const = 0;
  // Writes the text typed and not yet confirmed; S_OK when there was none
  // or it became the value, E_INVALIDARG when it was refused (then dropped).
  virtual HRESULT CommitEdition(int i_mode) = 0;
};
ZOR_DECLARE_IID(ZORIVidParameterEditor);
using ZORIVidParameterEditor_var = ZORVar<ZORIVidParameterEditor>;

// The factory of parameter editor widgets (above), asked of the application
// frame by casting it.
class ZORIVidParameterEditorFactory : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORIVidParameterEditorFactory)
 public:
  // Null without a parent (nobody would own the widget) or a parameter.
  virtual ZORVidWidget* CreateParameterEditor(ZORCommand* i_parent, const ZORString& i_name,
                                              const ZORICkeParm_var& i_parm, unsigned int i_flags,
                                              const ZORUnicodeString& i_text) = 0;
};
ZOR_DECLARE_IID(ZORIVidParameterEditorFactory);
using ZORIVidParameterEditorFactory_var = ZORVar<ZORIVidParameterEditorFactory>;
