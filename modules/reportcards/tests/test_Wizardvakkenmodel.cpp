// The subject-model wizard on the demo school: Sint-Michiels (institution
// 2) has the Latin package 1ALAT (2105) of 2026-2027 with WISK, NED and
// AARDR, followed by a class group of its first year; the subject groups
// BASIS (WISK, NED) and WO (AARDR).

#include "models/Frmwizardvakkenmodel.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// The helpers drive the wizard as a user would: actions are triggered by name, radio buttons are
// clicked, and the outcome is read from the page, the preview dataset and the database.
class WizardVakkenmodelTest : public TModuleTest
{
protected:
    WizardVakkenmodelTest() : TModuleTest("WizardVakkenmodelTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("reportcards");
    }

    // Opens the wizard together with its master browser. The checks are EXPECT because gtest's
    // ASSERT macros can't be used in a function that returns a value; a failed cast therefore
    // comes back as null, and each test stops on it with ASSERT_NE.
    TWizardVakkenmodelForm* Open()
    {
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, TWizardVakkenmodelForm::StaticClassName());
        auto* lijst = dynamic_cast<TQumoDBForm*>(form ? form->GetMasterBrowserForm() : nullptr);
        EXPECT_NE(lijst, nullptr);
        if (lijst) {
            // Institution 2 has to be current before the wizard is shown: the first test expects
            // this 2 at index 11 of the job data and in MV_INSTELLING_FK.
            EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), QVariant(2)));
        }
        auto* wizard = dynamic_cast<TWizardVakkenmodelForm*>(form);
        EXPECT_NE(wizard, nullptr);
        if (wizard)
            wizard->show();
        return wizard;
    }

    static void Volgende(TWizardVakkenmodelForm* form) { Trigger(form, "AVolgende"); }

    // The preview rows as part|subject|block.
    static QStringList Preview(TWizardVakkenmodelForm* form)
    {
        QStringList rows;
        // This is the form's own dataset, not a copy, so the loop leaves its cursor at the end.
        // First() lets a later call start at the top again. The row order counts, since the tests
        // compare whole lists.
        TQumoClientDataSet& ds = *form->CDSJobdata;
        for (ds.First(); !ds.Eof(); ds.Next())
            rows << QStringList{ds.FieldByName(S("J_SHORTTEXT1"))->AsString(),
                                ds.FieldByName(S("J_SHORTTEXT2"))->AsString(),
                                ds.FieldByName(S("J_SHORTTEXT3"))->AsString()}
                        .join(QLatin1Char('|'));
        return rows;
    }

    // sendEvent delivers the key press before it returns and doesn't take ownership, so the event
    // can live on the stack and the new cell can be checked on the next line.
    static void Enter(QWidget* widget)
    {
        QKeyEvent druk(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(widget, &druk);
    }
};

