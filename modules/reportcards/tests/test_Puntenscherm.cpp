// Compiled on its own: the points entry and the points model's sheet both
// declare ctPeriode at the top level.
// The grade-entry screens opened as the program opens them, on the demo
// school's class 6A (class 5: three subject parts, periods P1 and P2 of
// its period model; grades of P1 stored): per class from its menu, per
// pupil through the class and pupil lists, per subject teacher through the
// teacher list; job 88 behind them.

#include "entry/Frapunteningave.h"
#include "entry/Frapunteningaveoptions.h"
#include "entry/Frmpunteningave.h"
#include "entry/Frmpuntenexport.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Rapporten.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "school/Schooljobs.h"
#include "widgets/Drawgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"
#include "widgets/Scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

constexpr int cKlas = 5;

class PuntenschermTest : public TModuleTest
{
protected:
    PuntenschermTest() : TModuleTest("PuntenschermTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("reportcards");
    }

    // The screen from its menu: its lists opened before it, the
    // institution list on De Zonnebloem.
    template <class T>
    T* Open(const char* className, int rights = TQumoDBForm::RightsAll)
    {
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, S(className));
        EXPECT_NE(form, nullptr);
        for (TQumoForm* browser = form->GetMasterBrowserForm(); browser; browser = browser->GetMasterBrowserForm()) {
            auto* list = dynamic_cast<TQumoDBForm*>(browser);
            if (list && list->MainDataSet()->FindField(S("IS_ID")) && !list->GetMasterBrowserForm()) {
                EXPECT_TRUE(list->MainDataSet()->Locate(S("IS_ID"), QVariant(1)));
            }
        }
        auto* screen = dynamic_cast<T*>(form);
        EXPECT_NE(screen, nullptr);
        screen->SetRightsMask(rights);
        screen->resize(1100, 700);
        screen->show();
        return screen;
    }

    static void Tick(QListWidget* list, const QStringList& texts)
    {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(texts.contains(list->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
    }

    static QStringList Items(QListWidget* list)
    {
        QStringList result;
        for (int i = 0; i < list->count(); ++i)
            result << list->item(i)->text() + (list->item(i)->checkState() == Qt::Checked ? S(" +") : QString());
        return result;
    }

    static void Key(TPuntenIngaveFrame* frame, int key, const QString& text = QString())
    {
        QLineEdit* edit = frame->GPunten->InplaceEdit();
        QWidget* target = edit != nullptr ? static_cast<QWidget*>(edit) : frame->GPunten;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
    }

    static void TypeIn(TPuntenIngaveFrame* frame, int col, int row, const QString& text)
    {
        frame->GPunten->MoveTo(col, row);
        for (const QChar ch : text)
            Key(frame, 0, QString(ch));
        Key(frame, Qt::Key_Return);
    }

    // A grade column of a pupil (career id) in class 5, as stored.
    QVariant Punt(int lbID, int mnID, int kolom)
    {
        return Value(QStringLiteral("SELECT LP_PUNT%1 FROM LEERLINGPUNT JOIN INUIT ON IU_LEERLING_FK = LP_LEERLING_FK "
                                    "JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID WHERE LB_ID = %2 AND LP_KLAS_FK = 5 "
                                    "AND LP_VAKONDERDEEL_FK = %3 AND LP_BLOK = 0")
                         .arg(kolom)
                         .arg(lbID)
                         .arg(mnID));
    }

    int Gewijzigd() { return Value(S("SELECT COUNT(*) FROM LEERLINGPUNT WHERE LP_VERANDERDOP IS NOT NULL")).toInt(); }

    // The class screen fetched on 6A.
    TPuntenIngavePerKlasForm* OpenKlas(int rights = TQumoDBForm::RightsAll)
    {
        auto* form = Open<TPuntenIngavePerKlasForm>("TPuntenIngavePerKlasForm", rights);
        form->LEKlas->SetLookupID(cKlas);
        form->BOphalen->click();
        return form;
    }
};

TEST_F(PuntenschermTest, ClassScreenEntersAndStoresOnlyTheChangedGrades)
{
    TPuntenIngavePerKlasForm* form = OpenKlas();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->KLID(), cKlas);
    EXPECT_EQ(form->PMID(), 1);
    TIngaveOptionsFrame* opties = form->Options();
    // Every subject part ticked; the total T1 is not offered.
    EXPECT_EQ(Items(opties->LBVakonderdelen),
              (QStringList{S("Getallenkennis (WIS1) +"), S("Meetkunde (WIS2) +"), S("Lezen (NED1) +")}));
    EXPECT_EQ(Items(opties->LBPeriodes), (QStringList{S("Eerste trimester"), S("Tweede trimester"), S("Houding"),
                                                      S("Puntenboektotaal")}));
    EXPECT_TRUE(opties->CBOpmerking->isEnabled());
    EXPECT_EQ(form->Punten()->LCaption->text(), S("Ingave punten voor : 6A  Zesde leerjaar A"));

    // Nothing or no period ticked: a message, and the screen stays.
    opties->BVakkenG->click();
    EXPECT_FALSE(opties->BVoorbereiden->isEnabled());
    form->StartIngave();
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve één of meerdere vakken te selecteren"));
    opties->BVakken->click();
    opties->BVoorbereiden->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve één of meerdere periodes te selecteren"));
    EXPECT_FALSE(form->Ingave());

    Tick(opties->LBPeriodes, {S("Eerste trimester"), S("Tweede trimester")});
    opties->BVoorbereiden->click();
    ASSERT_TRUE(form->Ingave());
    const QVariantList data = form->JobData();
    ASSERT_EQ(data.size(), 8);
    EXPECT_EQ(data[0].toInt(), 0);
    EXPECT_EQ(data[1].toInt(), cKlas);
    EXPECT_EQ(data[2].toDateTime().date(), QDate(2026, 12, 17));
    EXPECT_EQ(data[3].toInt(), 1);
    EXPECT_EQ(data[4].toList(), (QVariantList{1, 1, 2, 2}));
    EXPECT_EQ(data[5].toInt(), int(lsNaam));
    EXPECT_EQ(data[6].toList(), (QVariantList{111, 112, 121}));
    EXPECT_EQ(data[7].toInt(), 0);
    EXPECT_EQ(form->KlasPunten().Count(), 6);
    ASSERT_EQ(form->SelectedLeerlingen().Count(), 6);

    // Rows: the header lines and six pupils; columns: three parts by two
    // periods, no remarks.
    TPuntenIngaveFrame* frame = form->Punten();
    EXPECT_EQ(frame->GPunten->RowCount(), 4 + 6);
    EXPECT_EQ(frame->GPunten->ColCount(), 1 + 6);
    const int lb = form->SelectedLeerlingen().GetLL(0)->LoopbaanID;
    EXPECT_FALSE(frame->GetPuntString(1, 4).isEmpty()) << "the stored grade of P1 is shown";

    // Closing on the entry page is refused.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(FDialogs.Last().Text, S("Dit scherm kan maar verlaten worden via Verwerken of Annuleren"));

    // Annuleren stores nothing.
    const QVariant voor = Punt(lb, 111, 1);
    TypeIn(frame, 1, 4, S("3"));
    frame->ACancel->trigger();
    EXPECT_FALSE(form->Ingave());
    EXPECT_EQ(Punt(lb, 111, 1), voor);
    EXPECT_EQ(Gewijzigd(), 0);

    // A new start reads the grades again; Verwerken stores the typed ones.
    opties->BVoorbereiden->click();
    ASSERT_TRUE(form->Ingave());
    TypeIn(frame, 1, 4, S("3"));
    TypeIn(frame, 2, 5, S("7"));
    const int lb2 = form->SelectedLeerlingen().GetLL(1)->LoopbaanID;
    const int punt1 = frame->GetIngavePunt(0, 0)->Punt();
    const int punt2 = frame->GetIngavePunt(1, 1)->Punt();
    EXPECT_NE(QVariant(punt1), voor);
    frame->AVerwerken->trigger();
    EXPECT_FALSE(form->Ingave());
    EXPECT_EQ(Punt(lb, 111, 1).toInt(), punt1);
    EXPECT_EQ(Punt(lb2, 111, 2).toInt(), punt2);
    EXPECT_EQ(Gewijzigd(), 2) << Value(S("SELECT GROUP_CONCAT(LP_LEERLING_FK || '/' || LP_VAKONDERDEEL_FK) FROM LEERLINGPUNT WHERE LP_VERANDERDOP IS NOT NULL")).toString().toStdString();

    // Verwerken without changes still runs the job and stores nothing more.
    opties->BVoorbereiden->click();
    frame->AVerwerken->trigger();
    EXPECT_EQ(Gewijzigd(), 2);

    // From the preparation page the screen closes and its job is cleaned.
    const int jobID = form->JobId();
    EXPECT_TRUE(form->close());
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);
}

