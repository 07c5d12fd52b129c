#pragma once
// A TrueType font at one pixel size, drawn through SDL2_ttf. Text is rendered white and
// tinted when drawn, so one cached texture serves every colour.
#include "platform/render/Texture.h"

#include <memory>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace render {

class Font {
public:
    // DejaVu Sans from fonts-dejavu-core unless SetDefaultPath chose another file.
    static const std::string& DefaultPath();
    static void SetDefaultPath(std::string path);

    // Null (error logged once per path) when the file cannot be opened.
    static std::shared_ptr<Font> Load(const std::string& path, int pixelSize);
    static std::shared_ptr<Font> LoadDefault(int pixelSize) { return Load(DefaultPath(), pixelSize); }

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int pixelSize() const { return pixelSize_; }
    // White text on transparent; null for empty text or a rendering failure. Cached by text.
    std::shared_ptr<Texture> Render(const std::string& utf8);

private:
    Font(TTF_Font* font, int pixelSize) : font_(font), pixelSize_(pixelSize) {}
    TTF_Font* font_ = nullptr;
    int pixelSize_ = 0;
    std::unordered_map<std::string, std::shared_ptr<Texture>> cache_;
};

}  // namespace render
