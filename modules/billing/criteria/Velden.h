#pragma once
// The plain controls the billing screens build their criteria pages from,
// each with its object name (the tests and the stored layouts find them by
// it).

#include <QStringList>

#include <utility>

class QComboBox;
class QLabel;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QWidget;
class TQumoClientDataSet;
class TQumoLookupEdit;

namespace Velden {

// `cijfers` lets only digits in.
QLineEdit* Edit(QWidget* parent, const char* name, bool cijfers = false);
QPushButton* Knop(QWidget* parent, const char* name, const char* caption);
// Day, month and year, with a calendar.
QDateEdit* Datum(QWidget* parent, const char* name);
QComboBox* Keuze(QWidget* parent, const char* name, const QStringList& items, int index = 0);
// Two controls on one row, the right one taking the room left.
QWidget* Paar(QWidget* parent, QWidget* links, QWidget* rechts);
// A look-up over `lijst` (key `id`, showing `code`) with the record screen
// `fiche` (none when empty).
TQumoLookupEdit* Opzoeken(QWidget* parent, const char* naam, TQumoClientDataSet* lijst, const char* id,
                          const char* code, const char* fiche = "");
// The same, and the label beside it that shows the chosen row's
// `omschrijving` (empty for none).
std::pair<TQumoLookupEdit*, QLabel*> KeuzeMetOmschrijving(QWidget* parent, const char* naam, const char* labelNaam,
                                                          TQumoClientDataSet* lijst, const char* id, const char* code,
                                                          const char* omschrijving, const char* fiche);

} // namespace Velden
