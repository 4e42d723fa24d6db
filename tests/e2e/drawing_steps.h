#ifndef TERVAK_TESTS_E2E_DRAWING_STEPS_H
#define TERVAK_TESTS_E2E_DRAWING_STEPS_H

#include <QList>
#include <QString>

// The drawings seen one after another, read as steps of the animation: drawings 1..20 in a
// loop, drawing 0 the still.
namespace drawing_steps {

using Drawings = QList<int>;

constexpr int still = 0;

constexpr int oneForward = 1;
constexpr int twoForward = 2;
constexpr int twoBack = 18;
constexpr int oneBack = 19;

// The steps forward from one animation drawing to another: 1 forward, 19 back.
int stepsBetween(int from, int to);
int forwardOf(int drawing, int steps);

bool containsRun(const Drawings& drawings, const Drawings& run);
// How many neighbouring animation drawings lie `steps` apart.
qsizetype countSteps(const Drawings& drawings, int steps);
bool allSteps(const Drawings& drawings, int steps);

QString describe(const Drawings& drawings);

} // namespace drawing_steps

#endif
