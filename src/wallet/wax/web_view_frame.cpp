#include "wallet/wax/web_view_frame.h"

#include "engine/scene/app.h"
#include "engine/scene/tweens.h"

namespace Quorvane::Wax {

WebViewFrame& WebViewFrame::Create(const WebViewOptions& options) {
    return CreateObject("Web view").Add<WebViewFrame>(Service<WebViews>().Open(options));
}

void WebViewFrame::Show() {
    shown = true;
}

void WebViewFrame::Close() {
    if (std::exchange(closing, true)) return;
    if (!shown) return GetObject().Destroy();
    Tweens::DelayedCall(*this, kSlideSeconds, [this] { GetObject().Destroy(); }, Tweens::TimeBase::Real);
}

void WebViewFrame::RequestClose() {
    onShouldClose.Emit();
    Close();
}

}  // namespace Quorvane::Wax