// 150 on a maximum of 100 is refused at Enter, with its reason shown once the
// key went through (never from inside the editor); the editor keeps the 150
// for correction and the grades typed before are kept and stored.
TEST_F(PuntenschermTest, GradeAboveTheMaximumIsRefusedAndTheOthersKept)
{
    TPuntenIngavePerKlasForm* form = OpenKlas();
    ASSERT_NE(form, nullptr);
    Tick(form->Options()->LBPeriodes, {S("Eerste trimester")});
    form->Options()->BVoorbereiden->click();
    ASSERT_TRUE(form->Ingave());
    TPuntenIngaveFrame* frame = form->Punten();
    ASSERT_EQ(frame->ColMap().Cols(1)->Max(), 100);
    TypeIn(frame, 1, 5, S("64"));
    const QString voor = frame->GetPuntString(1, 4);
    const int berichten = FDialogs.Count();

    frame->GPunten->MoveTo(1, 4);
    for (const QChar ch : S("150"))
        Key(frame, 0, QString(ch));
    EXPECT_EQ(FDialogs.Count(), berichten);
    Key(frame, Qt::Key_Return);
    ASSERT_NE(frame->GPunten->InplaceEdit(), nullptr);
    EXPECT_EQ(frame->GPunten->InplaceEdit()->text(), S("150"));
    EXPECT_EQ(FDialogs.Count(), berichten);
    QApplication::processEvents();
    EXPECT_EQ(FDialogs.Last().Text, S("150 is meer dan het maximum 100: het punt werd niet aangepast."));
    EXPECT_EQ(frame->GetPuntString(1, 4), voor);
    EXPECT_EQ(frame->GetPuntString(1, 5), S("64"));
    // The statistics count the grades as they stand, not the 15 on the way.
    EXPECT_EQ(frame->ColMap().Cols(1)->Sum(),
              [&] {
                  int som = 0;
                  for (int row = 4; row < frame->GPunten->RowCount(); ++row)
                      if (TIngavePunt* punt = frame->GetGridPunt(1, row); punt && punt->Punt() >= 0)
                          som += punt->Punt();
                  return som;
              }());

    // Corrected to 15 the grade goes in; Verwerken stores both.
    Key(frame, Qt::Key_Backspace);
    Key(frame, Qt::Key_Return);
    EXPECT_EQ(frame->GetPuntString(1, 4), S("15"));
    const int lb = form->SelectedLeerlingen().GetLL(0)->LoopbaanID;
    const int lb2 = form->SelectedLeerlingen().GetLL(1)->LoopbaanID;
    frame->AVerwerken->trigger();
    EXPECT_FALSE(form->Ingave());
    EXPECT_EQ(Punt(lb, 111, 1).toInt(), 1500);
    EXPECT_EQ(Punt(lb2, 111, 1).toInt(), 6400);
}

