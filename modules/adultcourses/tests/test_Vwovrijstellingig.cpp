// The enrolment-fee exemption on the demo centre: the correction of the
// careers of an enrolment to the exemption tariff valid on each course
// start, the tariff dialog with its date filter, and the reason dialog.

#include "Dlgvwoselectvrijstellingig.h"
#include "Dlgvwovrijstellingbetaling.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"

#include <QPushButton>

#include <gtest/gtest.h>

using Dlgvwoselectvrijstellingig::CorrectIGVWOInschrijving;

namespace {

// Enrolment 97401 of the demo centre: its NT2 career 97401 (course start
// 7 September 2026, tariff "STD" 1.5) gets 20 fee periods, and the test
// adds a Spanish career (start 8 September 2026, 80 periods, "VERM" 0.5)
// and two broken-off careers.
constexpr int cInschrijving = 97401;
constexpr int cNT2 = 97401;
// The id the fixture gives the Spanish career it inserts.
constexpr int cSpaans = 98790;
constexpr int cTarief210 = 97801;   // 1.5, valid up to 31 August 2027
constexpr int cTariefWZ = 97403;    // 0
constexpr int cTarief4de = 97808;   // code "60"
// The ceiling type that the correction puts on the careers it changes.
constexpr int cGeenPlafond = 98701;

// Gives the tests one enrolment with four careers: two running and two broken off. Tests that are
// not about the broken-off ones delete them first or name a single career, because they bring up a
// warning.
class VwovrijstellingigTest : public TModuleTest
{
protected:
    VwovrijstellingigTest() : TModuleTest("VwovrijstellingigTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // Fees are stored in ten-thousandths. With 20 periods at 1.5 the fee is 30, stored as
        // 300000; the Spanish 80 periods at 0.5 give 40, stored as 400000.
        Exec(S("UPDATE VWOMODULEVARIANT SET VMV_LESTIJDENINSCHRIJVINGSGELD = 20 WHERE VMV_ID = 97401"));
        Exec(S("UPDATE VWOLOOPBAAN SET VL_INSCHRIJVINGSGELD = 300000 WHERE VL_ID = 97401"));
        // The last two careers have a stop date, and there are two of them so that a warning per
        // career would show up as two dialogs.
        Exec(S("INSERT INTO VWOLOOPBAAN (VL_ID, VL_VWOINSCHRIJVING_FK, VL_INGMODULEVARIANT_FK, VL_VWOTARIEF_FK, VL_VAN, "
               "VL_TOT, VL_STOPZETTINGSDATUM, VL_FLAGS, VL_INSCHRIJVINGSGELD) VALUES "
               "(98790, 97401, 97404, 97402, '2026-09-08', '2027-06-15', NULL, 0, 400000), "
               "(98791, 97401, 97404, 97401, '2026-09-08', '2027-06-15', '2026-10-01', 0, 1200000), "
               "(98792, 97401, 97404, 97401, '2026-09-08', '2027-06-15', '2026-10-02', 0, 1200000)"));
    }

    // Gives one career as "tariff|fee|ceiling|flags". An empty ceiling reads as 0. When the career
    // does not exist, value(0) gives an empty text, so the comparison fails without reading past
    // the list.
    QString Loopbaan(int id)
    {
        return Rows(S("SELECT VL_VWOTARIEF_FK, VL_INSCHRIJVINGSGELD, COALESCE(VL_PLAFONDOVERSCHREDEN_FK, 0), VL_FLAGS "
                      "FROM VWOLOOPBAAN WHERE VL_ID = %1")
                        .arg(id))
            .value(0);
    }
};

TEST_F(VwovrijstellingigTest, RunningCareersMoveToTheTariffOfTheirCourseStartAndBrokenOffOnesWarnOnce)
{
    // NT2: 20 periods x 1.5 = 30 (no dearer than "STD" 1.5); Spanish: 80 x
    // 1.5 = 120, dearer than "VERM" 0.5, so the ceiling is to be checked.
    EXPECT_TRUE(CorrectIGVWOInschrijving(cTarief210, cInschrijving, *FDM));
    EXPECT_EQ(Loopbaan(cNT2), S("97801|300000|%1|8").arg(cGeenPlafond));
    EXPECT_EQ(Loopbaan(cSpaans), S("97801|1200000|%1|0").arg(cGeenPlafond));
    // Broken-off careers keep their tariff, their fee and their empty ceiling.
    EXPECT_EQ(Loopbaan(98791), S("97401|1200000|0|0"));
    EXPECT_EQ(Loopbaan(98792), S("97401|1200000|0|0"));
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("De inschrijving heeft een uitgeschreven loopbaan,\r\n"
                                      "deze zal niet automatisch aangepast worden"));
    // The server stamped the change.
    EXPECT_FALSE(Value(S("SELECT VL_VERANDERDOP FROM VWOLOOPBAAN WHERE VL_ID = 97401")).isNull());
}

