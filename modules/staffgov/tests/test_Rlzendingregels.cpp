// The rules of an RL shipment per institution that need neither screen nor
// server: the pilot institutions, the copy to the community education
// network, the mail's subject and body (typed texts are never format
// strings), the export names, the outcome messages and what the check of a
// message puts on its RL's row.

#include "Rlzendingregels.h"
#include "files/Zending.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Feeds fixed values to the free functions in Rlzending and compares the exact results, so no test
// depends on another. Two parameterised suites take their cases from structs of C strings, which
// the test bodies pass through S before the call. The analysis tests build a TZending with
// messages and lines from two minimal subclasses, hang errors and warnings on them and read the
// returned TBerichtAnalyse. The last tests pin the file name, the reference and the job values,
// where the same institution, date and document number must come back in matching form.
struct PilotCase
{
    const char* Nummer;
    bool Piloot;
};

class PilotTest : public ::testing::TestWithParam<PilotCase>
{};

TEST_P(PilotTest, OnlyTheListedNumbersMaySendAPilotShipment)
{
    EXPECT_EQ(Rlzending::IsPilotInstelling(S(GetParam().Nummer)), GetParam().Piloot)
        << GetParam().Nummer;
}

// " 29124 " shows that surrounding spaces don't count, and "028531" that a leading zero is
// accepted. The neighbours 115445 and 28530 must fail, as must "11544x", so a text that merely
// starts with digits doesn't qualify. Empty and non-numeric texts give false rather than an error.
INSTANTIATE_TEST_SUITE_P(Nummers, PilotTest,
                         ::testing::Values(PilotCase{"115444", true}, PilotCase{"028531", true},
                                           PilotCase{" 29124 ", true}, PilotCase{"29207", true},
                                           PilotCase{"33555", true}, PilotCase{"36574", true},
                                           PilotCase{"36657", true}, PilotCase{"46532", true},
                                           PilotCase{"115445", false}, PilotCase{"28530", false},
                                           PilotCase{"", false}, PilotCase{"ABC123", false},
                                           PilotCase{"11544x", false}, PilotCase{"0", false}));

TEST(RlzendingGO, BitValueFourAsksForTheCopy)
{
    // The value is a set of bits and the one for 4 decides. 1 | 4 | 8 is 13 and has it, so
    // comparing with 4 for equality would fail here; 1 | 2 | 8 is 11 and lacks it, so testing for
    // non-zero would fail too.
    EXPECT_TRUE(Rlzending::KopijNaarGO(4));
    EXPECT_TRUE(Rlzending::KopijNaarGO(1 | 4 | 8));
    EXPECT_FALSE(Rlzending::KopijNaarGO(0));
    EXPECT_FALSE(Rlzending::KopijNaarGO(1 | 2 | 8));
}

// The cases are filled by position and all six fields have the same type, so two swapped texts
// still compile and show up just as a wrong expectation.
struct MailCase
{
    const char* Omschrijving;
    // Wins over the kept setting unless it is blank; white space and line ends alone count as
    // blank.
    const char* Instellingstekst;
    const char* Instelling; // the kept setting
    const char* Naam;
    const char* Voornaam;
    const char* Verwacht;
};

class MailBodyTest : public ::testing::TestWithParam<MailCase>
{};

TEST_P(MailBodyTest, FillsNamesAndLeavesEveryOtherPercentAsTyped)
{
    const MailCase& c = GetParam();
    EXPECT_EQ(Rlzending::MailBody(S(c.Instellingstekst), S(c.Instelling), S(c.Naam), S(c.Voornaam)),
              S(c.Verwacht))
        << c.Omschrijving;
}

// The case with "%s" as name guards the filling order. Replacing the first "%s" twice in a row
// would turn "%s %s" into "%s %s" and then into "100% %s", because the inserted name is read
// again; the expected text is "%s 100%". The names are trimmed before they go in, and they fill at
// most two "%s", the family name first.
INSTANTIATE_TEST_SUITE_P(
    Teksten, MailBodyTest,
    ::testing::Values(
        MailCase{"default setting", "", "Beste,\r\n\r\nGelieve in bijlage de RL voor %s %s te vinden.",
                 " Peeters ", "An ", "Beste,\r\n\r\nGelieve in bijlage de RL voor Peeters An te vinden."},
        MailCase{"blank institution text falls back", "   \r\n ", "Voor %s %s.", "Peeters", "An",
                 "Voor Peeters An."},
        MailCase{"institution placeholders", "Dag {PS_VOORNAAM} {PS_NAAM},", "Voor %s %s.",
                 "Peeters ", " An", "Dag An Peeters,"},
        MailCase{"placeholders in any case", "Dag {ps_voornaam} {Ps_Naam} en {PS_VOORNAAM}", "x",
                 "Peeters", "An", "Dag An Peeters en An"},
        MailCase{"institution text also takes %s", "{PS_NAAM}: %s/%s", "x", "Peeters", "An",
                 "Peeters: Peeters/An"},
        MailCase{"stray %d sent as typed", "", "Beste %s %s, 100% zeker, %d bijlagen, %%", "Peeters",
                 "An", "Beste Peeters An, 100% zeker, %d bijlagen, %%"},
        MailCase{"a third %s stays", "", "%s %s %s", "Peeters", "An", "Peeters An %s"},
        MailCase{"fewer than two %s", "", "Beste %s", "Peeters", "An", "Beste Peeters"},
        MailCase{"a name with a percent is not read again", "", "%s %s", "%s", "100%", "%s 100%"},
        MailCase{"trailing percent", "", "%s %s %", "Peeters", "An", "Peeters An %"}),
    [](const ::testing::TestParamInfo<MailCase>& info) {
        // The index serves as test name because GoogleTest refuses spaces and percent signs there,
        // and the descriptions contain both.
        return std::to_string(info.index);
    });

