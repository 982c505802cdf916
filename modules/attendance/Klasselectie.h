#pragma once
// The list of classes of an institution that server job 14 builds for a
// date (record type 0, read through "DSPKlasSelector"): the user ticks the
// classes a group job is for; every tick goes to the server at once.

#include <QString>

class QAction;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QTabWidget;
class QWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBForm;
class TQumoDBgrid;

namespace Klasselectie {

inline constexpr int JobKlasSelectielijst = 14;

// The rows, with the tick, "Klas" and "Klas omschrijving" shown.
TQumoClientDataSet* CreateRows(TQumoDBForm& form);
// The grid "GRKlassen" on the rows, the tick as a check box.
TQumoDBgrid* CreateGrid(QWidget* owner, TDataSource* source);
// (Re)opens the rows of the job (of another record type where the screen
// asked job 14 for one).
void Open(TQumoClientDataSet& rows, int jobID, int recordType = 0);
// Sends a tick still being edited.
void PostPending(TQumoClientDataSet& rows);
bool HasRows(const TQumoClientDataSet& rows);
// Ticks (or unticks) every row of open rows, a tick still being edited
// posted first; the rows need not be a class list.
void Selecteer(TQumoClientDataSet& rows, bool selected);
// The row under a grid of ticks: buttons on the screen's actions that tick
// all or none of the rows, the buttons' names the screen's.
QHBoxLayout* SelectieKnoppen(QWidget* owner, QAction* alles, const QString& allesNaam, QAction* niets,
                             const QString& nietsNaam);

// The group " Voor kl&assen ": the grid above the buttons that tick all
// or none of the rows; the buttons' texts and names are the screen's.
struct TKlassenBox
{
    QGroupBox* Box = nullptr;
    TQumoDBgrid* Grid = nullptr;
    QPushButton* Alles = nullptr;
    QPushButton* Niets = nullptr;
};
TKlassenBox CreateBox(QWidget* owner, TDataSource* source, TQumoClientDataSet* rows, const QString& alles,
                      const QString& allesNaam, const QString& niets, const QString& nietsNaam);

// For a screen whose next tab shows what is built from the ticked classes:
// leaving the class tab (0) for another is refused (back to the class tab)
// while `klaar` is false. True when the tab may change; `vorigeTab` and
// `bezig` are the screen's own.
bool TabMagWisselen(QTabWidget& tabs, int index, int& vorigeTab, bool& bezig, bool klaar);

} // namespace Klasselectie
