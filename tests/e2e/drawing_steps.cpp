/*
 * Arithmetic on the loop of animation drawings 1..20, and searches over the list of drawings seen
 * in order; the still, 0, takes no part in any step.
 */
#include "drawing_steps.h"

#include <QStringList>

namespace drawing_steps {

int stepsBetween(int from, int to)
{
    // Adding 20 before the second modulo keeps backward differences in 0..19: from 3 to 1 gives
    // (-2 + 20) % 20 = 18.
    return ((to - from) % 20 + 20) % 20;
}

int forwardOf(int drawing, int steps)
{
    // The drawing is moved to 0..19, stepped, wrapped and moved back: 20 one forward gives (19 +
    // 1) % 20 + 1 = 1.
    return ((drawing - 1 + steps) % 20 + 20) % 20 + 1;
}

bool containsRun(const Drawings& drawings, const Drawings& run)
{
    for (qsizetype start = 0; start + run.size() <= drawings.size(); ++start) {
        if (drawings.mid(start, run.size()) == run)
            return true;
    }
    return false;
}

qsizetype countSteps(const Drawings& drawings, int steps)
{
    qsizetype count = 0;
    for (qsizetype i = 1; i < drawings.size(); ++i) {
        // A pair with the still on either side is never a step.
        if (drawings[i - 1] != still && drawings[i] != still && stepsBetween(drawings[i - 1], drawings[i]) == steps)
            ++count;
    }
    return count;
}

bool allSteps(const Drawings& drawings, int steps)
{
    // With one drawing there are 0 pairs, so this holds; with none the target is -1, so it fails.
    return countSteps(drawings, steps) == drawings.size() - 1;
}

QString describe(const Drawings& drawings)
{
    QStringList numbers;
    for (int drawing : drawings)
        numbers.append(QString::number(drawing));
    return QStringLiteral("seen: ") + numbers.join(QLatin1Char(' '));
}

} // namespace drawing_steps
