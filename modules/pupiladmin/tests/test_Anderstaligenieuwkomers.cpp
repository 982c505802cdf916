// The check of the newcomer marks at De Zonnebloem (institution 1) on the
// demo school. Today is taken as 18/12/2026 (school year 2026-2027, id 2).
// Noor Maes was AN in 5A in 2025-2026 (career 3) and is AN in 6A now
// (career 23); Lars Jacobs was GAN in both (careers 4 and 24).

#include "Frmnazichtanderstaligenieuwkomers.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Demojaren.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using TForm = TNazichtAnderstaligeNieuwkomersForm;

// Works the newcomer screen with today fixed, on the careers 23 (Noor) and 24 (Lars). A test
// fetches the list with AOphalen, goes to a career with Naar, clicks a box with Vink and posts.
// Merken reads the marks in the form's own dataset and OpServer those in the database, so the two
// together show whether an edit is still local or has been saved. The answer to a question the
// form will ask is queued in FDialogs before the action that raises it.
class AnderstaligeNieuwkomersTest : public TModuleTest
{
protected:
    AnderstaligeNieuwkomersTest() : TModuleTest("AnderstaligeNieuwkomersTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regpupiladmin::Register(FormManager());
        TForm::SetVandaag(QDate(2026, 12, 18));
    }

    // The date is set through a static function and would carry over into the next test, so a null
    // QDate takes it back.
    void TearDown() override
    {
        TForm::SetVandaag(QDate());
        TModuleTest::TearDown();
    }

    // The default is the school year that belongs to the date from SetUp; a test that sets another
    // date passes the id it expects.
    TForm* Open(qint64 schooljaar = 2)
    {
        auto* form = OpenFromList<TForm>("TLLHulpBrowseISBasisForm", "IS_ID", 1);
        if (form != nullptr) {
            EXPECT_EQ(form->InstellingID(), 1);
            EXPECT_EQ(form->SchooljaarID(), schooljaar);
        }
        return form;
    }

    // AOphalen is one action with two roles: its text is "Ophalen" while the list is empty and
    // "Leegmaken" once it is filled, so the text tells what the next trigger will do.
    static QString Knop(TForm* form)
    {
        return form->findChild<QAction*>(S("AOphalen"))->text();
    }

    // Goes by career id, not by pupil. The ASSERT ends only this helper, and the test would go on
    // at whatever record is current.
    static void Naar(TForm* form, qint64 loopbaan)
    {
        ASSERT_TRUE(form->CDSSelectLeerlingInJaarANK->Locate(S("LB_ID"), loopbaan)) << loopbaan;
    }

    // Toggles the box, so a mark that is already on goes off: clicking CBGAN on Lars removes his
    // GAN.
    static void Vink(TForm* form, const char* vakje)
    {
        auto* box = form->findChild<TQumoDBCheckBox*>(S(vakje));
        ASSERT_NE(box, nullptr) << vakje;
        // Qt ignores click() on a disabled box, so without this check the test would fail later
        // and less clearly.
        ASSERT_TRUE(box->isEnabled()) << vakje;
        box->click();
    }

    // The AN mark comes first and the GAN mark second, both from the current record: "+-" is AN
    // only, "-+" is GAN only.
    static QString Merken(TForm* form)
    {
        TDataSet* lijst = form->CDSSelectLeerlingInJaarANK;
        return lijst->FieldByName(S("LB_ANDERSTALIGENIEUWKOMER"))->AsString()
               + lijst->FieldByName(S("LB_GEWEZENANDERSTALIG"))->AsString();
    }

    // Reads past the form's dataset. On the untouched demo school the rows are 23|+|- and 24|-|+.
    QStringList OpServer()
    {
        return Rows(S("SELECT LB_ID, LB_ANDERSTALIGENIEUWKOMER, LB_GEWEZENANDERSTALIG FROM LOOPBAAN "
                      "WHERE LB_ID IN (23, 24) ORDER BY LB_ID"));
    }
};

TEST_F(AnderstaligeNieuwkomersTest, TheScreenIsUnderItsMenuPath)
{
    const TQumoFormDef* gevonden = nullptr;
    for (const TQumoFormDef* def : FormManager().FormDefs())
        if (def->ClassName() == S("TNazichtAnderstaligeNieuwkomersForm"))
            gevonden = def;
    ASSERT_NE(gevonden, nullptr);
    EXPECT_EQ(gevonden->MenuPath, S("Hulpschermen|Controle|Anderstalige nieuwkomers (Basis)"));
    EXPECT_EQ(gevonden->TopMenu, S("Leerlingen"));
}

