#pragma once

#include "engine/ui/widgets.h"
#include "foundation/timing/task_trigger.h"
#include "game_ui/dialogues/animated_destructable.h"
#include "state/quests/model/dialog.h"

class SpeechBubble : public AnimatedDestructable {
public:
    Ref<ui::Text> _name, _text;

    SpeechBubble& Show(std::string name, const Core::Quests::LocalizedText& replic);
};

namespace Core::UI::Windows::Dialogs {

/// One speaker, for as many lines as they say in a row.
class SpeechDisplay : public AnimatedDestructable {
public:
    Ref<ui::Image> _person;
    Template<SpeechBubble> _template;
    Ref<SceneObject> _bubblesRoot;
    Ref<ui::Button> _next;

    /// Ends at the player's tap, or when cancelled.
    Task<> Display(const Quests::Speech& line, const CancellationToken& cancellation);
    bool Compatible(const Quests::Speech& line) const { return line.PersonId == _personId; }

private:
    void OnCreate() override;

    TaskTrigger<> _trigger;
    Ref<SpeechBubble> _current;
    int _personId = 0;
    bool _personMoved = false;
};

} // namespace Core::UI::Windows::Dialogs
