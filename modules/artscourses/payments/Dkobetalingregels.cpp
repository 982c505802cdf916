/*
 * Answers the payment screen's questions from constant tables and small functions that keep no
 * state between calls. A payment code goes through Wijze to a TWijze, which Paneel turns into the
 * labels and flags of the payment panel; the type number of an amount due goes straight into
 * Soort. IsOpleidingscheque is shared by Wijze and GetSoortBetaling, so both judge a voucher code
 * the same way.
 */
#include "Dkobetalingregels.h"

namespace Dkobetalingregels {

namespace {

// The position in this table is the type number, from TypeOfficieel (0) to TypeExperiment (4), so
// rows cannot be reordered without those constants.
constexpr TSoortTeBetalen cSoorten[] = {
    {"Officiëel inschrijvingsgeld", true, false, false, true, true, false, false, true},
    {"Extra inschrijvingsgeld", true, true, true, false, true, true, false, false},
    {"Huur instrumenten", false, true, false, false, false, false, false, false},
    {"Andere", true, true, true, false, true, true, true, false},
    {"Inschrijvingsgeld experiment", true, false, false, true, true, false, false, true},
};
constexpr TSoortTeBetalen cOngekend{"(ongekend type)", false, false, false, false, true, true, false, false};

constexpr TPaneel cOverschrijving{"Datum betaling", "Ref. uittreksel", "Bedrag", false, true, false, false, false};
constexpr TPaneel cOpleidingscheque{"Datum lijst", "Nummer", "Totaal bedrag", true, false, true, false, true};
constexpr TPaneel cSportcheque{"Extra datum", "Nummer", "Totaal bedrag", false, false, false, true, true};
constexpr TPaneel cAndere{"Extra datum", "Referentie", "Bedrag", false, true, false, false, false};

} // namespace

const TSoortTeBetalen& Soort(int type)
{
    if (type >= 0 && type < int(std::size(cSoorten)))
        return cSoorten[type];
    return cOngekend;
}

bool IsOpleidingscheque(const QString& code)
{
    return code.trimmed().left(6).compare(QLatin1String("OPLCHK"), Qt::CaseInsensitive) == 0;
}

TWijze Wijze(const QString& code)
{
    // Trimming and upper-casing let " over " match "OVER". Only the voucher test goes by prefix:
    // "OPLCHK2" is a voucher, "OVER2" ends up as Andere.
    const QString c = code.trimmed().toUpper();
    if (IsOpleidingscheque(c))
        return TWijze::Opleidingscheque;
    if (c == QLatin1String("SPCUCHK"))
        return TWijze::Sportcheque;
    if (c == QLatin1String("OVER"))
        return TWijze::Overschrijving;
    return TWijze::Andere;
}

QStringList VasteCodes()
{
    return {QStringLiteral("CONT"), QStringLiteral("CARD"), QStringLiteral("OVER"), QStringLiteral("OPLCHK"),
            QStringLiteral("SPCUCHK")};
}

const TPaneel& Paneel(TWijze wijze)
{
    switch (wijze) {
    case TWijze::Overschrijving:
        return cOverschrijving;
    case TWijze::Opleidingscheque:
        return cOpleidingscheque;
    case TWijze::Sportcheque:
        return cSportcheque;
    case TWijze::Andere:
        break;
    }
    return cAndere;
}

int GetSoortBetaling(const QString& code, const QDate& betaaldOp, const QDateTime& aanmelding)
{
    if (!IsOpleidingscheque(code))
        return sbAndere;
    // The payment date counts as midnight, so 3 September against a registration on 3 September at
    // 14:30 gives sbEerste and 4 September gives sbLater. An invalid date or registration also
    // gives sbLater.
    return betaaldOp.isValid() && aanmelding.isValid() && QDateTime(betaaldOp, QTime(0, 0)) <= aanmelding ? sbEerste
                                                                                                          : sbLater;
}

QString SoortBetalingTekst(int soort)
{
    switch (soort) {
    case sbEerste:
        return QStringLiteral("Eerste betaling");
    case sbLater:
        return QStringLiteral("Later binnengebracht");
    default:
        return QString();
    }
}

Currency ChequeWaarde(Currency bedrag, int aantal)
{
    return aantal > 0 ? bedrag / aantal : Currency();
}

int LeeftijdOpEindeJaar(const QDate& werkdatum, const QDate& geboren)
{
    // Month and day play no part: with a work date in 2024, births on 1 January and 31 December
    // 2000 both give 24, which BiedtAttestG still accepts.
    return werkdatum.year() - geboren.year();
}

bool BiedtAttestG(int leeftijd)
{
    return leeftijd <= 24;
}

} // namespace Dkobetalingregels
