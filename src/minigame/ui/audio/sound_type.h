/*
 * Lists the mini-game's sound types, described through Boost so that their names can be read at
 * run time.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Emberfold {

BOOST_DEFINE_ENUM_CLASS(SoundType, Click, EggThrow, EggLand, Hatch, Merge, Fire, HouseBreak, TreeBreak, RockBreak,
                        CastleBreak, Coin, Scale, Crystal, LevelUp, Spell, Timeskip, ChestOpen, CardFlip, CardUp,
                        Shuffle, Victory)

} // namespace Emberfold
