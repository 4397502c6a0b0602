#include "ZORBaseUnknown.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "ZORCallbackManager.h"
#include "ZORCheck.h"
#include "ZORFirstThread.h"
#include "ZORInterfaceDictionary.h"
#include "ZORVar.h"
#include "ZORWeakLink.h"

extern const IID IID_ZORBaseUnknown = ZORMakeIID("{00000000-0000-0000-C000-000000000046}");
extern const IID CLSID_ZORBaseUnknown = IID_ZORBaseUnknown;

const char* ZORBaseUnknown::ClassName() { return "ZORBaseUnknown"; }
const IID& ZORBaseUnknown::ClassId() { return IID_ZORBaseUnknown; }

const ZORMetaClass* ZORBaseUnknown::MetaObject() {
  static const ZORRegisteredMetaClass meta("ZORBaseUnknown", IID_ZORBaseUnknown, nullptr, "ZORNull", "ZORPlatform",
                                           &ZORObjectModel::CastTo<ZORBaseUnknown>, nullptr);
  return &meta;
}

const ZORMetaClass* ZORBaseUnknown::GetMetaObject() const { return MetaObject(); }

struct ZORBaseUnknown::Extras {
  ZORWeakLink* weakLink = nullptr;
  ZORCallbackManager* callbacks = nullptr;
  // One extension per dictionary entry, created on the first query.
  std::vector<std::pair<const ZORInterfaceEntry*, ZORBaseUnknown*>> extensions;
};

namespace {
// The object seen through the interface when a class of its chain has the
// identifier, else null.
void* CastOnItsChain(ZORBaseUnknown* i_object, const IID& i_iid) {
  for (const ZORMetaClass* meta = i_object->GetMetaObject(); meta; meta = meta->GetBase())
    if (meta->GetIID() == i_iid) return meta->CastFrom(i_object);
  return nullptr;
}

// How objects of one class last answered one identifier: the rows of a
// model are asked for the same interface one after the other. The answer
// came from the object's own class chain, or from its first extension;
// it holds for another object of the same class (and, for an extension
// answer, whose first extension comes from the same dictionary entry and
// is of the same class), since the walk would stop at the same class,
// and a view of one class is at the same offset in every object of it.
// It serves one thread, the first that keeps an answer: only that thread
// reads or writes the answer, and the claim is atomic, so no lock is needed.
struct LastAnswer {
  const ZORMetaClass* objectClass = nullptr;
  IID iid;
  const ZORInterfaceEntry* entry = nullptr;  // null: the object's own chain answered
  const ZORMetaClass* extensionClass = nullptr;
  std::ptrdiff_t offset = 0;  // from the answering object to the view
};
LastAnswer lastAnswer;
ZORFirstThread lastAnswerThread;  // the thread that lastAnswer serves

using Extensions = std::vector<std::pair<const ZORInterfaceEntry*, ZORBaseUnknown*>>;

// The object that answers as it did last time (the view is at the kept
// offset from it), or null when the last answer does not apply.
ZORBaseUnknown* AnsweringAsLastTime(ZORBaseUnknown* i_object, const ZORMetaClass* i_objectClass, const IID& i_iid,
                                    const Extensions* i_extensions) {
  // The thread first: the answer is the serving thread's alone.
  if (!lastAnswerThread.IsCaller()) return nullptr;
  const LastAnswer& last = lastAnswer;
  if (last.objectClass != i_objectClass || !(last.iid == i_iid)) return nullptr;
  if (!last.entry) return i_object;
  if (!i_extensions || i_extensions->empty() || i_extensions->front().first != last.entry) return nullptr;
  ZORBaseUnknown* extension = i_extensions->front().second;
  return extension->GetMetaObject() == last.extensionClass ? extension : nullptr;
}

void KeepAnswer(const ZORMetaClass* i_objectClass, const IID& i_iid, const ZORInterfaceEntry* i_entry,
                ZORBaseUnknown* i_answering, void* i_view) {
  if (!lastAnswerThread.ClaimForCaller()) return;
  lastAnswer = {i_objectClass, i_iid, i_entry, i_entry ? i_answering->GetMetaObject() : nullptr,
                static_cast<char*>(i_view) - reinterpret_cast<char*>(i_answering)};
}
}  // namespace

ZORBaseUnknown::ZORBaseUnknown() = default;

// A copy is a new object: its own count of one, no links, no extensions.
ZORBaseUnknown::ZORBaseUnknown(const ZORBaseUnknown&) {}

