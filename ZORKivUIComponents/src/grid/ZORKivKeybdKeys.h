// ZORKivKeybdKeys: the keyboard event values that the library reads from
// the host's key events (ZORKeybdEvent's code and state).
#pragma once

struct ZORKivKeybdKeys {
  static constexpr int EscapeKey = 14680064;  // 0xE00000
  static constexpr int Pressed = 2;           // the key state of a key going down
};
