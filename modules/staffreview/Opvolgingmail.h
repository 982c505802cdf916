#pragma once
// The invitation to a follow-up conversation, without widgets: the
// addressees (the evaluated staff member and the two evaluators), the
// default subject and text of the mail, and the calendar file that goes
// with it.
//
//     TPersoonDatas personen;
//     personen.Add(psID, naam, voornaam, code, email, Opvolgingmail::TypeVan(psID, personeel, ev1, ev2));
//     const QByteArray ics = Opvolgingmail::KalenderBestand(gesprek, personen, mailEv1, mailEv2, nu);
//
// The calendar file is UTF-8 with CR LF after every line; each property is
// its name on one line and its parameters and value on folded lines after
// it. Times of the conversation are local times; the stamps are UTC.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

enum class TPersoonType
{
    ptPersoneelslid = 0,
    ptEvaluator1 = 1,
    ptEvaluator2 = 2,
    ptIMCP = 3
};

class TPersoonData
{
public:
    int PS_ID = -1;
    QString Naam;
    QString Voornaam;
    QString Code;
    QString Email;
    TPersoonType PersoonType = TPersoonType::ptPersoneelslid;

    // First name, a space and name.
    QString VolledigeNaam() const { return Voornaam + u' ' + Naam; }
};

class TPersoonDatas
{
public:
    TPersoonData& Add();
    int Count() const { return int(FItems.size()); }
    const TPersoonData& Item(int index) const { return FItems.at(index); }
    void Clear() { FItems.clear(); }
    // The first addressee of that type; nullptr when none.
    const TPersoonData* GetPS() const { return Get(TPersoonType::ptPersoneelslid); }
    const TPersoonData* GetEv1() const { return Get(TPersoonType::ptEvaluator1); }
    const TPersoonData* GetEv2() const { return Get(TPersoonType::ptEvaluator2); }
    const TPersoonData* GetIMCP() const { return Get(TPersoonType::ptIMCP); }
    const TPersoonData* Get(TPersoonType type) const;

private:
    QList<TPersoonData> FItems;
};

namespace Opvolgingmail {

inline constexpr auto cGeenUren = "Geen uren van/tot ingevuld. Gelieve eerst de uren in te vullen.";
inline constexpr auto cGeenData = "Geen data voor personeelslid en evaluatoren.";
inline constexpr auto cIcalHernoemen = "Kon het tijdelijke ical bestand niet hernoemen";
inline constexpr auto cPdfHernoemen = "Kon het tijdelijke PDF bestand niet hernoemen";
inline constexpr auto cIcalBijlage = "ICalEntry.vcs";
inline constexpr auto cPdfBijlage = "GepersFuncBeschr.pdf";

// The type of the addressee with staff id `psID`: the staff member, else
// evaluator 1, else evaluator 2 (matched in that order).
TPersoonType TypeVan(int psID, int personeel, int evaluator1, int evaluator2);

// What the mail and the calendar file say of the conversation.
struct TGesprek
{
    int EV_ID = -1;
    // The type's description; empty when the type is not found.
    QString TypeOmschrijving;
    bool TypeGevonden = false;
    QDate Gepland;
    QTime VanUur;
    QTime TotUur;
    // The fields as text (the workstation's formats).
    QString GeplandTekst;
    QString VanUurTekst;
    QString TotUurTekst;
    QString PeriodeVanTekst;
    QString PeriodeTotTekst;
    QString Functie;
    QString Onderwerp;
};

QString StandaardOnderwerp(const TGesprek& gesprek);
QStringList StandaardTekst(const TGesprek& gesprek, const TPersoonDatas& personen);

// The description of the calendar entry, escaped for the file.
QString Beschrijving(const TGesprek& gesprek);
// A text value escaped as the calendar format wants it: backslash,
// semicolon and comma escaped, every line break as backslash and n.
QString Escape(const QString& tekst);
// A date and time as the file writes them (yyyyMMddTHHmmss).
QString KalenderTijd(const QDateTime& tijd);

// The calendar file: `samenvatting` the subject as edited; `mailEv1` and
// `mailEv2` whether the evaluators are mailed (then attendees); `nu` the
// moment of writing (its UTC time is the stamp).
QByteArray KalenderBestand(const TGesprek& gesprek, const TPersoonDatas& personen, const QString& samenvatting,
                           bool mailEv1, bool mailEv2, const QDateTime& nu);

} // namespace Opvolgingmail