TEST_F(PuntenschermTest, WithoutEditRightTheGradesAreOnlyShown)
{
    TPuntenIngavePerKlasForm* form = OpenKlas(TQumoDBForm::RightRead);
    ASSERT_NE(form, nullptr);
    Tick(form->Options()->LBPeriodes, {S("Eerste trimester")});
    form->Options()->BVoorbereiden->click();
    ASSERT_TRUE(form->Ingave()) << FDialogs.Last().Text.toStdString();
    TPuntenIngaveFrame* frame = form->Punten();
    EXPECT_TRUE(frame->ShowOnly());
    EXPECT_FALSE(frame->AVerwerken->isEnabled());
    const QString getoond = frame->GetPuntString(1, 4);
    TypeIn(frame, 1, 4, S("3"));
    EXPECT_EQ(frame->GetPuntString(1, 4), getoond);
    frame->AVerwerken->trigger();
    EXPECT_TRUE(form->Ingave());
    EXPECT_EQ(Gewijzigd(), 0);
    frame->ACancel->trigger();
}

TEST_F(PuntenschermTest, ModelOptionsAndWeightsShapeTheGrid)
{
    // Lezen weighs 0 in the second trimester; the model allows no remarks.
    Exec(S("INSERT INTO PERIODEWEGING (PW_ID, PW_PERIODEMODELPERIODE_FK, PW_WEGINGMODEL_FK, PW_WEGING) "
           "VALUES (9, 2, 1, 0)"));
    Exec(S("UPDATE PUNTENMODEL SET MU_OPTIES = 0 WHERE MU_ID = 1"));
    TPuntenIngavePerKlasForm* form = OpenKlas();
    ASSERT_NE(form, nullptr);
    TIngaveOptionsFrame* opties = form->Options();
    EXPECT_FALSE(opties->CBOpmerking->isEnabled());
    EXPECT_FALSE(opties->CBOpmerking->isChecked());
    EXPECT_FALSE(opties->CBOpmerkingOver->isEnabled());
    Tick(opties->LBPeriodes, {S("Eerste trimester"), S("Tweede trimester")});
    opties->BVoorbereiden->click();
    ASSERT_TRUE(form->Ingave());
    // WIS1 and WIS2 in both periods, Lezen only in the first.
    EXPECT_EQ(form->Punten()->GPunten->ColCount(), 1 + 5);
    form->Punten()->ACancel->trigger();

    // Allowed again: remark columns follow the box.
    Exec(S("UPDATE PUNTENMODEL SET MU_OPTIES = 1 WHERE MU_ID = 1"));
    form->LEKlas->SetLookupID(-1);
    form->LEKlas->SetLookupID(cKlas);
    form->BOphalen->click();
    ASSERT_TRUE(opties->CBOpmerking->isEnabled());
    opties->CBOpmerking->setChecked(true);
    EXPECT_TRUE(opties->CBOpmerkingOver->isEnabled());
    Tick(opties->LBVakonderdelen, {S("Lezen (NED1)")});
    Tick(opties->LBPeriodes, {S("Eerste trimester")});
    opties->BVoorbereiden->click();
    ASSERT_TRUE(form->Ingave());
    EXPECT_EQ(form->Punten()->GPunten->ColCount(), 1 + 2);
    EXPECT_EQ(form->Punten()->ColMap().TypePunt(2), ictOpmerking);
    form->Punten()->ACancel->trigger();
}

