// The stand-in's own, not the host's.
// ZORKeybdEventCodes: the key codes and key states of ZORKeybdEvent by
// name, for the stand-in's user simulation and its tests; the host's key
// events carry the numbers alone (see ZORKeybdEvent.h).
#pragma once

struct ZORKeybdEventCodes {
  // Key codes of the special keys.
  static constexpr int EscapeKey = 0xE00000;
  static constexpr int ReturnKey = 0xE00001;
  static constexpr int TabKey = 0xE00002;
  static constexpr int DeleteKey = 0xE00003;
  // Key states.
  static constexpr int Released = 1;
  static constexpr int Pressed = 2;
  static constexpr int Repeated = 3;
};
