/*
 * Computes the sizes and places of nested boxes, on demand. Measuring goes up from the children
 * and is cached; placing goes down, as Arrange has an Arranger place the children, which arranges
 * each of them in turn. Widths are settled before heights, because a height may depend on the
 * width given. Invalidate marks a box and its ancestors dirty, and the next query that calls
 * Settle lays out again from the topmost box.
 */
#include "engine/ui/box.h"

#include <numeric>
#include <span>
#include <vector>

namespace engine::ui {
namespace {

constexpr int kX = 0, kY = 1;

/// A stretch along one axis, measured from the left or from the top.
struct Span {
    float start = 0;
    float length = 0;
};

Box* ParentOf(const Box& box) {
    const SceneObject* parent = box.Node().Parent();
    return parent ? Box::On(*parent) : nullptr;
}

bool HasSize(const Box& box, int axis) {
    return box.GetStyle().size[axis] != Style::kAuto;
}

// The minimum wins over a smaller maximum: limits of 100 and 80 give 100.
float Limited(const Box& box, int axis, float length) {
    return std::max(box.GetStyle().minSize[axis], std::min(length, box.GetStyle().maxSize[axis]));
}

// Stretch counts as centred here, which places a stretched child that its size or limits keep from
// filling the room.
float ShareBefore(Align align) {
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

} // namespace

/// Measures and places the children of one box.
class Arranger {
public:
    // Every list of spans or lengths per child made below is indexed like `_children`, so all
    // passes of one Arranger rely on this one selection.
    explicit Arranger(Box& box) : _box(box), _style(box.GetStyle()) {
        for (const auto& object : box.Node().Children()) {
            Box* child = Box::On(*object);
            if (child && object->IsActiveSelf() && !child->GetStyle().floating) _children.push_back(child);
        }
    }

    float Width() const {
        float widest = 0, total = 0;
        for (Box* child : _children) {
            widest = std::max(widest, child->PreferredWidth());
            total += child->PreferredWidth();
        }
        if (_style.flow == Flow::Row) return total + Gaps(_children.size());
        if (_style.flow == Flow::Grid)
            return CellSide(kX).value_or(widest) * static_cast<float>(Columns()) + Gaps(Columns());
        return widest;
    }

    // Lays out the widths first, as each child's height is measured for the width it will really
    // get.
    float Height(float width) const {
        const std::vector<Span> across = Horizontally(width);
        std::vector<float> lines = LineHeights(across);
        return std::accumulate(lines.begin(), lines.end(), Gaps(lines.size()));
    }

    void Place(const Rect& rect) const {
        const Rect area = _style.padding.Inset(rect);
        const std::vector<Span> across = Horizontally(area.Size().x);
        const std::vector<Span> down = Vertically(across, area.Size().y);
        for (size_t i = 0; i < _children.size(); ++i) {
            // Spans run down from the top but y points up: with the area's top at 50, a start of
            // 10 and a length of 20 put the lower corner at 20.
            const Vec2 corner{area.min.x + across[i].start, area.max.y - down[i].start - down[i].length};
            Put(*_children[i], corner, {across[i].length, down[i].length});
        }
        // Inactive ones too: they often mark where something flies to.
        for (const auto& object : _box.Node().Children()) {
            if (Box* child = Box::On(*object); child && child->GetStyle().floating) Float(*child, rect);
        }
    }

private:
    // At least one, since the count is used as a divisor.
    size_t Columns() const { return static_cast<size_t>(std::max(_style.columns, 1)); }
    /// Of a grid's cells, where the grid gives it.
    std::optional<float> CellSide(int axis) const {
        if (_style.flow != Flow::Grid || _style.cellSize[axis] == Style::kAuto) return std::nullopt;
        return _style.cellSize[axis];
    }
    float Gaps(size_t count) const { return count > 1 ? _style.gap * static_cast<float>(count - 1) : 0; }

    // A column has one line per child, a grid one per row of cells, and a row or stack a single
    // line as tall as its tallest child.
    size_t LineOf(size_t child) const {
        return _style.flow == Flow::Column ? child : _style.flow == Flow::Grid ? child / Columns() : 0;
    }

    /// Fits one child into the room across the flow.
    Span Fit(Box& child, int axis, float preferred, Span room) const {
        const Align usual = _style.flow == Flow::Row ? Align::Center : Align::Stretch;
        const Align align = child.GetStyle().selfAlign.value_or(_style.childAlign.value_or(usual));
        float length = preferred;
        // A child with a size of its own keeps it, even when stretched or larger than the room.
        // Otherwise a preferred 40 centred in a room of 100 starts at 30.
        if (!HasSize(child, axis)) {
            length = Limited(child, axis, align == Align::Stretch ? room.length : std::min(preferred, room.length));
        }
        return {room.start + (room.length - length) * ShareBefore(align), length};
    }

