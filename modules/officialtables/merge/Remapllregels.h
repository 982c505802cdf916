#pragma once
// The rules of the merge of two records of one pupil, without widgets: the
// texts of the nodes of the two selection trees, what the Delete key does
// to a node and its children, the checks of the choice before the preview,
// the registration check and the search's rules.

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

namespace Remapllregels {

// The images of the tree nodes.
inline constexpr int ImgTitel = 0;
inline constexpr int ImgBehouden = 1;
inline constexpr int ImgNietBehouden = 2;
inline constexpr int ImgInfo = 3;
inline constexpr int ImgGekoppeld = 4;
inline constexpr int ImgFout = 5;
inline constexpr int ImgHint = 6;
inline constexpr int ImgVerwijderd = 7;
inline constexpr int ImgOvergenomen = 8;

// The kinds of the nodes (NodeIndex).
enum TNodeKind {
    nkInschrijvingen = 0,
    nkCarriere = 1,
    nkInschrijving = 2,
    nkLoopbaan = 3,
    nkGetuigschrift = 4,
    nkDkoVerificatie = 6,
    nkDkoLoopbaan = 7,
    nkOspInschrijving = 8,
    nkCurriculum = 9,
    nkOspGetuigschrift = 10,
    nkAdressen = 11,
    nkFacturatie = 12,
    nkLLVolg = 13,
    nkAdres = 14,
    nkFacturatieItem = 15,
    nkLLVolgItem = 16,
    nkAfwezigheden = 17,
    nkAfwezigheid = 18,
    nkCvo = 19,
    nkCvoItem = 20,
    nkLeerlingData = 21,
    nkLeerlingDataItem = 22,
    nkInschrijvingData = 23,
    nkVwoInschrijving = 24,
    nkVwoLoopbaan = 25,
    nkVwoGetuigschrift = 26,
};

// --- the texts of the nodes (the values are the fields' display texts)
QString TitelTekst(int kind);
QString CarriereTekst(int carriere);
QString InschrijvingTekst(const QString& van, const QString& tot, const QString& scNaam, const QString& scNummer,
                          bool zonderInstelling, const QString& isCode, const QString& isNaam,
                          const QString& stamboeknummer);
// `klOmschrijving` is empty when the career has no class.
QString LoopbaanTekst(const QString& van, const QString& tot, const QString& klOmschrijving,
                      const QString& agOmschrijving, const QString& leerjaar, const QString& graad);
QString GetuigschriftTekst(const QString& datum, const QString& attest, const QString& percentage,
                           const QString& commentaar);
QString DkoVerificatieTekst(const QString& agOmschrijving, const QString& agCode);
QString DkoLoopbaanTekst(const QString& van, const QString& tot, const QString& klCode, const QString& vak,
                         const QString& psNaam, const QString& psVoornaam);
// Module and VWO enrolments.
QString OpleidingInschrijvingTekst(const QString& op, const QString& opleiding);
QString CurriculumTekst(const QString& van, const QString& tot, const QString& klas, const QString& oeCode,
                        const QString& oeNaam, const QString& agOmschrijving);
// Module and VWO certificates, arts-school verifications: "%s - %s".
QString DatumAttestTekst(const QString& datum, const QString& attest);
QString VwoLoopbaanTekst(const QString& van, const QString& tot, const QString& klas, const QString& vomCode,
                         const QString& vomOmschrijving);
QString AdresTekst(const QString& type, const QString& straat, const QString& nummer, const QString& bus,
                   const QString& postnummer, const QString& gemeente);
// Billing and follow-up items: "%s: %d".
QString AantalNaTekst(const QString& omschrijving, int aantal);
// Pupil data and enrolment extra data: "%d %s".
QString AantalVoorTekst(int aantal, const QString& omschrijving);
QString AfwezighedenTekst(int aantal);
// The line above a tree.
QString LeerlingTekst(const QString& naam, const QString& voornaam, const QString& geboortedatum, int id);

// --- the Delete key
// Whether a node with the image reacts.
bool Reageert(int image);
// The node's image after Delete: a node of the tree of the pupil to keep
// under a parent that is not kept stays as it is.
int GeflipteBeeld(int image, bool targetTree, int parentImage);
// A direct child's image after its parent became `parentImage`.
int KindBeeld(int childImage, int parentImage);

// --- the checks
struct TInschrijving
{
    int ID = 0;
    int School = 0;
    QString Instellingsnummer;
    QString Stamboeknummer;
    int Carriere = 0;
    QDate Van, Tot;
    QString VanTekst, TotTekst;
    bool Behouden = false;
};

struct TLoopbaan
{
    int ID = 0;
    int Inschrijving = 0;
    int School = 0;
    QDate Van, Tot;
    QString VanTekst, TotTekst;
    bool Behouden = false;
};

// A module or VWO enrolment.
struct TOnderdeel
{
    int ID = 0;
    int Inschrijving = 0;
    QString DatumTekst;
    bool Behouden = false;
};

struct TZijde
{
    QList<TInschrijving> Inschrijvingen; // in the order of the rows
    QList<TLoopbaan> Loopbanen;
    QList<TOnderdeel> Osp, Vwo;
    QList<int> NietBehoudenAdressen;
    // Every address id the pupil's record still refers to.
    QSet<int> GebruikteAdressen;
};

struct TFout
{
    QString Melding;
    QString Hint; // empty: no hint line
};

// The four checks in order: enrolments, careers, module and VWO
// enrolments, addresses (the source's first).
QList<TFout> Controleer(const TZijde& target, const TZijde& source);

// --- the registration check: type 0 or 1000, not in status 2 or 6, in a
// school of the pupil to keep.
inline constexpr auto Geregistreerd = "Leerling is geregistreerd. Deze kan niet worden verwijderd.";
bool BlokkeertRegistratie(int type, int status, int school, const QSet<int>& scholen);

// --- the search
// The national number counts when its text is a non-zero number.
bool RijksregisternummerGegeven(const QString& text);
// Whether the search may run: a birth date, or both names with one longer
// than one character, or a whole-number pupil id.
bool ZoekenMogelijk(const QString& naam, const QString& voornaam, const QDate& geboortedatum, const QString& id);
// The sort form between "%" wildcards; "%" alone for an empty text.
QString LikePatroon(const QString& text);

} // namespace Remapllregels
