// ZORCke: the small vocabulary shared by the knowledge-parameter services.
//
// ZORCke::Boolean is the services' truth value (ZORCke::True, ZORCke::False);
// the ZORCke... editor flags are or-ed into the flags of a parameter editor
// (ZORIVidParameterEditorFactory::CreateParameterEditor) and say which parts
// of the editor are left out or added.
#pragma once

class ZORCke {
 public:
  // The truth value, and its two values.
  using Boolean = unsigned char;
  static constexpr Boolean False = 0;
  static constexpr Boolean True = 1;
};

inline constexpr unsigned int ZORCkeNoRename = 0x0001;       // the name cannot be edited
inline constexpr unsigned int ZORCkeNoLabel = 0x0002;        // no label before the field
inline constexpr unsigned int ZORCkeNoRange = 0x0004;        // no range item in the menu
inline constexpr unsigned int ZORCkeNoTolerance = 0x0008;    // no tolerance item
inline constexpr unsigned int ZORCkeNoFormula = 0x0010;      // no formula item
inline constexpr unsigned int ZORCkeNoMeasure = 0x0020;      // no measure item
inline constexpr unsigned int ZORCkeWithUnsetMenu = 0x0040;  // an "unset" item in the menu
inline constexpr unsigned int ZORCkeLabel = 0x0080;          // the label is shown
inline constexpr unsigned int ZORCkeNoCxtMenuEdit = 0x0100;  // no context menu at all
