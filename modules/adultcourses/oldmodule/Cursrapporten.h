#pragma once
// The layouts the older course-participant module ships, used while the
// report folder has none of that name.

#include <QString>

namespace Cursrapporten {

// The report file to print: the folder's own, else the shipped one.
QString Bestand(const QString& fileName);

} // namespace Cursrapporten
