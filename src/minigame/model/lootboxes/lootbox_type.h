#pragma once

#include "engine/prelude.h"

namespace Emberfold {

/// Seven grades, then chests that belong to one place of one castle. The numbers are saved: add only at the end.
BOOST_DEFINE_ENUM_CLASS(LootboxType, Wooden, Iron, Forged, Silver, Golden, Royal, Mythical, Level0_Gate, Level1_Shaft1,
                        Kingdom1_Exit, Kingdom2_Castle1, Kingdom2_Exit, Kingdom3_Castle1, Kingdom3_Castle2,
                        Kingdom3_Exit, Kingdom4_Castle1, Kingdom4_Castle2, Kingdom4_Castle3, Kingdom4_Exit,
                        Kingdom5_Castle1, Kingdom5_Castle2, Kingdom5_Gatewall, Kingdom5_Castle3, Kingdom5_Castle4,
                        Kingdom5_Exit, Kingdom6_Castle1, Kingdom6_Castle2, Kingdom6_Castle3, Kingdom6_Gatewall,
                        Kingdom6_Castle4, Kingdom6_Exit, Kingdom7_Castle1, Kingdom7_Castle2, Kingdom7_Castle3,
                        Kingdom7_Castle4, Kingdom7_Exit, Kingdom8_Castle1, Kingdom8_Exit, Kingdom9_Gatewall,
                        Kingdom9_Exit, Kingdom10_Gatewall, Kingdom10_Exit, Kingdom3_OnBoardChest1,
                        Kingdom4_OnBoardChest1, Kingdom5_OnBoardChest1, Kingdom5_OnBoardChest2, Kingdom6_OnBoardChest1,
                        Kingdom6_OnBoardChest2, Kingdom7_OnBoardChest1)

/// A piece that carries a chest.
class ILootboxContainable {
public:
    virtual ~ILootboxContainable() = default;
    virtual LootboxType GetLootboxType() const = 0;
    virtual void SetLootboxType(LootboxType type) = 0;
};

} // namespace Emberfold
