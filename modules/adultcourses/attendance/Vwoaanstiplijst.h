#pragma once
// The rules of the empty attendance tick lists per class: how a class's
// lesson moments are cut into pages, the PDF file of each page and when a
// counting period may be fetched.
//
//     for (int skip : Vwoaanstiplijst::SkipCounts(90, 41)) ...   // 0, 41, 82

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace Vwoaanstiplijst {

// The pages a class with that many lesson moments needs at that many
// columns a page: rounded up, none without moments.
int Paginas(int lesmomenten, int kolommen);
// The lesson moments on the earlier pages, per page.
QList<int> SkipCounts(int lesmomenten, int kolommen);

// The PDF of page `pagina` (from 1) of a class: "aanstiplijst-" + the class
// code with every blank as "-" + ".pdf"; from page 2 on "-<page>" before
// ".pdf", so that no page replaces another.
QString PdfNaam(const QString& klasCode, int pagina);

// The items of "&Klassen", "H&oofding" and "A&ctie", and the print button's
// caption per action.
QStringList KlasPeriodeItems();
QStringList HoofdingItems();
QStringList ActieItems();
QString ActieCaption(int actie);

// The class period of item `keuze` of "&Klassen" around the work date;
// false (and no dates) for the empty item.
bool KlasPeriode(int keuze, const QDate& werkdatum, QDate& begin, QDate& eind);
// The counting period: the dates given when it is limited, else 1 September
// to 30 June of the work date's school year.
void TelPeriode(bool beperkt, const QDate& van, const QDate& tot, const QDate& werkdatum, QDate& begin, QDate& eind);
// Whether a limited counting period may be fetched: it starts in the school
// year of the work date (not before its 1 September) and does not end
// before it starts.
bool TelPeriodeGeldig(const QDate& van, const QDate& tot, const QDate& werkdatum);

} // namespace Vwoaanstiplijst
