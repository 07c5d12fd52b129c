#pragma once
// Marker for a config member the config editor leaves out (a run-time cache, a handle):
//   reg.Class<MyConfig>("Game.MyConfig").FieldMarker("cache", KestruneTools::NonSerialized{});
namespace KestruneTools {

struct NonSerialized {};

}  // namespace KestruneTools