TEST_F(PuntenschermTest, PupilScreenThroughTheClassAndPupilLists)
{
    auto* klassen = Open<TQumoDBForm>("TBrowseKlassenMetRapportLLForm");
    ASSERT_NE(klassen, nullptr);
    ASSERT_TRUE(klassen->MainDataSet()->Locate(S("KL_ID"), QVariant(cKlas)));
    auto* leerlingen = dynamic_cast<TQumoDBForm*>(klassen->OpenDefaultFormLink());
    ASSERT_NE(leerlingen, nullptr);
    EXPECT_EQ(leerlingen->MainDataSet()->RecordCount(), 6);
    const int lb = leerlingen->MainDataSet()->FieldByName(S("LB_ID"))->AsInteger();
    auto* form = dynamic_cast<TPuntenIngavePerLeerlingForm*>(leerlingen->OpenDefaultFormLink());
    ASSERT_NE(form, nullptr);
    form->show();
    EXPECT_EQ(form->LELeerling->GetLookupID(), lb);
    EXPECT_EQ(form->KLID(), cKlas);
    EXPECT_EQ(form->PMID(), 1);
    EXPECT_FALSE(form->Options()->CBSort->isVisible());
    EXPECT_EQ(form->Options()->LBVakonderdelen->count(), 3);

    Tick(form->Options()->LBPeriodes, {S("Eerste trimester"), S("Tweede trimester")});
    form->LELeerling->SetLookupID(-1);
    form->Options()->BVoorbereiden->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve een leerling te selecteren"));
    form->LELeerling->SetLookupID(lb);
    form->Options()->BVoorbereiden->click();
    ASSERT_TRUE(form->Ingave());
    const QVariantList data = form->JobData();
    EXPECT_EQ(data[0].toInt(), 1);
    EXPECT_EQ(data[1].toInt(), lb);
    EXPECT_FALSE(data[5].isValid());
    EXPECT_EQ(data[7].toInt(), 0);
    // One row per subject part, one column per period.
    TPuntenIngaveFrame* frame = form->Punten();
    EXPECT_EQ(frame->GPunten->RowCount(), 3 + 3);
    EXPECT_EQ(frame->GPunten->ColCount(), 1 + 2);
    TypeIn(frame, 2, 3, S("6"));
    const int punt = frame->GetIngavePunt(1, 0)->Punt();
    frame->AVerwerken->trigger();
    EXPECT_EQ(Punt(lb, 111, 2).toInt(), punt);
    EXPECT_EQ(Gewijzigd(), 1);
}

