/*
 * Turns the codes and numbers of register calls into Dutch captions and converts course codes
 * between number and hexadecimal text. Status and error codes are chosen by their first letter.
 * Object statuses, object types and call types go through Lookup on a constant table, and the
 * caller of Lookup decides what an unknown number shows. The functions keep no state between
 * calls, so they can be called in any order. The date conversions and ZerozuCursusNummer hand
 * their work to Admtypes.
 */
#include "types/Departementutils.h"

#include "rtl/Format.h"
#include "rtl/Textutils.h"
#include "types/Admtypes.h"

#include <QStringView>

#include <utility>

namespace {

using TCaption = std::pair<int, QStringView>;

// Scans the table from the top and returns the first match, so the numbers may have gaps and need
// no order, but a second row with the same number would never be reached. An empty result means
// "not found" to the callers, which holds as long as no row has an empty caption.
template<std::size_t N>
QString Lookup(const TCaption (&table)[N], int number)
{
    for (const auto& [key, text] : table) {
        if (key == number)
            return text.toString();
    }
    return QString();
}

// Quotes the text exactly as it came in, not upper-cased or trimmed, so the log shows what was
// really stored.
QString Onbekend(const QString& text)
{
    return QStringLiteral("Onbekend : \"") + text + QLatin1Char('"');
}

// An empty text gives the null character instead of reading position 0, which does not exist. No
// case label matches that character, so the switches below end in their default and show the
// unknown text with empty quotes.
QChar FirstUpper(const QString& text)
{
    return text.isEmpty() ? QChar() : text.at(0).toUpper();
}

} // namespace

// --- TDepUtils -------------------------------------------------------------------

QString TDepUtils::StatusString(const QString& status)
{
    // Only the first character counts: "v", "V" and "Verzonden" all give "Verwerkt". A leading
    // blank is not skipped, so " V" ends up as unknown.
    switch (FirstUpper(status).unicode()) {
    case u'B':
        return QStringLiteral("In behandeling");
    case u'C':
        return QStringLiteral("Geannuleerd");
    case u'R':
        return QStringLiteral("Opnieuw proberen");
    case u'V':
        return QStringLiteral("Verwerkt");
    case u'X':
        return QStringLiteral("Te verzenden");
    default:
        return Onbekend(status);
    }
}

QString TDepUtils::FoutcodeString(const QString& foutcode)
{
    // The letters have their own meaning here and cannot be shared with StatusString: C is
    // "Communicatiefout" as an error code but "Geannuleerd" as a status, and O is known only here.
    switch (FirstUpper(foutcode).unicode()) {
    case u'C':
        return QStringLiteral("Communicatiefout");
    case u'D':
        return QStringLiteral("Gegevens ontbreken");
    case u'F':
        return QStringLiteral("Fout opgetreden");
    case u'I':
        return QStringLiteral("Onvolledige gegevens");
    case u'O':
        return QStringLiteral("OK");
    case u'X':
        return QStringLiteral("Nog niet verzonden");
    default:
        return Onbekend(foutcode);
    }
}

// --- TDiscimusUtils ----------------------------------------------------------------

QString TDiscimusUtils::DiscimusObjectStatusToString(int status)
{
    // Covers the same range 0 to 6 as Departementconst::GetDiscimusIDStatusdescription, but with
    // other wording and with a visible text for an unknown status.
    static constexpr TCaption Teksten[] = {
        {0, u"Nieuw object"},
        {1, u"In wachtrij voor aanmaak"},
        {2, u"Aanmaak mislukt"},
        {3, u"Aangemaakt"},
        {4, u"In wachtrij voor verwijderen"},
        {5, u"Verwijderen mislukt"},
        {6, u"Verwijderd"},
    };
    const QString text = Lookup(Teksten, status);
    // An empty caption stands for a number outside the table, so 7 gives "Onbekende status: 7".
    return text.isEmpty() ? Sysutils::Format(QStringLiteral("Onbekende status: %d"), {status}) : text;
}

