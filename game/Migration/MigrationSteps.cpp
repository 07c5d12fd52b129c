/*
 * Fills the migration engine's class list with one entry for each version step, from 1 to 2 up to
 * 12 to 13. An entry joins the step's own full name, the full name of its base and a factory that
 * builds it.
 */
#include "game/Migration/MigrationSteps.h"

#include "game/Migration/MigrationV1V2.h"
#include "game/Migration/MigrationV2V3.h"
#include "game/Migration/MigrationV3V4.h"
#include "game/Migration/MigrationV4V5.h"
#include "game/Migration/MigrationV5V6.h"
#include "game/Migration/MigrationV6V7.h"
#include "game/Migration/MigrationV7V8.h"
#include "game/Migration/MigrationV8V9.h"
#include "game/Migration/MigrationV9V10.h"
#include "game/Migration/MigrationV10V11.h"
#include "game/Migration/MigrationV11V12.h"
#include "game/Migration/MigrationV12V13.h"

#include <memory>
#include <string>

namespace Sewing {

namespace {
using KestruneTools::ECSGame::DataMigration::Migration;

template <class Step>
void Add(const char* fullName, const char* baseName) {
    // The base name gets its namespace prefix here, while the step's own name goes in as given.
    // The lambda captures nothing, so each call builds a fresh Step and hands its ownership to the
    // caller.
    Migration::RegisterClass({fullName, std::string("KestruneTools.ECSGame.DataMigration.") + baseName,
                              [] { return std::unique_ptr<Migration>(new Step()); }});
}
}  // namespace

// A new step needs its own line here and a raised kDataVersion. Nothing here remembers an earlier
// call: a repeated one passes the same twelve names to RegisterClass again.
void MigrationSteps::Register() {
    Add<MigrationV1V2>("Sewing.MigrationV1V2", "MigrationV1V2Base");
    Add<MigrationV2V3>("Sewing.MigrationV2V3", "MigrationV2V3Base");
    Add<MigrationV3V4>("Sewing.MigrationV3V4", "MigrationV3V4Base");
    Add<MigrationV4V5>("Sewing.MigrationV4V5", "MigrationV4V5Base");
    Add<MigrationV5V6>("Sewing.MigrationV5V6", "MigrationV5V6Base");
    Add<MigrationV6V7>("Sewing.MigrationV6V7", "MigrationV6V7Base");
    Add<MigrationV7V8>("Sewing.MigrationV7V8", "MigrationV7V8Base");
    Add<MigrationV8V9>("Sewing.MigrationV8V9", "MigrationV8V9Base");
    Add<MigrationV9V10>("Sewing.MigrationV9V10", "MigrationV9V10Base");
    Add<MigrationV10V11>("Sewing.MigrationV10V11", "MigrationV10V11Base");
    Add<MigrationV11V12>("Sewing.MigrationV11V12", "MigrationV11V12Base");
    Add<MigrationV12V13>("Sewing.MigrationV12V13", "MigrationV12V13Base");
}

}  // namespace Sewing
