#pragma once

#include "catalog/items/item.h"
#include "kit/style/style.h"

namespace Quorvane::Vantrel {

// Fills `frame` with an item's picture: a portrait or a banner in rounded corners, anything else before a glow.
Image& AddItemPicture(Object& frame, const ItemBase& item);

}  // namespace Quorvane::Vantrel
