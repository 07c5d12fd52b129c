#pragma once
// Export and import of every balance config as one text, through "SaveBalance.dat" in the data
// folder or through the clipboard. The text is one block per config in export order: the
// config's simple class name, ":\n", its fields as one compact JSON object, "\n\n".
//
// Import matches blocks to configs by position. A block whose name is not its config's class is
// skipped with a logged error. The whole text is checked before anything is applied, so a text
// that cannot be applied (BalanceImportError) changes no config; a block nested deeper than
// JsonInput allows is such a text.
#include "platform/engine/Scene/Component.h"
#include "platform/engine/Scene/Event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KestruneTools {

class BalanceSettingsBase;

class ConfigExportImport : public engine::Component {
public:
    // Buttons of the editor tooling; the running game does not poll them.
    bool save = false;
    bool load = false;
    bool copy = false;
    bool paste = false;
    bool clear = false;

    // The data folder followed by "/SaveBalance.dat".
    static std::string path();
    // The registered configs that are not location configs, stably sorted by class name.
    static std::vector<BalanceSettingsBase*> GetBalanceSettings();
    static std::string Export();
    // -1 for an empty text, else the number of places where "\n\n" starts (overlaps count).
    static int GetConfigsCount(std::string_view text);
    // Does nothing for an empty text; throws BalanceImportError, changing nothing, when the text
    // cannot be applied.
    static void Import(std::string text);
    // The whole file, or none when it does not exist or cannot be read.
    static std::optional<std::string> TryReadFile();
    // Writes Export() to the file (temp file, flush, rename); throws std::runtime_error on
    // failure, leaving any old file as it was.
    static void Save();
    static void Load();
    static void Copy();
    static void Paste();
    // Deletes the file; no error when there is none (throws std::filesystem::filesystem_error).
    static void ClearSave();
    static bool saveExists();

    // The automatic override at a config's creation: outside Release, reads the file into
    // `loadedText` when that is empty, and imports it when its block count equals the number
    // of registered configs.
    static void ApplySavedBalanceIfComplete(std::string& loadedText);

    // Raised after an import has overwritten a config (the debug panel's config tab refreshes
    // its shown values).
    static engine::Event<>& configValuesChanged();

    // Button handlers: errors are logged, never thrown.
    void OnSavePressed();
    void OnLoadPressed();
    void OnCopyPressed();
    void OnClearSavePressed();
    void OnApplyFromClipboardPressed();
};

}  // namespace KestruneTools
