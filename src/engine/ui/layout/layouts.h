#pragma once

#include "engine/ui/layout/box.h"

namespace Quorvane {

// Places its object's children in place of their anchors. It passes over hidden and floating ones.
class Layout : public Measurable {
public:
    virtual void Arrange(Vec2 size) = 0;

protected:
    const std::vector<Box*>& Items() const;

private:
    mutable std::vector<Box*> items;
};

// Children in one line: left to right, or top to bottom.
class LineLayout final : public Layout {
public:
    enum Direction { kRow, kColumn };

    explicit LineLayout(Direction direction, float spacing = 0, Insets padding = {}, Vec2 align = Anchor::kCenter)
        : direction(direction), spacing(spacing), padding(padding), align(align) {}

    float Measure(int axis, float width) const override;
    void Arrange(Vec2 size) override;

    Direction direction;
    float spacing;
    Insets padding;
    Vec2 align;  // where the children go when they leave room

private:
    // The length that each stretching child gets along the line, when `room` is all there is.
    float Share(const std::vector<Box*>& boxes, Vec2 room) const;
    float WidthOf(const Box& box, Vec2 room, float share) const;
    Vec2 SizeOf(const Box& box, Vec2 room, float share) const;
    float Gaps(const std::vector<Box*>& boxes) const;
};

// Children in equal cells, in as many columns as fit, filled from the top left. The block of columns is centred.
class GridLayout final : public Layout {
public:
    GridLayout(Vec2 cell, float spacing, Insets padding = {}) : cell(cell), spacing(spacing), padding(padding) {}

    float Measure(int axis, float width) const override;
    void Arrange(Vec2 size) override;

    Vec2 cell;
    float spacing;
    Insets padding;
    int columns = 0;          // 0: as many as fit
    bool widenCells = false;  // so that the columns fill the width

private:
    int ColumnsIn(float width) const;
};

// Keeps its box, which should fill the canvas, clear of notches and rounded corners.
class SafeArea final : public Component {};

}  // namespace Quorvane
