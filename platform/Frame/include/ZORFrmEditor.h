// ZORFrmEditor: the editor of one document, the window in which the user
// works on it.
//
// Applications reach the services of an editor by asking it for their
// interfaces: a library that declares in the interface dictionary an
// extension of "ZORFrmEditor" for an interface (ZORInterfaceDictionary,
// ToCreateBOA) has it created for an editor the first time the editor is
// asked for that interface; each editor has its own, the same one on every
// later query, and it is destroyed with the editor (see ZORBaseUnknown).
//
// Not supported: the document itself, views, undo.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

class ZORFrmEditor : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORFrmEditor)
 public:
  ZORFrmEditor();
  // The editor of the document of that name (the default constructor: no name).
  explicit ZORFrmEditor(const ZORUnicodeString& i_documentName);
  // Not copyable: an editor's extensions are its own.
  ZORFrmEditor(const ZORFrmEditor&) = delete;
  ZORFrmEditor& operator=(const ZORFrmEditor&) = delete;
  // Destroys the editor's extensions with it (see ZORBaseUnknown).
  ~ZORFrmEditor() override;

  // The name given at construction.
  const ZORUnicodeString& GetDocumentName() const { return _documentName; }

 private:
  friend class ZORFrameInspector;
  static int _GetLiveCount();

  ZORUnicodeString _documentName;
};

using ZORFrmEditor_var = ZORVar<ZORFrmEditor>;
