// Captions of department calls: live-call task lists, register statuses,
// object and call types, and the adult-education course-code conversions.

#include "types/Departementconst.h"
#include "types/Departementutils.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Departementconst;

namespace {

// Reads an ISO date such as "2025-09-01"; a text that is no calendar date gives a null QDate, as
// QDate::fromString does.
QDate D(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

} // namespace

// The positions matter beyond the enums themselves, because members are cast to int and used as
// index in the caption lists, as the delete list below shows.
TEST(DepartementconstEnums, OrderOfTheMembers)
{
    // Checked while compiling, so a member inserted or moved before one of these stops the build
    // instead of failing a test run. Each pinned value covers the members before it: one extra
    // member ahead of this one would make it 7.
    static_assert(static_cast<int>(TDiscimusLiveCallTaak::DLCDLCTaakRaadpleegINSFromInuit) == 6);
    static_assert(static_cast<int>(TDiscimusLiveCallTaak::DLCTaakRaadpleegLLOndersteuning) == 15);
    static_assert(static_cast<int>(TDiscimusLiveCalljobTypeRecords::DLCJobTypeRecordStudiebewijs) == 9);
    static_assert(static_cast<int>(TDiscimusLiveCalljobTypeRecords::DLCJobTypeRecordClausuleringFinaliteit) == 22);
    static_assert(static_cast<int>(TDiscimusLivecallDeleteTaken::DLCDAnnuleerGRP) == 9);
    static_assert(static_cast<int>(TDiscimusInternaatLiveCallTaak::InternaatLCSynchroniseerInschrijvingenInternaat) == 3);
    static_assert(static_cast<int>(TDiscimusInternaatLiveCalljobTypeRecords::DILCJobTypeRecordRPInschrijvingenInternaat) == 1);
    static_assert(static_cast<int>(TDiscimusDKOLiveCallTaak::DKOLCTaakAnnuleerGeregistreerdPersoon) == 3);
    // Nothing is left to check at run time; reaching this line means the assertions above held.
    SUCCEED();
}

// The accessors return references to lists that outlive the call, and a setter fills its list just
// when it is empty. A change made here therefore stays visible to later code in the same process.
TEST(DepartementconstLijsten, FilledOnceAndLeftAloneAfterwards)
{
    // The second call must add nothing: appending again would give 20 captions instead of the 10
    // expected below.
    SetLCDiscimusDeleteOmschrijvingen();
    SetLCDiscimusDeleteOmschrijvingen();
    const QStringList& del = LCDiscimusDeleteOmschrijving();
    ASSERT_EQ(del.size(), 10);
    EXPECT_EQ(del.first(), QStringLiteral("Raadpleeg Sleutels GRP"));
    // The enum member serves as index, so the order of the captions has to follow the order of the
    // members. The last caption sits at 9, the value pinned for DLCDAnnuleerGRP.
    EXPECT_EQ(del.at(static_cast<int>(TDiscimusLivecallDeleteTaken::DLCDAnnuleerInschrijvingAdm)),
              QStringLiteral("Annuleer Inschrijving adm."));
    EXPECT_EQ(del.last(), QStringLiteral("Annuleer Geregistreerd Persoon"));

    // A list the screens changed stays as they left it.
    LCDiscimusDKOOmschrijving() = QStringList{QStringLiteral("eigen")};
    // The list holds one caption of its own and is not empty, so this call leaves it alone. After
    // the clear() below the same call fills it with the four standard captions, which also
    // restores the list for other users.
    SetlcdDiscimusDKOLiveCallOmschrijvingen();
    EXPECT_EQ(LCDiscimusDKOOmschrijving(), QStringList{QStringLiteral("eigen")});
    LCDiscimusDKOOmschrijving().clear();
    SetlcdDiscimusDKOLiveCallOmschrijvingen();
    EXPECT_EQ(LCDiscimusDKOOmschrijving(),
              (QStringList{QStringLiteral("Raadpleeg Geregistreerd Persoon DKO"), QStringLiteral("Raadpleeg Inschrijvingen DKO"),
                           QStringLiteral("Annuleer Inschrijvingen DKO"), QStringLiteral("Annuleer Geregistreerd Persoon DKO")}));

    SetlcdDiscimusLiveCallOmschrijvingen();
    SetlcdDiscimusLiveCallOmschrijvingen();
    const QStringList& live = lcdDiscimusLiveCallOmschrijving();
    // Filled twice as well, yet 15 captions and not 30.
    ASSERT_EQ(live.size(), 15);
    EXPECT_EQ(live.at(3), QStringLiteral("Raadpleeg inschrijving(en) adm groep"));
    EXPECT_EQ(live.at(8), QStringLiteral("Raadpleeg totalen aanwezigheidsinformatie overzicht"));
    EXPECT_EQ(live.last(), QStringLiteral("Raadpleeg ondersteuning"));

    SetDiscimusInternaatLivecallOmschrijvingen();
    // Comparing the whole list fixes number and order together. The synchronise caption is at
    // index 3, the value pinned for its enum member above.
    EXPECT_EQ(LCDiscimusInternaatOmschrijving(),
              (QStringList{QStringLiteral("Raadpleeg geregistreerd persoon"), QStringLiteral("Raadpleeg sleutels GRP"),
                           QStringLiteral("Raadpleeg inschrijving(en) internaat"),
                           QStringLiteral("Synchroniseer inschrijving(en) internaat")}));
}

// Known statuses run from 0 to 6. A number on either side gives an empty text, unlike
// DiscimusObjectStatusToString, which puts the unknown number in its answer.
TEST(DepartementconstStatus, IdStatusCaptions)
{
    EXPECT_EQ(GetDiscimusIDStatusdescription(0), QStringLiteral("Nieuw record"));
    EXPECT_EQ(GetDiscimusIDStatusdescription(3), QStringLiteral("Creatie OK"));
    EXPECT_EQ(GetDiscimusIDStatusdescription(6), QStringLiteral("Verwijderd"));
    EXPECT_EQ(GetDiscimusIDStatusdescription(7), QString());
    EXPECT_EQ(GetDiscimusIDStatusdescription(-1), QString());
}

TEST(DepUtils, StatusAndErrorLetters)
{
    // One letter is looked up in two tables, so each row holds the status caption and the error
    // caption. "C" is known to both with different meanings: "Geannuleerd" as status,
    // "Communicatiefout" as error.
    struct Case
    {
        const char* letter;
        const char* status;
        const char* fout;
    };
    // The first character decides, in either case: "Xyz" is read as X. Nothing is trimmed, so " V"
    // starts with a space and is unknown. The unknown answer quotes the whole text as given,
    // including its case, and an empty text gives empty quotes.
    const Case cases[] = {
        {"B", "In behandeling", "Onbekend : \"B\""},
        {"c", "Geannuleerd", "Communicatiefout"},
        {"R", "Opnieuw proberen", "Onbekend : \"R\""},
        {"v", "Verwerkt", "Onbekend : \"v\""},
        {"Xyz", "Te verzenden", "Nog niet verzonden"},
        {"D", "Onbekend : \"D\"", "Gegevens ontbreken"},
        {"f", "Onbekend : \"f\"", "Fout opgetreden"},
        {"I", "Onbekend : \"I\"", "Onvolledige gegevens"},
        {"o", "Onbekend : \"o\"", "OK"},
        {"", "Onbekend : \"\"", "Onbekend : \"\""},
        {" V", "Onbekend : \" V\"", "Onbekend : \" V\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(TDepUtils::StatusString(QString::fromLatin1(c.letter)), QString::fromLatin1(c.status));
        EXPECT_EQ(TDepUtils::FoutcodeString(QString::fromLatin1(c.letter)), QString::fromLatin1(c.fout));
    }
    // The derived classes answer the same.
    EXPECT_EQ(TDiscimusUtils::StatusString(QStringLiteral("v")), QStringLiteral("Verwerkt"));
    EXPECT_EQ(TDavinciUtils::FoutcodeString(QStringLiteral("O")), QStringLiteral("OK"));
}

TEST(DiscimusUtils, ObjectStatusAndType)
{
    // Statuses 0 to 6 have a caption; other numbers, negative ones included, come back inside the
    // text so that they can be traced.
    EXPECT_EQ(TDiscimusUtils::DiscimusObjectStatusToString(0), QStringLiteral("Nieuw object"));
    EXPECT_EQ(TDiscimusUtils::DiscimusObjectStatusToString(4), QStringLiteral("In wachtrij voor verwijderen"));
    EXPECT_EQ(TDiscimusUtils::DiscimusObjectStatusToString(6), QStringLiteral("Verwijderd"));
    EXPECT_EQ(TDiscimusUtils::DiscimusObjectStatusToString(7), QStringLiteral("Onbekende status: 7"));
    EXPECT_EQ(TDiscimusUtils::DiscimusObjectStatusToString(-2), QStringLiteral("Onbekende status: -2"));

    // The type numbers lie in blocks with holes, such as 7 between 5 and 8, and 1007 between 1006
    // and 1009. The rows sit on and next to those holes, where a shifted caption would show.
    const std::pair<int, const char*> types[] = {
        {0, "Geregistreerd Persoon"},
        {2, "Inschrijving adm. groep"},
        {5, "Discimus aanwezigheid informatie"},
        {7, "Onbekend type : 7"},
        {8, "Tuchtmeldingen"},
        {10, "Inschrijvingen Internaat"},
        {11, "Onbekend type : 11"},
        {1000, "Da Vinci Geregistreerd Persoon"},
        {1006, "Participatie"},
        {1007, "Onbekend type : 1007"},
        {1009, "HVN aanmelding"},
        {1011, "Studiebewijs"},
        {2000, "Onbekend type : 2000"},
        {2002, "KBI Testresultaat"},
        {3001, "DKO Inschrijving"},
    };
    for (const auto& [type, tekst] : types)
        EXPECT_EQ(TDiscimusUtils::DiscimusObjectTypeToString(type), QString::fromUtf8(tekst)) << type;
}

TEST(DiscimusUtils, CallTypes)
{
    // An unknown call gives an empty text, not the "Onbekend type" answer of the object types. 17
    // and 107 lie just past the last call tested in their block, and 1001 is a call that
    // DavinciCallTypeToString knows instead.
    const std::pair<int, const char*> calls[] = {
        {1, "Creeer geregistreerd persoon"},
        {16, "Ophalen schoolloopbanen"},
        {17, ""},
        {0, ""},
        {100, "Creeer aanwezigheidsinformatie"},
        {106, "Raadpleeg Totalen AanwezigheidsInfo Overzicht"},
        {107, ""},
        {204, "Zoek leerlingkenmerken"},
        {400, ""},
        {401, "Ophalen studiebewijzen"},
        {502, "Annuleer tuchtmelding"},
        {601, "Raadpleeg ondersteuningen"},
        {701, "Raadpleeg inschrijvingen internaat"},
        {750, "Ophalen CLB-verslagen"},
        {803, "Raadpleeg weigering"},
        {1001, ""},
    };
    for (const auto& [call, tekst] : calls)
        EXPECT_EQ(TDiscimusUtils::DiscimusCallTypeToString(call), QString::fromUtf8(tekst)) << call;
}

TEST(DiscimusUtils, Dates)
{
    // Both directions use year-month-day. Reading drops a time part, so "2025-09-01T10:00:00"
    // gives the same day; an impossible day such as 30 February, or no text, gives a null date and
    // no exception.
    EXPECT_EQ(TDiscimusUtils::DateTimeToDiscimusDate(D("2025-09-01")), QStringLiteral("2025-09-01"));
    EXPECT_EQ(TDiscimusUtils::DiscimusDateToDateTime(QStringLiteral("2025-09-01")), D("2025-09-01"));
    EXPECT_EQ(TDiscimusUtils::DiscimusDateToDateTime(QStringLiteral("2025-09-01T10:00:00")), D("2025-09-01"));
    EXPECT_TRUE(TDiscimusUtils::DiscimusDateToDateTime(QStringLiteral("2025-02-30")).isNull());
    EXPECT_TRUE(TDiscimusUtils::DiscimusDateToDateTime(QString()).isNull());
}

TEST(DavinciUtils, CallTypesWithTheirGaps)
{
    // The numbers 1028, 1029, 1037 and 1038 are holes inside the range and give an empty text, so
    // the captions after them must not move up. Call 1 has a caption in DiscimusCallTypeToString
    // but none here.
    const std::pair<int, const char*> calls[] = {
        {1000, ""},
        {1001, "Registreer ingerichte opleidingsvariant"},
        {1007, "Raadpleeg ingerichte modulevariant"},
        {1016, "Raadpleeg uniek persoon"},
        {1027, "Annuleer participatie"},
        {1028, ""},
        {1029, ""},
        {1030, "Registreer plaatsingsweigering HVN"},
        {1036, "Raadpleeg studiebewijs INSZ"},
        {1037, ""},
        {1038, ""},
        {1039, "Registreer Overdracht"},
        {1043, "Raadpleeg vrijstelling INSZ"},
        {1044, ""},
        {1, ""},
    };
    for (const auto& [call, tekst] : calls)
        EXPECT_EQ(TDavinciUtils::DavinciCallTypeToString(call), QString::fromUtf8(tekst)) << call;
}

TEST(MatrixUtils, CourseCodes)
{
    // The number is written as upper-case hexadecimal, padded with zeros to 6 digits here and to
    // 10 digits by ZerozuCursusNummer. 255 is FF, hence 0000FF and 00000000FF.
    EXPECT_EQ(TMatrixUtils::MakeCursusCode(255), QStringLiteral("0000FF"));
    EXPECT_EQ(TMatrixUtils::MakeCursusCode(0xABCDEF), QStringLiteral("ABCDEF"));
    EXPECT_EQ(TMatrixUtils::ZerozuCursusNummer(255), QStringLiteral("00000000FF"));
    // The largest signed 32-bit number takes 8 hexadecimal digits, so two zeros still go in front.
    EXPECT_EQ(TMatrixUtils::ZerozuCursusNummer(0x7FFFFFFF), QStringLiteral("007FFFFFFF"));

    // GetCursusCode goes the other way: a hexadecimal code becomes its decimal text, and anything
    // else is returned as it was given.
    struct Case
    {
        const char* code;
        const char* expected;
    };
    // Outer spaces are ignored when reading, so " 0000ff " gives 255, but a text of spaces alone
    // comes back with its spaces. A sign, a "$" or "0x" prefix or an inner space makes the text no
    // code. FFFFFFFFFF is 2^40 - 1, which needs more than 32 bits.
    const Case cases[] = {
        {"0000FF", "255"},
        {" 0000ff ", "255"},
        {"00XY12", "00XY12"},
        {"", ""},
        {"  ", "  "},
        {"-FF", "-FF"},
        {"$FF", "$FF"},
        {"0x10", "0x10"},
        {"00000000FF", "255"},
        {"FFFFFFFFFF", "1099511627775"},
        {"12 34", "12 34"},
    };
    // The code is printed between quotes on failure, so that leading and trailing spaces can be
    // seen.
    for (const Case& c : cases)
        EXPECT_EQ(TMatrixUtils::GetCursusCode(QString::fromLatin1(c.code)), QString::fromLatin1(c.expected))
            << "'" << c.code << "'";
}
