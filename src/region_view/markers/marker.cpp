/*
 * Switches a marker's parts on and off, acting only when the state changes.
 */
#include "region_view/markers/marker.h"

#include "engine/ui/text.h"
#include "foundation/widgets/localized_text_args.h"

namespace UI::Markers {

void Marker::Visibility::Update(bool active) {
    // The state starts empty, which equals neither value, so the first call is always applied.
    if (std::exchange(_active, active) == active) return;
    for (const auto& root : _roots) root->SetActive(active);
}

void Marker::SetFocus(bool focus) {
    if (std::exchange(_focused, focus) == focus) return;
    if (_graphics.empty()) {
        _graphics = Node().GetAllInChildren<Component>(engine::Search::IncludeInactive);
        std::erase_if(_graphics,
                      [](const Ref<Component>& part) { return part.As<ui::Text>() || part.As<LocalizedTextArgs>(); });
    }
    for (const auto& part : _graphics) {
        // The list is gathered once and kept, so a part may be gone by now.
        if (part) part->SetEnabled(focus);
    }
}

} // namespace UI::Markers
