#pragma once
// The tab "Overzicht" the mailings of documents and of deliveries share:
// the prepared rows with a check box each (a row whose address is not
// valid shows red), "Verzenden", "Selectie alles", "Selectie niets", the
// progress of the sending and "Annuleren". The screen wires the buttons.

#include <QString>

class QProgressBar;
class QPushButton;
class QTabWidget;
class TDataSource;
class TIDList;
class TQumoDBgrid;

namespace Mailoverzicht {

struct TTabblad
{
    TQumoDBgrid* Grid = nullptr;
    QPushButton* Verzenden = nullptr;
    QPushButton* Alles = nullptr;
    QPushButton* Niets = nullptr;
    QProgressBar* Voortgang = nullptr;
    QPushButton* Annuleren = nullptr;
};

// `sleutel`: the rows' id field the ticks keep in `gekozen`; `ongeldig`:
// the field that is not 0 for a row without a valid address.
TTabblad Maak(QTabWidget* tabs, TDataSource* rijen, TIDList* gekozen, const QString& sleutel, const QString& ongeldig);

} // namespace Mailoverzicht
