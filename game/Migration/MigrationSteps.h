#pragma once
// Registers the game's twelve migration steps (data versions 1 to 13) with the migration
// engine. Call once before the first save is loaded; calling again does nothing.
namespace Sewing {

class MigrationSteps {
public:
    static void Register();
    // The game's current data version: the version the last step leads to.
    static constexpr int kDataVersion = 13;
};

}  // namespace Sewing
