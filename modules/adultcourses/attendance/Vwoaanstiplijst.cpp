/*
 * Supplies stateless helpers for paging, file names, list texts and date ranges. Positions in the
 * item lists double as codes: a chosen index goes on as a number to the caption or class period
 * function, so the order of the items and the cases there must change together. School year limits
 * come from Dbchecks, based on the work date that the caller passes in.
 */
#include "Vwoaanstiplijst.h"

#include "Vwoafdrukinschrijvingen.h"
#include "rtl/Literal.h"
#include "types/Admtypes.h"
#include "types/Dbchecks.h"

namespace Vwoaanstiplijst {

int Paginas(int lesmomenten, int kolommen)
{
    if (lesmomenten <= 0 || kolommen <= 0)
        return 0;
    // 90 moments at 41 columns give 2 full pages and 8 left over, so 3 pages; 82 moments leave no
    // remainder and give 2.
    return lesmomenten / kolommen + (lesmomenten % kolommen != 0 ? 1 : 0);
}

QList<int> SkipCounts(int lesmomenten, int kolommen)
{
    QList<int> skips;
    for (int pagina = 0; pagina < Paginas(lesmomenten, kolommen); ++pagina)
        skips << pagina * kolommen;
    return skips;
}

QString PdfNaam(const QString& klasCode, int pagina)
{
    QString code = klasCode;
    // Code "AB 1" on page 2 becomes "aanstiplijst-AB-1-2.pdf".
    code.replace(QLatin1Char(' '), QLatin1Char('-'));
    QString naam = S("aanstiplijst-") + code;
    if (pagina > 1)
        naam += S("-%1").arg(pagina);
    // A code never leads out of the export folder.
    return Vwoafdrukinschrijvingen::Bestandsdeel(naam) + S(".pdf");
}

QStringList KlasPeriodeItems()
{
    // KlasPeriode casts the index to TKlasPeriode, so items 0 to 3 must follow that enum; the
    // empty item is index 4 and is refused there.
    return {S("Alle klassen in jaar"), S("Klassen 1ste semester"), S("Klassen 2de semester"), S("Klassen op werkdatum"),
            QString()};
}

QStringList HoofdingItems()
{
    return {S("Datum voluit"), S("Datum startuur"), S("Datum startuur - einduur")};
}

QStringList ActieItems()
{
    return {S("Afdrukken"), S("Op scherm tonen"), S("Als PDF opslaan")};
}

QString ActieCaption(int actie)
{
    switch (actie) {
    case 1:
        return S("&Tonen");
    case 2:
        return S("E&xporteren");
    case 0:
        return S("Afdru&kken");
    default:
        return S("&Afdrukken");
    }
}

bool KlasPeriode(int keuze, const QDate& werkdatum, QDate& begin, QDate& eind)
{
    // This check must precede the cast; on refusal begin and eind keep the values the caller gave
    // them.
    if (keuze < 0 || keuze > 3)
        return false;
    Admtypes::GetKlasPeriodeDatums(static_cast<TKlasPeriode>(keuze), werkdatum, begin, eind);
    return true;
}

void TelPeriode(bool beperkt, const QDate& van, const QDate& tot, const QDate& werkdatum, QDate& begin, QDate& eind)
{
    if (beperkt) {
        begin = van;
        eind = tot;
        return;
    }
    begin = Dbchecks::GetSchooljaarStartFrom(werkdatum);
    eind = Dbchecks::GetSchooljaarEndFrom(werkdatum);
}

bool TelPeriodeGeldig(const QDate& van, const QDate& tot, const QDate& werkdatum)
{
    // Only the start is tied to the school year. A period of one day, with equal dates, is
    // accepted.
    return van.isValid() && tot.isValid() && van >= Dbchecks::GetSchooljaarStartFrom(werkdatum) && tot >= van;
}

} // namespace Vwoaanstiplijst
