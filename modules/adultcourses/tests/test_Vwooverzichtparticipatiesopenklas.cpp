// The weekly attendance of an open class, opened as the program opens it:
// "Hulpschermen|Participaties|Ingave open klas" on the demo centre, the
// class list on the fixture class "OK-MV2" of the demo open class "OK-NT2"
// and its link. OK-MV2 has two module variants (MVA, MVB) whose lessons of
// the week of 5 October 2026 come in pairs on Monday, Tuesday and
// Wednesday, and one on Saturday; Anna follows both variants, Bert only
// MVA. The demo class NT2 (7703) is the open class's other class.

#include "Frmvwocursistparticipaties.h"
#include "Frmvwooverzichtparticipatiesopenklas.h"
#include "Adminprefs.h"
#include "Regadultcourses.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Formmanager.h"
#include "widgets/Scripteddialogs.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int cCentrum = 7701;
// The class, Anna and the variant MVA all have the number 95401. They are rows of different
// tables, so the ids do not clash, but a number in a query below has its meaning only together
// with its column.
constexpr int cKlas = 95401;
constexpr int cAnna = 95401;
constexpr int cBert = 95402;
// This is the exact text of the item in the week list; Open looks it up by this text, so it must
// follow the format of the week descriptions.
constexpr auto cWeek = "05/10/2026 - 09/10/2026 (week 41)";

// The fixture adds its own class, participants and lessons to the demo data, opens the entry
// screen on them and reads results from both the grid and the database.
class VwoOpenKlasTest : public TModuleTest
{
protected:
    VwoOpenKlasTest() : TModuleTest("VwoOpenKlasTest") {}