TEST(RlzendingMail, SubjectHasTodayAndTheTrimmedNames)
{
    // Day and month are both below ten, so this pins the leading zeros as well as the day coming
    // before the month.
    EXPECT_EQ(Rlzending::MailSubject(QDate(2026, 3, 9), S(" Peeters "), S("An  ")),
              S("Zerozu zending - 09/03/2026 - Peeters An"));
}

TEST(RlzendingMail, ExportNameKeepsTheNamesAsTheyStand)
{
    // Unlike in the subject, the names aren't trimmed: the space after "Van Damme" ends up before
    // the hyphen. The first date opens the name, and the second follows the RL number.
    EXPECT_EQ(Rlzending::ExportFilename(QDate(2026, 9, 1), 2, QDate(2026, 8, 31), S("Van Damme "),
                                        S("Jan")),
              S("Zending_20260901_RL2-20260831-Van Damme -Jan.pdf"));
    EXPECT_EQ(Rlzending::ExportFilename(QDate(2027, 1, 15), 18, QDate(2027, 2, 1), S("Peeters"),
                                        S("An")),
              S("Zending_20270115_RL18-20270201-Peeters-An.pdf"));
}

TEST(RlzendingMail, DefaultBody)
{
    // The two "%s" are the places MailBody fills, so dropping one from this text would drop a name
    // from the mail.
    EXPECT_EQ(Rlzending::DefaultMailInhoud(),
              S("Beste,\r\n\r\nGelieve in bijlage de RL voor %s %s te vinden."));
}

TEST(RlzendingBerichten, OutcomeTexts)
{
    EXPECT_EQ(Rlzending::SuccesBericht(S("20260901000000042"), 2),
              S("De zending met 20260901000000042 werd met succes aangemaakt(met 2 waarschuwingen)."));
    // Warnings come first in the arguments and in the text, so (1, 3) reads as 1 warning and 3
    // errors. The plural "waarschuwingen" stays with a count of 1.
    EXPECT_EQ(Rlzending::FoutBericht(1, 3),
              S("De zerozu zending kon niet aangemaakt worden,\r\ner zijn 1 waarschuwingen en 3 fouten."));
}

// A message of plain lines, enough to carry errors and warnings.
class TTestLijn : public TZendingLijn
{
public:
    using TZendingLijn::TZendingLijn;
    void InitLine() override {}
    void SetLine(const QString&) override {}
    QString LineType() const override { return S("L"); }
};

class TTestBericht : public TBericht
{
public:
    using TBericht::TBericht;
    QString BerichtDescription() const override { return S("Testbericht"); }
    // Whatever line type is asked for, the answer is the same class, so the message needs no table
    // of types.
    TZendingLijnClass LineTypeClass(const QString&) override { return LijnClass<TTestLijn>(); }
};

