#pragma once
// A frame drawn into a picture in memory with SDL's software renderer: the same painter as
// the window, so a screenshot shows what a player sees, and it needs no display at all.
#include "platform/window/DrawList.h"
#include "platform/window/FontCache.h"
#include "platform/window/Image.h"

namespace qm {

// The list drawn at width x height with the stage filling the picture. Needs the font
// library started (SdlSession, Video::No is enough). Throws WindowError when SDL can't make
// the picture or its renderer, std::invalid_argument for a size that is not positive.
Image drawToImage(const DrawList& list, int width, int height, FontCache& fonts);

}  // namespace qm