    /// Shares out the room along the flow, given what each child would like.
    std::vector<Span> Distribute(int axis, std::vector<float> lengths, float room) const {
        float weights = 0, shrinkable = 0;
        for (size_t i = 0; i < lengths.size(); ++i) {
            const Style& style = _children[i]->GetStyle();
            // Growing children of a row start from nothing, so that equal weights give equal widths.
            if (style.grow > 0 && axis == kX) lengths[i] = 0;
            weights += style.grow;
            // Growing children can give way too, but in a row they count as zero here.
            if (style.shrinks || style.grow > 0) shrinkable += lengths[i];
        }

        const float spare = room - std::accumulate(lengths.begin(), lengths.end(), Gaps(lengths.size()));
        for (size_t i = 0; i < lengths.size(); ++i) {
            const Style& style = _children[i]->GetStyle();
            if (spare > 0 && style.grow > 0) {
                // With 200 to spare, weights 1 and 3 add 50 and 150. What a limit holds back is
                // not shared out again but ends up in `left`.
                lengths[i] = Limited(*_children[i], axis, lengths[i] + spare * style.grow / weights);
            } else if (spare < 0 && shrinkable > 0 && (style.shrinks || style.grow > 0)) {
                // Shrinks in proportion to length: 30 too much over a shrinkable 120 scales each
                // by 0.75. If the excess is larger than `shrinkable`, the factor turns negative
                // and the minimum size takes over.
                lengths[i] = Limited(*_children[i], axis, lengths[i] * (1 + spare / shrinkable));
            }
        }

        // Measured again after the limits. It is negative when the children still overflow, so
        // centred ones then stick out equally at both ends.
        const float left = room - std::accumulate(lengths.begin(), lengths.end(), Gaps(lengths.size()));
        const bool spread = _style.justify == Align::Stretch && lengths.size() > 1;
        const float gap = _style.gap + (spread ? left / static_cast<float>(lengths.size() - 1) : 0);
        float cursor = spread ? 0 : left * ShareBefore(_style.justify);
        std::vector<Span> spans;
        for (const float length : lengths) spans.push_back({std::exchange(cursor, cursor + length + gap), length});
        return spans;
    }

    std::vector<Span> Horizontally(float width) const {
        std::vector<float> preferred;
        for (Box* child : _children) preferred.push_back(child->PreferredWidth());
        if (_style.flow == Flow::Row) return Distribute(kX, std::move(preferred), width);

        const size_t columns = _style.flow == Flow::Grid ? Columns() : 1;
        // A width of 320 with three columns and gaps of 10 gives cells of 100. A stack or column
        // is a single cell of the full width.
        const float cell = CellSide(kX).value_or((width - Gaps(columns)) / static_cast<float>(columns));
        // Cells of a given size may leave room beside the rows.
        const float aside = (width - cell * static_cast<float>(columns) - Gaps(columns)) * ShareBefore(_style.justify);
        std::vector<Span> spans;
        for (size_t i = 0; i < _children.size(); ++i) {
            const size_t column = i % columns;
            // Only a last, unfilled row misses cells. Five children in three columns leave one
            // missing, so centring shifts that row by half a cell and half a gap.
            const size_t missing = columns - std::min(columns, _children.size() - (i - column));
            const float indent = static_cast<float>(missing) * ShareBefore(_style.justify);
            const Span room{aside + (static_cast<float>(column) + indent) * (cell + _style.gap), cell};
            spans.push_back(Fit(*_children[i], kX, preferred[i], room));
        }
        return spans;
    }

    std::vector<float> LineHeights(std::span<const Span> across) const {
        std::vector<float> lines(_children.empty() ? 0 : LineOf(_children.size() - 1) + 1);
        // A given cell height applies to every row, without measuring the children.
        if (const auto height = CellSide(kY)) return std::vector(lines.size(), *height);
        for (size_t i = 0; i < _children.size(); ++i) {
            lines[LineOf(i)] = std::max(lines[LineOf(i)], _children[i]->PreferredHeight(across[i].length));
        }
        return lines;
    }

    std::vector<Span> Vertically(std::span<const Span> across, float height) const {
        std::vector<float> lines = LineHeights(across);
        // A column has one line per child, so the lines can serve as the children's lengths.
        if (_style.flow == Flow::Column) return Distribute(kY, std::move(lines), height);

        std::vector<Span> spans;
        Span room{0, height};
        for (size_t i = 0; i < _children.size(); ++i) {
            if (_style.flow == Flow::Grid && i % Columns() == 0) {
                // The first child of each grid row moves the room down to that row. Rows and
                // stacks keep the full height for all children.
                room = {i == 0 ? 0 : room.start + room.length + _style.gap, lines[LineOf(i)]};
            }
            spans.push_back(Fit(*_children[i], kY, _children[i]->PreferredHeight(across[i].length), room));
        }
        return spans;
    }

