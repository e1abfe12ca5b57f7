#pragma once

// Opening the windows of period closing and data rights for the main window.

namespace qm::closing {

// The data-rights window, shown without waiting and brought to the front; a second call while it
// is open only brings it to the front.
void showDataRights();
// The book-opening launcher, modal.
void showBookOpening();
// The month-end closing, modal.
void showMonthEnd();
// The year-end carry-forward, modal.
void showYearEnd();

} // namespace qm::closing