TEST_F(PuntenschermTest, TeacherScreenLimitsPupilsToTheLessonDistribution)
{
    auto* form = Open<TPuntenIngavePerVakleraarForm>("TPuntenIngavePerVakleraarForm");
    ASSERT_NE(form, nullptr);
    TQumoDBForm* leraren = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(leraren, nullptr);
    // The titulars of the subject parts of De Zonnebloem's classes.
    EXPECT_EQ(leraren->MainDataSet()->RecordCount(), 2);
    form->LEVakleraar->SetLookupID(1);
    EXPECT_EQ(form->CDSBrowseKlassenVakleraar->RecordCount(), 1);
    form->LEKlas->SetLookupID(cKlas);
    form->BOphalen->click();
    EXPECT_EQ(form->PMID(), 1);
    EXPECT_EQ(Items(form->Options()->LBVakonderdelen),
              (QStringList{S("Getallenkennis (WIS1) +"), S("Meetkunde (WIS2) +")}));
    EXPECT_EQ(form->Punten()->LCaption->text(), S("Ingave punten voor :  : 6A  Zesde leerjaar A"));

    // Two subject parts: the whole class.
    Tick(form->Options()->LBPeriodes, {S("Eerste trimester")});
    form->Options()->BVoorbereiden->click();
    ASSERT_TRUE(form->Ingave());
    EXPECT_EQ(form->SelectedLeerlingen().Count(), 6);
    EXPECT_EQ(form->JobData()[7].toInt(), 1);
    EXPECT_EQ(form->JobData()[0].toInt(), 0);
    form->Punten()->ACancel->trigger();

    // One: the three pupils her line of the lesson distribution teaches.
    Tick(form->Options()->LBVakonderdelen, {S("Meetkunde (WIS2)")});
    form->Options()->BVoorbereiden->click();
    ASSERT_TRUE(form->Ingave());
    EXPECT_EQ(form->SelectedLeerlingen().Count(), 3);
    EXPECT_EQ(form->Punten()->GPunten->RowCount(), 4 + 3);
    form->Punten()->ACancel->trigger();

    // Pieter Coppens has no such line: all pupils for Lezen.
    form->LEVakleraar->SetLookupID(4);
    EXPECT_EQ(form->LEKlas->GetLookupID(), -1);
    form->LEKlas->SetLookupID(cKlas);
    form->BOphalen->click();
    EXPECT_EQ(Items(form->Options()->LBVakonderdelen), QStringList{S("Lezen (NED1) +")});
    Tick(form->Options()->LBPeriodes, {S("Eerste trimester")});
    form->Options()->BVoorbereiden->click();
    ASSERT_TRUE(form->Ingave());
    EXPECT_EQ(form->SelectedLeerlingen().Count(), 6);
    form->Punten()->ACancel->trigger();
}

