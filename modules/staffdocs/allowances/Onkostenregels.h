#pragma once
// The rules of the expense-allowance screens: the default period, job
// 166's data, the kinds of the result rows, which reports and actions the
// selection allows and how the report parameters are written. Widget-free;
// the three screens of Frmonkostenvergoeding apply them.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace Onkostenregels {

inline constexpr int JobOnkostenvergoeding = 166; // "Vergoeding onkosten"

// 1 January to 31 December of the work date's year; of the year before
// when the work date lies in January.
std::pair<QDate, QDate> StandaardPeriode(const QDate& werkdatum);

// What a screen selects for job 166.
struct TSelectie
{
    int ID = -1;   // SC_ID, IM_ID or PS_ID
    int Mode = 0;  // 0 per school, 2 per governing body, 1 per staff member
    QStringList Types; // P_IDs of the checked salary types, in list order
    QDate Begin, Eind;
    bool Opsplitsen = false;
    bool AlleenNietBetaald = false;
    bool AlleenBetaald = false;
    bool Plaffoneren = false;
    bool MetPlaffoneren = true; // false on the screen per staff member
};
// The twelve values; index 9 only when marking paid (`betaaldOp`, and the
// mode is then -1), index 11 empty without the cap box.
QVariantList JobData(const TSelectie& selectie, const QDate& betaaldOp = QDate(), bool betalen = false);

// The kind of a result row as text (J_TYPERECORD); the screen per staff
// member knows transport (0) and bicycle (anything else).
QString Soort(int typeRecord, bool perPersoneel = false);

// Whether the wage statements ("Loonfiches", "Fiches 281.10") are offered:
// without an "MC" type while the split box is not checked, with one while
// neither it nor the split box is checked.
bool LoonfichesToegestaan(bool mcAanwezig, bool mcAangevinkt, bool opsplitsen);

// The payment restriction of the screen per school (database option
// "PSONBOA"): the codes of the fetched types decide.
struct TBetaalrechten
{
    bool Betaalopdracht = false;
    bool AlsBetaald = false;
};
bool IsDienstType(const QString& code); // "DVA", "DVF", "DVOV" and "KEAW"
TBetaalrechten Betaalrechten(bool optie, bool rijen, const QStringList& codes, bool boimAanwezig, bool beheerder);

// A report parameter's boolean: "-1" or "0".
QString Bool(bool value);

// The mail of the individual statements.
QString MailOnderwerp();
QString MailTekst(int jaar);
QString FicheBestand(int jaar, const QString& instellingsnummer);
QString ResultaatTitel(int jaar, const QString& instellingsnummer);

} // namespace Onkostenregels
