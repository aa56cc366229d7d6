#pragma once

#include <array>
#include <functional>

#include "engine/prelude.h"
#include "engine/render/line_renderer.h"
#include "foundation/containers/matrix.h"

namespace Core::Graphics::Outline {

/// Holds the border tracer. As a component it demonstrates it, drawing the borders of a grid typed in by hand.
class OutlineBuilder : public Component {
public:
    /// Finds the closed borders between marked and unmarked cells. The marked side is always on the right.
    class BorderSearch {
    public:
        /// One edge between an unmarked cell and a marked one.
        struct BorderUnit {
            Vec2i From;
            Vec2i To;
            Vec2i Direction;

            bool operator==(const BorderUnit&) const = default;
            std::string ToString() const;
        };

        struct ScanPattern {
            Vec2i FromOffset;
            Vec2i ToOffset;
        };

        struct Border : std::vector<BorderUnit> {
            /// The grid corner at which each edge begins.
            std::vector<Vec3> AsLine(float cellSize, float y) const;
        };

        /// In the order that a scan, column by column, meets them. Cells that touch at a corner are apart.
        template <class T, class Condition>
        static std::vector<Border> GetBorders(const AdvMatrix::IReadonly2DMatrix<T>& matrix,
                                              Condition cellMarkCondition) {
            return Trace({matrix.XMin(), matrix.YMin()}, {matrix.XMax(), matrix.YMax()},
                         [&](Vec2i cell) { return cellMarkCondition(matrix.Get(cell.x, cell.y)); });
        }

    private:
        using IsMarked = std::function<bool(Vec2i)>;

        static std::vector<Border> Trace(Vec2i min, Vec2i max, const IsMarked& markedWithin);
        static std::optional<BorderUnit> ScanBorder(Vec2i origin, ScanPattern pattern, const IsMarked& marked);
        static Vec2i GetBorderDirection(Vec2i from, Vec2i to);
        /// A right turn, straight on and a left turn.
        static std::array<ScanPattern, 3> GetPatterns(Vec2i direction);
        static void FillBorder(Border& border, const IsMarked& marked);
    };

    /// Moves a closed line to its right, with mitred corners.
    struct BorderOffset {
        static std::vector<Vec3> Offset(float offset, const std::vector<Vec3>& list);
        static Vec3 Offset(size_t index, float offset, const std::vector<Vec3>& list);
    };

    struct LinesArray {
        std::vector<Ref<engine::LineRenderer>> Lines;
    };

    /// Entry i draws the borders of the cells that hold i.
    std::vector<LinesArray> _lines;
    AdvMatrix::InspectorMatrix<int> _matrix;
    bool _do = false;
    float _offset = 0;
    float _cellSize = 1;
    float _y = 0;

private:
    void OnUpdate() override;
};

} // namespace Core::Graphics::Outline

using Core::Graphics::Outline::OutlineBuilder;
