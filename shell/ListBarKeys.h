#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace qm::shell {

class MDIMain;

// What a list-bar key opens. Every key of the three bars is listed here with its window; a key
// whose window is not part of the program yet names that window and opens nothing.
struct KeyEntry {
    QString key;
    std::function<void(MDIMain&)> run;
};

class ListBarKeys {
public:
    static const std::vector<KeyEntry>& finance();
    static const std::vector<KeyEntry>& business();
    static const std::vector<KeyEntry>& statistics();

    // Runs the entry whose key equals `key` (letter case counts); false when there is none.
    static bool run(const std::vector<KeyEntry>& table, const QString& key, MDIMain& main);
};

} // namespace qm::shell
