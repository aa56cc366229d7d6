#pragma once

#include "engine/ui/widgets.h"
#include "foundation/pools/object_pool.h"
#include "foundation/timing/task_trigger.h"
#include "game_ui/dialogues/animated_destructable.h"
#include "state/quests/model/dialog.h"

class ForkButton : public Component {
public:
    Ref<ui::Text> _text;
    Ref<ui::Button> _button;

    void Init(const Core::Quests::Branch& branch, std::function<void(Core::Quests::Speeches)> onSelected);
};

/// The answers to choose from. It serves one fork.
class ForkDisplay : public AnimatedDestructable {
public:
    ObjectPool<ForkButton> _buttons;

    /// Gives the chosen branch's lines, or none when cancelled.
    Task<std::optional<Core::Quests::Speeches>> Show(Core::Quests::Fork fork, CancellationToken cancellation);

private:
    TaskTrigger<std::optional<Core::Quests::Speeches>> _trigger;
    bool _destroyed = false;
};
