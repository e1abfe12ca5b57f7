#include "assets/common/LongWorkProgress.h"

#include <QProgressBar>

#include <gtest/gtest.h>

namespace qm::assets {
namespace {

// The bar shows only for work of more than a hundred rows, counts them, and goes when the work ends.
TEST(LongWorkProgress, ShowsAboveAHundredRowsAndHidesWhenTheWorkEnds)
{
    for (const int total : {1, 100, 101, 5000}) {
        QProgressBar bar;
        bar.hide();
        bool shown = false;
        {
            LongWorkProgress progress(&bar);
            const LongWorkProgress::Callback tell = progress.callback();
            for (int worked = 1; worked <= total; ++worked) {
                tell(worked, total);
                shown = shown || !bar.isHidden();
            }
            if (total > 100) {
                EXPECT_EQ(bar.maximum(), total);
                EXPECT_EQ(bar.value(), total);
            }
        }
        EXPECT_EQ(shown, total > 100) << total;
        EXPECT_TRUE(bar.isHidden()) << total;
    }
}

} // namespace
} // namespace qm::assets
