/*
 * Saves files, logs how that went and shows such log lines in a pill on the screen. The saving
 * functions all go through Report, which logs either the path or the error. StatusLine::OnLine
 * shows errors of any origin, but other lines only if they contain the phrase that Report puts in.
 */
#include "devtools/forms/status_line.h"

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "kit/kit.h"

namespace devtools {

namespace {

// Ties Report to OnLine: a success message worded without it would not be shown.
constexpr std::string_view kSaved = " saved to file: ";

} // namespace

ui::Image& StatusLine::AddTo(ui::Box& screen) {
    return AddInto(screen).Pin(ui::anchor::kBottom, {0, kit::kMargin}).MaxWidth(3000);
}

ui::Image& StatusLine::AddInto(ui::Box& parent) {
    auto& status = parent.Node().Add<StatusLine>();
    status._pill = kit::Pill(parent).Hidden();
    status._text = kit::OnDark(kit::Label(status._pill)).Markup(false).ShrinkFloor(1);
    return *status._pill;
}

void StatusLine::OnLine(engine::LogLevel level, std::string_view line) {
    const bool failed = level == engine::LogLevel::Error || level == engine::LogLevel::Exception;
    // There is no pill until AddInto has made it, and lines that come earlier are dropped.
    if (!_pill || (!failed && line.find(kSaved) == line.npos)) return;
    _pill->SetColor(kit::FaceColor(failed ? kit::Tone::Danger : kit::Tone::Night)).SetActive(true);
    // A file of the assets is named from their folder, which is the same for all of them.
    _text->SetText(
        engine::Replace(std::string(line.substr(0, line.find('\n'))), engine::Assets::Folder().string() + "/", ""));
}

namespace {

std::optional<std::string> Report(std::string_view what, const std::function<std::filesystem::path()>& write) {
    try {
        // The write runs while the message is being put together, so a failure leaves no success
        // line in the log.
        Console::Info(Format("{0}{1}{2}", what, kSaved, write().string()));
        return std::nullopt;
    } catch (const engine::FileError& error) {
        Console::Error(Format("Error saving file: {0}", error.what()));
        return error.what();
    }
}

} // namespace

std::string Listed(std::span<const std::string> items) {
    std::string text;
    for (size_t at = 0; at < items.size(); ++at) {
        // Three items give "a, b and c", two give "a and b", and one stands alone.
        if (at > 0) text += at + 1 == items.size() ? " and " : ", ";
        text += items[at];
    }
    return text;
}

bool ReportSaving(std::string_view what, const std::function<std::filesystem::path()>& write) {
    // Report returns the error's text, so an empty result means success and becomes true here.
    return !Report(what, write);
}

bool SaveFile(std::string_view what, const std::filesystem::path& path, std::string_view content) {
    return !TrySaveFile(what, path, content);
}

std::optional<std::string> TrySaveFile(std::string_view what, const std::filesystem::path& path,
                                       std::string_view content) {
    return Report(what, [&] {
        engine::WriteFileAtomically(path, content);
        return path;
    });
}

} // namespace devtools
