// Road 3: the user edits a cable's length in the knowledge-parameter
// tweaker, narrowed by limits that the application reads from an
// attribute string.
//
// The tweaker shows the host's parameter editor in its template; the user
// types into it and presses Return. A refused text publishes nothing; an
// accepted one is published as a new parameter in "CkeParm", and the
// cable's own parameter keeps its value.
#include "ZORBoxingOfZORKivCkeParmLimits.h"
#include "ZORDelayedDestruction.h"
#include "ZORFrameInspector.h"
#include "ZORFrameUser.h"
#include "ZORICkeParm.h"
#include "ZORKivDemoEventLog.h"
#include "ZORKivDemoSession.h"
#include "ZORKivVidCtlTweakerZORICkeParm.h"
#include "ZORStringViews.h"
#include "ZORVidContentHolder.h"
#include "ZORVidParameterEditor.h"

namespace {

// The maximum is marked not reachable, so 500 itself must be refused. The step does not force
// multiples: 137.3 is no multiple of 0.5 and is still expected to be accepted as typed.
const char* const kLimits = "min=0 max=500 maxReachable=FALSE step=0.5";

// One text to type, the outcome expected of it, and the reason used in the narration and in
// failure messages.
struct Attempt {
  const char* typed;
  bool accepted;
  const char* why;
};
// The refused texts come first: their checks need the field and "CkeParm" to be still as they were
// at the start, and their story is told when the accepted text is reached.
const Attempt kAttempts[] = {{"500", false, "the maximum is not reachable"},
                             {"-2", false, "below the minimum"},
                             {"137.3", true, "inside the range, kept as typed"}};

// Reads the parameter back through the tweaker's property, as an application would; the road tests
// the result for null before using it.
ZORICkeParm_var PublishedParameter(ZORKivVidCtlTweakerZORICkeParm& i_tweaker) {
  return ZORICkeParm_var(ZORISYPIntrospectable_var(&i_tweaker)->GetProperty("CkeParm"));
}

std::string Describe(const ZORKivCkeParmLimits& i_limits) {
  const auto bound = [](double i_value, unsigned char i_reachable) {
    return ZORKivDemoNumber(i_value) + (i_reachable ? " (reachable)" : " (not reachable)");
  };
  // Limits that are not set are left out, and the separator is added only after earlier text, so a
  // set with just a maximum and a step starts directly with "maximum".
  std::string text;
  if (i_limits.HasMinValue()) text += "minimum " + bound(i_limits.GetMinValue(), i_limits.GetMinReachableFlag());
  if (i_limits.HasMaxValue())
    text += (text.empty() ? "" : ", ") + ("maximum " + bound(i_limits.GetMaxValue(), i_limits.GetMaxReachableFlag()));
  if (i_limits.HasStepValue())
    text += (text.empty() ? "" : ", ") + ("step " + ZORKivDemoNumber(i_limits.GetStepValue()));
  return text.empty() ? "no limit" : text;
}

}  // namespace

