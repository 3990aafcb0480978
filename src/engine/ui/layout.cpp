/*
 * Arranges child nodes in lines or grids, but only when something relevant changed. `Refresh`
 * flattens sizes, settings and children into a list of numbers and compares it with the list from
 * the last arrangement. If they differ, the derived class's `Arrange` works out offsets and sizes,
 * and `Place` turns them into anchored positions.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/scene/life_cycle.h"

namespace engine {

void LayoutGroup::Refresh() {
    if (std::exchange(m_TreeVersion, LifeCycle::TreeVersion()) != LifeCycle::TreeVersion()) {
        // The list holds bare pointers, so it must be renewed after a tree change before
        // `ListInputs` reads through it.
        ListChildren();
    }
    ListInputs(m_NewInputs);
    // `OnEnable` empties the old list, which never equals a new one, so enabling the group forces
    // an arrangement.
    if (m_NewInputs != m_Inputs) {
        Arrange(m_Children);
        ListInputs(m_Inputs);  // Arranging changes sizes.
    }
}

void LayoutGroup::ListChildren() {
    m_Children.clear();
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        Node& child = GetNode().Child(i);
        if (child.IsActiveSelf() && !child.FindComponent<IgnoreLayout>()) {
            m_Children.push_back(&child);
        }
    }
}

// Child positions are left out, so moving a child triggers nothing. Ids go in by child order, so
// swapping two children does.
void LayoutGroup::ListInputs(std::vector<double>& inputs) {
    const Vec2 size = GetNode().Size();
    inputs = {size.x, size.y, Padding.x, Padding.y, static_cast<double>(Alignment), static_cast<double>(FitContent)};
    ListSettings(inputs);
    for (const Node* child : m_Children) {
        inputs.insert(inputs.end(), {static_cast<double>(child->Id()), child->SizeDelta().x, child->SizeDelta().y});
    }
}

Vec2 LayoutGroup::AlignmentShare() const {
    const int index = static_cast<int>(Alignment);
    // The whole-number division picks the row: `MiddleRight` is 5, which gives column 2 and row 1,
    // a share of (1, 0.5).
    return Vec2(index % 3, index / 3) * 0.5f;
}

// Anchors the child to the parent's top left, where up is positive, so offsets down turn negative.
// Without padding, an offset of (10, 20) and a size of (100, 50) put the bottom left at (10, -70),
// and a central pivot at (60, -45).
void LayoutGroup::Place(Node& child, Vec2 offset, Vec2 size) const {
    const Vec2 bottomLeft{Padding.x + offset.x, -Padding.y - offset.y - size.y};
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition(bottomLeft + size * child.Pivot());
}

void LineLayoutGroup::ListSettings(std::vector<double>& inputs) const {
    inputs.insert(inputs.end(), {Spacing, static_cast<double>(StretchChildren)});
}

void LineLayoutGroup::Arrange(const Children& children) {
    const int along = m_Axis;
    const int across = 1 - m_Axis;
    const auto count = static_cast<float>(children.size());
    const float gaps = Spacing * std::max(count - 1, 0.f);
    float length = gaps;
    for (const Node* child : children) {
        length += child->Size()[along];
    }
    if (FitContent) {
        Vec2 size = GetNode().Size();
        size[along] = length + Padding[along] * 2;
        GetNode().SetSize(size);
    }

    // Read after the node was fitted, as that changes the room.
    const Vec2 room = InnerSize();
    const bool sharesLength = StretchChildren && !FitContent;
    Vec2 offset;
    offset[along] = sharesLength ? 0 : (room[along] - length) * AlignmentShare()[along];
    for (Node* child : children) {
        Vec2 size = child->Size();
        // A room of 320 with three children and a spacing of 10 leaves 100 for each. Gaps wider
        // than the room give zero, not a negative size.
        size[along] = sharesLength ? std::max((room[along] - gaps) / count, 0.f) : size[along];
        size[across] = StretchChildren ? room[across] : size[across];
        offset[across] = (room[across] - size[across]) * AlignmentShare()[across];
        Place(*child, offset, size);
        offset[along] += size[along] + Spacing;
    }
}

void GridLayoutGroup::ListSettings(std::vector<double>& inputs) const {
    inputs.insert(inputs.end(), {CellSize.x, CellSize.y, Spacing.x, Spacing.y, static_cast<double>(Columns),
                                 static_cast<double>(Rows)});
}

int GridLayoutGroup::ColumnsFor(int cells) const {
    constexpr float RoundingSlack = 0.01f;
    if (Columns > 0) {
        return Columns;
    }
    if (Rows > 0) {
        // Rounds up, so seven cells in three rows take three columns.
        return (cells + Rows - 1) / Rows;
    }
    const float step = CellSize.x + Spacing.x;
    // The last cell needs no spacing after it, so one is added to the width: 320 holds three cells
    // of 100 with gaps of 10. The slack keeps a rounding error from losing a column that just
    // fits.
    return step > 0 ? static_cast<int>((InnerSize().x + Spacing.x + RoundingSlack) / step) : cells;
}

void GridLayoutGroup::Arrange(const Children& children) {
    const int cells = static_cast<int>(children.size());
    // At least one column, even without children, as the count is divided by below.
    const int columns = std::max(std::min(ColumnsFor(cells), cells), 1);
    const int rows = (cells + columns - 1) / columns;
    const Vec2 step = CellSize + Spacing;
    const Vec2 extent = glm::max(Vec2(columns, rows) * step - Spacing, Vec2());
    if (FitContent) {
        // Here the column count comes from the width, so fitting the width to the columns would
        // feed back into the count.
        const bool keepsWidth = Columns <= 0 && Rows <= 0;
        const Vec2 size = extent + Padding * 2.f;
        GetNode().SetSize({keepsWidth ? GetNode().Size().x : size.x, size.y});
    }
    const Vec2 start = (InnerSize() - extent) * AlignmentShare();
    int index = 0;
    for (Node* child : children) {
        Place(*child, start + Vec2(index % columns, index / columns) * step, CellSize);
        ++index;
    }
}

}  // namespace engine
