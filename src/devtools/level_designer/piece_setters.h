#pragma once

#include "devtools/level_designer/board_tool.h"
#include "minigame/model/cards/card_data.h"
#include "minigame/model/tables/stat_catalogs.h"

namespace Emberfold {

class MineContainer;

/// Gives the clicked piece the level that the wheel chooses.
class LevelSetter final : public BoardTool {
public:
    float _maxLevel = 20, _minLevel = 1;
    Ref<ui::Text> _info;
    /// Makes every piece take up the present tables.
    Ref<ui::Button> _refreshAll;

private:
    void OnStart() override;
    void OnUpdate() override;

    float _currentLevel = 0;
};

/// Gives the clicked piece the chest that the wheel chooses.
class LootboxSetter final : public BoardTool {
public:
    Ref<ui::Text> _info;

private:
    void OnUpdate() override;

    float _lootboxIndex = 0;
};

/// Gives the clicked side castle the chosen order, chest and health.
class MineContainerEditor final : public BoardTool {
public:
    OrderedMap<CardType, DestructableStatCatalog> _healthes;
    std::vector<CardType> _orders;
    std::vector<CardRarity> _rares;
    /// Each between two buttons that step through its choices.
    Ref<ui::Text> _order, _rare, _level, _lootbox, _destructableLevel;
    Ref<ui::Text> _info;
    Ref<ui::Button> _orderUp, _orderDown, _rareUp, _rareDown, _levelUp, _levelDown, _lootboxUp, _lootboxDown,
        _destructableLevelUp, _destructableLevelDown;

private:
    static constexpr int _destructableMaxLevel = 30;
    static constexpr int kCardLevels = 228;

    void OnStart() override;
    void OnUpdate() override;
    void Bind(ui::Button& up, ui::Button& down, int& index, size_t choices);
    void SetDestructableHealth(MineContainer& container, int level) const;

    int _orderIndex = 0, _rarityIndex = 0, _reqCardLevel = 0, _lootboxIndex = 0, _destructableLevelIndex = 0;
};

} // namespace Emberfold
