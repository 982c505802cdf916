// The participants of an exam list from the menu entry "Examenlijsten
// deliberatie": fetching and clearing, ticking, and the certificate run
// that prints each ticked certificate once with its own template, asking
// for the printer only before the first; the record of the list ("PV").

#include "Artsassesstest.h"

#include "exams/Frmdkoexamenlijstleerlingen.h"

#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QFile>
#include <QToolButton>

class ExamenlijstLeerlingenTest : public ArtsassessTest
{
protected:
    static constexpr int cJuni = 221101;

    ExamenlijstLeerlingenTest() : ArtsassessTest("DkoExamenlijstLeerlingenTest") {}

    TDKOExamenlijstLeerlingenForm* Opgehaald(int lijst)
    {
        auto* form = OpenFromMenu<TDKOExamenlijstLeerlingenForm>();
        if (!form)
            return nullptr;
        form->EExamenlijst()->SetLookupID(lijst);
        EXPECT_EQ(form->EExamenlijst()->GetLookupID(), lijst);
        EXPECT_TRUE(form->AFetch()->isEnabled());
        form->AFetch()->trigger();
        EXPECT_TRUE(form->CDSDeelnemers()->Active());
        return form;
    }

    // Ticks the participants of these sheets through the grid.
    static void Vink(TDKOExamenlijstLeerlingenForm* form, std::initializer_list<int> fiches)
    {
        auto* grid = form->findChild<TQumoDBgrid*>(S("DBGDeelnemers"));
        ASSERT_NE(grid, nullptr);
        TDataSet& ds = *form->CDSDeelnemers();
        for (const int fiche : fiches) {
            ASSERT_TRUE(ds.Locate(S("DXL_EVALUATIEFICHE_FK"), fiche)) << fiche;
            grid->Model().SetRowChecked(ds.RecNo() - 1, true);
        }
    }

    struct TAfdruk
    {
        QStringList Params;
        bool Printerdialoog = false;
        QString Tekst;
    };

    // Runs the certificate print: each print goes to a PDF of its own, with
    // its parameters and whether it would ask for the printer.
    QList<TAfdruk> Studiebewijzen(TDKOExamenlijstLeerlingenForm* form)
    {
        Appqumoglue::MaybeInitAppPrint();
        TPrintManager* pm = Printmanager::PrintManager();
        pm->PushPrintOptions(true);
        const QString file = FDir.filePath(S("studiebewijs.pdf"));
        pm->Options().OutputFileName = file;
        QList<TAfdruk> afdrukken;
        const auto lees = [&] {
            if (!afdrukken.isEmpty() && QFile::exists(file)) {
                afdrukken.last().Tekst = Pdftext::Text(file);
                QFile::remove(file);
            }
        };
        form->OnGetPrintParams = [&](TQumoForm&, QStringList& params) {
            lees();
            afdrukken << TAfdruk{params, pm->Options().ShowPrinterSetup, QString()};
            // No dialog in a test: the PDF file is the printer.
            pm->Options().ShowPrinterSetup = false;
        };
        Doe([&] { form->APrint()->trigger(); });
        lees();
        form->OnGetPrintParams = nullptr;
        EXPECT_EQ(pm->PushCount(), 1);
        pm->PopPrintOptions();
        return afdrukken;
    }
};

TEST_F(ExamenlijstLeerlingenTest, FetchingLocksTheChoiceAndClearingFreesIt)
{
    auto* form = Opgehaald(cJuni);
    ASSERT_NE(form, nullptr);
    TDataSet& ds = *form->CDSDeelnemers();
    QStringList rijen;
    for (ds.First(); !ds.Eof(); ds.Next())
        rijen << ds.FieldByName(S("DXL_DEELNEMER"))->AsString();
    EXPECT_EQ(rijen, (QStringList{S("1 Vermeulen Ella PIANO"), S("2 Vermeulen Ella ALGMUZ"), S("3 Van den Broeck Warre DANST")}))
        << rijen.join(u'|').toStdString();
    // A name column sorts on its sort name.
    auto* grid = form->findChild<TQumoDBgrid*>(S("DBGDeelnemers"));
    ASSERT_NE(grid, nullptr);
    grid->SortByColumn(grid->Model().ColumnOfField(S("LL_NAAM")));
    EXPECT_EQ(form->CDSDeelnemers()->IndexFieldNames(), S("LL_NAAMSORT"));
    form->CDSDeelnemers()->SetIndexFieldNames(S("DXL_VOLGNUMMER"));
    // Ella was born in 2012; the work date lies in 2026.
    ASSERT_TRUE(ds.Locate(S("DXL_VOLGNUMMER"), 1));
    EXPECT_EQ(ds.FieldByName(S("LL_LEEFTIJD"))->AsInteger(), 14);
    // The lists of the institution it came from, without a menu entry of their own.
    auto* overzicht = dynamic_cast<TDKOInstellingExamenlijstenForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(overzicht, nullptr);
    EXPECT_EQ(overzicht->CDSExamenlijsten()->RecordCount(), 2);
    EXPECT_FALSE(form->EExamenlijst()->isEnabled());
    EXPECT_EQ(form->BFetch()->defaultAction(), form->AClear());
    form->AClear()->trigger();
    EXPECT_FALSE(form->CDSDeelnemers()->Active());
    EXPECT_TRUE(form->EExamenlijst()->isEnabled());
    EXPECT_EQ(form->EExamenlijst()->GetLookupID(), -1);
    EXPECT_FALSE(form->AFetch()->isEnabled());
}

