/*
 * Holds three folder paths and the post-processing options as a described settings record, and
 * tells through setupDone whether the needed paths have been filled in.
 */
#pragma once
// Folders of the editor's art-import tool; not among the built-in resources, so the running
// game only ever sees the defaults.
#include "toolkit/core/Settings/SettingsScriptable.h"

#include <cstdint>
#include <string>

namespace KestruneTools {

class UpdateArtResourcesSettings : public SettingsScriptable<UpdateArtResourcesSettings> {
public:
    // Doubles as the unset marker: setupDone compares against this text, so after changing it,
    // records saved with the old text would count as set up.
    static constexpr const char* examplePath = "D:\\folder\\folder";

    std::string folder_in_assets = examplePath;
    std::string folder_external = examplePath;
    std::string folder_external_postprocessed = examplePath;
    bool postProcessing = false;
    bool clipAlpha = false;
    std::uint8_t clipAlphaThreshold = 10;

    // The post-processed folder is not looked at, even when postProcessing is on.
    bool setupDone() const {
        return !folder_in_assets.empty() && !folder_external.empty() && folder_in_assets != examplePath &&
               folder_external != examplePath;
    }

    bool inResources() const override { return false; }
    bool inRepository() const override { return false; }

    BOOST_DESCRIBE_CLASS(UpdateArtResourcesSettings, (),
                         (folder_in_assets, folder_external, folder_external_postprocessed, postProcessing,
                          clipAlpha, clipAlphaThreshold),
                         (), ())
};

}  // namespace KestruneTools
