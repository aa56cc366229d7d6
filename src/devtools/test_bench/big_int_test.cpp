#include "devtools/test_bench/big_int_test.h"

#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "minigame/model/common/extentions.h"

namespace Emberfold {

namespace {

struct TypePair {
    std::string Key;
    int Value = 0;
    JSON_FIELDS(TypePair, Key, Value)
};

/// Only a type that some component of the scene has can be found by its name.
std::string FindType(const std::string& name) {
    for (const auto& found : engine::Scenes::FindAll<Component>(engine::Search::IncludeInactive)) {
        const Component& component = *found;
        if (engine::FullTypeName(typeid(component)) == name) return name;
    }
    return "null";
}

} // namespace

void BigIntTest::OnStart() {
    Console::Info(_bigInteger.ToString());
    const Data written{.MaxHealth = _bigInteger.ToInt(), .Health = 321};
    _bigInteger = ByteExtentions::FromByteArray<Data>(ByteExtentions::ToByteArray(written)).MaxHealth;
    Console::Info(_bigInteger.ToString());
}

void BigIntTest::Test() const {
    const std::string name = engine::FullTypeName(typeid(*this));
    Console::Info(engine::ShortTypeName(typeid(*this)));
    Console::Info(Format("{0} - {1}", name, FindType(name)));
    Console::Info(ToJson(TypePair{name, 1}).Dump());
}

void BigIntTest::Deserialize() const {
    Console::Info(FindType(FromJson<TypePair>(Json::Parse(_s)).Key));
}

} // namespace Emberfold