    void PrepareServer() override
    {
        const auto exec = [this](const QString& sql) { FServer.Session()->Exec(sql); };
        // Copies a demo row by way of a temporary table, so that all columns come along and `zet`
        // names just those that differ. `zet` must give a new key, or the insert collides with the
        // original, and `waar` should pick one row, as the copies would share that key. The table
        // is dropped because the next call creates it again.
        const auto kopie = [&](const char* tabel, const char* waar, const QString& zet) {
            exec(S("CREATE TEMP TABLE K AS SELECT * FROM %1 WHERE %2").arg(S(tabel), S(waar)));
            exec(S("UPDATE K SET %1").arg(zet));
            exec(S("INSERT INTO %1 SELECT * FROM K").arg(S(tabel)));
            exec(S("DROP TABLE K"));
        };
        // The copy keeps everything of class 7703 except its key, its code and the open class it
        // belongs to.
        kopie("VWOKLAS", "VWK_ID = 7703", S("VWK_ID = 95401, VWK_CODE = 'OK-MV2', VWK_VWOOPENKLAS_FK = 98401"));
        for (int imv : {95401, 95402})
            kopie("VWOINGMODULEVARIANT", "IMV_ID = 97403",
                  S("IMV_ID = %1, IMV_VWOKLAS_FK = 95401, IMV_AFKORTING = '%2'").arg(imv).arg(imv == 95401 ? S("MVA") : S("MVB")));
        for (int ll : {cAnna, cBert}) {
            kopie("LEERLING", "LL_ID = 97411",
                  S("LL_ID = %1, LL_NAAM = 'Open', LL_NAAMSORT = 'open', LL_VOORNAAM = '%2', LL_VOORNAAMSORT = '%3', "
                    "LL_RIJKSREGISTERNR = NULL")
                      .arg(ll)
                      .arg(ll == cAnna ? S("Anna") : S("Bert"), ll == cAnna ? S("anna") : S("bert")));
            // The enrolment to copy is found through the same career line that is copied below. It
            // gets the number of the participant as its own key, so one id serves both for `ll`
            // and for the VWI column further on.
            kopie("VWOINSCHRIJVING", "VWI_ID = (SELECT VL_VWOINSCHRIJVING_FK FROM VWOLOOPBAAN WHERE VL_ID = 97411)",
                  S("VWI_ID = %1, VWI_LEERLING_FK = %1").arg(ll));
        }
        // Anna has a line on each variant and Bert one on MVA, so a parallel pair counts as two
        // lessons for her and as one for him.
        const struct
        {
            int VL, VWI, IMV;
        } lijnen[] = {{95401, cAnna, 95401}, {95402, cAnna, 95402}, {95403, cBert, 95401}};
        for (const auto& l : lijnen)
            kopie("VWOLOOPBAAN", "VL_ID = 97411",
                  S("VL_ID = %1, VL_VWOINSCHRIJVING_FK = %2, VL_INGMODULEVARIANT_FK = %3, VL_VAN = '2026-09-07', "
                    "VL_TOT = '2027-01-25'")
                      .arg(l.VL)
                      .arg(l.VWI)
                      .arg(l.IMV));
        // The pairs, in the order of their ids: Monday MVA, Monday MVB, ...
        QStringList lessen;
        // The ids run from Monday to Wednesday with MVA before MVB: 95411 and 95412 on Monday,
        // 95413 and 95414 on Tuesday, 95415 and 95416 on Wednesday. The odd ones are therefore
        // MVA, which is how the expected rows below can be read.
        int id = 95411;
        for (const char* dag : {"2026-10-05", "2026-10-06", "2026-10-07"})
            for (int imv : {95401, 95402})
                lessen << S("(%1, 95401, %2, '%3T00:00:00.000', '%3T18:00:00.000', '%3T21:00:00.000', 30000, 0)")
                              .arg(id++)
                              .arg(imv)
                              .arg(S(dag));
        // The lesson on Saturday 10 October lies outside the Monday to Friday of the week and must
        // not turn up in the screen.
        lessen << S("(95417, 95401, 95401, '2026-10-10T00:00:00.000', '2026-10-10T09:00:00.000', "
                    "'2026-10-10T12:00:00.000', 30000, 0)");
        exec(S("INSERT INTO VWOLESMOMENT (VWL_ID, VWL_KLAS_FK, VWL_INGMODULEVARIANT_FK, VWL_DATUM, VWL_VANUUR, "
               "VWL_TOTUUR, VWL_LESUREN, VWL_FLAGS) VALUES ")
             + lessen.join(S(", ")));
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regadultcourses::RegisterForms(FormManager());
        // The work date is shared by the whole program, so it is kept here and put back in
        // TearDown. 7 October 2026 is the Wednesday of the week under test.
        FWerkdatum = Adminprefs::WerkDatum();
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 10, 7), QTime(9, 0));
    }

    void TearDown() override
    {
        // A copy of guarded pointers, since deleting one form may delete others and changes the
        // manager's list.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        Adminprefs::WerkDatum() = FWerkdatum;
        TModuleTest::TearDown();
    }

    // The entry screen from the menu, on the class, with the week chosen and
    // fetched.
    TVWOOverzichtParticipatiesOpenKlasForm* Open(int klas = cKlas, const char* weektekst = cWeek)
    {
        // The steps follow the screens: the centre, the class within it, the entry screen through
        // the default link, then the week and the button. A null result means that a step failed,
        // and the tests stop on it.
        auto* klassen = OpenFromMenu<TBrowseVWOHulpschermenOpenKlassenForm>();
        if (!klassen)
            return nullptr;
        if (klassen->MasterBrowserSource())
            EXPECT_TRUE(klassen->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum));
        EXPECT_TRUE(klassen->CDSBrowse()->Locate(S("VWK_ID"), klas));
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = klassen->OpenDefaultFormLink(); });
        auto* scherm = dynamic_cast<TVWOOverzichtParticipatiesOpenKlasForm*>(form);
        EXPECT_NE(scherm, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (!scherm)
            return nullptr;
        // findText gives -1 when the week is not in the list, for instance when the work date lies
        // in another school year.
        const int week = scherm->Weken()->findText(S(weektekst));
        EXPECT_GE(week, 0);
        scherm->Weken()->setCurrentIndex(week);
        // Setting the index does not emit activated, so the choice of the user is imitated with
        // the signal.
        emit scherm->Weken()->activated(week);
        scherm->Ophalen()->click();
        return scherm;
    }

    // The row is looked up by name because the open class also holds the participants of its other
    // class, which makes its position uncertain. Columns 1 and 2 hold the last and the first name;
    // -1 means not found.
    static int Rij(TVWOOverzichtParticipatiesOpenKlasForm* scherm, const char* voornaam)
    {
        for (int r = 0; r < scherm->Grid()->rowCount(); ++r)
            if (scherm->Grid()->item(r, 1)->text() == S("Open") && scherm->Grid()->item(r, 2)->text() == S(voornaam))
                return r;
        return -1;
    }

    // A participant's lesson cells: the code, "_" when empty, "." when grey.
    static QString Cellen(TVWOOverzichtParticipatiesOpenKlasForm* scherm, const char* voornaam)
    {
        const int r = Rij(scherm, voornaam);
        // A missing participant gives "?", which matches none of the expected texts, so the test
        // fails with a clear value and does not touch a row that is not there.
        if (r < 0)
            return S("?");
        QString tekst;
        for (int c = TVWOOverzichtParticipatiesOpenKlasForm::cEersteLes; c < scherm->Grid()->columnCount(); ++c) {
            const QTableWidgetItem* item = scherm->Grid()->item(r, c);
            // An empty cell can mean two things, and only its background tells them apart: grey
            // becomes "." and any other colour "_". A row with Monday absent and two open moments
            // reads "A__".
            tekst += item->text().isEmpty() ? (item->background().color() == QColor(0xC0, 0xC0, 0xC0) ? S(".") : S("_"))
                                            : item->text();
        }
        return tekst;
    }

    // What is stored in the database, apart from what the grid shows: participant, lesson and code
    // per row, as in "95401|95411|A". It covers Anna and Bert and leaves the demo's own
    // attendances out.
    QStringList Opgeslagen()
    {
        return Rows(S("SELECT VWP_LEERLING_FK, VWP_LES_FK, VAC_CODE FROM VWOPARTICIPATIE JOIN VWOAFWEZIGHEIDSCODE "
                      "ON VAC_ID = VWP_CODE_FK WHERE VWP_LEERLING_FK IN (95401, 95402) ORDER BY 1, 2"));
    }

    // The entry dialog on a lesson column, answered by `doe`.
    void VoerIn(TVWOOverzichtParticipatiesOpenKlasForm* scherm, const std::function<void(TVWOIngaveParticipatiesOpenKlasDlg&)>& doe)
    {
        // The answer must be ready before the double click, because the modal dialog does not
        // return until it is closed. The click is on the second lesson column, yet the dialog
        // fills the next open moment of each participant, whichever column that is.
        Modaldialogs::OnModal<TVWOIngaveParticipatiesOpenKlasDlg>(doe);
        scherm->DubbelKlikCel(0, TVWOOverzichtParticipatiesOpenKlasForm::cEersteLes + 1);
    }

    QDateTime FWerkdatum;
};

