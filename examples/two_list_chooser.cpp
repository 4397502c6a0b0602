// The two-list chooser: the application fills both lists, the user moves
// entries, and the application reads the lists back on "ListUpdated".
//
// The widget builds its parts from its style file (found on the resource
// path); the user is played with the stand-in's user simulation
// (ZORDialogUser), which fires the events a real control would.
#include <cstdio>
#include <string>

#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORKivDoubleListWidget.h"
#include "ZORSYPEventHandler.h"
#include "ZORVidCtlBasicList.h"
#include "ZORVidCtlButton.h"

namespace {

std::string Joined(const ZORListValZORUnicodeString& i_texts) {
  std::string joined;
  for (const ZORUnicodeString& text : i_texts)
    joined += (joined.empty() ? "" : ", ") + std::string(text.CastToCharPtr());
  return joined;
}

// The application's side: it reads the chosen columns whenever they change.
class ColumnChoice : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ColumnChoice)
 public:
  void OnListUpdated(ZORBaseUnknown* i_sender, ZORSYPEventArgs*) {
    if (auto* chooser = ZORSysDynamicCast<ZORKivDoubleListWidget>(i_sender)) chooser->GetRightList(chosen);
    ++updates;
  }
  ZORListValZORUnicodeString chosen;
  int updates = 0;
};
ZOR_IMPLEMENT_CLASS(ColumnChoice, ZORBaseUnknown, "ZORNull")

ZORListValZORUnicodeString Texts(std::initializer_list<const char*> i_texts) {
  ZORListValZORUnicodeString list;
  for (const char* text : i_texts) list.Append(ZORUnicodeString(text));
  return list;
}

}  // namespace

int main() {
  auto chooser = ZORNew<ZORKivDoubleListWidget>();
  auto* left = ZORSysDynamicCast<ZORVidCtlBasicList>(chooser->TryRetrieveSypNamedObject("LeftList"));
  auto* exchange = ZORSysDynamicCast<ZORVidCtlButton>(chooser->TryRetrieveSypNamedObject("ExchangeButton"));
  if (!left || !exchange) {
    std::fprintf(stderr, "the chooser's style file was not found on the resource path\n");
    return 1;
  }
  auto choice = ZORNew<ColumnChoice>();
  chooser->AddHandler(ZORKivDoubleListWidget::ListUpdated(),
                      ZORSYPEventHandler::Create(choice.get(), &ColumnChoice::OnListUpdated));

  chooser->InitList(Texts({"Cores", "Section", "Status"}), Texts({"Cable", "Length"}));
  // The user picks Section and Status (rows 1 and 2, counted from 0) and
  // presses the exchange button: both go to the end of the right list.
  const bool moved =
      ZORDialogUser::ClickRow(*left, 1) && ZORDialogUser::CtrlClickRow(*left, 2) && ZORDialogUser::Press(*exchange);
  std::printf("chosen after %d update(s): %s\n", choice->updates, Joined(choice->chosen).c_str());

  chooser = nullptr;
  ZORDelayedDestruction::Flush();
  return moved && choice->updates == 1 && Joined(choice->chosen) == "Cable, Length, Section, Status" ? 0 : 1;
}
