#include "framework/widgets/Localizer.h"

namespace KV {

void Localizer::SetLookup(Lookup newLookup) { lookup = std::move(newLookup); }

std::string Localizer::GetString(std::string_view key) { return lookup ? lookup(key) : std::string(); }

} // namespace KV
