#pragma once

#include <cmath>

namespace qm::ui {

// The windows' layouts are given in twips (1440 to the inch); on the 96-dot screen they were laid
// out for, 15 twips make a pixel. Qt scales logical pixels for denser screens itself.
constexpr int kTwipsPerPixel = 15;

constexpr int twips(double value)
{
    return static_cast<int>(value >= 0 ? value / kTwipsPerPixel + 0.5 : value / kTwipsPerPixel - 0.5);
}

constexpr int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

} // namespace qm::ui
