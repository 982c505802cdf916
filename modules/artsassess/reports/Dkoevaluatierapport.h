#pragma once
// The rules of the evaluation-report screens, without widgets: the job data
// of job 292 per step and for the report run, the class filter's bit table
// and filter text, the group filter, and who gets a pupil's report by mail.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace Dkoevaluatierapport {

constexpr int JobAfdrukRapporten = 292;
constexpr int JobDataCount = 9;

// The screens of the family (job value 2).
enum TModus { mdKlas = 0, mdLeerkracht = 1, mdAG = 2 };

// What the screen knows when it builds the job data.
struct TJobContext
{
    TModus Modus = mdKlas;
    qint64 Instelling = -1;
    qint64 WerkJaarID = -1;
    QDate StartWerkJaar;
    QDate EindeWerkJaar;
    // The restriction box ("Alleen vakken geselecteerde ...").
    bool Beperking = false;
};

// The data of a list step: 0 the first list, 1 and 2 the next ones.
QVariantList StapData(const TJobContext& context, int stap);
// The data of the report run: the kind of report (0 subject, 1
// administrative group, 2 domain) and the periods as a TIDList text.
QVariantList RapportData(const TJobContext& context, int soort, const QString& periodes);

// A box of the class filter: its row, its column and the class-flag bit.
struct TKlasFilterVak
{
    QString Rij;
    int Leerjaar = 0; // 1 .. 6
    int Bit = 0;
};
// The rows "Lagere graad" .. "Domeinoverschrijdend / Eerste graad" and the
// columns "1ste leerjaar" .. "6de leerjaar".
QStringList KlasFilterRijen();
QStringList KlasFilterKolommen();
// Every box of the filter, row by row.
const QList<TKlasFilterVak>& KlasFilterVakken();
// Whether a class's flags share a bit with the mask of the ticked boxes.
bool KlasPast(int dkoFlags, int masker);
// The class list's filter for the ids of the matching classes:
// "(kl_id in (3,7)) ", or "(1=0)" when no class matched.
QString KlasFilter(const QList<qint64>& klassen);

// The grade look-up's filter, set when a domain is first chosen.
QString GraadFilter();
// The code of the "DKDO" row of a domain button: "1" "&Beeldende kunst",
// "2" "&Dans", "3" "&Muziek", "4" "&Woord", "5" "Domeinoverschrijdend";
// "0" when none is set.
enum TDomein { doGeen, doBeeldendeKunst, doMuziek, doWoord, doDans, doDomeinoverschrijdend };
QString DomeinCode(TDomein domein);
// The bit of IS_FLAGS that enables a domain button; -1 always enabled.
int DomeinBit(TDomein domein);
// The group list's filter on the domain and the grade (ids -1: left out).
QString GroepFilter(qint64 domeinID, qint64 graadID);

// A recipient of a pupil's report.
struct TOntvanger
{
    QString Adres;
    bool Leerling = false;
};
// The pupil's own address for bit 24 of LL_FLAGS, the father's for bit 25,
// the mother's for bit 26; each only when its trimmed address is not empty.
QList<TOntvanger> Ontvangers(int llFlags, const QString& email, const QString& vader, const QString& moeder);
QString MailOnderwerp(const QString& naam, const QString& voornaam);
QStringList MailTekst(const QString& naam, const QString& voornaam);

} // namespace Dkoevaluatierapport
