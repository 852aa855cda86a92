/*
 * Sizes and places the boxes of child objects, either along a line or in a grid. Measure answers
 * how long the content is on one axis, and Arrange hands each box its rectangle; heights are asked
 * for with a width, because a box's height may depend on it. In a line both go through the same
 * helpers for shares and widths, so a row's height is measured at the widths that Arrange will
 * give for the same room. Both kinds start from Items, whose list is refilled at each call.
 */
#include "engine/ui/layout/layouts.h"

namespace Quorvane {
namespace {

Vec2 Total(Insets insets) {
    return {insets.left + insets.right, insets.top + insets.bottom};
}

}  // namespace

const std::vector<Box*>& Layout::Items() const {
    // The list is a member that is reused, so a reference from an earlier call changes here. The
    // line helpers take the boxes as a parameter instead of asking again.
    items.clear();
    for (Object* child : GetObject().Children()) {
        Box* box = child->IsActive() ? child->Get<Box>() : nullptr;
        if (box && !box->floating) items.push_back(box);
    }
    return items;
}

float LineLayout::Measure(int axis, float width) const {
    const auto& boxes = Items();
    // No height is known yet. Only a row needs its share here, and that depends on the width
    // alone.
    const Vec2 room(width - Total(padding).x, 0);
    const float share = axis == 1 && direction == kRow ? Share(boxes, room) : 0;

    float sum = Gaps(boxes), longest = 0;
    for (const Box* box : boxes) {
        const float length = axis == 0 ? box->Measure(0) : box->Measure(1, WidthOf(*box, room, share));
        sum += length;
        longest = std::max(longest, length);
    }
    // The directions double as axis indices: kRow is 0 for x, kColumn is 1 for y.
    return (axis == direction ? sum : longest) + Total(padding)[axis];
}

void LineLayout::Arrange(Vec2 size) {
    const auto& boxes = Items();
    const Rect inner = Rect{{0, 0}, size}.Inset(padding);
    const Vec2 room = inner.Size();
    const float share = Share(boxes, room);

    float spare = room[direction] - Gaps(boxes);
    for (const Box* box : boxes) spare -= SizeOf(*box, room, share)[direction];
    // Room of 100 with two boxes of 30 and a gap of 10 leaves 30; centred, the first starts at 15
    // and the second at 55. A column counts from the top, hence the reversed y.
    float along = spare * (direction == kRow ? align.x : 1 - align.y);

    for (Box* box : boxes) {
        const Vec2 length = SizeOf(*box, room, share);
        Vec2 corner = (room - length) * align;
        corner[direction] = direction == kRow ? along : room.y - along - length.y;
        box->Assign(Rect::FromSize(inner.min + corner, length));
        along += length[direction] + spacing;
    }
}

float LineLayout::Share(const std::vector<Box*>& boxes, Vec2 room) const {
    float spare = room[direction] - Gaps(boxes);
    int takers = 0;
    for (const Box* box : boxes) {
        if (box->Stretches(direction)) {
            ++takers;
        } else {
            // A column's box needs its width before its height. The share of 0 is not read for a
            // box that does not stretch along the line.
            spare -= direction == kRow ? box->Measure(0) : SizeOf(*box, room, 0).y;
        }
    }
    // Crowded children leave a share of 0, not a negative one, and a line without takers does not
    // divide by zero.
    return std::max(spare, 0.f) / static_cast<float>(std::max(takers, 1));
}

float LineLayout::WidthOf(const Box& box, Vec2 room, float share) const {
    if (!box.Stretches(0)) return box.Measure(0);
    return direction == kRow ? share : room.x;
}

Vec2 LineLayout::SizeOf(const Box& box, Vec2 room, float share) const {
    const float width = WidthOf(box, room, share);
    if (!box.Stretches(1)) return {width, box.Measure(1, width)};
    return {width, direction == kColumn ? share : room.y};
}

float LineLayout::Gaps(const std::vector<Box*>& boxes) const {
    return boxes.empty() ? 0 : spacing * static_cast<float>(boxes.size() - 1);
}

float GridLayout::Measure(int axis, float width) const {
    const int count = static_cast<int>(Items().size());
    // Without fixed columns the natural width is that of one row with all children.
    const int across = axis == 0 ? (columns > 0 ? columns : count) : ColumnsIn(width);
    // Rounds up: 7 children in 3 columns need 3 rows.
    const int cells = axis == 0 ? across : (count + across - 1) / across;
    // The last cell has no gap after it, and without cells the result would be negative but for
    // the limit.
    return std::max(0.f, cells * (cell[axis] + spacing) - spacing) + Total(padding)[axis];
}

void GridLayout::Arrange(Vec2 size) {
    const Rect inner = Rect{{0, 0}, size}.Inset(padding);
    const int across = ColumnsIn(size.x);
    // An inner width of 320 with 3 columns and gaps of 10 gives cells of 330 / 3 - 10 = 100.
    const Vec2 actual(widenCells ? (inner.Size().x + spacing) / across - spacing : cell.x, cell.y);
    const Vec2 stride = actual + spacing;
    // The bottom left corner of the top left cell. Later rows go down, so their index is
    // subtracted.
    const Vec2 first(inner.Center().x - (across * stride.x - spacing) / 2, inner.max.y - actual.y);

    int index = 0;
    for (Box* box : Items()) {
        const int column = index % across, row = index++ / across;
        box->Assign(Rect::FromSize(first + Vec2(column, -row) * stride, actual));
    }
}

int GridLayout::ColumnsIn(float width) const {
    // The added gap makes up for the one that the last column lacks: 170 with cells of 50 and gaps
    // of 10 gives 180 / 60 = 3. At least 1, since callers divide by it.
    return columns > 0 ? columns
                       : std::max(1, static_cast<int>((width - Total(padding).x + spacing) / (cell.x + spacing)));
}

}  // namespace Quorvane