TEST_F(VwoOpenKlasTest, TheWeekGivesThreeMomentsForTheParallelPairsWithoutTheWeekend)
{
    TVWOOverzichtParticipatiesOpenKlasForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("VWO Hulpschermen: Ingave participaties open klassen"));
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // Two variants at the same hours give "95401=2": the class number and the number by which its
    // lessons are divided.
    EXPECT_TRUE(scherm->KlasIMVLijst().contains(S("95401=2"))) << scherm->KlasIMVLijst().join(u',').toStdString();
    // While the grid is filled the week is locked, so the grid and the chosen week cannot drift
    // apart. The same button now empties the grid, and a second click is needed to fetch again.
    EXPECT_FALSE(scherm->Weken()->isEnabled());
    EXPECT_EQ(scherm->Ophalen()->text(), S("Leegmaken"));
    EXPECT_TRUE(scherm->Resterend()->isEnabled());
    // No Saturday lesson among the lessons of the week.
    for (int i = 0; i < scherm->Lessen().Count(); ++i) {
        // The class does have the Saturday lesson 95417, so finding none here shows that it was
        // left out.
        EXPECT_NE(scherm->Lessen().GetLes(i)->FVWLID, 95417);
        EXPECT_LE(scherm->Lessen().GetLes(i)->fdatum.dayOfWeek(), 5);
    }
    // Six lessons in pairs make three moments. It is a lower bound, since the open class has
    // another class whose lessons count as well.
    ASSERT_GE(scherm->MaxPerWeekTotaal(), 3);
    EXPECT_EQ(scherm->Grid()->horizontalHeaderItem(TVWOOverzichtParticipatiesOpenKlasForm::cEersteLes)->text(),
              S("Lesmoment 1"));
    // Anna on both variants: three empty moments; Bert only on MVA, the same.
    EXPECT_TRUE(Cellen(scherm, "Anna").startsWith(S("___"))) << Cellen(scherm, "Anna").toStdString();
    EXPECT_TRUE(Cellen(scherm, "Bert").startsWith(S("___"))) << Cellen(scherm, "Bert").toStdString();
    // "Leegmaken" empties the grid and unlocks the week.
    scherm->Ophalen()->click();
    EXPECT_EQ(scherm->Grid()->rowCount(), 0);
    EXPECT_TRUE(scherm->Weken()->isEnabled());
    EXPECT_FALSE(scherm->Resterend()->isEnabled());
    EXPECT_EQ(scherm->Ophalen()->text(), S("Ophalen"));
}