TEST_F(ExamenlijstLeerlingenTest, TwoTickedSheetsOfOnePupilPrintTheirCertificateOnceAskingThePrinterFirst)
{
    auto* form = Opgehaald(cJuni);
    ASSERT_NE(form, nullptr);
    // Ella's two sheets (Warre's own provisional certificate would print
    // beside hers).
    Vink(form, {30301, 30302});
    const QList<TAfdruk> afdrukken = Studiebewijzen(form);
    ASSERT_EQ(afdrukken.size(), 1);
    EXPECT_TRUE(afdrukken.at(0).Printerdialoog);
    for (const char* param : {"GT_ID=20801", "LL_ID=13", "IU_ID=14001", "IS_ID=7702", "SC_ID=7702", "DX_ID=221101"})
        EXPECT_TRUE(afdrukken.at(0).Params.contains(S(param))) << param << afdrukken.at(0).Params.join(u' ').toStdString();
    EXPECT_TRUE(afdrukken.at(0).Params.contains(S("SJ_ID=%1").arg(Adminprefs::WerkJaarID())));
    EXPECT_TRUE(afdrukken.at(0).Tekst.contains(S("Studiebewijs 20801 van leerling 13"))) << afdrukken.at(0).Tekst.toStdString();
    EXPECT_EQ(form->DKSID(), (QSet<qint64>{20801}));
}

TEST_F(ExamenlijstLeerlingenTest, OnlyTheFirstOfTwoCertificatesAsksThePrinterAndNobodyTickedPrintsNothing)
{
    // Warre has a certificate of his own, of another type.
    Exec(S("UPDATE ATTEST SET AT_FORMULIER = 'dkoMWDattest.arf' WHERE AT_ID = 20802"));
    Exec(S("INSERT INTO DKOSTUDIEBEWIJS (DKS_ID, DKS_ATTEST_FK, DKS_INUIT_FK) VALUES (229901, 20802, 14002)"));
    auto* form = Opgehaald(cJuni);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Studiebewijzen(form).isEmpty());

    form->ASelectAll()->trigger();
    QList<TAfdruk> afdrukken = Studiebewijzen(form);
    ASSERT_EQ(afdrukken.size(), 2);
    EXPECT_TRUE(afdrukken.at(0).Printerdialoog);
    EXPECT_FALSE(afdrukken.at(1).Printerdialoog);
    EXPECT_TRUE(afdrukken.at(1).Params.contains(S("GT_ID=229901")));

    // Without a template the certificate is skipped.
    Exec(S("UPDATE ATTEST SET AT_FORMULIER = NULL WHERE AT_ID = 20801"));
    form->AClear()->trigger();
    form->EExamenlijst()->SetLookupID(cJuni);
    form->AFetch()->trigger();
    form->ASelectAll()->trigger();
    form->ASelectNone()->trigger();
    EXPECT_TRUE(Studiebewijzen(form).isEmpty());
    form->ASelectAll()->trigger();
    afdrukken = Studiebewijzen(form);
    ASSERT_EQ(afdrukken.size(), 1);
    EXPECT_TRUE(afdrukken.at(0).Params.contains(S("GT_ID=229901")));
}

TEST_F(ExamenlijstLeerlingenTest, TheRecordOfTheListKeepsItsTemplate)
{
    auto* form = Opgehaald(cJuni);
    ASSERT_NE(form, nullptr);
    const QString pv = Afdruk(form, "PV");
    EXPECT_TRUE(pv.contains(S("Proces-verbaal examenlijst 221101"))) << pv.toStdString();
    EXPECT_TRUE(pv.contains(S("3 Van den Broeck Warre DANST"))) << pv.toStdString();
}
