#pragma once
// The rules of the arts-school pupil selection screens: who gets a fiscal
// attest by mail and at which addresses, the mail texts with their merge
// fields, the id lists the prints get, the saved list layouts found by name
// and the domain the course lines of the selection screen are filtered on.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace Dkoselectieregels {

// The age that decides the fiscal attest: whole years of 365.25 days from
// the birth date to 1 September of the school year holding the work date.
int LeeftijdFiscaalAttest(const QDate& geboortedatum, const QDate& werkdatum);
// Below 14 at that date.
bool KrijgtFiscaalAttest(const QDate& geboortedatum, const QDate& werkdatum);

// LL_FLAGS bits of the mail addresses a family chose.
constexpr qint64 cMailLeerling = qint64(1) << 24;
constexpr qint64 cMailVader = qint64(1) << 25;
constexpr qint64 cMailMoeder = qint64(1) << 26;

// The addresses a pupil's attest goes to, in the order pupil, father,
// mother: each whose bit is set and that is not blank, trimmed.
QStringList Ontvangers(qint64 flags, const QString& leerling, const QString& vader, const QString& moeder);

// Subject and body of a mail setting (IE_MEMO: comma text of "Subject=" and
// "Body=", names in any case).
struct TMailTekst
{
    QString Onderwerp;
    QString Bericht;
};
TMailTekst LeesMailSetting(const QString& memo);

// The text with every "[:name:]" replaced by the value `veld` gives for the
// name; `veld` returns false for a field that does not exist, which raises
// "Veld mail niet gevonden (%s)." with the name.
QString VulVelden(const QString& tekst, const std::function<bool(const QString& naam, QString& waarde)>& veld);

// The ids of a print parameter joined by ", "; "-1" when there are none.
QString IDLijst(const QList<int>& ids);

// The index of the layout of that name among `namen` (letter case aside);
// -1 when there is none.
int ZoekProfiel(const QStringList& namen, const QString& naam);

// The domain code the course lines are filtered on: the first button down
// in the order music "3", word "4", dance "2", visual arts "1"; empty with
// none down.
QString Domeinfilter(bool muziek, bool woord, bool dans, bool beeldend);
// The domain buttons an institution's IS_FLAGS enable: music bit 5, word 6,
// dance 7, visual arts 4.
struct TDomeinen
{
    bool Muziek = false;
    bool Woord = false;
    bool Dans = false;
    bool Beeldend = false;
};
TDomeinen Domeinen(int isFlags);

// DKV_FLAGS of an approved web enrolment: bit 1 (not official) cleared
// unless the group's code begins with "99", bit 5 (not yet approved) always.
int GoedgekeurdeVlaggen(int flags, const QString& agCode);

} // namespace Dkoselectieregels
