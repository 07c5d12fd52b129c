#pragma once
// Every stored preference key of the game.
//   "defaultFPSSet"   int   start-up frame rate (FrameRate::Init; default FrameRateSettings.defaultFPS)
//   "MusicOn"         bool  music switch (default true)
//   "SoundOn"         bool  sound-effects switch (default true)
//   "VibroOn"         bool  vibration switch (default false)
//   "ShownInDebug"    bool  the debug play/pause overlay is shown (default true)
//   <notification config id>, <id>"_hash"  int  the scheduled local notification (default -1)
//   "level_count", "continue_count"        int  analytics counters (default 0)
namespace KestruneTools::PrefsKeys {

inline constexpr const char* defaultFPSSet = "defaultFPSSet";
inline constexpr const char* MusicOn = "MusicOn";
inline constexpr const char* SoundOn = "SoundOn";
inline constexpr const char* VibroOn = "VibroOn";
inline constexpr const char* ShownInDebug = "ShownInDebug";
inline constexpr const char* level_count = "level_count";
inline constexpr const char* continue_count = "continue_count";
inline constexpr const char* hashSuffix = "_hash";

}  // namespace KestruneTools::PrefsKeys