// The pupil must be 6 on 31 December of the school year's first calendar year.
TEST_F(AnderstaligeNieuwkomersTest, GANNeedsSixYearsOn31December)
{
    // The cases lie on both sides of the limit. For 2024, a pupil born on 31/12/2018 turns six on
    // the day itself and passes; one born a day later turns six on 01/01/2025 and does not.
    const struct
    {
        QDate Geboren;
        int Schooljaar;
        bool Mag;
    } gevallen[] = {
        {QDate(2018, 12, 31), 2024, true},  {QDate(2019, 1, 1), 2024, false}, {QDate(2018, 1, 1), 2024, true},
        {QDate(2020, 12, 31), 2026, true},  {QDate(2021, 1, 1), 2026, false}, {QDate(2021, 6, 30), 2026, false},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(TForm::KanGANZijn(geval.Geboren, geval.Schooljaar), geval.Mag)
            << geval.Geboren.toString(Qt::ISODate).toStdString() << " " << geval.Schooljaar;
}

// Today's school year and the next one by their dates, not by their ids.
TEST_F(AnderstaligeNieuwkomersTest, OffersTodaysSchoolYearAndTheNextByTheirDates)
{
    // This case was made before the demo school got the school year 2027.
    Demojaren::ZonderSchooljaar2027([this](const QString& sql) { Exec(sql); });
    // The ids run against the dates on purpose: the year after id 2 has id 9, and id 5 is an older
    // year. Picking the next higher id would offer 2023-2024 as the year to come.
    Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, "
           "SJ_GELDIGEXT) VALUES (9, '2027', 'Schooljaar 2027-2028', '2027-2028', '2027-09-01', '2028-06-30', "
           "'2028-08-31'), (5, '2023', 'Schooljaar 2023-2024', '2023-2024', '2023-09-01', '2024-06-30', '2024-08-31')"));
    // A Volgend of -1 means that no later year exists, so only the current one may be offered, as
    // on 01/03/2028 in the last year of the table.
    const struct
    {
        QDate Vandaag;
        int Huidig;
        int Volgend;
    } gevallen[] = {
        {QDate(2026, 12, 18), 2, 9},
        {QDate(2026, 7, 15), 1, 2}, // the summer still belongs to the year that ended
        {QDate(2025, 9, 1), 1, 2},
        {QDate(2028, 3, 1), 9, -1},
    };
    for (const auto& geval : gevallen) {
        // Has to come before Open, which already checks the school year the form chose. It
        // replaces the date from SetUp.
        TForm::SetVandaag(geval.Vandaag);
        auto* form = Open(geval.Huidig);
        ASSERT_NE(form, nullptr);
        TDataSet* jaren = form->CDSSelectSchoolJaar;
        QList<int> getoond;
        for (jaren->First(); !jaren->Eof(); jaren->Next())
            getoond << jaren->FieldByName(S("SJ_ID"))->AsInteger();
        QList<int> verwacht{geval.Huidig};
        if (geval.Volgend != -1)
            verwacht << geval.Volgend;
        // Both lists are sorted because only the choice of years matters here, not the order in
        // which they are shown.
        std::sort(getoond.begin(), getoond.end());
        std::sort(verwacht.begin(), verwacht.end());
        EXPECT_EQ(getoond, verwacht) << geval.Vandaag.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(form->SchooljaarID(), geval.Huidig);
        form->close();
    }
}