// Walks the route with the default choices from pgBron to pgResultaat, and checks the preview, the
// job data and the stored rows on the way.
TEST_F(WizardVakkenmodelTest, APackageWithOneBlockBecomesASubjectModel)
{
    TWizardVakkenmodelForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgBron);
    EXPECT_FALSE(Enabled(form, "AVorige"));
    // No source chosen leads to the package.
    Volgende(form);
    EXPECT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgVakkenpakket);
    EXPECT_EQ(form->TabCaption(), S("Wizard vakkenmodel - Vakkenpakket"));
    // Without a package the wizard stays.
    Volgende(form);
    EXPECT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgVakkenpakket);
    form->LEVakkenpakket->SetLookupID(2105);
    EXPECT_EQ(form->findChild<QLabel*>(S("LVakkenpakketOmschrijving"))->text(), S("Eerste jaar A-stroom Latijn"));
    Volgende(form);
    EXPECT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgVakkenblok);
    // The untouched choice on pgVakkenblok goes straight to the subjects; choosing
    // RBMeerdereBlokken, as the other tests do, puts pgMeerdere in between.
    Volgende(form);
    EXPECT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgVakken);
    Volgende(form);
    ASSERT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgVakonderdelen);
    // By default a subject is its own single part and falls in the one block VAK, so WISK gives
    // WISK|WISK|VAK.
    EXPECT_EQ(Preview(form), (QStringList{"AARDR|AARDR|VAK", "NED|NED|VAK", "WISK|WISK|VAK"}));

    // The job data: two nested tables of code/description rows.
    const QVariantList data = form->JobData();
    // A wrong size must stop the test here, because at() below requires an index within the list.
    ASSERT_EQ(data.size(), 12);
    // Index 0 holds the class and index 1 the package. The source not chosen is 0: here 0 and
    // 2105, in the class test the class id and 0.
    EXPECT_EQ(data.at(0).toInt(), 0);
    EXPECT_EQ(data.at(1).toInt(), 2105);
    EXPECT_EQ(data.at(2).toInt(), 0);
    // Nothing was typed on this route, yet all 20 block rows of two columns are present: empty
    // rows are passed on too.
    EXPECT_EQ(data.at(4).toList().size(), 20);
    EXPECT_EQ(data.at(4).toList().at(0).toList().size(), 2);
    EXPECT_EQ(data.at(5).toInt(), 0);
    EXPECT_EQ(data.at(6).toList().size(), 10);
    EXPECT_EQ(data.at(9).toDate(), QDate(2026, 9, 1));
    EXPECT_EQ(data.at(10).toDate(), QDate(2027, 8, 31));
    EXPECT_EQ(data.at(11).toInt(), 2);

    Volgende(form);
    ASSERT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgVakkenmodel);
    EXPECT_EQ(form->findChild<QAction*>(S("AVolgende"))->text(), S("&Uitvoeren"));
    // An empty code does nothing.
    form->EOmschrijving->setText(S("Latijn eerste jaar"));
    Volgende(form);
    EXPECT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgVakkenmodel);
    // The refusal is silent: no dialog appears, and the count below shows that no model was stored
    // under the description already typed.
    EXPECT_EQ(FDialogs.Count(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VAKKENMODEL WHERE MV_OMSCHRIJVING = 'Latijn eerste jaar'")).toInt(), 0);

    form->ECode->setText(S("LAT1"));
    Volgende(form);
    // When a dialog did appear, its text is printed with the failure, so the cause can be read
    // from the test output.
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgResultaat);
    EXPECT_EQ(form->LResultaat->text(), S("Het vakkenmodel LAT1 is met succes aangemaakt"));
    EXPECT_FALSE(Enabled(form, "AVorige"));
    EXPECT_EQ(Rows(S("SELECT MV_OMSCHRIJVING, MV_INSTELLING_FK, MV_VAN, MV_TOT FROM VAKKENMODEL WHERE MV_CODE = 'LAT1'")),
              QStringList{S("Latijn eerste jaar|2|2026-09-01|2027-08-31")});
    // Joins from the part up to its subject, block and model. MN_INGERICHTVAK_FK must point to the
    // subject of the same row: 13001 for WISK, 13002 for NED, 13003 for AARDR.
    EXPECT_EQ(Rows(S("SELECT MB_CODE, MA_CODE, MN_CODE, MN_INGERICHTVAK_FK FROM VAKONDERDEEL "
                     "JOIN VAKKENMODELVAK ON MA_ID = MN_VAK_FK JOIN VAKKENBLOK ON MB_ID = MA_VAKKENBLOK_FK "
                     "JOIN VAKKENMODEL ON MV_ID = MB_VAKKENMODEL_FK WHERE MV_CODE = 'LAT1' ORDER BY MA_VOLGORDE")),
              (QStringList{"VAK|AARDR|AARDR|13003", "VAK|NED|NED|13002", "VAK|WISK|WISK|13001"}));
    // A new run starts on page 0.
    Volgende(form);
    EXPECT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgBron);
}

