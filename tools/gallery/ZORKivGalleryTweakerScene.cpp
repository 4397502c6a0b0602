// The tweakers of a property sheet: the knowledge-parameter tweaker of a
// cable's length, narrowed by the limits that the demo's road 3 reads from
// an attribute string, and the string tweaker of the cable's label with
// its colour. The application reads what the tweaker publishes in
// "CkeParm"; the cable's own parameter keeps its value.
#include "ZORBoxingOfZORKivCkeParmLimits.h"
#include "ZORGalleryProperties.h"
#include "ZORICkeParm.h"
#include "ZORKivDemoCableTable.h"
#include "ZORKivGalleryScene.h"
#include "ZORKivGallerySheet.h"
#include "ZORKivTweakerZORUnicodeString.h"
#include "ZORKivVidCtlTweakerZORICkeParm.h"
#include "ZORSYPBoxing.h"
#include "ZORStringViews.h"
#include "ZORVidContentHolder.h"
#include "ZORVidFraPanel.h"
#include "ZORVidLabel.h"

ZOR_IMPLEMENT_CLASS(ZORKivGallerySheet, ZORVidCtl, "ZORNull")

namespace {

// The road depends on these values: 500 meets a maximum that is itself excluded, -2 lies below the
// minimum, and 137.3 lies inside although it is not a multiple of 0.5.
const char* const kLimits = "min=0 max=500 maxReachable=FALSE step=0.5";

void AddLabel(ZORCommand* i_father, const char* i_name, const char* i_text) {
  auto label = ZORNew<ZORVidLabel>(i_father, i_name);
  label->SetText(i_text);
}

// A window holding a sheet with two tweakers, one for a length parameter and one for a string.
// What the tweakers hold is copied into _published and _label by _ReadBack, once after building
// and again from _AfterAct, and _Draw prints these strings below the painted window.
class TweakerScene : public ZORKivGalleryScene {
 public:
  explicit TweakerScene(const std::string& i_assetBase) : ZORKivGalleryScene(i_assetBase) {
    // The scene uses the first shown cable, so the table must show at least one: front of an empty
    // vector is undefined.
    const std::vector<ZORISYPIntrospectable_var> rows = _table.ShownCables();
    _cableId = ZORKivDemoCableTable::CellText(rows.front(), "Id");
    // Kept as the cable's own parameter object, not as a number, because _ReadBack later compares
    // identities.
    _length = ZORICkeParm_var(ZORKivDemoCableTable::LengthParameter(rows.front()));
    _window->SetTitle(ZORUnicodeString("Cable " + _cableId));
    _window->SetApplicativeWidget(_sheet.get());
    _MakeLengthTweaker();
    _MakeNameTweaker();
    _AddRoot("Sheet", _window.get());
    // Comes last, since it reads properties that the two tweaker methods have just set; without it
    // the first drawing would have empty texts.
    _ReadBack();
  }

  std::vector<ZORKivGalleryStep> Road() const override {
    // The editor that the template shows (reading "ParamEditor" would build another).
    auto* holder = ZORSysDynamicCast<ZORVidContentHolder>(_tweaker->TryRetrieveSypNamedObject("ParamEditorHolder"));
    const std::string field = _PathOf(holder ? holder->GetContent() : nullptr);
    // The string tweaker's field is reached by a fixed name below the tweaker, unlike the length
    // editor, which is found through its holder.
    const std::string name = _PathOf(_nameTweaker.get()) + "/StringField";
    // An act is written as kind, path and, for typing, the text. The three length steps type and
    // then press Return in the same field; the last step only types.
    return {{"The user types 500 into the length and presses Return: refused, the maximum is not reachable; the "
             "field shows the length again and the tweaker publishes nothing.",
             {{"type", field, "500"}, {"return", field}}},
            {"Then -2, below the minimum: refused too.", {{"type", field, "-2"}, {"return", field}}},
            {"Then 137.3: inside the range, accepted as typed and published as a new parameter in \"CkeParm\"; the "
             "cable's own length stays as it was.",
             {{"type", field, "137.3"}, {"return", field}}},
            {"The user renames the cable's label in the string tweaker.", {{"type", name, "Spare feed"}}}};
  }