TEST_F(AnderstaligeNieuwkomersTest, FetchesLastYearsMarksBesideThisYearsWithTheYearsInTheCaptions)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Hulpschermen Anderstalige nieuwkomers"));
    EXPECT_EQ(Knop(form), S("Ophalen"));
    // There is nothing to save before an edit has been posted.
    EXPECT_FALSE(Enabled(form, "AVerwerken"));
    Trigger(form, "AOphalen");
    EXPECT_EQ(Knop(form), S("Leegmaken"));
    TQumoClientDataSet* lijst = form->CDSSelectLeerlingInJaarANK;
    ASSERT_TRUE(lijst->Active());
    QStringList rijen;
    for (lijst->First(); !lijst->Eof(); lijst->Next())
        rijen << QStringList{lijst->FieldByName(S("LL_NAAM"))->AsString(), lijst->FieldByName(S("KLASVORIG"))->AsString(),
                             lijst->FieldByName(S("KLASNU"))->AsString(), lijst->FieldByName(S("ANK_VORIG"))->AsString(),
                             lijst->FieldByName(S("GANK_VORIG"))->AsString(), lijst->FieldByName(S("LBID_NU"))->AsString()}
                     .join(S("|"));
    // Each row reads name, class last year, class now, AN last year, GAN last year, career now.
    // The rows are not sorted first, so this also fixes their order, Jacobs before Maes.
    EXPECT_EQ(rijen, (QStringList{S("Jacobs|5A|6A|-|+|24"), S("Maes|5A|6A|+|-|23")}));
    // The field labels carry the short names of the two school years: last year's for the fields
    // ending in VORIG, this year's for the others, including the two marks that can be edited.
    const std::pair<const char*, const char*> koppen[] = {
        {"KLASVORIG", "Klas 2025-2026"}, {"KLASNU", "Klas 2026-2027"},
        {"ANK_VORIG", "AN 2025-2026"},   {"GANK_VORIG", "GAN 2025-2026"},
        {"LB_ANDERSTALIGENIEUWKOMER", "AN 2026-2027"}, {"LB_GEWEZENANDERSTALIG", "GAN 2026-2027"},
    };
    for (const auto& [veld, kop] : koppen)
        EXPECT_EQ(lijst->FieldByName(S(veld))->DisplayLabel(), S(kop)) << veld;
    EXPECT_EQ(form->findChild<QLabel*>(S("LBJaar"))->text(), S("2026-2027"));
    // The overview: every AN and GAN pupil of the year.
    EXPECT_EQ(form->CDSOverzichtANGAN->RecordCount(), 2);
    // The same action again now empties the list.
    Trigger(form, "AOphalen");
    EXPECT_FALSE(lijst->Active());
    EXPECT_EQ(Knop(form), S("Ophalen"));
    form->close();
}

TEST_F(AnderstaligeNieuwkomersTest, TicksExcludeEachOtherAndTheTwoRulesRefuseThePost)
{
    // Changed before the list is fetched, so that the form works with this birth date. Noor is
    // then still five on 31/12/2026.
    Exec(S("UPDATE LEERLING SET LL_GEBOORTEDATUM = '2021-01-01' WHERE LL_ID = 3"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AOphalen");
    TQumoClientDataSet* lijst = form->CDSSelectLeerlingInJaarANK;

    // Lars was GAN last year: he cannot become AN; ticking AN cleared GAN.
    Naar(form, 24);
    // Lars starts at "-+", and this single click must both set AN and clear GAN.
    Vink(form, "CBAN");
    EXPECT_EQ(Merken(form), S("+-"));
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text,
              S("Let op: deze leerling kan geen AN leerling meer zijn, omdat hij/zij vorig jaar GAN was."));
    // A refused post leaves the record in edit, so the user can still correct it. The Cancel that
    // follows drops the edit, so that the move to Noor starts without one.
    EXPECT_EQ(lijst->State(), dsEdit);
    lijst->Cancel();

    // Noor, born 01/01/2021, is not 6 on 31/12/2026: no GAN; ticking GAN cleared AN.
    Naar(form, 23);
    Vink(form, "CBGAN");
    EXPECT_EQ(Merken(form), S("-+"));
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Let op: deze leerling kan geen GAN leerling zijn, omdat hij/zij geen 6 jaar is "
                                      "op 31 december van dit schooljaar."));
    EXPECT_EQ(lijst->State(), dsEdit);
    lijst->Cancel();
    // Neither refused edit may have reached the database.
    EXPECT_EQ(OpServer(), (QStringList{S("23|+|-"), S("24|-|+")}));
    form->close();
}