TEST_F(VwovrijstellingigTest, TheResultTellsWhetherAFeeWentUpOrACeilingWasApplied)
{
    // Without the broken-off careers no warning is due, which the count of dialogs at the end
    // relies on.
    Exec(S("DELETE FROM VWOLOOPBAAN WHERE VL_ID IN (98791, 98792)"));
    // Cheaper for both: false.
    EXPECT_FALSE(CorrectIGVWOInschrijving(cTariefWZ, cInschrijving, *FDM));
    EXPECT_EQ(Loopbaan(cNT2), S("97403|0|%1|8").arg(cGeenPlafond));
    // A ceiling applied (bit 0x4000) makes it true, and the bit is cleared.
    Exec(S("UPDATE VWOLOOPBAAN SET VL_FLAGS = VL_FLAGS | 16384, VL_PLAFONDOVERSCHREDEN_FK = 98702 WHERE VL_ID = 97401"));
    // The fee was 0 and stays 0, so only the ceiling bit can make the result true.
    EXPECT_TRUE(CorrectIGVWOInschrijving(cTariefWZ, cInschrijving, *FDM));
    // The flags were 8 | 16384 = 16392 and are 8 again: the ceiling bit goes and the other bit is
    // kept. The ceiling type 98702 is replaced as well.
    EXPECT_EQ(Loopbaan(cNT2), S("97403|0|%1|8").arg(cGeenPlafond));
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(VwovrijstellingigTest, ACareerIdTouchesOnlyThatCareer)
{
    // The last argument narrows the correction to one career. The Spanish fee rises to 1200000,
    // hence true.
    EXPECT_TRUE(CorrectIGVWOInschrijving(cTarief210, cInschrijving, *FDM, cSpaans));
    EXPECT_EQ(Loopbaan(cNT2), S("97401|300000|0|8"));
    EXPECT_EQ(Loopbaan(cSpaans), S("97801|1200000|%1|0").arg(cGeenPlafond));
    // The broken-off careers are not looked at, so nothing warns.
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(VwovrijstellingigTest, FourthEnrolmentCareersStayAndWarnOnce)
{
    Exec(S("DELETE FROM VWOLOOPBAAN WHERE VL_ID IN (98791, 98792)"));
    // Both running careers get the tariff with code "60", so the single dialog below stands for
    // two careers.
    Exec(S("UPDATE VWOLOOPBAAN SET VL_VWOTARIEF_FK = %1 WHERE VL_ID IN (97401, 98790)").arg(cTarief4de));
    EXPECT_FALSE(CorrectIGVWOInschrijving(cTarief210, cInschrijving, *FDM));
    // Nothing of the career is written, not even the ceiling type, which is still 0.
    EXPECT_EQ(Loopbaan(cNT2), S("97808|300000|0|8"));
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("De inschrijving heeft een loopbaan met tarief 4de inschrijving,\r\n"
                                      "deze zal niet automatisch aangepast worden"));
}

TEST_F(VwovrijstellingigTest, AMissingTariffOrCeilingTypeAppliesNothing)
{
    // A tariff that starts after the courses.
    Exec(S("INSERT INTO VWOTARIEF (VTA_ID, VTA_CODE, VTA_NAAM, VTA_BEDRAGVOORCURSISTEN, VTA_BEDRAGUITFONDS, "
           "VTA_AANVANGSDATUM, VTA_EINDDATUM) VALUES (98790, 'LAAT', 'Later tarief', 2, 0, '2030-09-01', '2099-12-31')"));
    // All columns of the careers in a fixed order, to prove later that not one value changed.
    const QString voor = Rows(S("SELECT * FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = 97401 ORDER BY VL_ID")).join(S("\n"));
    // The message is compared outside the try block: when no exception comes, fout stays empty and
    // the comparison fails.
    QString fout;
    try {
        CorrectIGVWOInschrijving(98790, cInschrijving, *FDM);
    } catch (const Exception& e) {
        fout = e.Message();
    }
    // The date in the message is the course start of the NT2 career; tariff LAAT is valid from 1
    // September 2030 only.
    EXPECT_EQ(fout, S("Tarief kan niet aangepast worden op inschrijvingsniveau\r\n"
                      "Tarief met code LAAT niet gevonden op startdatum cursus 07/09/2026."));
    EXPECT_EQ(Rows(S("SELECT * FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = 97401 ORDER BY VL_ID")).join(S("\n")), voor);
    FDialogs.Clear();

    Exec(S("DELETE FROM VWOPARAMS WHERE VWA_TYPE = 'VWPO'"));
    // Emptied so that the first message cannot be taken for an answer of the second call.
    fout.clear();
    try {
        CorrectIGVWOInschrijving(cTarief210, cInschrijving, *FDM);
    } catch (const Exception& e) {
        fout = e.Message();
    }
    EXPECT_EQ(fout, S("Kon het plafondtype 'Geen PLafond' niet bepalen"));
    // The tariff itself would have been valid here. The ceiling type is needed as well, and
    // without it no career may be half changed.
    EXPECT_EQ(Rows(S("SELECT * FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = 97401 ORDER BY VL_ID")).join(S("\n")), voor);
}

TEST_F(VwovrijstellingigTest, AnEnrolmentWithoutCareersOnlyInforms)
{
    Exec(S("DELETE FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = 97401"));
    EXPECT_FALSE(CorrectIGVWOInschrijving(cTarief210, cInschrijving, *FDM));
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Er werden geen loopbanen gevonden voor dit inschrijfmoment"));
}

TEST_F(VwovrijstellingigTest, TheDialogFiltersOnItsDateAndOkCorrects)
{
    // The broken-off careers would bring up the warning during the OK click.
    Exec(S("DELETE FROM VWOLOOPBAAN WHERE VL_ID IN (98791, 98792)"));
    TVWOSelectVrijstellingIGForm dialog;
    dialog.SetFilterDatum(QDate(2026, 9, 1));
    // The filter date is set before the data module, so the first list read is already the one for
    // 1 September 2026.
    dialog.InitDataModule(*FDM);
    dialog.SetOIID(cInschrijving);
    EXPECT_EQ(dialog.windowTitle(),
              S("Selecteer reden vrijstelling inschrijvingsgeld (tarieven geldig op datum 01/09/2026)"));
    QStringList codes;
    TQumoClientDataSet* tarieven = dialog.CDSTarieven();
    for (tarieven->First(); !tarieven->Eof(); tarieven->Next())
        codes << tarieven->FieldByName(S("VTA_ID"))->AsString();
    // 97802 (from 2027) and the tariffs "50", "51", "200" are not offered.
    EXPECT_TRUE(codes.contains(S("97801")));
    for (const char* weg : {"97802", "97805", "97806", "97807"})
        EXPECT_FALSE(codes.contains(S(weg))) << weg;

    dialog.SetSelectedID(cTarief210);
    EXPECT_EQ(dialog.GetSelectedID(), cTarief210);
    // The dialog is not executed modally; the click runs the OK handler directly and result()
    // tells how it would have closed.
    dialog.findChild<QPushButton*>(S("BOK"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.HasCorrection());
    EXPECT_EQ(Loopbaan(cSpaans), S("97801|1200000|%1|0").arg(cGeenPlafond));

    // With SkipCorrection OK only records the choice.
    TVWOSelectVrijstellingIGForm keuze;
    // No filter date is set here, so the title does not mention one.
    keuze.InitDataModule(*FDM);
    keuze.SetOIID(cInschrijving);
    keuze.SetSkipCorrection(true);
    EXPECT_EQ(keuze.windowTitle(), S("Selecteer reden vrijstelling inschrijvingsgeld"));
    keuze.SetSelectedID(cTariefWZ);
    keuze.findChild<QPushButton*>(S("BOK"))->click();
    EXPECT_EQ(keuze.GetSelectedID(), cTariefWZ);
    EXPECT_FALSE(keuze.HasCorrection());
    // The tariff of 0 was chosen, but the career is still as the first dialog left it.
    EXPECT_EQ(Loopbaan(cSpaans), S("97801|1200000|%1|0").arg(cGeenPlafond));
}

TEST_F(VwovrijstellingigTest, TheReasonDialogChoosesACodeOfTheCallersTable)
{
    // Declared before the dialog and so destroyed after it: the dialog works on this dataset
    // through a pointer and does not outlive it.
    TQumoParamClientDataset redenen(S("BETW"), FDM->GetConnection());
    redenen.Open();
    TVWOVrijstellingBetalingForm dialog;
    EXPECT_EQ(dialog.windowTitle(), S("Vrijstelling van betaling van inschrijvingsgeld:"));
    dialog.SetDataset(&redenen);
    // -1 stands for no reason chosen.
    EXPECT_EQ(dialog.RedenVrijStelling(), -1);
    dialog.LUReden()->LookupText(S("OVER"));
    EXPECT_EQ(dialog.RedenVrijStelling(), 97905);
    // The other direction: an id is set and the lookup shows the code that belongs to it.
    dialog.SetRedenVrijStelling(97901);
    EXPECT_EQ(dialog.LUReden()->Text(), S("CONT"));
    EXPECT_NE(dialog.findChild<QPushButton*>(S("BAnnuleren")), nullptr);
}

} // namespace
