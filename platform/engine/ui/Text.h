#pragma once

#include <string>

#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

class ComponentRegistry;

// A text label. With rich text on, tags such as "<size=40>" in the text are markup.
class Text final : public Graphic {
public:
    static void Describe(ComponentRegistry& registry);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    FontStyle Style() const { return fontStyle_; }
    void SetStyle(FontStyle style) { fontStyle_ = style; }
    bool RichText() const { return richText_; }
    void SetRichText(bool rich) { richText_ = rich; }

private:
    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    bool richText_ = true;
};

} // namespace engine
