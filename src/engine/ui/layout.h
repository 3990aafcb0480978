#pragma once

#include "engine/scene/node.h"
#include "engine/ui/layout_alignment.h"

namespace engine {

/// Places the active children of its node. It does so at the end of a frame in which the children, their sizes, its
/// own size or its settings changed, and at no other time: a child may be moved about in between.
class LayoutGroup : public Component {
public:
    Vec2 Padding;  ///< Left and right; top and bottom.
    LayoutAlignment Alignment = LayoutAlignment::UpperLeft;
    /// Sizes the node to hold just its children.
    bool FitContent = false;

    /// Arranges the children if anything that matters has changed.
    void Refresh();
    void OnEnable() override { m_Inputs.clear(); }

protected:
    using Children = std::vector<Node*>;

    /// Adds the settings that the arrangement depends on.
    virtual void ListSettings(std::vector<double>& inputs) const = 0;
    virtual void Arrange(const Children& children) = 0;

    /// The room inside the padding.
    Vec2 InnerSize() const { return GetNode().Size() - Padding * 2.f; }
    /// The share of spare room that goes to the left of and above the children.
    Vec2 AlignmentShare() const;
    /// `offset` runs right and down from the top left inside the padding.
    void Place(Node& child, Vec2 offset, Vec2 size) const;

private:
    void ListChildren();
    void ListInputs(std::vector<double>& inputs);

    Children m_Children;  ///< Good for as long as the tree has this version.
    unsigned m_TreeVersion = 0;
    std::vector<double> m_Inputs;  ///< Of the last arrangement.
    std::vector<double> m_NewInputs;

    BOOST_DESCRIBE_CLASS(LayoutGroup, (Component), (Padding, Alignment, FitContent), (), ())
};

/// A row or a column.
class LineLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    /// The children share the room equally and fill its breadth. If not, or along the line with `FitContent`, they
    /// keep their own sizes.
    bool StretchChildren = true;

protected:
    explicit LineLayoutGroup(int axis) : m_Axis(axis) {}

private:
    void ListSettings(std::vector<double>& inputs) const override;
    void Arrange(const Children& children) override;

    int m_Axis;

    BOOST_DESCRIBE_CLASS(LineLayoutGroup, (LayoutGroup), (Spacing, StretchChildren), (), ())
};

class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}

    BOOST_DESCRIBE_CLASS(HorizontalLayoutGroup, (LineLayoutGroup), (), (), ())
};

class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}

    BOOST_DESCRIBE_CLASS(VerticalLayoutGroup, (LineLayoutGroup), (), (), ())
};

/// Equal cells, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 CellSize{100};
    Vec2 Spacing;
    /// Fixes the number of columns, or else of rows. With neither, a row has as many cells as fit.
    int Columns = 0;
    int Rows = 0;

private:
    void ListSettings(std::vector<double>& inputs) const override;
    void Arrange(const Children& children) override;
    int ColumnsFor(int cells) const;

    BOOST_DESCRIBE_CLASS(GridLayoutGroup, (LayoutGroup), (CellSize, Spacing, Columns, Rows), (), ())
};

/// Its node is left alone by the layout group above it.
class IgnoreLayout : public Component {
    BOOST_DESCRIBE_CLASS(IgnoreLayout, (Component), (), (), ())
};

}  // namespace engine
