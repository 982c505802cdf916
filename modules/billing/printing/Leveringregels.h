#pragma once
// The rules of the delivery overviews per account period (Frmprintlev.h,
// Frmmaillev.h): the default months of the overview, the job data of job
// 309, and for the mail the addresses that get a pupil's overview, the
// addressee and the texts of each message.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>

class QDateTime;

namespace Leveringregels {

inline constexpr auto VeldenInvullen = "Gelieve de nodige velden in te vullen";
inline constexpr auto EnkelArf = "Elektronisch versturen van leveringen enkel bij .arf ontwerpen";
inline constexpr auto MailerTypes = "Elektronisch versturen van leveringsdocumenten kan enkel met volgende types:";
inline constexpr auto GeenLeveringen = "Er zijn geen leveringen die aan uw selectie voldoen.";
inline constexpr auto FilterNietGevonden = "Filter 'MailenToegestaan' niet gevonden.";

// The months the overview runs over by default: September to June of the
// work date's school year.
struct TPeriode
{
    int JaarVan = 0, MaandVan = 9, JaarTot = 0, MaandTot = 6;
};
TPeriode StandaardPeriode(const QDate& werkdatum);

// What the screen passes to job 309, as chosen.
struct TJobKeuze
{
    QString TypeDetailboek;
    qint64 Detailboek = -1;
    QString JaarVan, MaandVan, JaarTot, MaandTot; // the hidden edits' texts
    qint64 Rekeningperiode = -1;
    bool Betaald = true;
    QString Groepering; // the text of "Groepering": its code
    qint64 Mededeling = -1;
    QDate DatumAfdruk;
    bool Saldo = true;
    bool HuidigeLeerlingen = false;
};
// The 15 values of job 309: years 0 and months 1 where the texts are no
// numbers, the grouping's code -1 when it is none.
QVariantList JobWaarden(const TJobKeuze& keuze, const QDateTime& werkdatum);

// The mail preferences and stored addresses of a pupil's overview row.
struct TLeerlingAdressen
{
    int Flags = 0;
    qint64 AdresId = 0; // LA_ID: the address the overview goes to
    qint64 VaderAdres = 0, MoederAdres = 0, VoogdAdres = 0;
    QString Eigen, Vader, Moeder, Voogd;
};
inline constexpr int MailGezin = 0x10000000;
inline constexpr int MailEigen = 0x1000000;
inline constexpr int MailVader = 0x2000000;
inline constexpr int MailMoeder = 0x4000000;
inline constexpr int MailVoogd = 0x8000000;
inline constexpr int MailPersoneel = 0x200000;
// The four recipients of a pupil's overview: nothing without the family's
// mail bit; the pupil's own address with its bit; a parent's or the
// guardian's only when the overview goes to that address and its bit is set.
std::array<QString, 4> MailAdressenLL(const TLeerlingAdressen& adressen);
// A staff member's: the own address with bit 0x200000, the others empty.
std::array<QString, 4> MailAdressenPS(int flags, const QString& email);

// "Aanspreking": the trimmed text, empty for the codes "?" and "NVT".
QString Aanspreking(const QString& code, const QString& tekst);
// "Aan": the form of address and the name on the address, or the name alone.
QString Aan(const QString& aanspreking, const QString& naamAdres);
// "Code/Klasgroep" of a pupil ("Klasgroep " + group, else "LeerlingID " +
// id) and of a staff member ("PersoneelsCode " + code).
QString CodeKlasgroepLL(const QString& klasgroep, qint64 id);
QString CodeKlasgroepPS(const QString& code);
// The identification types of pupils and participants ("L", "O", "V", "D").
bool IsLeerlingType(const QString& typeIden);

// The texts one message is made of.
struct TRij
{
    QString Rekening; // the account period's description
    QString Aan;
    QString Naam, Voornaam, Aanspreking, NaamAdres;
    QString DatumMail; // the text of "Datum mail"
};
// The trimmed subject template filled in, or "Leveringen <period> - <Aan>".
QString Onderwerp(const QString& sjabloon, const TRij& rij);
// The body template filled in as one text, or the fixed lines.
QStringList Inhoud(const QString& sjabloon, const TRij& rij);
// "Levering-<period>.pdf".
QString Bijlage(const QString& rekening);
// The report file that decides whether mailing is allowed: the book's own,
// else "LevDetPer.arf".
QString Formulier(const QString& naamWrp);

} // namespace Leveringregels
