#pragma once

// The progress bar of an asset window while a piece of work goes through more than a hundred rows:
// shown with the row count as its maximum, advanced as rows are done, hidden when the work ends
// (this object goes), however it ends. Below that the bar stays hidden.

#include <functional>

class QProgressBar;

namespace qm::assets {

class LongWorkProgress {
public:
    using Callback = std::function<void(int worked, int total)>;

    explicit LongWorkProgress(QProgressBar* bar) : m_bar(bar) {}
    ~LongWorkProgress();
    LongWorkProgress(const LongWorkProgress&) = delete;
    LongWorkProgress& operator=(const LongWorkProgress&) = delete;

    // What the work calls after each row (or before, with the rows done so far).
    Callback callback();

private:
    QProgressBar* m_bar;
};

} // namespace qm::assets
