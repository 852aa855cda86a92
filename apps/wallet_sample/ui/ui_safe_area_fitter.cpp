/*
 * Fits boxes to the part of the screen that is free of notches, using the screen size and insets
 * read afresh on every call. The fitting functions write anchors, as fractions of the screen, and
 * the moving one shifts the position. Those that take a type do nothing when the safe area cuts
 * off less than a pixel.
 */
#include "wallet_sample/ui/ui_safe_area_fitter.h"

#include "base/enum_names.h"
#include "engine/scene/app.h"
#include "wallet/logger/tallowgrin_logger.h"

namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Tools {
namespace {

using enum FitmentType;

Vec2 ScreenSize() {
    return Service<Screen>().size;
}

Rect SafeRect() {
    return Rect{{0, 0}, ScreenSize()}.Inset(Service<Screen>().unsafe);
}

bool IsCut(int axis) {
    // The cut must be at least one pixel, so rounding does not count: 999.5 of 1000 is not cut,
    // 999 is.
    return SafeRect().Size()[axis] + 1 <= ScreenSize()[axis];
}

int AxisOf(FitmentType type) {
    // A number cast to the enum without being one of its values has no name and is refused. Axis 1
    // is vertical, 0 horizontal.
    if (EnumName(type).empty()) throw std::out_of_range("fitmentType");
    return type == Top || type == Bottom || type == Vertical ? 1 : 0;
}

// Half of what the safe area leaves over, with the offset where the type names one side.
Vec2 Margin(FitmentType type, float offset) {
    Vec2 margin = (ScreenSize() - SafeRect().Size()) * 0.5f;
    if (type != Horizontal && type != Vertical) margin[AxisOf(type)] += offset;
    return margin;
}

// `size` is whatever the caller worked with: the far edge, the safe size or the margin. The logged
// w and h differ in meaning accordingly.
void Report(const Box& box, Vec2 size) {
    Logger::TallowgrinLogger::Log(
        fmt::format("Safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", box.GetObject().name,
                    SafeRect().min.x, SafeRect().min.y, size.x, size.y, ScreenSize().x, ScreenSize().y),
        Logger::LogType::Verbose);
}

}  // namespace

void UISafeAreaFitter::FitInSafeArea(Box& trans, FitmentType fitmentType, float offset) {
    const int axis = AxisOf(fitmentType);
    if (!IsCut(axis)) return;
    // On a screen 1000 high with 40 cut off, the safe height is 960 and the margin 20, so the
    // share is 0.98. Vertical then gives anchors 0.02 and 0.98, and Top with an offset of 10 gives
    // 0.99.
    const Vec2 farEdge = SafeRect().Size() + Margin(fitmentType, offset);
    const float share = farEdge[axis] / ScreenSize()[axis];
    if (fitmentType != Right && fitmentType != Top) trans.anchorMin[axis] = 1 - share;
    if (fitmentType != Left && fitmentType != Bottom) trans.anchorMax[axis] = share;
    Report(trans, farEdge);
}

// Uses the real edges, so uneven insets give uneven anchors.
void UISafeAreaFitter::FitInSafeArea(Box& trans) {
    trans.anchorMin = SafeRect().min / ScreenSize();
    trans.anchorMax = SafeRect().max / ScreenSize();
    Report(trans, SafeRect().Size());
}

// Adds to the present position, so a second call moves the box again, whereas fitting twice gives
// the same anchors.
void UISafeAreaFitter::MoveInSafeArea(Box& trans, FitmentType fitmentType, float offset) {
    if (!IsCut(0) || !IsCut(1)) return;
    const Vec2 margin = Margin(fitmentType, offset);
    const int axis = AxisOf(fitmentType);
    const float distance = margin[axis] * 0.5f + offset;
    if (fitmentType == Right || fitmentType == Top) trans.position[axis] += distance;
    if (fitmentType == Left || fitmentType == Bottom) trans.position[axis] -= distance;
    Report(trans, margin);
}

}  // namespace Quorvane::Samples::TallowgrinWallet::Scripts::UI::Tools
