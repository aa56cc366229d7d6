/*
 * Shows the picture for a line's BackgroundId and remembers that id, so that Compatible can tell
 * whether the next line may keep the same picture.
 */
#pragma once

#include "engine/ui/image.h"
#include "game_ui/dialogues/animated_destructable.h"
#include "state/client_catalogs/background_catalog.h"
#include "state/quests/model/dialog.h"

/// The place where a line is spoken.
class BackgroundDisplay : public AnimatedDestructable {
public:
    Ref<ui::Image> _background;

    BackgroundDisplay& Init(const Core::Quests::Speech& line) {
        _backgroundId = line.BackgroundId;
        _background->SetSprite(Global<BackgroundCatalog>()[_backgroundId].Image());
        return *this;
    }
    bool Compatible(const Core::Quests::Speech& line) const { return line.BackgroundId == _backgroundId; }

private:
    // Before Init, a line whose BackgroundId is 0 would count as compatible.
    int _backgroundId = 0;
};
