#pragma once

#include "engine/prelude.h"

namespace engine::ui {
class Text;
}

/// Fills a fixed pattern into the text on its object: `text.Node().Add<TextArgs>()._text = "{0}/{1}";`
class TextArgs : public Component {
public:
    /// Left empty, the pattern is what the text shows at first.
    std::string _text;

    template <class... Args>
    void SetArgs(const Args&... args) {
        Fill({engine::FormatArg(args)...});
    }

private:
    void Fill(const std::vector<engine::FormatArg>& args);
};
