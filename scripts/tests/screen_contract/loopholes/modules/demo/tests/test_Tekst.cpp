// Fixture: a test file with its own copy of the text helper.
#include <QString>

namespace {
QString T(const char* text) { return QString::fromUtf8(text); }
} // namespace
