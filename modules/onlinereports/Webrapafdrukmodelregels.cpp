/*
 * Works out publication moments, stamps them over the score columns of a print recipe and reduces
 * repeated rows to single list entries. Dates are TDateTime numbers: whole days, with the time of
 * day as the fraction. KopieerPublicaties asks HeeftDatums about a column before overwriting it,
 * so its result is the one trace left of earlier dates.
 */
#include "Webrapafdrukmodelregels.h"

#include "db/Db.h"
#include "pupils/WebRapAfdruk.h"
#include "rtl/Literal.h"

#include <QDate>

#include <cmath>

namespace Webrapafdrukmodelregels {

TDateTime Publicatiemoment(TDateTime datum, const QTime& tijd)
{
    // Dropping the fraction first keeps an old time from being added to the new one: 45000.75 at
    // 06:00 gives 45000.25.
    const TDateTime dag = std::trunc(datum);
    return tijd.isValid() ? Sysutils::ComposeDateTime(dag, Sysutils::QTimeToDateTime(tijd)) : dag;
}

bool HeeftDatums(TDateTime oudersVan, TDateTime oudersTot, TDateTime leerlingVan, TDateTime leerlingTot)
{
    // Day 0 is 30 December 1899.
    const QDate nul(1899, 12, 30);
    // Days 0 and 1 still fall in 1899 and count as empty; day 2 is 1 January 1900 and counts as a
    // date.
    for (const TDateTime datum : {oudersVan, oudersTot, leerlingVan, leerlingTot})
        if (nul.addDays(qint64(std::floor(datum))).year() != 1899)
            return true;
    return false;
}

bool KopieerPublicaties(TWebRapAfdrukRecept& recept, const TPublicaties& publicaties)
{
    bool gedateerd = false;
    TWebRapAfdrukPeriodes* kolommen = recept.Periodes();
    for (int i = 0; kolommen && i < kolommen->Count(); ++i) {
        TWebRapAfdrukPeriodesItem* kolom = kolommen->Items(i);
        // Must come before the setters, which replace the dates it looks at. The loop goes on
        // after a hit, since the later columns need stamping too.
        if (HeeftDatums(kolom->PublicerenOudersVanDate(), kolom->PublicerenOudersTotDate(),
                        kolom->PublicerenLeerlingVanDate(), kolom->PublicerenLeerlingTotDate()))
            gedateerd = true;
        kolom->SetPublicerenOudersVanDate(publicaties[0]);
        kolom->SetPublicerenOudersTotDate(publicaties[1]);
        kolom->SetPublicerenLeerlingVanDate(publicaties[2]);
        kolom->SetPublicerenLeerlingTotDate(publicaties[3]);
    }
    return gedateerd;
}

QList<TQuotatielijst> Quotatielijsten(TDataSet& combinaties)
{
    QList<TQuotatielijst> lijsten;
    if (!combinaties.Active())
        return lijsten;
    for (combinaties.First(); !combinaties.Eof(); combinaties.Next()) {
        const int id = combinaties.FieldByName(S("QL_ID"))->AsInteger();
        // Compares with the last entry only, so the rows must arrive grouped by QL_ID: 5, 5, 7
        // gives two entries, but 5, 7, 5 gives three.
        if (!lijsten.isEmpty() && lijsten.last().ID == id)
            continue;
        lijsten.append({id, combinaties.FieldByName(S("QL_CODE"))->AsString(),
                        combinaties.FieldByName(S("QL_NAAM"))->AsString(),
                        combinaties.FieldByName(S("QL_ACTIEF"))->AsString() == S("+")});
    }
    return lijsten;
}

} // namespace Webrapafdrukmodelregels
