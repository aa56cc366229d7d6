#pragma once

#include "engine/prelude.h"
#include "engine/ui/widgets.h"

namespace devtools {

/// Repeats the log's failures, and its reports of files saved, at the foot of an editor.
class StatusLine final : public Component {
public:
    /// At the foot of the screen, in its middle; gives the pill.
    static ui::Image& AddTo(ui::Box& screen);
    /// Where the caller places it; gives the pill, which shows itself with the first line.
    static ui::Image& AddInto(ui::Box& parent);

private:
    void OnCreate() override { Console::Written().Add(this, &StatusLine::OnLine); }
    void OnLine(engine::LogLevel level, std::string_view line);

    Ref<ui::Image> _pill;
    Ref<ui::Text> _text;
};

/// "a", "a and b", "a, b and c", as the notices name files and versions.
std::string Listed(std::span<const std::string> items);

/// Runs `write`, which gives the file's path, and logs how it went: "<what> saved to file: <path>" or the failure.
bool ReportSaving(std::string_view what, const std::function<std::filesystem::path()>& write);
/// Replaces a file whole or not at all, and logs which.
bool SaveFile(std::string_view what, const std::filesystem::path& path, std::string_view content);
/// The same, giving the failure's message, or none once the file is written.
std::optional<std::string> TrySaveFile(std::string_view what, const std::filesystem::path& path,
                                       std::string_view content);

} // namespace devtools
