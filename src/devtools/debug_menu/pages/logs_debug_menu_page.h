#pragma once

#include <deque>
#include "devtools/debug_menu/debug_menu_page.h"

namespace DebugMenu {

/// The latest lines of the game's logger, and the exceptions that nobody handled.
class LogsDebugMenuPage final : public DebugMenuPage, public Plugins::SDK::Logger::ILogsListener {
public:
    struct LogListItem {
        static constexpr size_t _trimLength = 100;

        LogListItem(engine::LogLevel type, std::string_view log);

        engine::LogLevel Type;
        std::string Log, FullLog, TrimLog;
    };

    LogsDebugMenuPage();
    ~LogsDebugMenuPage() override;

    std::string Name() const override { return "Logs"; }
    void Draw() override;
    void Log(engine::LogLevel level, std::string_view line) override;

private:
    static constexpr int _pageLimit = 10;
    static constexpr size_t _totalLimit = 200;

    /// Newest first, and kept over a restart.
    struct Shared {
        std::deque<LogListItem> _logs;
    };

    void HandleLog(engine::LogLevel level, std::string_view condition);
    void DrawPager(int itemCount);
    void DrawItem(const LogListItem& item) const;

    Vec2 _scrollPosition;
    int _page = 0;
    std::string _search;
    bool _trim = true;
};

} // namespace DebugMenu