QString TDiscimusUtils::DiscimusObjectTypeToString(int objectType)
{
    // One numbering for the objects of several registers, with gaps: 7, 1007 and 1008 have no row,
    // so 7 gives "Onbekend type : 7". These numbers are separate from the call types: 1003 is
    // "Les" here, while DavinciCallTypeToString gives "Annuleer ingerichte opleidingsvariant" for
    // it.
    static constexpr TCaption Teksten[] = {
        {0, u"Geregistreerd Persoon"},
        {1, u"Inschrijving"},
        {2, u"Inschrijving adm. groep"},
        {3, u"Discimus job"},
        {4, u"Extern object"},
        {5, u"Discimus aanwezigheid informatie"},
        {6, u"Leerlingkenmerken"},
        {8, u"Tuchtmeldingen"},
        {9, u"Ondersteuningen"},
        {10, u"Inschrijvingen Internaat"},
        {1000, u"Da Vinci Geregistreerd Persoon"},
        {1001, u"Ingerichte Opleiding Variant"},
        {1002, u"Ingerichte Module Variant"},
        {1003, u"Les"},
        {1004, u"Aanmelding"},
        {1005, u"Plaatsing"},
        {1006, u"Participatie"},
        {1009, u"HVN aanmelding"},
        {1010, u"HVN Plaatsing"},
        {1011, u"Studiebewijs"},
        {2001, u"KBI Dossier"},
        {2002, u"KBI Testresultaat"},
        {3000, u"DKO Geregistreerd Persoon"},
        {3001, u"DKO Inschrijving"},
    };
    const QString text = Lookup(Teksten, objectType);
    return text.isEmpty() ? Sysutils::Format(QStringLiteral("Onbekend type : %d"), {objectType}) : text;
}

QString TDiscimusUtils::DiscimusCallTypeToString(int callType)
{
    static constexpr TCaption Teksten[] = {
        {1, u"Creeer geregistreerd persoon"},
        {2, u"Wijzig geregistreerd persoon"},
        {3, u"Annuleer geregistreerd persoon"},
        {4, u"Raadpleeg geregistreerd persoon"},
        {5, u"Raadpleeg uniek persoon"},
        {6, u"Creeer Inschrijving"},
        {7, u"Wijzig Inschrijving"},
        {8, u"Annuleer Inschrijving"},
        {9, u"Raadpleeg Inschrijving"},
        {10, u"Creeer Inschrijving Adm"},
        {11, u"Wijzig Inschrijving Adm"},
        {12, u"Annuleer Inschrijving Adm"},
        {13, u"Raadpleeg Inschrijving Adm"},
        {14, u"Raadpleeg dubbele inschrijvingen"},
        {15, u"Dump inschrijvingen"},
        {16, u"Ophalen schoolloopbanen"},
        {100, u"Creeer aanwezigheidsinformatie"},
        {101, u"Wijzigen aanwezigheidsinformatie"},
        {102, u"Annuleren aanwezigheidsinformatie"},
        {103, u"Raadpleeg AanwezigheidsInformatie"},
        {104, u"Raadpleeg AanwezigheidsInfo Overzicht"},
        {105, u"Raadpleeg Totalen AanwezigheidsInformatie"},
        {106, u"Raadpleeg Totalen AanwezigheidsInfo Overzicht"},
        {200, u"Creeer leerlingkenmerken formulier"},
        {201, u"Wijzig leerlingkenmerken formulier"},
        {202, u"Annuleer leerlingkenmerken formulier"},
        {203, u"Raadpleeg leerlingkenmerken"},
        {204, u"Zoek leerlingkenmerken"},
        {401, u"Ophalen studiebewijzen"},
        {500, u"Synchroniseer tuchtmeldingen"},
        {501, u"Raadpleeg tuchtmeldingen"},
        {502, u"Annuleer tuchtmelding"},
        {600, u"Synchroniseer ondersteuningen"},
        {601, u"Raadpleeg ondersteuningen"},
        {700, u"Synchroniseer inschrijvingen internaat"},
        {701, u"Raadpleeg inschrijvingen internaat"},
        {750, u"Ophalen CLB-verslagen"},
        {800, u"Creeer weigering"},
        {801, u"Wijzig weigering"},
        {802, u"Annuleer weigering"},
        {803, u"Raadpleeg weigering"},
    };
    // Unlike the object captions, an unknown call type, such as 17, gives an empty string, so a
    // caller that wants a visible text has to test for that.
    return Lookup(Teksten, callType);
}

QString TDiscimusUtils::DateTimeToDiscimusDate(const QDate& date)
{
    return Admtypes::DateTimeToDiscimusDate(date);
}