    static void Float(Box& child, const Rect& parent) {
        const Style& style = child.GetStyle();
        // Equal anchors with no margin make this frame a single point, and the child's pivot lands
        // on it.
        const Rect frame = style.margin.Inset({parent.At(style.anchorMin), parent.At(style.anchorMax)});
        const auto stretches = [&](int axis) { return style.anchorMin[axis] != style.anchorMax[axis]; };

        Vec2 size;
        size.x = stretches(kX) ? Limited(child, kX, frame.Size().x) : child.PreferredWidth();
        size.y = stretches(kY) ? Limited(child, kY, frame.Size().y) : child.PreferredHeight(size.x);
        // In a parent from 0 to 200, a child 50 wide with anchors and pivot at 1 gets its corner
        // at 150.
        Put(child, frame.At(style.pivot) - size * style.pivot, size);
    }

    static void Put(Box& child, Vec2 corner, Vec2 size) {
        // The home is where the pivot goes, not the corner, and must use the same pivot as
        // LocalRect.
        child.Node().SetHome(corner + size * child.GetStyle().pivot);
        child.Arrange(size);
    }

    Box& _box;
    const Style& _style;
    std::vector<Box*> _children;
};

Vec2 Box::ActualSize() {
    Settle();
    return _size;
}

Rect Box::LocalRect() {
    const Vec2 size = ActualSize();
    return Rect{{}, size}.Moved(-size * GetStyle().pivot);
}

Rect Box::ScreenRect() {
    const Rect local = LocalRect();
    // For a turned box this is the upright rectangle around it, which is larger than the box
    // itself.
    const Bounds bounds = Bounds{Vec3(local.min, 0), Vec3(local.max, 0)}.Transformed(Node().LocalToWorld());
    return {bounds.min, bounds.max};
}

bool Box::ContainsScreenPoint(Vec2 point) {
    const Mat4& matrix = Node().LocalToWorld();
    const glm::mat2 axes(matrix);
    // A box scaled to nothing has no inverse matrix and contains no point.
    if (std::abs(glm::determinant(axes)) < 1e-8f) return false;
    // Takes the point into the box's own units, so that turned boxes are tested by their true
    // outline.
    return LocalRect().Contains(glm::inverse(axes) * (point - Vec2(matrix[3])));
}

float Box::PreferredWidth() {
    const Style& style = GetStyle();
    // An explicit size bypasses both the measuring and the limits.
    if (HasSize(*this, kX)) return style.size.x;
    if (!_preferredWidth) _preferredWidth = Limited(*this, kX, MeasureWidth() + style.padding.Sum().x);
    return *_preferredWidth;
}

float Box::PreferredHeight(float width) {
    const Style& style = GetStyle();
    if (HasSize(*this, kY)) return style.size.y;
    // Only the latest width is remembered, so asking for another one measures again.
    if (!_preferredHeight || _preferredHeight->x != width) {
        const Vec2 padding = style.padding.Sum();
        _preferredHeight = Vec2(width, Limited(*this, kY, MeasureHeight(width - padding.x) + padding.y));
    }
    return _preferredHeight->y;
}

float Box::MeasureWidth() {
    return Arranger(*this).Width();
}

float Box::MeasureHeight(float width) {
    return Arranger(*this).Height(width);
}

void Box::Invalidate() {
    _dirty = true;
    _preferredWidth.reset();
    _preferredHeight.reset();
    // Goes all the way up, because a clean ancestor of unchanged size would end the pass in
    // Arrange before it reached this box.
    if (Box* parent = ParentOf(*this)) parent->Invalidate();
}

// Starts from the topmost box, as a box's final size is decided by those above it.
void Box::Settle() {
    Box* root = this;
    while (Box* parent = ParentOf(*root)) root = parent;
    root->SettleAsRoot();
}

void Box::SettleAsRoot() {
    if (_dirty) Arrange({PreferredWidth(), PreferredHeight(PreferredWidth())});
}

void Box::Arrange(Vec2 size) {
    // Insets larger than the room make it negative.
    size = glm::max(size, 0.f);
    // Skips the whole subtree when neither its content nor its size has changed.
    if (!_dirty && size == _size) return;
    _dirty = false;
    _size = size;
    Arranger(*this).Place(Rect{{}, size}.Moved(-size * GetStyle().pivot));
}

} // namespace engine::ui