// Assignment keeps the object's own count, links and extensions: it copies
// nothing, so assigning an object to itself is harmless.
ZORBaseUnknown& ZORBaseUnknown::operator=(const ZORBaseUnknown&) {  // NOLINT(bugprone-unhandled-self-assignment)
  return *this;
}

ZORBaseUnknown::~ZORBaseUnknown() { _Destroy(); }

void ZORBaseUnknown::_Destroy() {
  if (!_pExtras) return;
  std::unique_ptr<Extras> extras(std::exchange(_pExtras, nullptr));
  if (extras->weakLink) {
    extras->weakLink->Revoke();
    extras->weakLink->Drop();
  }
  if (extras->callbacks) extras->callbacks->Release();
  for (auto& [entry, extension] : extras->extensions) {
    extension->_pOwner = nullptr;
    delete extension;
  }
}

ULONG ZORBaseUnknown::AddRef() {
  if (_pOwner) return _pOwner->AddRef();
  return ++_refCount;
}

ULONG ZORBaseUnknown::Release() {
  if (_pOwner) return _pOwner->Release();
  if (_refCount == 0) {
    Check_TRUE_Failed__("_refCount > 0", __FILE__, __LINE__);
    return 0;
  }
  if (--_refCount == 0) {
    delete this;
    return 0;
  }
  return _refCount;
}

ULONG ZORBaseUnknown::_GetRefCount() const { return _pOwner ? _pOwner->_GetRefCount() : _refCount; }

HRESULT ZORBaseUnknown::QueryInterface(const IID& i_iid, void** o_ppv) {
  if (!o_ppv) return E_INVALIDARG;
  const ZORMetaClass* objectClass = GetMetaObject();
  if (ZORBaseUnknown* answering =
          AnsweringAsLastTime(this, objectClass, i_iid, _pExtras ? &_pExtras->extensions : nullptr)) {
    *o_ppv = reinterpret_cast<char*>(answering) + lastAnswer.offset;
    AddRef();
    return S_OK;
  }
  *o_ppv = CastOnItsChain(this, i_iid);
  if (*o_ppv) KeepAnswer(objectClass, i_iid, nullptr, this, *o_ppv);
  if (!*o_ppv && _pOwner) return _pOwner->QueryInterface(i_iid, o_ppv);
  if (!*o_ppv) *o_ppv = _FindOrCreateExtension(i_iid);
  if (!*o_ppv) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

void* ZORBaseUnknown::_FindOrCreateExtension(const IID& i_iid) {
  // One extension per interface: an object asked during a base-class
  // constructor keeps the extension it got then, even when its final class
  // has an entry of its own. An extension already made needs no look-up in
  // the dictionary, which objects asked row after row would pay each time.
  if (_pExtras)
    for (auto& [known, extension] : _pExtras->extensions)
      if (void* seen = CastOnItsChain(extension, i_iid)) {
        if (known == _pExtras->extensions.front().first) KeepAnswer(GetMetaObject(), i_iid, known, extension, seen);
        return seen;
      }
  const ZORInterfaceEntry* entry = ZORInterfaceDictionary::Find(GetMetaObject(), i_iid);
  if (!entry || !entry->toCreateBOA) return nullptr;
  if (!_pExtras) _pExtras = new Extras;
  for (auto& [known, extension] : _pExtras->extensions)
    if (known == entry) return CastOnItsChain(extension, i_iid);
  ZORBaseUnknown* extension = entry->toCreateBOA(this);
  if (!extension) return nullptr;
  extension->_pOwner = this;
  _pExtras->extensions.emplace_back(entry, extension);
  return CastOnItsChain(extension, i_iid);
}

ZORBaseUnknown* ZORBaseUnknown::GetImpl() { return _pOwner ? _pOwner : this; }

const char* ZORBaseUnknown::IsA() const { return GetMetaObject()->GetName(); }

bool ZORBaseUnknown::IsAKindOf(const char* i_className) const {
  return i_className && GetMetaObject()->IsAKindOf(std::string_view(i_className));
}

ZORWeakLink* ZORBaseUnknown::GetWeakLink() {
  if (!_pExtras) _pExtras = new Extras;
  if (!_pExtras->weakLink) _pExtras->weakLink = new ZORWeakLink(this);
  return _pExtras->weakLink;
}

// An extension is its owner seen through another interface: subscribers
// reach the owner's callbacks through either.
ZORCallbackManager* ZORBaseUnknown::GetCallbackManager() {
  if (_pOwner) return _pOwner->GetCallbackManager();
  if (!_pExtras) _pExtras = new Extras;
  if (!_pExtras->callbacks) _pExtras->callbacks = new ZORCallbackManager();
  return _pExtras->callbacks;
}
