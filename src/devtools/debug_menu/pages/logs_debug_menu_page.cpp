/*
 * Collects log lines and shows them in a searchable, paged list that can be copied to the
 * clipboard. Lines arrive by two routes: the SDK's logger calls Log directly, while console output
 * passes through HandleLog, which lets only exceptions by. Both end in the global Shared list, so
 * the lines outlive any one page object. Draw filters that list, lets DrawPager settle the page
 * number and then draws the rows of that page.
 */
#include "devtools/debug_menu/pages/logs_debug_menu_page.h"

#include "engine/core/text.h"
#include "engine/platform/device.h"

namespace DebugMenu {

namespace {

using engine::LogLevel;
namespace Listeners = Plugins::SDK::Logger::LogListenersProvider;

struct LevelLook {
    std::string_view name;
    Color color;
};

LevelLook LookOf(LogLevel level) {
    if (level == LogLevel::Error) return {"Error", {1, 0, 0}};
    if (level == LogLevel::Warning) return {"Warning", Color::Hex(0xffeb04)};
    if (level == LogLevel::Exception) return {"Exception", {1, 0, 1}};
    return {"Log", engine::kWhite};
}

} // namespace

// TrimLog is cut from FullLog, so FullLog must stay declared before it. The first cut, at 400
// bytes, holds at least 100 whole characters; a character split at its end lies beyond those and
// is dropped by the second cut.
LogsDebugMenuPage::LogListItem::LogListItem(LogLevel type, std::string_view log)
    : Type(type),
      Log(log),
      FullLog(Format("[{0}] - {1}", LookOf(type).name, log)),
      // No character is longer than four bytes.
      TrimLog(engine::EncodeUtf8(engine::DecodeUtf8(FullLog.substr(0, 4 * _trimLength)).substr(0, _trimLength))) {}

LogsDebugMenuPage::LogsDebugMenuPage() {
    Listeners::AddListener(this);
    Console::Written().Add(this, &LogsDebugMenuPage::HandleLog);
}

// Both registrations hold a pointer to this page, so both must be undone before it goes.
LogsDebugMenuPage::~LogsDebugMenuPage() {
    Listeners::RemoveListener(this);
    Console::Written().Remove(this);
}

void LogsDebugMenuPage::Log(LogLevel level, std::string_view line) {
    auto& logs = Global<Shared>()._logs;
    if (logs.size() > _totalLimit) logs.pop_back();
    logs.emplace_front(level, line);
}

void LogsDebugMenuPage::HandleLog(LogLevel level, std::string_view condition) {
    if (level != LogLevel::Exception) return;
    // With the prefix that LogListItem adds, "boom" is listed as "[Exception] - [EX][04:09] boom".
    Log(level, Format("[EX][{0}] {1}", engine::FormatDate(engine::WallClock::UnixMs(), "mm:ss"), condition));
}

void LogsDebugMenuPage::Draw() {
    _trim ^= Gui::Button(_trim ? "Show full" : "Show short");
    // Remembers which text to copy until the filter below has run; null means that neither button
    // was pressed.
    std::string LogListItem::* copied = nullptr;
    Gui::Row({1, 1}, [&] {
        if (Gui::Button("Copy all")) copied = &LogListItem::FullLog;
        if (Gui::Button("Copy all short")) copied = &LogListItem::TrimLog;
    });
    Gui::Row({1, 3}, [this] {
        Gui::Label("Search:");
        _search = Gui::TextArea(_search);
    });

    std::vector<const LogListItem*> visible;
    for (const LogListItem& item : Global<Shared>()._logs) {
        // The search reads the bare line, so the level's name in FullLog does not match. An empty
        // search keeps every line.
        if (item.Log.find(_search) != std::string::npos) visible.push_back(&item);
    }
    const int count = static_cast<int>(visible.size());
    // Has to run before the rows are drawn, as it brings `_page` back into range when a search
    // shortens the list.
    DrawPager(count);
    Gui::Scroll(_scrollPosition, [&] {
        for (int index = std::max(_page, 0) * _pageLimit; index < std::min((_page + 1) * _pageLimit, count); ++index)
            DrawItem(*visible[index]);
    });

    if (!copied) return;
    std::vector<std::string> lines;
    // Copies the matches of all pages, not just the one on screen.
    for (const LogListItem* item : visible) lines.push_back(item->*copied);
    engine::Device::SetClipboard(engine::Join(lines, "\n"));
}

void LogsDebugMenuPage::DrawPager(int itemCount) {
    const int pageCount = (itemCount + _pageLimit - 1) / _pageLimit;
    Gui::Row({1, 1.2f, 1}, [&] {
        if (Gui::Button("<")) --_page;
        Gui::Label(Format("{0}/{1} ({2})", _page + 1, pageCount, itemCount));
        if (Gui::Button(">")) ++_page;
    });
    // With no items this leaves -1, which is why Draw raises the page to 0 for its first index.
    // The next draw with items brings it back to 0.
    _page = std::min(std::max(_page, 0), pageCount - 1);
}

void LogsDebugMenuPage::DrawItem(const LogListItem& item) const {
    Gui::Separator();
    Gui::Colored(LookOf(item.Type).color, [&] {
        if (Gui::Button("Copy")) engine::Device::SetClipboard(item.Log);
        Gui::Readout(_trim ? item.TrimLog : item.FullLog);
    });
    Gui::Space(5);
}

} // namespace DebugMenu