TEST(RlzendingAnalyse, RowTextListsMessageErrorsThenLineErrorsThenLineWarnings)
{
    TZending zending;
    auto* bericht = new TTestBericht(&zending);
    auto* kop = TZendingLijn::Create<TTestLijn>(&zending, bericht);
    auto* tweede = TZendingLijn::Create<TTestLijn>(&zending, bericht);
    auto* derde = TZendingLijn::Create<TTestLijn>(&zending, bericht);
    // The first number comes back as the RLID of the analysis. The second line gets 9999 to prove
    // that the first line decides.
    kop->SetPrivate(4711, 12, 0);
    tweede->SetPrivate(9999, 0, 0);
    // Errors and warnings are added in a mixed order on purpose of the check below: the order of
    // the texts has to come from the analysis, not from the order of adding.
    bericht->AddtoErrors(S("Einde bericht ontbreekt"));
    derde->AddtoWarnings(S("Datum in het verleden"));
    tweede->AddtoErrors(S("Ongeldige waarde voor Stamboeknummer: 0"));
    tweede->AddtoErrors(S("Ongeldige waarde voor Ambt: 999"));
    kop->AddtoWarnings(S("Geen contactpersoon"));

    const Rlzending::TBerichtAnalyse analyse = Rlzending::AnalyseBericht(*bericht);
    EXPECT_EQ(analyse.RLID, 4711);
    // One error on the message itself plus two on the second line make 3; the warnings of the
    // first and third line make 2.
    EXPECT_EQ(analyse.Fouten, 3);
    EXPECT_EQ(analyse.Waarschuwingen, 2);
    EXPECT_EQ(analyse.Fouttekst,
              QStringList({S("Fout in bericht : Einde bericht ontbreekt"),
                           S("2 fout(en) in lijn 1: Ongeldige waarde voor Stamboeknummer: 0; "
                             "Ongeldige waarde voor Ambt: 999"),
                           S("1 waarschuwing(en) in lijn 0: Geen contactpersoon "),
                           S("1 waarschuwing(en) in lijn 2: Datum in het verleden ")}));
}

TEST(RlzendingAnalyse, CleanMessageAndMessageWithoutLines)
{
    TZending zending;
    auto* schoon = new TTestBericht(&zending);
    TZendingLijn::Create<TTestLijn>(&zending, schoon)->SetPrivate(5, 0, 0);
    const Rlzending::TBerichtAnalyse a = Rlzending::AnalyseBericht(*schoon);
    EXPECT_EQ(a.RLID, 5);
    EXPECT_EQ(a.Fouten, 0);
    EXPECT_EQ(a.Waarschuwingen, 0);
    EXPECT_TRUE(a.Fouttekst.isEmpty());

    auto* leeg = new TTestBericht(&zending);
    leeg->AddtoErrors(S("Bericht zonder lijnen"));
    const Rlzending::TBerichtAnalyse b = Rlzending::AnalyseBericht(*leeg);
    // Without a first line there is no RL to take the number from, so RLID is -1, while the error
    // on the message still counts.
    EXPECT_EQ(b.RLID, -1);
    EXPECT_EQ(b.Fouten, 1);
    EXPECT_EQ(b.Fouttekst, QStringList{S("Fout in bericht : Bericht zonder lijnen")});
}

} // namespace

namespace {

TEST(RlzendingNamen, FileReferenceAndNumberTakeTheInstitutionDateAndDocument)
{
    // With or without a closing slash the folder must give the same path. Document 42 is padded to
    // nine digits, the institution isn't padded, and ReferentieNr is the reference without its
    // "RLZ" ending.
    for (const char* folder : {"/data/zerozu/zend", "/data/zerozu/zend/"}) {
        const Rlzending::TZendingNamen namen = Rlzending::MaakZendingNamen(S(folder), 7701, QDate(2026, 9, 1), 42);
        EXPECT_EQ(namen.Bestand, S("/data/zerozu/zend/7701-20260901-000000042.RLZ")) << folder;
        EXPECT_EQ(namen.Referentie, S("20260901000000042RLZ"));
        EXPECT_EQ(namen.ReferentieNr, S("20260901000000042"));
    }
    // A number of nine digits fills the width exactly and gets no zeros in front.
    EXPECT_EQ(Rlzending::MaakZendingNamen(S("z"), 2, QDate(2027, 1, 15), 123456789).Bestand,
              S("z/2-20270115-123456789.RLZ"));
}

TEST(RlzendingJob, TheEightValuesInTheJobsOrder)
{
    const QVariantList data = Rlzending::JobData(7701, 42, false, true, S("20260901000000042RLZ"),
                                                 Rlzending::JobFlags(true),
                                                 S("/data/zerozu/zend/7701-20260901-000000042.RLZ"));
    // Stops the test on a wrong size, since the loop below reads positions 0 to 7.
    ASSERT_EQ(data.size(), 8);
    // The types are checked apart from the values because QVariant can find an int and a bool
    // equal after conversion.
    const QList<int> types{QMetaType::Int, QMetaType::Int,  QMetaType::Bool, QMetaType::Bool,
                           QMetaType::QString, QMetaType::Int, QMetaType::Bool, QMetaType::QString};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(data.at(i).metaType().id(), types.at(i)) << i;
    // Seven arguments give eight values: the true after the flags is added by JobData itself. Of
    // the full path just the file name remains.
    EXPECT_EQ(data, (QVariantList{7701, 42, false, true, S("20260901000000042RLZ"), 1, true,
                                  S("7701-20260901-000000042.RLZ")}));
    EXPECT_EQ(Rlzending::JobFlags(false), 0);
    EXPECT_EQ(Rlzending::ResetJobData(42, true), (QVariantList{42, true}));
}

} // namespace
