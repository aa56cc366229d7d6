#pragma once

#include "engine/core/json_mapping.h"

namespace Core::Quests {

/// A record's listed fields, for a ToJson that has more to add.
template <engine::JsonRecord T>
engine::Json FieldsOf(const T& record) {
    engine::Json json = engine::Json::MakeObject();
    engine::ForEachJsonField<T>(
        [&](std::string_view key, auto field) { json.Set(key, engine::ToJson(record.*field)); });
    return json;
}

/// The same without the fields that have no value.
template <engine::JsonRecord T>
engine::Json PresentFieldsOf(const T& record) {
    engine::Json json = FieldsOf(record);
    std::erase_if(json.Fields(), [](const engine::Json::Member& member) { return member.second.IsNull(); });
    return json;
}

} // namespace Core::Quests