TEST_F(VwoOpenKlasTest, WithoutAParallelFirstLessonEveryLessonIsAMoment)
{
    // The Monday lesson of MVB moves to 13:00, so the first pair no longer starts together. The
    // pairs of Tuesday and Wednesday still do, but the first lesson decides: the divisor becomes 1
    // and the six lessons give six moments.
    Exec(S("UPDATE VWOLESMOMENT SET VWL_VANUUR = '2026-10-05T13:00:00.000' WHERE VWL_ID = 95412"));
    TVWOOverzichtParticipatiesOpenKlasForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    EXPECT_TRUE(scherm->KlasIMVLijst().contains(S("95401=1"))) << scherm->KlasIMVLijst().join(u',').toStdString();
    EXPECT_GE(scherm->MaxPerWeekTotaal(), 6);
}

TEST_F(VwoOpenKlasTest, TheDialogFillsTheNextMomentAndCopiesToTheParallelLesson)
{
    TVWOOverzichtParticipatiesOpenKlasForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    QStringList namen;
    QString kop;
    VoerIn(scherm, [&](TVWOIngaveParticipatiesOpenKlasDlg& d) {
        // The dialog exists only during this callback, so what has to be checked afterwards is
        // copied out of it here.
        kop = d.Header();
        for (int r = 0; r < d.Grid()->rowCount(); ++r)
            namen << d.Grid()->item(r, 2)->text();
        EXPECT_TRUE(d.IedereenAfwezig()->isEnabled());
        d.IedereenAfwezig()->click();
        // The click on OK stores the codes and closes the dialog, which lets the double click
        // return.
        d.findChild<QPushButton*>(S("BOK"))->click();
    });
    EXPECT_EQ(kop, S("OK-NT2 - Open leercentrum Nederlands"));
    EXPECT_TRUE(namen.contains(S("Anna")) && namen.contains(S("Bert"))) << namen.join(u',').toStdString();
    // Anna's Monday on both variants, Bert's on MVA only.
    EXPECT_EQ(Opgeslagen(), (QStringList{S("95401|95411|A"), S("95401|95412|A"), S("95402|95411|A")}));
    EXPECT_TRUE(Cellen(scherm, "Anna").startsWith(S("A__"))) << Cellen(scherm, "Anna").toStdString();
    EXPECT_TRUE(Cellen(scherm, "Bert").startsWith(S("A__"))) << Cellen(scherm, "Bert").toStdString();

    // Bert fills his other two moments; then he is left out of the dialog,
    // and Anna's next moment is Tuesday.
    Exec(S("INSERT INTO VWOPARTICIPATIE (VWP_ID, VWP_LES_FK, VWP_LEERLING_FK, VWP_CODE_FK) VALUES "
           "(95491, 95413, 95402, 99663), (95492, 95415, 95402, 99663)"));
    // The first click empties the grid and the second fetches it again, now with the two rows that
    // were put straight into the database.
    scherm->Ophalen()->click();
    scherm->Ophalen()->click();
    namen.clear();
    VoerIn(scherm, [&](TVWOIngaveParticipatiesOpenKlasDlg& d) {
        for (int r = 0; r < d.Grid()->rowCount(); ++r)
            namen << d.Grid()->item(r, 2)->text();
        // The position in `namen` is also the row of the dialog's grid, because the names were
        // gathered row by row.
        const int anna = int(namen.indexOf(S("Anna")));
        ASSERT_GE(anna, 0);
        // A small letter is accepted and stored as the capital X; a code that does not exist is
        // refused and leaves the cell as it was.
        EXPECT_TRUE(d.SetCode(anna, S("x")));
        EXPECT_FALSE(d.SetCode(anna, S("?")));
        d.findChild<QPushButton*>(S("BOK"))->click();
    });
    // Bert has a code for his three lessons of the week and therefore no open moment left to fill.
    EXPECT_FALSE(namen.contains(S("Bert")));
    EXPECT_TRUE(Opgeslagen().contains(S("95401|95413|X")) && Opgeslagen().contains(S("95401|95414|X")))
        << Opgeslagen().join(u',').toStdString();
}

