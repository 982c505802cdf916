#pragma once
// The rules of the official-table screens, free of widgets: who may change
// an official row, what a new row starts with, the checks of countries,
// schools and school holidays, the free-field captions of external
// addresses, web addresses and the literal filter of the link screens.
//
// A row of an official table is "O" (published by the department) or "U"
// (made by a user of the school); the modular tables also know "W", which
// counts as official there. Each screen answers the edit and delete
// questions with one of the rules below; the server's providers apply the
// same rules to every write (see server/providers/officieletabellen.sql).

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace Offtabelregels {

enum class TRechtenRegel : quint8
{
    rrStandaard, // the screen's rights alone
    rrA,         // "O" is official unless the user id is 0; official rows stay
    rrAB,        // rule A's official rows only for administrators
    rrB,         // "O" only for administrators
    rrBW,        // rule B, "W" counting as official too
    rrC,         // "O" never
    rrD,         // non-"O" always, "O" only for administrators
    rrAlleenLezen,
    rrE,         // the school's own rows ("U"), or every row for the user with id 0
};

// Whether the row may be edited or deleted (both answer alike) under the
// rule, on top of the screen's rights.
bool MagWijzigen(TRechtenRegel regel, const QString& recordType, int userID, bool beheerder);

// The check boxes of AG_TELLINGTYPES, bit 0 first.
const QStringList& TellingTypes();

// The country flags: the text refusing a user-made country (any record
// type but "O") that lacks one of its two flag bits; empty when it may be
// stored.
QString LandFout(const QString& recordType, int flags);
inline constexpr int LandNietGeboorteland = 1;
inline constexpr int LandNietDomicilieland = 2;

// The NIS code of a municipality after its country changed: "99999" for a
// foreign country, an "99999" cleared for Belgium, anything else kept.
QString NisCodeVoorLand(bool belgie, const QString& nisCode);
inline constexpr const char* NisBuitenland = "99999";
inline constexpr const char* NisBelgie = "00150";

// An institution number: exactly six letters or digits.
bool IsInstellingsnummer(const QString& nummer);

// School holidays: raises "VAN datum voorbij TOT datum." when `tot` lies
// before `van`; answers the flags with the school-day bit cleared when the
// two differ.
int VakantieFlags(const QDate& van, const QDate& tot, int flags);
inline constexpr int VakantieLesdag = 1;

// The label tag a code of type "EAVVC" names: the code without its first
// four characters, trimmed, as a number n (0 when it is none); n for a
// code holding "VELD", else -n.
int VrijVeldTag(const QString& code);

// The address the web-address action opens: as typed when it starts with
// "http://" or "https://" (any case), else with "http://" in front; nothing
// is lower-cased. Empty for an empty address and for one that is no valid
// http or https address then.
QString WebAdres(const QString& adres);

// The literal filter of a link screen's list: the code or the description
// contains the text (the description without regard to case when asked);
// an empty text matches every row.
bool FilterPast(const QString& tekst, const QString& code, const QString& omschrijving,
                bool omschrijvingZonderHoofdletters);

// Dual learning: the agreement kinds and qualification kinds (code, text).
QStringList OvereenkomstCodes();
QString OvereenkomstOmschrijving(int index);
QStringList KwalificatieCodes();
QString KwalificatieOmschrijving(int index);

} // namespace Offtabelregels
