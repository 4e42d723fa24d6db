#ifndef TERVAK_TESTS_E2E_SIGHTINGS_H
#define TERVAK_TESTS_E2E_SIGHTINGS_H

#include "drawing_catalog.h"

#include <QList>
#include <QWindow>

#include <chrono>
#include <functional>

// What a person watching the window sees: the drawings shown, one after another, with
// repeats collapsed. Looks at the window every few milliseconds while a test waits.
class Sightings {
public:
    using Drawings = QList<int>;
    using Condition = std::function<bool(const Drawings&)>;

    // Takes the first look at once.
    Sightings(const DrawingCatalog& catalog, WId window);

    // Watches until `condition` holds for all the drawings seen so far, or the bound passes;
    // says whether it holds.
    bool waitUntil(const Condition& condition, std::chrono::milliseconds bound);
    // Watches until at least `count` drawings have been seen in all, or the bound passes.
    bool waitForCount(qsizetype count, std::chrono::milliseconds bound);
    // Watches for a while, whatever comes; false if the window went away meanwhile.
    bool watch(std::chrono::milliseconds span);

    const Drawings& seen() const;
    // True once the window could no longer be looked at: it is gone.
    bool windowGone() const;
    // How many looks showed no drawing at all, and the last of them.
    int unidentifiedLooks() const;
    const QImage& lastUnidentified() const;

private:
    void look();

    const DrawingCatalog& catalog;
    WId window;
    Drawings drawings;
    bool gone = false;
    int unidentified = 0;
    QImage unidentifiedArea;
};

#endif
