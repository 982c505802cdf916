/*
 * Judges planned lesson time against required time, and lesson dates against their ranges.
 * LesTijdenRapport walks the dataset, lets LesTijdenBlok judge each row and joins the texts, and
 * CheckVWOLesTijden shows the result as information or as a warning. The remaining checks stand
 * apart and work on their arguments alone: one raises an error, the others return their answer.
 */
#include "Vwochecks.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "widgets/Qumodlg.h"

#include <cmath>

namespace Vwochecks {

namespace {

constexpr auto cNietCorrect = "--> Het benodigde aantal uren is niet correct.\r\n";
constexpr auto cBereikt = "--> Het benodigde aantal uren is bereikt.\r\n";
constexpr int cMinutenPerLestijd = 50;

Currency Round4(Currency value)
{
    return CurrencyRounding::RoundHalfEven(value, 4);
}

QString F(const char* format, std::initializer_list<Sysutils::FormatArg> args)
{
    return Sysutils::Format(S(format), args);
}

// Zero for an unset date, as the stored date-times count it.
double Waarde(const QDateTime& moment)
{
    return moment.isValid() ? Sysutils::QDateTimeToDateTime(moment) : 0.0;
}

} // namespace

// The order of the cases matters: the percentage is 0 when vereist is not above zero, so the tests
// on vereist have to catch those rows before the percentage is compared with 100.
TLesTijdenBlok LesTijdenBlok(const QString& afkorting, Currency gepland, Currency vereist)
{
    const Currency nul;
    // The quotient is rounded before it is multiplied, which leaves the percentage two decimals at
    // most: 2 of 3 gives 0.6667 and then 66.67. The condition also keeps a zero out of the
    // division.
    const Currency percentage = vereist > nul ? Round4(Round4(gepland / vereist) * 100) : nul;
    const Currency grens = Currency(92);
    const Currency honderd = Currency(100);
    if (percentage < grens && vereist > nul) {
        // The shortfall is counted up to 92 %, not up to 100 %: with 80 planned of 100 required it
        // is 100 * 92 / 100 - 80 = 12 hours.
        const Currency tePlannen = Round4(Round4(Round4(vereist * 92) / 100) - gepland);
        return {F("*** Module %s ***\r\nEr zijn %5.2f uren ingevuld van de %5.2f.\r\n"
                  "Dit is %5.2f%% van het benodigde aantal, er moeten nog %5.2f uren gepland worden.\r\n",
                  {afkorting, gepland, vereist, percentage, tePlannen})
                    + S(cNietCorrect),
                true};
    }
    // A negative requirement fails whatever is planned; 5 planned against -3 gives an excess of 5
    // - (-3) = 8 hours.
    if (vereist < nul)
        return {F("*** Module %s ***\r\nHet aantal lestijden afstand/deliberatie/Individuele Arbeidservaring "
                  "overschrijdt het benodigd aantal lestijden.\r\nEr zijn %5.2f uren te veel gepland.\r\n",
                  {afkorting, Round4(gepland - vereist)})
                    + S(cNietCorrect),
                true};
    if (vereist == nul)
        return {F("*** Module %s ***\r\nEr dienen geen lestijden meer ingevuld te worden", {afkorting}) + S(cBereikt),
                false};
    // Anything below 92 % has returned above, so this case covers 92 to 100 with both ends
    // included; what falls through is above 100 %.
    if (percentage <= honderd)
        return {F("*** Module %s ***\r\nEr zijn %5.2f uren ingevuld van de %5.2f.\r\n"
                  "Dit is %5.2f%% van het benodigde aantal.\r\n",
                  {afkorting, gepland, vereist, percentage})
                    + S(cBereikt),
                false};
    return {F("*** Module %s ***\r\nEr zijn %5.2f uren ingevuld van de %5.2f.\r\n"
              "Dit is %5.2f%% van het benodigde aantal, er zijn %5.2f uren te veel gepland.\r\n",
              {afkorting, gepland, vereist, percentage, Round4(gepland - vereist)})
                + S(cNietCorrect),
            true};
}

QString LesTijdenRapport(TQumoClientDataSet& dataSet, const QVariant& id, bool& ok)
{
    ok = true;
    QString rapport;
    dataSet.Close();
    // A failure while opening or reading still closes the dataset before the exception goes on to
    // the caller.
    try {
        dataSet.Params().Items(0)->SetValue(id);
        dataSet.Open();
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            const Currency gepland = dataSet.FieldByName(S("IMV_TOTAALUREN"))->AsCurrency();
            const Currency vereist =
                Currency(qint64(dataSet.FieldByName(S("LESTIJDENCONTACTONDERWIJSORG"))->AsLargeInt()));
            const TLesTijdenBlok blok =
                LesTijdenBlok(dataSet.FieldByName(S("IMV_AFKORTING"))->AsString(), gepland, vereist);
            if (!rapport.isEmpty())
                rapport += S("\r\n");
            rapport += blok.Tekst;
            ok = ok && !blok.Fout;
        }
    } catch (...) {
        dataSet.Close();
        throw;
    }
    dataSet.Close();
    // Each row adds text, so an empty report means there were no rows. `ok` is then still true,
    // and CheckVWOLesTijden shows this sentence as information.
    if (rapport.isEmpty())
        rapport = S("Er zijn geen ingerichte modulevarianten aan de klas gekoppeld.");
    return rapport;
}

