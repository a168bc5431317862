/*
 * Reads a text's look from its described fields and checks the lengths.
 */
#include "engine/ui/TextStyle.h"

#include "engine/scene/Fields.h"

namespace engine {

void TextStyle::Describe(Fields& fields) {
    fields.Optional("size", size);
    // The names follow the order of FontWeight; keep the two in step.
    fields.Choice("weight", weight, {"black", "bold"});
    fields.Optional("align", align);
    fields.Optional("lineSpacing", lineSpacing);
    fields.Optional("outline", outline);
    fields.Optional("outlineColor", outlineColor);
    fields.Optional("shadow", shadow);
    fields.Optional("shadowColor", shadowColor);
    fields.Optional("richText", richText);
    fields.Check(size > 0, "expected a size above 0");
    // At size 32, outlines of 0 and 32 pass, and 33 fails.
    fields.Check(outline >= 0 && outline <= size, "expected an outline from 0 up to the size");
}

}  // namespace engine
