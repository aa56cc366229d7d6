#pragma once

#include "minigame/model/board/board.h"
#include "minigame/model/money/currency.h"
#include "support/journey_test.h"

/// The whole application, with a way into Emberfold and fingers for its board.
class EmberfoldTest : public JourneyTest {
public:
    EmberfoldTest();

    /// Launches a new device as a guest and goes in.
    void StartEmberfold();
    /// Launches a device of the phone's guest, new, with the phone's device id, and signs it in as that guest.
    void LaunchTwin(std::string_view device = "tablet");
    /// By the HUD's button, from the region or from a launch that is on its way there.
    void EnterEmberfold();
    /// From the tap that leads in, until the board is free to play.
    void WaitForEmberfold();
    void LeaveEmberfold();
    /// In the open window of a castle's prize.
    void CollectPrize();
    /// Skips ahead, as the debug menu does. Castles are counted from 1.
    void GoToCastle(int number);

    /// Emberfold's button rests for a while after each castle's news and each prize.
    void RestTheButton();
    /// Taps through what Emberfold shows of itself, until it has been quiet for a while.
    void ShowThrough();
    /// Taps the window's Continue until it has closed.
    void TapThrough(std::string_view window);
    /// Gives the 60 crystals of a Silver chest, buys one in the store and taps through its opening.
    void BuySilverChest();

    /// Swaps the castle for an empty board of 9 by 15 cells.
    void ClearBoard();
    /// Puts a piece on the board and returns one of its components. Throws when it does not fit.
    template <class T = Emberfold::CellObject>
    Ref<T> Place(Emberfold::ContentType kind, Vec2i cell, std::optional<int> level = {}) {
        return PlacePiece(kind, cell, level).Get<T>();
    }
    template <class T = Emberfold::CellObject>
    static Ref<T> At(Vec2i cell) {
        return Emberfold::Board::Instance()->GetComponentInPoint<T>(cell);
    }

    /// Time that the running game sees go by in one frame.
    void Pass(double seconds);
    /// Both pan the camera first if the cell is out of sight.
    void TapCell(Vec2i cell);
    void DragCell(Vec2i from, Vec2i to);

    static Vec2 ScreenPointOf(Vec2i cell);
    static BigInteger Gold() { return Emberfold::Currency::GetValue(Emberfold::CurrencyType::Gold); }

    /// Set it before going in. Without them the board is free to play from the first frame.
    bool tutorials = false;

private:
    static SceneObject& PlacePiece(Emberfold::ContentType kind, Vec2i cell, std::optional<int> level);
    void BringIntoView(Vec2i cell);
};