bool CheckVWOLesTijden(TQumoClientDataSet& dataSet, const QVariant& id)
{
    bool ok = true;
    const QString rapport = LesTijdenRapport(dataSet, id, ok);
    if (ok)
        Qumodlg::ShowMessage(rapport);
    else
        Qumodlg::MessageDlg(rapport, mtWarning, {mbOK}, 0);
    return ok;
}

// Two lesson periods need 100 minutes; between 09:00 and 10:30 there are 90, so this raises and
// names 90 / 50 = 1.8 as the maximum. An invalid start or end gives a span of 0.
void CheckDuurtijdLes(double lestijden, const QDateTime& aanvang, const QDateTime& einde)
{
    const double minuten = lestijden * cMinutenPerLestijd;
    const double span = std::fabs(double(aanvang.msecsTo(einde))) / 60000.0;
    if (minuten - span <= 0.1)
        return;
    Qumoutils::RaiseClientError(
        S("Lestijd van de les in minuten (%s)\r\nmag niet groter zijn dan minuten tussen eintijd en aanvangstijd (%s).\r\n"
          "Lestijden mag maximaal %s zijn met deze aanvangstijd en eindtijd."),
        {Sysutils::FormatFloat(S("0.##"), minuten), Sysutils::FormatFloat(S("0.##"), span),
         Sysutils::FormatFloat(S("0.##"), span / cMinutenPerLestijd)});
}

// An unset first date leaves that range open at the start, as zero lies before a real lesson date,
// while an unset last date refuses every real lesson date.
bool CheckDatumsLesmomenten(const QDateTime& lesdatum, const QDateTime& klasVan, const QDateTime& klasTot,
                            const QDateTime& imvVan, const QDateTime& imvTot, const QDateTime& lessenVan,
                            const QDateTime& lessenTot)
{
    const double dag = Waarde(lesdatum);
    const auto binnen = [dag](const QDateTime& van, const QDateTime& tot) {
        return dag >= Waarde(van) && dag <= Waarde(tot);
    };
    return binnen(imvVan, imvTot) && binnen(lessenVan, lessenTot) && binnen(klasVan, klasTot);
}

// Only the percentage is known here, so the zero and negative requirements that LesTijdenBlok
// treats apart cannot be told from it: a percentage of 0 gives TeWeinig.
TLesTijdenNiveau LesTijdenNiveau(Currency percentage)
{
    if (percentage < Currency(92))
        return TLesTijdenNiveau::TeWeinig;
    if (percentage > Currency(100))
        return TLesTijdenNiveau::TeVeel;
    return TLesTijdenNiveau::Bereikt;
}

} // namespace Vwochecks
