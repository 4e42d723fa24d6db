#ifndef TERVAK_RUNTIME_ERROR_REPORT_H
#define TERVAK_RUNTIME_ERROR_REPORT_H

#include <QString>

class QWidget;

namespace tervak {

// Tells the user which error ended the program: one line on standard error, and the same
// line in a message box where someone can see it and answer it.
void reportError(const QString& line, QWidget* window);

} // namespace tervak

#endif