bool ZORKivDemoTweakerRoad(ZORKivDemoSession& io_session) {
  ZORKivDemoNarrator& narrator = io_session.narrator;
  const std::vector<ZORISYPIntrospectable_var> rows = io_session.table.ShownCables();
  if (!narrator.Expect(!rows.empty(), "no cable row to edit")) return false;
  const std::string cableId = ZORKivDemoCableTable::CellText(rows.front(), "Id");
  ZORICkeParm_var length(ZORKivDemoCableTable::LengthParameter(rows.front()));
  if (!narrator.Expect(static_cast<bool>(length), "cable " + cableId + " has no length parameter")) return false;
  // Taken before any edit, this text is the reference for the editor's field, the cable's own
  // length and the grid's cell in the checks below.
  const std::string originalText = ZORUtf8(length->GetValueText());

  // The limits, as a style file or a catalogue would give them.
  const ZORSYPFactoryResult limits = ZORSYPZORKivCkeParmLimitsFactory(ZORUnicodeString(kLimits));
  // Stops here on a refusal, since the unboxing below needs the value of a successful result.
  if (!narrator.Expect(limits.IsSuccess(), "the limits were refused: " + ZORUtf8(limits.GetMessage()))) return false;
  ZORKivCkeParmLimits read;
  ZORBoxingOfZORKivCkeParmLimits::Unbox(limits.GetValue(), read);
  narrator.Tell(std::string("The application reads the limits \"") + kLimits + "\" as " + Describe(read) +
                ", and opens the tweaker on the length of cable " + cableId + ", " + originalText + ".");

  auto tweaker = ZORNew<ZORKivVidCtlTweakerZORICkeParm>();
  ZORISYPIntrospectable_var properties(tweaker.get());
  auto log = ZORNew<ZORKivDemoEventLog>();
  log->ListenToProperties(properties);
  log->Listen(tweaker.get(), ZORVidCtlTweaker::InternalValueChanged());
  narrator.Expect(properties->SetProperty("Limits", limits.GetValue()) == S_OK, "the tweaker refused its limits");
  narrator.Expect(properties->SetProperty("TweakerData", ZORBaseUnknown_var(length.get())) == S_OK,
                  "the tweaker refused the parameter");
  // The editor is reached through the named holder in the tweaker's template. A missing holder or
  // other content both end as a null editor, so one check covers them.
  auto* holder = ZORSysDynamicCast<ZORVidContentHolder>(tweaker->TryRetrieveSypNamedObject("ParamEditorHolder"));
  auto* editor = holder ? ZORSysDynamicCast<ZORVidParameterEditor>(holder->GetContent()) : nullptr;
  if (!narrator.Expect(editor != nullptr, "the tweaker's template shows no parameter editor")) return false;
  narrator.ExpectText("the editor's field", ZORUtf8(ZORFrameInspector::GetFieldText(*editor)), originalText);
  // Throws away what was heard while the properties were being set, so that the first attempt is
  // judged by its own events.
  log->Take();

  // The user types each text and presses Return.
  std::string refused;
  for (const Attempt& attempt : kAttempts) {
    ZORFrameUser::Type(*editor, ZORUnicodeString(attempt.typed));
    const bool accepted = ZORFrameUser::PressReturn(*editor);
    // The log is emptied after each Return, which keeps the events of one attempt out of the next.
    const std::string heard = log->Take();
    ZORICkeParm_var published = PublishedParameter(*tweaker);
    narrator.Expect(
        accepted == attempt.accepted,
        std::string(attempt.typed) + (accepted ? " was accepted" : " was refused") + " (" + attempt.why + ")");
    if (!accepted) {
      refused += (refused.empty() ? "" : ", then ") + std::string(attempt.typed) + " (" + attempt.why + ")";
      narrator.ExpectText(std::string("heard on ") + attempt.typed, heard, "nothing");
      narrator.ExpectText(std::string("the field after ") + attempt.typed,
                          ZORUtf8(ZORFrameInspector::GetFieldText(*editor)), originalText);
      // Compares identity, not value: after a refusal "CkeParm" must still be the very object
      // given as "TweakerData".
      narrator.Expect(published.get() == length.get(), std::string(attempt.typed) + " published a parameter");
      continue;
    }
    std::string told;
    // Both refusals are told in one sentence, as "500 (the maximum is not reachable), then -2
    // (below the minimum)".
    if (!refused.empty()) {
      told.append("The user types ").append(refused);
      told.append(", pressing Return each time: both are refused, the field shows ").append(originalText);
      narrator.Tell(told.append(" again, and the tweaker announces nothing."));
    }
    const std::string publishedText = published ? ZORUtf8(published->GetValueText()) : "nothing";
    told.assign("Then ").append(attempt.typed).append(" is accepted (").append(attempt.why);
    told.append("): the tweaker announces ").append(heard).append(", and \"CkeParm\" reads a new parameter of ");
    told.append(publishedText).append(", while cable ").append(cableId).append(" keeps ");
    narrator.Tell(told.append(ZORUtf8(length->GetValueText())).append("."));
    narrator.ExpectText("events of the accepted edit", heard, "InternalValueChanged, PropertiesChanged(CkeParm)");
    // An accepted edit must give a different object; the same one would mean that the cable's
    // parameter had been handed back for publication.
    narrator.Expect(published && published.get() != length.get(), "no new parameter was published");
    // This literal belongs to the accepted entry of kAttempts, with the unit added to the typed
    // 137.3; the two must change together.
    narrator.ExpectText("the published value", publishedText, "137.3m");
    narrator.ExpectText("the cable's own length", ZORUtf8(length->GetValueText()), originalText);
    // Reads the length again through the table's cell, so a change that reached the row by another
    // way would show up too.
    narrator.ExpectText("the grid's cell", ZORKivDemoCableTable::CellText(rows.front(), "Length"), originalText);
  }

  tweaker = nullptr;
  ZORDelayedDestruction::Flush();
  return narrator.RoadAsExpected();
}
