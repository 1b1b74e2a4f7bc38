/*
 * Registers the record types that type tags may name, each with the JSON description needed to
 * read it.
 */
#include "JsonTestRecords.h"

namespace kit_test {

void RegisterJsonTestRecords(Tavelund::Utility::TypeRegistry& registry)
{
    registry.Register<Animal>("KitTests.Animal", "KitTests").Attribute(Json::JsonRecordOf<Animal>());
    registry.Register<Dog>("KitTests.Dog", "KitTests").Base<Animal>().Attribute(Json::JsonRecordOf<Dog>());
    registry.Register<Cat>("KitTests.Cat", "KitTests")
        .Base<Animal>()
        .FormerlyKnownAs("KitTests.Kitten, KitTests")
        .Attribute(Json::JsonRecordOf<Cat>());
    // No Base<Animal>() here: the tests need a known type that an Animal field must refuse.
    registry.Register<Unrelated>("KitTests.Unrelated", "KitTests").Attribute(Json::JsonRecordOf<Unrelated>());
}

} // namespace kit_test