// Takes a class as source and uses its subject groups twice, as blocks and as subjects. It also
// checks the way back and the cleaning up on close.
TEST_F(WizardVakkenmodelTest, AClassWithSubjectGroupsAsBlocksAndAsSubjects)
{
    // MIN over no rows gives NULL, which toInt() turns into 0, so the check below stops the test
    // when no class group has the package.
    const int klas = Value(S("SELECT MIN(KG_KLAS_FK) FROM KLASGROEP WHERE KG_VAKKENPAKKET_FK = 2105")).toInt();
    ASSERT_GT(klas, 0);
    TWizardVakkenmodelForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->RBKlas->click();
    Volgende(form);
    ASSERT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgKlas);
    EXPECT_EQ(form->TabCaption(), S("Wizard vakkenmodel - Klas"));
    form->LEKlas->SetLookupID(klas);
    Volgende(form);
    form->RBMeerdereBlokken->click();
    Volgende(form);
    ASSERT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgMeerdere);
    form->RBVakkengroepBlokken->click();
    Volgende(form);
    ASSERT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgVakken);
    form->RBGroepIsVak->click();
    Volgende(form);
    ASSERT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgVakonderdelen);
    EXPECT_EQ(form->JobData().at(0).toInt(), klas);
    EXPECT_EQ(form->JobData().at(1).toInt(), 0);
    EXPECT_EQ(form->JobData().at(3).toInt(), 1);
    // The part keeps the subject's code, while subject and block both take the group's code: WISK
    // and NED belong to BASIS, AARDR to WO.
    EXPECT_EQ(Preview(form), (QStringList{"AARDR|WO|WO", "NED|BASIS|BASIS", "WISK|BASIS|BASIS"}));

    // Back: from the preview to the subjects, then to the kind of blocks.
    Trigger(form, "AVorige");
    EXPECT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgVakken);
    Trigger(form, "AVorige");
    EXPECT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgMeerdere);
    Trigger(form, "AVorige");
    EXPECT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgVakkenblok);
    Trigger(form, "AVorige");
    // The way back follows the pages visited, so it ends at the class page and not at
    // pgVakkenpakket.
    EXPECT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgKlas);

    // Closing cleans the job's rows.
    const int job = form->JobID();
    // Rows must exist before closing, otherwise the count of 0 after close() would prove nothing.
    ASSERT_GT(Value(QStringLiteral("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    form->close();
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

// Covers the two grids that are typed in: their limits, the Enter key, the part codes made from
// them, and a second preparation after going back.
TEST_F(WizardVakkenmodelTest, TypedBlocksAndStandardParts)
{
    TWizardVakkenmodelForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->RBVakkenpakket->click();
    Volgende(form);
    form->LEVakkenpakket->SetLookupID(2105);
    Volgende(form);
    form->RBMeerdereBlokken->click();
    // Two steps: the first reaches pgMeerdere, and its untouched choice leads on to pgBlokken.
    Volgende(form);
    Volgende(form);
    ASSERT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgBlokken);
    TWizardCodeGrid* blokken = form->SGBlokken;
    EXPECT_EQ(blokken->currentRow(), 0);
    EXPECT_EQ(blokken->currentColumn(), 0);
    // No code yet: the wizard stays.
    Volgende(form);
    EXPECT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgBlokken);

    struct TCase
    {
        int Row;
        int Col;
        QString Typed;
        QString Kept;
    } const cases[] = {
        {0, 0, S("TALENXY"), S("TALEN")},  // a code keeps 5 characters
        {1, 0, S("TALEN"), QString()},     // another row holds it
        {1, 0, S("talen"), S("talen")},    // case counts
        {0, 1, QString(85, QLatin1Char('x')), QString(80, QLatin1Char('x'))},
    };
    // The cases run in order on the same grid: row 1 is refused TALEN because the first case left
    // TALEN in row 0.
    for (const TCase& c : cases) {
        blokken->item(c.Row, c.Col)->setText(c.Typed);
        EXPECT_EQ(blokken->item(c.Row, c.Col)->text(), c.Kept) << c.Typed.toStdString();
    }
    // Enter walks from the code to the description and on, not past row 20.
    blokken->setCurrentCell(0, 0);
    Enter(blokken);
    EXPECT_EQ(blokken->currentColumn(), 1);
    Enter(blokken);
    EXPECT_EQ(blokken->currentRow(), 1);
    EXPECT_EQ(blokken->currentColumn(), 0);
    // Row 19 is the last of the 20 and column 1 its last column, so Enter has nowhere to go.
    blokken->setCurrentCell(19, 1);
    Enter(blokken);
    EXPECT_EQ(blokken->currentRow(), 19);

    Volgende(form);
    ASSERT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgVakken);
    form->RBStandaardOnderdelen->click();
    Volgende(form);
    ASSERT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgStandaard);
    // No standard part has been typed yet, so the wizard stays here.
    Volgende(form);
    EXPECT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgStandaard);
    // A standard part's code keeps one character: Toets becomes T. The T in row 1 is then a
    // duplicate and is emptied, after which E is accepted.
    form->SGStandaard->item(0, 0)->setText(S("Toets"));
    form->SGStandaard->item(0, 1)->setText(S("Toetsen"));
    form->SGStandaard->item(1, 0)->setText(S("T"));
    EXPECT_EQ(form->SGStandaard->item(0, 0)->text(), S("T"));
    EXPECT_EQ(form->SGStandaard->item(1, 0)->text(), QString());
    form->SGStandaard->item(1, 0)->setText(S("E"));
    Volgende(form);
    ASSERT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgVakonderdelen);
    // The part code is the subject code cut to four characters plus the standard code: AARDR with
    // T gives AARDT, NED with E gives NEDE. All rows go into TALEN, the first block typed.
    EXPECT_EQ(Preview(form), (QStringList{"AARDT|AARDR|TALEN", "AARDE|AARDR|TALEN", "NEDT|NED|TALEN", "NEDE|NED|TALEN",
                                          "WISKT|WISK|TALEN", "WISKE|WISK|TALEN"}));
    Trigger(form, "AVorige");
    EXPECT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgStandaard);
    Trigger(form, "AVorige");
    Trigger(form, "AVorige");
    EXPECT_EQ(form->Pagina(), TWizardVakkenmodelForm::pgBlokken);

    // A second preparation replaces the rows of the first.
    Volgende(form);
    form->RBVakEnOnderdeel->click();
    Volgende(form);
    // Three rows, not nine: the six of the first preparation are gone.
    EXPECT_EQ(Preview(form), (QStringList{"AARDR|AARDR|TALEN", "NED|NED|TALEN", "WISK|WISK|TALEN"}));
    // Every block typed is made, the subjects go into the first one.
    Volgende(form);
    form->ECode->setText(S("BLK"));
    form->EOmschrijving->setText(S("Met blokken"));
    Volgende(form);
    // The block talen is stored beside TALEN although it has no subjects, which also shows that
    // codes differing only in case stay apart.
    EXPECT_EQ(Rows(S("SELECT MB_CODE, (SELECT COUNT(*) FROM VAKKENMODELVAK WHERE MA_VAKKENBLOK_FK = MB_ID) "
                     "FROM VAKKENBLOK JOIN VAKKENMODEL ON MV_ID = MB_VAKKENMODEL_FK WHERE MV_CODE = 'BLK' "
                     "ORDER BY MB_VOLGORDE")),
              (QStringList{"TALEN|3", "talen|0"}));
}

} // namespace
