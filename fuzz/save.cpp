/*
 * Fuzzes the loading of a saved board: each input is parsed, stored under the save's key, and
 * followed by a fresh start of the level and two steps of play.
 */
#include "fuzzer.h"
#include "minigame/model/save/level.h"
#include "support/emberfold_test.h"

namespace {

/// Emberfold, taking each input as the saved board of the castle in play.
class Loading : public EmberfoldTest {
public:
    Loading() { StartEmberfold(); }

    void Take(const std::string& text) {
        engine::Guarded([&] {
            const auto board = FromJson<Emberfold::LevelData>(Json::Parse(text));
            const auto level = Emberfold::SaveLoadData::Level::Instance();
            // The level outlives an input, so the last one is disposed of before Init runs again.
            // Input that throws while being parsed never gets this far and leaves that level in
            // play.
            if (level->Inited()) level->Dispose();
            Emberfold::OverridePrefs<Emberfold::LevelData>("LevelInitilizer_save").SetValue(board);
            wallClock.Shift(60);
            level->Init({board.Name, {9, 15}});
            Step(2);
        });
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Feed<Loading>(data, size);
}