TEST_F(PuntenschermTest, OverviewPrintsThePointsFileOfTheChosenModel)
{
    QTemporaryDir reports;
    Appqumoglue::MaybeInitAppPrint();
    Printmanager::PrintManager()->SetReportDir(reports.path());
    QFile cfg(reports.filePath(S("afdrukpunten.cfg")));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    // "Vijf" wants five grade columns of a grid that has four; "Twee" has
    // two fixed columns and is never offered.
    cfg.write("[Modellen]\r\nModel1=Twee\r\nModel2=Vijf\r\n\r\n"
              "[Twee]\r\nColCount=3\r\nFixedCols=2\r\n\r\n"
              "[Vijf]\r\nColCount=6\r\nFixedCols=1\r\nDescription=Vijf punten\r\n");
    cfg.close();

    TPuntenIngavePerKlasForm* form = OpenKlas();
    ASSERT_NE(form, nullptr);
    Tick(form->Options()->LBVakonderdelen, {S("Getallenkennis (WIS1)"), S("Meetkunde (WIS2)")});
    Tick(form->Options()->LBPeriodes, {S("Eerste trimester"), S("Tweede trimester")});
    form->Options()->BVoorbereiden->click();
    ASSERT_TRUE(form->Ingave());
    QTemporaryDir out;

    // Cancelled: nothing prints, not even an older file.
    const QString geannuleerd = out.filePath(S("geannuleerd.pdf"));
    Modaldialogs::OnModal<TPrintPuntenOptionsForm>([](TPrintPuntenOptionsForm& dialog) { dialog.BCancel->click(); });
    form->ReportExport(S("overzicht"), S("PDF"), geannuleerd, false);
    EXPECT_FALSE(QFile::exists(geannuleerd));

    QStringList modellen;
    QString onbekend;
    Modaldialogs::OnModal<TPrintPuntenOptionsForm>([&](TPrintPuntenOptionsForm& dialog) {
        for (int i = 0; i < dialog.CBModel->count(); ++i)
            modellen << dialog.CBModel->itemText(i);
        // Not preselected: its column count is not the grid's.
        EXPECT_EQ(dialog.CBModel->currentIndex(), -1);
        EXPECT_FALSE(dialog.BOk->isEnabled());
        dialog.CBModel->setCurrentIndex(0);
        EXPECT_EQ(dialog.LFileName->text(), S("OIPVijf.arf"));
        onbekend = dialog.CellText(5, 2);
        EXPECT_EQ(dialog.CellText(0, 1), S("vak"));
        EXPECT_EQ(dialog.CellText(1, 2), S("P1"));
        dialog.CBExportStats->setChecked(true);
        dialog.CBStatsLast->setChecked(true);
        dialog.BOk->click();
    });
    const QString pdf = out.filePath(S("overzicht.pdf"));
    form->ReportExport(S("overzicht"), S("PDF"), pdf, false);
    EXPECT_EQ(modellen, QStringList{S("Vijf Vijf punten")});
    EXPECT_EQ(onbekend, S("? Rij 2"));
    ASSERT_FALSE(form->PuntenDataFileName().isEmpty());
    EXPECT_EQ(QFileInfo(form->PuntenDataFileName()).fileName(), S("ingavepunten.cds"));
    // No template "OIPVijf.arf" in the report folder: the data file as a list.
    const QString text = Pdftext::Text(pdf);
    const QString naam = form->SelectedLeerlingen().GetLL(0)->Naam;
    EXPECT_TRUE(text.contains(naam)) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Getallenkennis (WIS1)"))) << text.toStdString();
    form->Punten()->ACancel->trigger();
    const QString bestand = form->PuntenDataFileName();
    EXPECT_TRUE(QFile::exists(bestand));
    // Leaving the class screen deletes it.
    QPointer<QWidget> scherm(form);
    ASSERT_TRUE(form->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete scherm.data();
    EXPECT_FALSE(QFile::exists(bestand));
}

} // namespace
