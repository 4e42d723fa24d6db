#ifndef TERVAK_WINDOW_ERRORS_H
#define TERVAK_WINDOW_ERRORS_H

#include <stdexcept>

namespace tervak {

// An error raised inside a handler. Nothing in the form catches it: the runtime reports it
// and ends the program.
class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SubscriptOutOfRange : public RuntimeError {
public:
    SubscriptOutOfRange() : RuntimeError("Subscript out of range") {}
};

class Overflow : public RuntimeError {
public:
    Overflow() : RuntimeError("Overflow") {}
};

class DivisionByZero : public RuntimeError {
public:
    DivisionByZero() : RuntimeError("Division by zero") {}
};

class FloatingPointFault : public RuntimeError {
public:
    FloatingPointFault() : RuntimeError("Floating-point fault") {}
};

} // namespace tervak

#endif
