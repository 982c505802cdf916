/*
 * Decides which pupil count applies to a working date, and helps prepare and report on its
 * submission. KeuzeVoor gives a count and a year, which TellingsDatum turns into the count date;
 * LeesInschrijvingsgelden uses a date to find the enrolment fees and puts them into the
 * submission. The remaining functions handle the input and the remarks. Only TFoutenLijst keeps
 * state: its output depends on the entries made before.
 */
#include "Dkotellingregels.h"

#include "Zerozuleerlingentelling.h"
#include "Zerozuzending.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

namespace Dkotellingregels {

TKeuze KeuzeVoor(const QDate& werkdatum, int werkjaar)
{
    switch (werkdatum.month()) {
    case 1:
    case 2:
    case 11:
    case 12:
        return {TTelling::Februari, werkjaar};
    case 7:
    case 8:
        // In July and August the next count is the October one of the coming school year. In
        // August 2025 with work year 2024 this gives 2025, so TellingsDatum returns 1 October
        // 2025.
        return {TTelling::Oktober, werkjaar + 1};
    case 9:
    case 10:
        return {TTelling::Oktober, werkjaar};
    default:
        return {TTelling::NaFebruari, werkjaar};
    }
}

QDate TellingsDatum(TTelling telling, int jaar)
{
    // The count after February shares the date of the February count: for year 2024 both give 1
    // February 2025.
    return telling == TTelling::Oktober ? QDate(jaar, 10, 1) : QDate(jaar + 1, 2, 1);
}

int JaarUitTekst(const QString& tekst)
{
    bool ok = false;
    const int jaar = tekst.trimmed().toInt(&ok);
    return ok ? jaar : -1;
}

int LeerlingenMetOpmerkingen(const TZerozuBericht& bericht)
{
    int aantal = 0;
    int vorige = -1;
    bool eerste = true;
    for (int i = 0; i < bericht.GetLineCount(); ++i) {
        const TZendingLijn* lijn = bericht.GetLine(i);
        if (lijn->GetErrorCount() == 0 && lijn->GetWarningCount() == 0)
            continue;
        // Counts changes of Private1 among the lines with remarks, so equal values must follow
        // each other there: 5, 5, 7 counts as 2. Lines without remarks are skipped and do not
        // break a run. The `eerste` flag makes the first line count even when its value is -1.
        if (eerste || lijn->Private1() != vorige)
            ++aantal;
        eerste = false;
        vorige = lijn->Private1();
    }
    return aantal;
}

QString Stamboek9(const QString& nummer)
{
    // "12345" becomes "000012345". A number longer than nine characters stays whole, and an empty
    // one becomes nine zeros.
    return nummer.trimmed().rightJustified(9, QLatin1Char('0'));
}

QString TFoutenLijst::Entry(const QString& titel, const QString& soort, const QString& tekst)
{
    QString entry;
    // A new title also repeats the kind, even when the kind equals the previous one, so every
    // block starts with both headings. Entries must therefore be requested in the order in which
    // they are shown.
    if (titel != FTitel)
        entry = QStringLiteral("\r\n--- ") + titel + QStringLiteral(" ---\r\n- ") + soort + QStringLiteral(" -\r\n")
                + tekst;
    else if (soort != FSoort)
        entry = QStringLiteral("- ") + soort + QStringLiteral(" -\r\n") + tekst;
    else
        entry = tekst;
    FTitel = titel;
    FSoort = soort;
    return entry;
}

void PasPeriodeAan(QDate& van, QDate& tot, bool totGewijzigd)
{
    if (!van.isValid() || !tot.isValid())
        return;
    // The date just changed is kept and the other one gives way, to the start or end of the school
    // year of the changed date. Equal dates are left alone.
    if (totGewijzigd && tot < van)
        van = Dbchecks::GetSchooljaarStartFrom(tot);
    else if (!totGewijzigd && van > tot)
        tot = Dbchecks::GetSchooljaarEndFrom(van);
}

void LeesInschrijvingsgelden(TQumoClientDataSet& gelden, int isID, const QDate& datum, TDKOZending& zending)
{
    const int sjID = Dbchecks::GetSchooljaarIDFrom(datum);
    if (sjID == -1)
        Qumoutils::RaiseClientError(S("Kon het schooljaar ID voor datum %s niet bepalen !"),
                                    {datum.toString(S("dd/MM/yyyy"))});
    // The query is closed first so that Open runs it again with the new parameters; otherwise the
    // fees of an earlier date could remain.
    gelden.Close();
    gelden.ParamByName(S("IS_ID"))->SetValue(isID);
    gelden.ParamByName(S("SJ_ID"))->SetValue(sjID);
    gelden.Open();
    if (gelden.IsEmpty())
        Qumoutils::RaiseClientError(S("Kon de inschrijvingsgelden voor datum %s niet bepalen !"),
                                    {datum.toString(S("dd/MM/yyyy"))});
    // Reads from the current row, so it may only be used after the empty check. Both errors are
    // raised before the first amount is set, which leaves `zending` unchanged on failure.
    const auto bedrag = [&gelden](const char* veld) { return gelden.FieldByName(S(veld))->AsCurrency(); };
    zending.SetIGJongeren(bedrag("DKG_BEDRAGJEUGDVOLLEDIG"));
    zending.SetReducIGJongeren(bedrag("DKG_BEDRAGJEUGDREDUCTIE"));
    zending.SetIGVolwassenen(bedrag("DKG_BEDRAGVOLWASSENVOLLEDIG"));
    zending.SetReducIGVolwassenen(bedrag("DKG_BEDRAGVOLWASSENREDUCTIE"));
}

} // namespace Dkotellingregels