TEST_F(AnderstaligeNieuwkomersTest, VerwerkenSavesAnnulerenAndClearingDropTheEdits)
{
    // The latest birth date that still allows GAN in this school year: the sixth birthday is
    // 31/12/2026 itself.
    Exec(S("UPDATE LEERLING SET LL_GEBOORTEDATUM = '2020-12-31' WHERE LL_ID = 3"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AOphalen");
    TQumoClientDataSet* lijst = form->CDSSelectLeerlingInJaarANK;

    // Noor, born 31/12/2020, may be GAN.
    Naar(form, 23);
    Vink(form, "CBGAN");
    ASSERT_TRUE(form->PostRecord());
    // PostRecord puts the edit only in the form's dataset; the database keeps the old marks until
    // AVerwerken is confirmed.
    EXPECT_TRUE(form->Gewijzigd());
    EXPECT_TRUE(Enabled(form, "AVerwerken"));
    EXPECT_TRUE(Enabled(form, "AAnnulerenWijzigingen"));
    // Cancelling the warning saves nothing.
    FDialogs.ExpectQuestion(mrCancel, S("worden opgeslaan"));
    Trigger(form, "AVerwerken");
    // Noor's edit is still pending after the cancelled warning, so the second AVerwerken below can
    // save it.
    EXPECT_EQ(OpServer(), (QStringList{S("23|+|-"), S("24|-|+")}));
    FDialogs.ExpectQuestion(mrOk, S("Let op: de wijzigingen die u heeft aangebracht worden opgeslaan"));
    Trigger(form, "AVerwerken");
    EXPECT_EQ(OpServer(), (QStringList{S("23|-|+"), S("24|-|+")}));
    EXPECT_FALSE(form->Gewijzigd());
    EXPECT_FALSE(Enabled(form, "AVerwerken"));

    // "Annuleren" reads the list again without the edit.
    Naar(form, 24);
    // Lars loses his GAN here and has neither mark; after the list is read again he must be back
    // at "-+".
    Vink(form, "CBGAN");
    ASSERT_TRUE(form->PostRecord());
    FDialogs.ExpectQuestion(mrOk, S("Let op: de wijzigingen die u heeft aangebracht worden NIET opgeslaan"));
    Trigger(form, "AAnnulerenWijzigingen");
    // The list has been read again, so the record is looked up anew before its marks are compared.
    Naar(form, 24);
    EXPECT_EQ(Merken(form), S("-+"));
    EXPECT_FALSE(form->Gewijzigd());

    // Clearing with edits asks; No drops them.
    Naar(form, 24);
    Vink(form, "CBGAN");
    ASSERT_TRUE(form->PostRecord());
    FDialogs.ExpectQuestion(mrNo, S("Er zijn nog wijzigingen, wil u deze opslaan?"));
    // The list is filled, so this trigger clears it. Answering No does not stop the clearing; it
    // only leaves the edit unsaved.
    Trigger(form, "AOphalen");
    EXPECT_FALSE(lijst->Active());
    // Noor keeps the GAN that was saved earlier in this test, and Lars is unchanged.
    EXPECT_EQ(OpServer(), (QStringList{S("23|-|+"), S("24|-|+")}));
    form->close();
}

// Leaving the check tab with edits pending asks first; Yes saves them.
TEST_F(AnderstaligeNieuwkomersTest, LeavingATabWithEditsAsksAndYesSaves)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AOphalen");
    Naar(form, 24);
    Vink(form, "CBGAN");
    EXPECT_EQ(Knop(form), S("Leegmaken"));
    // Posted first, so that the edit counts as a pending change when the tab is left.
    ASSERT_TRUE(form->PostRecord());
    FDialogs.ExpectQuestion(mrYes, S("Er zijn nog wijzigingen"));
    form->findChild<QTabWidget*>(S("PCMain"))->setCurrentIndex(1);
    // Only Lars has changed: his GAN is gone and he has no mark left, while Noor's row is as it
    // was.
    EXPECT_EQ(OpServer(), (QStringList{S("23|+|-"), S("24|-|-")}));
    // The overview no longer holds Lars.
    EXPECT_EQ(form->CDSOverzichtANGAN->RecordCount(), 1);
    form->close();
}

TEST_F(AnderstaligeNieuwkomersTest, TheOverviewPrintsOnlyFromItsTab)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AOphalen");
    // Fetching the list is not enough to allow printing; it depends on the tab that is open.
    EXPECT_FALSE(form->AllowsPrint());
    form->findChild<QTabWidget*>(S("PCMain"))->setCurrentIndex(1);
    EXPECT_TRUE(form->AllowsPrint());
    QTemporaryDir out;
    const QString file = out.filePath(S("angan.pdf"));
    form->ReportExport(S(TForm::RapportOverzicht), S("PDF"), file, false);
    const QString tekst = Pdftext::Text(file);
    // One AN pupil and one GAN pupil, so the report has to hold both kinds.
    EXPECT_TRUE(tekst.contains(S("Maes"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Jacobs"))) << tekst.toStdString();
    form->close();
}

} // namespace
