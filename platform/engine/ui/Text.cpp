/*
 * Registers the label's text, font size, font style and rich text flag under "Text", with Graphic
 * as the base.
 */
#include "platform/engine/ui/Text.h"

#include "platform/engine/objects/ComponentRegistry.h"

namespace engine {

void Text::Describe(ComponentRegistry& registry)
{
    registry.AddComponent<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text_)
        .Field("fontSize", &Text::fontSize_)
        .Field("fontStyle", &Text::fontStyle_)
        .Field("richText", &Text::richText_);
}

} // namespace engine
