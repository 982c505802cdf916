#pragma once
// What the absence screens share around their prints and server jobs: the
// report layout (the school's own or the one shipped with the module), the
// print parameters (an empty value may print as -1) and short dates, the
// rows of a selection, and the cleaning of a screen's job once when it
// closes.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QFormLayout;
class QWidget;

namespace Afwscherm {

// The layout the report folder holds under `fileName`, else the one shipped
// with the module under that name.
QString RapportOfMeegeleverd(const QString& fileName);

// Sets (or adds) the print parameter `naam`; a null value prints as -1.
void ZetParam(QStringList& params, const QString& naam, const QVariant& waarde);
// Sets (or adds) the print parameter `naam` to the text as it stands.
void ZetParam(QStringList& params, const QString& naam, const QString& waarde);

// A date in the user's short date format.
QString KorteDatum(const QDate& datum);

// A row of the selection: the caption (buddy of `buddy`), the editor and,
// stretched beside it, `naast` when given.
void AddRij(QFormLayout* form, QWidget* owner, const char* caption, QWidget* editor, QWidget* buddy,
            QWidget* naast);

// However often the screen is asked to close, `opruimen` runs once (as a
// user action: an error is shown, the screen still closes), and only while
// `heeftJob`.
void RuimEenmaalOp(bool& gesloten, bool heeftJob, const std::function<void()>& opruimen);

} // namespace Afwscherm