 private:
  void _MakeLengthTweaker() {
    AddLabel(_sheet.get(), "LengthLabel", "Length");
    _tweaker->SetName("LengthTweaker");
    _tweaker->SetFather(_sheet.get());
    ZORISYPIntrospectable_var properties(_tweaker.get());
    // The log is attached before the properties are set, so it can hear the changes that this
    // set-up causes. _MakeNameTweaker attaches it afterwards, which leaves its starting values
    // out.
    _log->ListenToProperties(properties);
    _log->Listen(_tweaker.get(), ZORVidCtlTweaker::InternalValueChanged());
    // The limits go in before the data, so the range is already there when the parameter arrives.
    properties->SetProperty("Limits", ZORSYPZORKivCkeParmLimitsFactory(ZORUnicodeString(kLimits)).GetValue());
    properties->SetProperty("Color", ZORBoxingOfZORVidColor::Box(ZORVidColor(31, 95, 168)));
    // Passes the parameter object itself, which is what lets _ReadBack recognise it if the tweaker
    // hands it back.
    properties->SetProperty("TweakerData", ZORBaseUnknown_var(_length.get()));
  }
  void _MakeNameTweaker() {
    AddLabel(_sheet.get(), "NameLabel", "Label");
    _nameTweaker->SetName("NameTweaker");
    _nameTweaker->SetFather(_sheet.get());
    ZORISYPIntrospectable_var properties(_nameTweaker.get());
    properties->SetProperty("TweakerData", ZORBoxingOfZORUnicodeString::Box("Main feed"));
    properties->SetProperty("Color", ZORBoxingOfZORVidColor::Box(ZORVidColor(200, 40, 40)));
    _log->ListenToProperties(properties);
    _log->Listen(_nameTweaker.get(), ZORVidCtlTweaker::InternalValueChanged());
  }
  void _Draw(ZORGalleryHtmlWriter& io_html) override {
    io_html.Open("div").Attr("class", "zg-scene zg-scene-tweakers");
    io_html.Raw(_Paint(_window.get()));
    _Tell(io_html, "\"CkeParm\" reads", _published);
    // Read from the cable's parameter at each drawing rather than from a stored text, so a change
    // to the cable itself would show here.
    _Tell(io_html, "Cable " + _cableId + " keeps", ZORUtf8(_length->GetValueText()));
    _Tell(io_html, "The label reads", _label);
    io_html.Close();
  }
  void _AfterAct() override { _ReadBack(); }
  void _ReadBack() {
    const ZORICkeParm_var published(ZORISYPIntrospectable_var(_tweaker.get())->GetProperty("CkeParm"));
    // Three cases: null reads "nothing", the very object given as TweakerData means that no new
    // value was published, and any other object is a new parameter. Pointers are compared, not
    // values, so a new parameter of equal length still counts as new. After the road's 137.3 the
    // last case applies.
    _published = !published                         ? "nothing"
                 : published.get() == _length.get() ? "the cable's own parameter (nothing published yet)"
                                                    : "a new parameter of " + ZORUtf8(published->GetValueText());
    _label = ZORGalleryProperties(_nameTweaker.get()).Text("TweakerData");
  }

  ZORKivDemoCableTable _table;
  std::string _cableId;
  ZORICkeParm_var _length;
  // The widgets are made by these initialisers, before the constructor's body names and connects
  // them. Window and sheet start without a father; SetApplicativeWidget joins them. Members go in
  // reverse order, so these references are released before _length and _table.
  ZORVar<ZORVidFraPanel> _window = ZORNew<ZORVidFraPanel>(nullptr, "Sheet", 0, 0);
  ZORVar<ZORKivGallerySheet> _sheet = ZORNew<ZORKivGallerySheet>(nullptr, "Properties");
  ZORVar<ZORKivVidCtlTweakerZORICkeParm> _tweaker = ZORNew<ZORKivVidCtlTweakerZORICkeParm>();
  ZORVar<ZORKivTweakerZORUnicodeString> _nameTweaker = ZORNew<ZORKivTweakerZORUnicodeString>();
  std::string _published;
  std::string _label;
};

}  // namespace

// The scene class is local to this file, so callers get it only through the base class pointer
// returned here.
std::unique_ptr<ZORKivGalleryScene> ZORKivGalleryMakeTweakerScene(const std::string& i_assetBase) {
  return std::make_unique<TweakerScene>(i_assetBase);
}
