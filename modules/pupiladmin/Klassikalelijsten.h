#pragma once
// The class list (job 14) and the pupil list of an institution that the
// screens printing for the pupils of chosen classes share: the two lists,
// their tabs with "Selecteer alles/niets", the walk between the tabs and
// the screen's layout above them.

#include <QList>
#include <QString>

#include <functional>

class QDate;
class QTabWidget;
class QWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBForm;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Klassikalelijsten {

inline constexpr int JobKlassen = 14;
inline constexpr int RecordKlassen = 100;
inline constexpr int RecordLeerlingen = 101;
inline constexpr int TabKlassen = 0;
inline constexpr int TabLeerlingen = 1;

// The institutions to choose from ("CDSKeuzeInstelling") and their box
// "LEInstelling".
TQumoClientDataSet* CreateInstellingen(TQumoDBForm& form);
TQumoLookupEdit* CreateInstellingKeuze(TQumoDBForm& form, TQumoClientDataSet* instellingen);
// "CDSKlassen": the classes job 14 lists, the tick "J_BOOLEAN1".
TQumoClientDataSet* CreateKlassen(TQumoDBForm& form);
// "CDSLeerlingen": the pupils of the ticked classes, the tick "SELECTED".
TQumoClientDataSet* CreateLeerlingen(TQumoDBForm& form);

// The tabs "Klassen" and "Leerlingen" ("PCMain"), each a read-only grid
// with its tick and the actions that tick all or none (`selecteer`).
struct TPages
{
    QTabWidget* Pages = nullptr;
    TQumoDBgrid* Klassen = nullptr;
    TQumoDBgrid* Leerlingen = nullptr;
};
TPages CreatePages(TQumoDBForm& form, TDataSource* klassen, TDataSource* leerlingen,
                   const std::function<void(bool)>& selecteer);
// The institution, the row of options under it, then the tabs.
void Plaats(TQumoDBForm& form, TQumoLookupEdit* instelling, const QList<QWidget*>& opties, QTabWidget* pages);

// Job 14 for the institution on the date (a job id taken when there is
// none yet), then its class list opened.
void BouwKlassen(TQumoDBForm& form, TQumoClientDataSet& klassen, int& jobID, qint64 instelling,
                 const QDate& datum);
// Opens the pupil list the screen's job built.
void OpenLeerlingen(TQumoClientDataSet& leerlingen, int jobID);

// Ticks all or none of the list of the current tab; a class tick changes
// the pupils to list.
void Selecteer(QTabWidget& pages, TQumoClientDataSet& klassen, TQumoClientDataSet& leerlingen, bool alles,
               bool& selectieGewijzigd);
// The pupil list is open only while its tab shows: built again there when
// the choice changed, closed on the class tab.
void TabGewisseld(int index, TQumoClientDataSet& leerlingen, bool& selectieGewijzigd,
                  const std::function<void()>& bouwLeerlingen);

} // namespace Klassikalelijsten
