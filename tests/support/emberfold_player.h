#pragma once

#include "minigame/model/board/cell_object.h"
#include "minigame/model/lootboxes/lootbox_type.h"

class EmberfoldTest;

/// Plays Emberfold plainly and without cheats: it collects, buys, merges and digs towards the next castle or gate,
/// and never uses an ad, the store, an hourglass or the spell.
///
/// To be quick it makes several moves in one frame and then lets the time pass that a person would have needed. Its
/// drags and taps go to the board's own handlers; where a window would open, it does what that window's button does.
class EmberfoldPlayer : public Object {
public:
    explicit EmberfoldPlayer(EmberfoldTest& test) : _test(test) {}

    /// Up to and including the claim. Returns the seconds of play, and throws after `limit` of them.
    double PlayCastle(double limit);

    /// Called wherever a person would look up from the board: after time has passed, and after chests were opened.
    std::function<void()> lookUp = [] {};
    bool upgradesCards = true;

private:
    void TakeTurn();
    void Collect();
    void RunBastions();
    void UpgradeCards();
    void Spend();
    void Merge();
    void Deploy();
    void OpenGates();
    void OpenChest(Emberfold::LootboxType type);
    void Tap(Vec2i cell);
    void Drag(Vec2i from, Vec3 to);

    EmberfoldTest& _test;
    /// What this turn's moves have taken.
    double _busySeconds = 0;
};
