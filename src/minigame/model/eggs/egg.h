/*
 * Holds the level of the dragon inside, saves it, and swaps the egg for that dragon on a tap.
 */
#pragma once

#include "minigame/model/eggs/flyable_egg.h"

namespace Emberfold {

/// Hatches a dragon of its level when it is tapped.
class Egg final : public FlyableEgg, public ILevelable, public IDatable, public ITapapble {
public:
    struct Data {
        int Level = 0;
        JSON_FIELDS(Data, Level)
    };

    static int TotalEggs() { return Roster<Egg>::Count(); }

    void Tap() override {
        Crack();
        // The egg's level and cell are still read after Crack, so the object must stay usable
        // until Tap returns.
        Hatch(_level);
    }

    int GetLevel() const override { return _level; }
    void SetLevel(int level) override { _level = level; }

    std::string_view GetType() const override { return "Egg"; }
    Json GetJData() const override { return ToJson(Data{_level}); }
    void SetData(const Json& data) override { _level = FromJson<Data>(data).Level; }

private:
    // Only enabled eggs are counted, and each takes a place under the dragon limit.
    void OnEnable() override { Roster<Egg>::Join(*this); }
    void OnDisable() override { Roster<Egg>::Leave(*this); }

    int _level = 0;
};

} // namespace Emberfold
