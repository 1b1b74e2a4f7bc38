#pragma once

#include "base/Event.h"
#include "platform/engine/ui/Font.h"

#include <memory>
#include <string>

namespace Tavelund::Localization {

// What the label layout controller needs of the label it drives.
class ILocalizedLabel {
public:
    virtual ~ILocalizedLabel() = default;

    virtual base::Event<ILocalizedLabel&>& FontChanged() = 0;
    virtual float MaximumWidth() const = 0;
    virtual float MaximumHeight() const = 0;
    virtual float LineSpacing() const = 0;
    virtual int FontSize() const = 0;
    // Whether the text may be shrunk or re-wrapped to fit.
    virtual bool Resize() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool SupportRichText() const = 0;
    virtual bool AlwaysApplyBiDi() const = 0;
    virtual void SetAlwaysApplyBiDi(bool value) = 0;
    virtual std::shared_ptr<const engine::Font> Font() const = 0;
    virtual void SetFont(std::shared_ptr<const engine::Font> font) = 0;
    virtual engine::FontStyle FontStyle() const = 0;
    // Names the label in log messages.
    virtual std::string Context() const = 0;
    // Pixels per font unit.
    virtual float FontPixelScale() const = 0;
    virtual void ApplyScale(float scale) = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void Updated() = 0;
};

} // namespace Tavelund::Localization