TEST_F(VwoOpenKlasTest, RemainingAttendancesBecomeAbsentOnlyWhenCodeAExists)
{
    TVWOOverzichtParticipatiesOpenKlasForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    // "Neen" changes nothing.
    FDialogs.ExpectQuestion(mrNo, S("Alle resterende lege participaties worden opgevuld met Afwezig.\nBent u zeker?"));
    scherm->Resterend()->click();
    EXPECT_EQ(Opgeslagen(), QStringList());
    FDialogs.ExpectQuestion(mrYes, S("Bent u zeker?"));
    scherm->Resterend()->click();
    // Nine rows: the six lessons of Anna on both variants and the three of Bert on MVA. Lessons of
    // a variant someone does not follow are not filled.
    EXPECT_EQ(Opgeslagen(), (QStringList{S("95401|95411|A"), S("95401|95412|A"), S("95401|95413|A"), S("95401|95414|A"),
                                         S("95401|95415|A"), S("95401|95416|A"), S("95402|95411|A"), S("95402|95413|A"),
                                         S("95402|95415|A")}));
    EXPECT_TRUE(Cellen(scherm, "Anna").startsWith(S("AAA")));
    // Nothing left empty: nothing changes, the grid is read again.
    Exec(S("UPDATE VWOPARTICIPATIE SET VWP_CODE_FK = 99664 WHERE VWP_LEERLING_FK = 95402 AND VWP_LES_FK = 95413"));
    FDialogs.ExpectQuestion(mrYes);
    scherm->Resterend()->click();
    // Filling up touches empty attendances only, so the count stays at nine and the changed code
    // of Bert's Tuesday is not overwritten.
    EXPECT_EQ(Opgeslagen().size(), 9);
    // The V was changed in the database behind the screen's back; that it shows up proves the grid
    // was read again.
    EXPECT_TRUE(Cellen(scherm, "Bert").startsWith(S("AVA"))) << Cellen(scherm, "Bert").toStdString();
    // The delete of Anna's first column takes both Monday lessons.
    scherm->KlikCel(Rij(scherm, "Anna"), TVWOOverzichtParticipatiesOpenKlasForm::cEersteLes);
    ASSERT_TRUE(scherm->AVerwijder->isEnabled());
    scherm->AVerwijder->trigger();
    EXPECT_FALSE(Opgeslagen().contains(S("95401|95411|A")) || Opgeslagen().contains(S("95401|95412|A")))
        << Opgeslagen().join(u',').toStdString();
    EXPECT_TRUE(Opgeslagen().contains(S("95401|95413|A")));
    // The grid shows one moment where the database held two rows; both are gone, and the cell is
    // open again while the other days keep their code.
    EXPECT_TRUE(Cellen(scherm, "Anna").startsWith(S("_AA"))) << Cellen(scherm, "Anna").toStdString();
}