QDate TDiscimusUtils::DiscimusDateToDateTime(const QString& text)
{
    return Admtypes::DiscimusDateToDateTime(text);
}

// --- TDavinciUtils -------------------------------------------------------------------

QString TDavinciUtils::DavinciCallTypeToString(int callType)
{
    // The numbers 1028, 1029, 1037 and 1038 lie inside the range but have no row and give an empty
    // string, so a range check alone does not tell whether a call type is known.
    static constexpr TCaption Teksten[] = {
        {1001, u"Registreer ingerichte opleidingsvariant"},
        {1002, u"Wijzig ingerichte opleidingsvariant"},
        {1003, u"Annuleer ingerichte opleidingsvariant"},
        {1004, u"Registreer ingerichte modulevariant"},
        {1005, u"Wijzig ingerichte modulevariant"},
        {1006, u"Annuleer ingerichte modulevariant"},
        {1007, u"Raadpleeg ingerichte modulevariant"},
        {1008, u"Registreer les"},
        {1009, u"Wijzig les"},
        {1010, u"Annuleer les"},
        {1011, u"Raadpleeg les"},
        {1012, u"Registreer geregistreerd persoon"},
        {1013, u"Wijzig geregistreerd persoon"},
        {1014, u"Annuleer geregistreerd persoon"},
        {1015, u"Raadpleeg geregistreerd persoon"},
        {1016, u"Raadpleeg uniek persoon"},
        {1017, u"Registreer aanmelding"},
        {1018, u"Wijzig aanmelding"},
        {1019, u"Annuleer aanmelding"},
        {1020, u"Raadpleeg aanmelding"},
        {1021, u"Registreer plaatsing"},
        {1022, u"Wijzig plaatsing"},
        {1023, u"Annuleer plaatsing"},
        {1024, u"Raadpleeg plaatsing"},
        {1025, u"Registreer participatie"},
        {1026, u"Wijzig participatie"},
        {1027, u"Annuleer participatie"},
        {1030, u"Registreer plaatsingsweigering HVN"},
        {1031, u"Annuleer plaatsingsweigering HVN"},
        {1032, u"Wijzig plaatsingsstatus HVN"},
        {1033, u"Registreer studiebewijs"},
        {1034, u"Annuleer studiebewijs"},
        {1035, u"Raadpleeg studiebewijs"},
        {1036, u"Raadpleeg studiebewijs INSZ"},
        {1039, u"Registreer Overdracht"},
        {1040, u"Registreer vrijstelling"},
        {1041, u"Annuleer vrijstelling"},
        {1042, u"Raadpleeg vrijstelling"},
        {1043, u"Raadpleeg vrijstelling INSZ"},
    };
    return Lookup(Teksten, callType);
}

// --- TMatrixUtils ---------------------------------------------------------------------

QString TMatrixUtils::ZerozuCursusNummer(int id)
{
    return Admtypes::ZerozuCursusNummer(id);
}

QString TMatrixUtils::MakeCursusCode(int id)
{
    // The precision 6 is what keeps the leading zeros, and toUpper makes the letters A to F
    // upper-case. For 255 the result is "0000FF", which GetCursusCode turns back into "255".
    return Sysutils::Format(QStringLiteral("%.6x"), {id}).toUpper();
}

QString TMatrixUtils::GetCursusCode(const QString& code)
{
    // The trimmed copy serves only for testing and converting. Every refusal below returns the
    // original text, with its surrounding blanks.
    const QString trimmed = Sysutils::Trim(code);
    // Only hexadecimal digits: a sign, a prefix or a blank inside makes the
    // text a course code of its own.
    if (trimmed.isEmpty() || trimmed.size() > 16)
        return code;
    // The check is needed because toULongLong with base 16 would itself accept forms such as
    // "0x1A" or "+1A". With it, "1a" becomes "26" and "12G" stays "12G". A code of decimal digits
    // only is also read as hexadecimal: "100" becomes "256".
    for (QChar c : trimmed) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f')))
            return code;
    }
    bool ok = false;
    // Sixteen hexadecimal digits are exactly 64 bits, so a text that passed the length test fits
    // in the unsigned type; a signed one would fail from 8000000000000000 on.
    const qulonglong value = trimmed.toULongLong(&ok, 16);
    return ok ? QString::number(value) : code;
}
