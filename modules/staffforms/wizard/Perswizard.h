#pragma once
// The rules of the PERS wizard, without widgets: the form types it offers
// with their server jobs, the job data of each type, when "&Aanmaken" may
// be pressed, the dates it proposes and the texts of the Pers 16tris mails.
//
// Job data: an array of n + 7 values (0 to n + 6). Values 0 to 6 are the
// same for every type (TKop): institution, -1, the new form's id, the type
// ordinal, the staff member, the mandated person's name and the validity
// date; the type's own values follow (TDetails). Dates of the type's own
// values are 0 when empty, ids -1 when nothing is chosen.

#include "types/Admtypescodes.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace Perswizard {

// The provider whose generator gives the ids of new forms.
inline constexpr const char* PersGenerator = "DSPPersPerPersoneel";
// The job of Pers 16tris, run once per staff member.
inline constexpr int JobPers16tris = 81;

// The captions of the type combo, item n being ordinal n.
const QStringList& TypeCaptions();
// The server job of a type; 0 for a type without one (Pers 19, and Pers
// 16tris, which runs job 81 per staff member).
int JobVanType(TPersType type);

// The boxes of "Te melden wijzigingen" (Pers 6) with their values.
struct TWijziging
{
    const char* Caption;
    int Waarde;
};
const QList<TWijziging>& Wijzigingen();

// What every form gets.
struct TKop
{
    qint64 ISID = -1;
    qint64 PersID = -1;
    TPersType Type = TPersType::ptPers1;
    qint64 PSID = -1;
    QString Gemandateerde;
    QDate Geldigheid;
};

// The values a type may add; each type reads its own (see the job table).
struct TDetails
{
    // Pers 2
    QDate DatumVorige;
    int Weken = 0;
    bool GeenOpdrachtlijn = false;
    // Pers 2 and 5: the main structure (-1 none) and the mentions (1
    // "Vermeld adm. groep", 2 "Vermeld eenheid").
    qint64 Hoofdstructuur = -1;
    bool VermeldAdmGroep = false;
    bool VermeldEenheid = false;
    // Pers 3
    QDate Einddatum;
    // Pers 3, 5 ("ATO") and 6: the administrative state, -1 none.
    qint64 AdmToestand = -1;
    // Pers 4
    QDate BeginPeriode;
    QDate EindPeriode;
    QDate VorigePeriode;
    int TotaalVorige = 0;
    // Pers 4, 7, 8, 9, 10, 12, 13, 14, 18, 19bis
    bool GeenDetails = false;
    // Pers 5
    bool DetailsOverslaan = false;
    qint64 Vervanging1 = -1;
    qint64 Vervanging2 = -1;
    // Pers 6: the sum of the ticked changes.
    int Wijzigingen = 0;
    // Pers 9, 10, 13, 14: the function; Pers 9, 10 the subject.
    qint64 Ambt = -1;
    qint64 Vak = -1;
    QDate DatumOrigineel;
    // Pers 18 and 19bis
    QDate Startdatum;
};

// The mandated person's name as value 5: first name, a blank and name for
// Pers 15, name, a blank and first name for every other type; empty when
// none is chosen (both empty).
QString GemandateerdeNaam(TPersType type, const QString& naam, const QString& voornaam);

// The job data of a form; raises "Interne fout : Ongeldig Pers type" for a
// type without a job.
QVariantList JobData(const TKop& kop, const TDetails& details);
// The job data of one staff member of a Pers 16tris run: a Pers 16 (type
// 15) for him under the new id.
QVariantList Pers16trisData(const TKop& kop, qint64 persID, qint64 psID);

// Whether "&Aanmaken" may be pressed: an institution and a staff member
// chosen, the validity date filled and the type's details complete. A type
// ordinal above 21 raises "Interne fout : Ongeldig Pers type".
bool KanAanmaken(int typeOrdinal, bool instelling, bool personeelslid, const QDate& geldigheid,
                 const TDetails& details);

// The staff member as the look-up shows him: code, register number, first
// name and name joined by blanks, at most 120 characters.
QString PersoneelOmschrijving(const QString& code, const QString& stamboeknummer, const QString& voornaam,
                              const QString& naam);
// The staff look-up reads "D&irecteur" for these types, else "&Personeelslid".
bool VraagtDirecteur(TPersType type);
QString PersoneelLabel(TPersType type);
// Pers 7 is made on 1 September of the validity date's calendar year.
QDate Pers7Geldigheid(const QDate& geldigheid);
// The two "Vermeld" boxes apply to main structure "417" only.
bool VermeldMogelijk(const QString& hoofdstructuurCode);

// The subject text and the result name of a Pers 16tris mailing.
struct TMailTekst
{
    QString Onderwerp;
    QString Resultaat;
};
TMailTekst MailTekst(bool pers16, bool certimed);
// The subject of one mail: the subject text, the name and the first name.
QString MailOnderwerp(const QString& tekst, const QString& naam, const QString& voornaam);
// The body of one mail.
QStringList MailBody(const QString& tekst, const QString& naam, const QString& voornaam);
// The attachments' file names: "Pers16-<name>-<first name>.pdf",
// "Certimed-<name>-<first name>.pdf".
QString Pers16Bijlage(const QString& naam, const QString& voornaam);
QString CertimedBijlage(const QString& naam, const QString& voornaam);

} // namespace Perswizard