TEST_F(VwoOpenKlasTest, WithoutCodeAFillingTheRestChangesNothing)
{
    // The row with code A stays but gets another letter: the code is looked up by its letter, not
    // by its id.
    Exec(S("UPDATE VWOAFWEZIGHEIDSCODE SET VAC_CODE = 'Q' WHERE VAC_ID = 99663"));
    TVWOOverzichtParticipatiesOpenKlasForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    // The question is asked and answered first; the missing code is reported after that.
    FDialogs.ExpectQuestion(mrYes);
    scherm->Resterend()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Code A bestaat niet"));
    FDialogs.Clear();
    EXPECT_EQ(Opgeslagen(), QStringList());
}

TEST_F(VwoOpenKlasTest, TheParticipantsAttendanceListAndThePrintsOpen)
{
    TVWOOverzichtParticipatiesOpenKlasForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    // The link follows the selected row, so Anna is clicked first; a name column will do.
    scherm->KlikCel(Rij(scherm, "Anna"), 1);
    TQumoForm* tab = nullptr;
    Qumodlg::RunAction([&] { tab = scherm->OpenFormLink(S("Cursist participaties")); });
    auto* lijst = dynamic_cast<TVWOCursistParticipatiesForm*>(tab);
    ASSERT_NE(lijst, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    FDialogs.Clear();
    // At least her six weekday lessons; the list is not limited to the moments of the grid, where
    // a pair is shown as one.
    EXPECT_GE(lijst->CDSLijst()->RecordCount(), 6);
    QTemporaryDir dir;
    // The three reports write to the same path one after the other, and each text is read before
    // the next print.
    for (const char* rapport : {"afdruk per week/per OK", "afdruk per 'nu'/per OK", "afdruk per periode/per MV"}) {
        SCOPED_TRACE(rapport);
        const QString pdf = dir.filePath(S("openklas.pdf"));
        scherm->ReportExport(S(rapport), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        EXPECT_TRUE(tekst.contains(S("Open klas 98401 van 05/10/2026"))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(S("Open Anna"))) << tekst.toStdString();
    }
}

TEST_F(VwoOpenKlasTest, TheDemoOpenClassOf2028HasParallelPairsAndASaturday)
{
    // This replaces the date set in SetUp; TearDown still puts back the one kept before that.
    Adminprefs::WerkDatum() = QDateTime(QDate(2028, 9, 13), QTime(9, 0));
    TVWOOverzichtParticipatiesOpenKlasForm* scherm = Open(98411, "11/09/2028 - 15/09/2028 (week 37)");
    ASSERT_NE(scherm, nullptr);
    // The open class consists of two classes, each with its own divisor: the lessons of 98411 run
    // in pairs, those of 98412 stand alone.
    EXPECT_EQ(scherm->KlasIMVLijst(), (QStringList{S("98411=2"), S("98412=1")}));
    EXPECT_EQ(scherm->MaxPerWeekTotaal(), 2);
    QList<int> lessen;
    for (int i = 0; i < scherm->Lessen().Count(); ++i)
        lessen << scherm->Lessen().GetLes(i)->FVWLID;
    // The order is part of the check and is not that of the ids: 98416 comes before 98413.
    EXPECT_EQ(lessen, (QList<int>{98411, 98412, 98416, 98413, 98414}));
    // Hanne and Pieter follow group A; its Monday lesson is entered.
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    QStringList rijen;
    // Unlike Cellen, this shows grey cells and open cells both as "_", so it compares the entered
    // codes and not which moments can still be filled.
    for (int r = 0; r < scherm->Grid()->rowCount(); ++r) {
        QString rij = scherm->Grid()->item(r, 1)->text() + u' ' + scherm->Grid()->item(r, 2)->text() + u':';
        for (int c = TVWOOverzichtParticipatiesOpenKlasForm::cEersteLes; c < scherm->Grid()->columnCount(); ++c)
            rij += scherm->Grid()->item(r, c)->text().isEmpty() ? S("_") : scherm->Grid()->item(r, c)->text();
        rijen << rij;
    }
    // The full grid is compared, which also fixes the order of the rows and the two lesson
    // columns.
    EXPECT_EQ(rijen, (QStringList{S("Elst Hanne:X_"), S("Francken Pieter:V_")})) << rijen.join(u'|').toStdString();
}

} // namespace
