#pragma once
// The rules of the screens that make interventions and guidance records
// for many pupils at once: the user's roles from his role masks, the job
// data of jobs 294 and 378, the levels a user may give and the texts the
// screens show. Widget-free.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>

namespace Lloingroepregels {

// A role of the user: its number as text and its bit (2^n).
struct TRol
{
    QString Nummer;
    int Bit = 0;
    bool operator==(const TRol&) const = default;
};

// The roles of rows whose flags FA_ROL1 .. FA_ROL16 say which roles they
// hold (one flag list per row, index 0 is role 1), sorted on the role
// number, each once.
QList<TRol> RollenUitVlaggen(const QList<QList<bool>>& rijen);
// The role ids 1 .. 16 present in any of the masks, ascending.
QList<int> RollenInMasks(const QList<int>& masks);
// 2 to the power of the role id; 0 for none (-1 or out of range).
int RolBit(int rolID);

// A level typed into an edit: the number, 0 when it is not one; no higher
// than the maximum.
int BegrensNiveau(const QString& getypt, int maximum);

// "Opgelet: ..." for interventions that already exist; empty for none.
QString WaarschuwingBestaand(int aantal);
// "Er zal 1 interventie ..." / "Er zullen %d interventies ...".
QString BevestigingAanmaken(int aantal);
// "Ingave interventie in groep voor klas %s".
QString TitelOpmerking(const QString& klasCode);
// "Geb. datum " and the date as "dd mmmm yyyy" in the system's language.
QString GeboorteTekst(const QDate& datum);
// A typed date, or today when it is no date.
QDate DatumOfVandaag(const QDate& getypt, const QDate& vandaag);

// Job 294: the prepare data.
QVariantList JobDataOphalen(int userID, int schoolID, int klasID, int rolBit);
// Job 294: the execute data.
struct TKenmerken
{
    int Niveau = 0;
    int Inzage = 0;
    int Type = -1;
    int Motief = -1;
    int Status = -1;
    QDate Datum;
    QDateTime Tijdstip;
};
QVariantList JobDataUitvoeren(int userID, int schoolID, int klasID, int rolBit, const TKenmerken& kenmerken);

// Job 378.
struct TGroepActie
{
    QString Groepen;        // "3,17"
    bool Aanmaken = true;   // "+" / "-"
    int Niveau = 0;
    int Inzage = 0;
    QDate Datum;
    int Type = -1;          // intervention or guidance type
    int Motief = -1;        // intervention: motive; guidance: subtype
    int Status = -1;
    QString Omschrijving;
    QString Opmerking;
    // An intervention's guidance: sent when its date and type are given.
    QDate BegeleidingDatum;
    int BegeleidingType = -1;
    int BegeleidingSubtype = -1;
};
QVariantList JobDataInterventies(const TGroepActie& actie);
QVariantList JobDataBegeleidingen(const TGroepActie& actie);
// Refuses a guidance remark longer than 1024 characters.
void ControleerOpmerking(const QString& opmerking);

} // namespace Lloingroepregels
