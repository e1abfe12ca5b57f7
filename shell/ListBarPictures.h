#pragma once

#include <QIcon>

namespace qm::shell {

// The two pictures of the main window's list bars: a green tick for an item the user may open,
// a grey lock for one refused.
class ListBarPictures {
public:
    ListBarPictures();

    // Picture 1 marks a granted item, picture 2 a refused one.
    const QIcon& picture(int number) const { return number == 1 ? m_granted : m_refused; }

private:
    QIcon m_granted;
    QIcon m_refused;
};

} // namespace qm::shell
