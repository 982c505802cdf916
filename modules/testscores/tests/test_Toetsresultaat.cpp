// Entering the results of a test of the demo school (Sint-Michiels, school
// year 2025, the group T Klas 1A): job 185 prepares a row per pupil with
// the stored results, the columns follow the quotation, points, letters and
// symbols are checked as typed, "Ver&werken" stores them, a blocked period
// shows them only, and the screen closes only through its buttons.

#include "Frmtoetsresultaat.h"
#include "Toetsgroepregels.h"
#include "Toetsregels.h"
#include "jobs/Toetsgroepjobs.h"
#include "rtl/Literal.h"

#include "Datasetkolom.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

#include <algorithm>

namespace {

const auto Column = Datasetkolom::Waarden;

constexpr int cPuntenToets = 94601;  // maximum 20, with an appreciation
constexpr int cLetterToets = 94602;  // letters ABC
constexpr int cSymboolToets = 94603; // symbols
constexpr int cGeblokkeerd = 94604;  // in the blocked period OKT

// Plays the part of the list of tests from which the result screen is opened: FToetsen holds the
// tests and FBron hands the current one to the form. The form deletes itself when it closes, so it
// is only held through a guarded pointer.
class ToetsresultaatTest : public TModuleTest
{
protected:
    ToetsresultaatTest() : TModuleTest("ToetsresultaatTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("testscores");
        FToetsen = std::make_unique<TQumoClientDataSet>(S("DSPToetsen"));
        FToetsen->SetConnection(FServer.Connection());
        // The parameters have to be set before Open(), as they decide which tests the query
        // returns.
        FToetsen->ParamByName(S("DV_ID"))->SetValue(6);
        FToetsen->ParamByName(S("MP_ID"))->SetValue(94601);
        FToetsen->Open();
        FBron = std::make_unique<TDataSource>(FToetsen.get());
    }

    void TearDown() override
    {
        // The pointer is null once the form is gone. Deleting sends no close event, so the form's
        // refusal to close does not get in the way here.
        if (FForm) {
            // The test closes through the button it chose; one left open goes.
            delete FForm.data();
        }
        // Taken down from user to used: the form works on the source, the source on the dataset,
        // and the dataset on the server connection that the base class ends.
        FBron.reset();
        FToetsen.reset();
        TModuleTest::TearDown();
    }

    // The form takes its test from the current row of the source, so the row is located before the
    // form is created. Returns null when creation fails, which callers must check.
    TToetsResultaatForm* Open(int toets, bool bekijken = false)
    {
        EXPECT_TRUE(FToetsen->Locate(S("TT_ID"), toets));
        FForm = dynamic_cast<TToetsResultaatForm*>(
            FormManager().CreateForm(nullptr, S("TToetsResultaatForm"), FBron.get(), FServer.Connection()));
        EXPECT_NE(FForm.data(), nullptr);
        if (!FForm)
            return nullptr;
        // Set before show(), so the screen appears in the chosen mode from the start.
        FForm->SetPuntenBekijken(bekijken);
        FForm->resize(900, 600);
        FForm->show();
        return FForm.data();
    }

    // Types the text into the cell of the field in the row, as the grid's
    // editor takes it; the row is posted by leaving it.
    static void Typ(TToetsResultaatForm* form, int rij, const char* veld, const QString& tekst)
    {
        TQumoDBgrid* grid = form->DBGResultaat();
        // An unknown field or a row of -1 gives an invalid index, and the check below then names
        // the field.
        const QModelIndex cel = grid->Model().index(rij, grid->ColumnByName(S(veld)));
        ASSERT_TRUE(cel.isValid()) << veld;
        grid->setCurrentIndex(cel);
        // The cast reaches the public one-argument edit() of the base class, even where the grid
        // declares overloads that hide it.
        static_cast<QAbstractItemView*>(grid)->edit(cel);
        auto* edit = qobject_cast<QLineEdit*>(grid->indexWidget(cel));
        ASSERT_NE(edit, nullptr) << veld;
        edit->setText(tekst);
        // Hands the text over through the delegate, as the grid does at the end of editing, so the
        // checks on typed input run as well.
        grid->itemDelegate()->setModelData(edit, grid->model(), cel);
    }

    // The grid row of the pupil's enrolment.
    static int Rij(TToetsResultaatForm* form, int inuit)
    {
        // The position in the dataset serves as the grid row. A pupil who is not in the group
        // gives -1.
        return Column(*form->CDSResultaat(), "J_INTEGER2").indexOf(QString::number(inuit));
    }

    // A screen closed by its button is gone once the deferred deletes ran.
    bool Gesloten()
    {
        // Outside an event loop Qt does not run deferred deletes by itself, so they are sent here
        // for all objects before looking at the pointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return FForm.isNull();
    }

    // One text per stored row: pupil, points, letter, symbol mask, appreciation. Points are stored
    // times 10000, so 15,5 with a remark reads "13|155000||0|Leest ...". The cast is there because
    // an empty text can only replace a null in a text column.
    QStringList Resultaten(int toets)
    {
        return Rows(S("SELECT TR_INUIT_FK, COALESCE(CAST(TR_PUNTEN AS VARCHAR(20)), ''), COALESCE(TR_LETTER, ''), "
                      "TR_SYMBOOL, COALESCE(TR_APPRECIATIE, '') FROM TOETSRESULTAAT WHERE TR_TOETS_FK = %1 "
                      "ORDER BY TR_INUIT_FK")
                        .arg(toets));
    }

    std::unique_ptr<TQumoClientDataSet> FToetsen;
    std::unique_ptr<TDataSource> FBron;
    QPointer<TToetsResultaatForm> FForm;
    QTemporaryDir FDir;
};

TEST_F(ToetsresultaatTest, JobPreparesARowPerPupilWithTheStoredResults)
{
    auto* form = Open(cPuntenToets);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("Ingave resultaat toets"));
    ASSERT_GT(form->JobID(), 0);
    TQumoClientDataSet* rijen = form->CDSResultaat();
    // By name: Seppe, Marie, ... as the group's pupils are.
    QStringList inuit = Column(*rijen, "J_INTEGER2");
    // The order by name is not what is tested here, so the ids are sorted before comparing.
    std::sort(inuit.begin(), inuit.end());
    EXPECT_EQ(inuit, (QStringList{S("13"), S("14"), S("15"), S("16")}));
    EXPECT_EQ(Column(*rijen, "J_CURRENCY1").at(Rij(form, 13)), S("15,5"));
    EXPECT_EQ(Column(*rijen, "J_CURRENCY1").at(Rij(form, 14)), S("18"));
    // Pupil 15 has no stored result yet but still gets a row, with an empty cell to fill in.
    EXPECT_EQ(Column(*rijen, "J_CURRENCY1").at(Rij(form, 15)), QString());
    EXPECT_EQ(Column(*rijen, "J_EXTRALONGTEXT1").at(Rij(form, 13)), S("Leest vlot, let op de leestekens."));
    // Points with an appreciation: the Enter direction is offered.
    EXPECT_EQ(form->EDType()->text(), S("Punt"));
    EXPECT_EQ(form->LBExtra()->text(), S("Maximum"));
    EXPECT_EQ(form->EDExtra()->text(), S("20"));
    // isVisibleTo() looks at whether the control itself was hidden, not at whether the window is
    // on screen.
    EXPECT_TRUE(form->CBEnterRichting()->isVisibleTo(form));
    EXPECT_TRUE(rijen->FieldByName(S("J_CURRENCY1"))->Visible());
    EXPECT_TRUE(rijen->FieldByName(S("J_EXTRALONGTEXT1"))->Visible());
    EXPECT_FALSE(rijen->FieldByName(S("J_SHORTTEXT1"))->Visible());
    EXPECT_FALSE(rijen->FieldByName(S("J_BitSymbool0"))->Visible());
    EXPECT_FALSE(form->AVerwerken()->isEnabled()) << "nothing changed yet";
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 185 AND J_JOBID = %1").arg(form->JobID())).toInt(), 4);

    // Cancelling closes and cleans the job.
    const int job = form->JobID();
    Trigger(form, "AAnnuleren");
    EXPECT_TRUE(Gesloten());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 185 AND J_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(ToetsresultaatTest, PointsFromZeroToTheMaximumWithACommaForADot)
{
    auto* form = Open(cPuntenToets);
    ASSERT_NE(form, nullptr);
    TField* punten = form->CDSResultaat()->FieldByName(S("J_CURRENCY1"));
    // The order matters for what is stored below: 20 is the last accepted value, and the two
    // refused ones after it must leave it in place. Both limits, 0 and 20, are themselves allowed.
    const struct
    {
        const char* Tekst;
        bool Goed;
        double Waarde;
    } cases[] = {{"0", true, 0}, {"13.5", true, 13.5}, {"13,5", true, 13.5}, {"20", true, 20},
                 {"20,5", false, 0}, {"-1", false, 0}};
    for (const auto& c : cases) {
        // Cleared for each case, so a message from an earlier value does not count for this one.
        FDialogs.Clear();
        Typ(form, Rij(form, 15), "J_CURRENCY1", S(c.Tekst));
        if (c.Goed) {
            EXPECT_TRUE(FDialogs.Texts().isEmpty()) << c.Tekst << FDialogs.Texts().join(u'|').toStdString();
            EXPECT_DOUBLE_EQ(punten->AsFloat(), c.Waarde) << c.Tekst;
        } else {
            EXPECT_EQ(FDialogs.Texts(), QStringList{S("Foutieve ingave punten,\n\rwaarde niet tussen 0 en 20")})
                << c.Tekst;
        }
    }
    // The typed value is still in a row being edited; posting it makes the change known and
    // enables the button.
    form->CDSResultaat()->Post();
    EXPECT_TRUE(form->AVerwerken()->isEnabled());
    // Nothing reaches the server before "Ver&werken".
    EXPECT_EQ(Resultaten(cPuntenToets).size(), 2);
    Trigger(form, "AVerwerken");
    EXPECT_TRUE(Gesloten());
    // Pupil 15 has 20 points, stored as 200000. Pupil 16 was left empty and gets no row, and the
    // results of 13 and 14 come back unchanged.
    EXPECT_EQ(Resultaten(cPuntenToets),
              (QStringList{S("13|155000||0|Leest vlot, let op de leestekens."), S("14|180000||0|"),
                           S("15|200000||0|")}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 185")).toInt(), 0) << "cleaned on close";
}

TEST_F(ToetsresultaatTest, LettersAreTheValidOnesStoredInUpperCase)
{
    auto* form = Open(cLetterToets);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EDType()->text(), S("Letter"));
    EXPECT_EQ(form->LBExtra()->text(), S("Geldige letters"));
    EXPECT_EQ(form->EDExtra()->text(), S("ABC"));
    EXPECT_FALSE(form->CBEnterRichting()->isVisibleTo(form)) << "no appreciation";
    EXPECT_FALSE(form->CDSResultaat()->FieldByName(S("J_EXTRALONGTEXT1"))->Visible());
    // Letters are filtered one by one: of "xb" the x is dropped and b remains, stored as B. Going
    // to the next pupil posts the row before it; the last one needs the Post() below.
    for (const auto& [inuit, tekst] : {std::pair{13, "xb"}, std::pair{14, "a"}, std::pair{15, "B"}, std::pair{16, "c"}})
        Typ(form, Rij(form, inuit), "J_SHORTTEXT1", S(tekst));
    form->CDSResultaat()->Post();
    Trigger(form, "AVerwerken");
    EXPECT_EQ(Resultaten(cLetterToets),
              (QStringList{S("13||B|0|"), S("14||A|0|"), S("15||B|0|"), S("16||C|0|")}))
        << "x is no valid letter";
    // The comparison ignores case: a is accepted against ABC, while d is not in the list in either
    // case.
    EXPECT_TRUE(Toetsgroepregels::LetterToegestaan(u'a', S("ABC")));
    EXPECT_FALSE(Toetsgroepregels::LetterToegestaan(u'd', S("ABC")));
}

TEST_F(ToetsresultaatTest, SymbolColumnsFollowTheSchoolsSymbolsAndOneTickStays)
{
    // Sint-Michiels gets the symbols 1 and 3.
    const QByteArray beeld = Toetsregels::SymboolStroom([] {
        QImage i(24, 24, QImage::Format_RGB32);
        i.fill(Qt::red);
        return i;
    }());
    // The symbols have to be in the table before the form opens, since it chooses its columns from
    // them.
    for (int waarde : {1, 3}) {
        Exec(S("INSERT INTO TOETSSYMBOOL (TS_ID, TS_INSTELLING_FK, TS_QUOTERING, TS_SYMBOOL) VALUES (%1, 2, %2, X'%3')")
                 .arg(94700 + waarde)
                 .arg(waarde)
                 .arg(QString::fromLatin1(beeld.toHex())));
    }
    auto* form = Open(cSymboolToets);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EDType()->text(), S("Symbool"));
    EXPECT_FALSE(form->EDExtra()->isVisibleTo(form));
    TQumoClientDataSet* rijen = form->CDSResultaat();
    QStringList zichtbaar;
    for (int bit = 0; bit <= 5; ++bit)
        if (rijen->FieldByName(S("J_BitSymbool%1").arg(bit))->Visible())
            zichtbaar << QString::number(bit);
    // Column 0 shows although no symbol 0 was added; 2, 4 and 5 have no symbol and stay hidden.
    EXPECT_EQ(zichtbaar, (QStringList{S("0"), S("1"), S("3")}));
    EXPECT_FALSE(form->DBGResultaat()->Model().HeaderPicture(S("J_BitSymbool3")).isNull());
    EXPECT_TRUE(form->DBGResultaat()->Model().HeaderPicture(S("J_BitSymbool2")).isNull());

    // Ticking 1, then 3 on the same pupil leaves 3; clicking 3 again keeps it.
    TQumoDBgrid* grid = form->DBGResultaat();
    // Ticks through the model's check state, the way a click on the box does, after checking that
    // the cell can be ticked at all.
    const auto tik = [grid](int bit, bool aan) {
        const int rij = Column(*grid->DataSet(), "J_INTEGER2").indexOf(S("13"));
        const QModelIndex cel = grid->Model().index(rij, grid->ColumnByName(S("J_BitSymbool%1").arg(bit)));
        ASSERT_TRUE(grid->model()->flags(cel) & Qt::ItemIsUserCheckable);
        ASSERT_TRUE(grid->model()->setData(cel, aan ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
    };
    tik(1, true);
    // The ticks are kept as a bit mask: symbol 1 is bit 1, so 2, and symbol 3 is bit 3, so 8.
    EXPECT_EQ(rijen->FieldByName(S("J_INTEGER3"))->AsInteger(), 2);
    tik(3, true);
    EXPECT_EQ(rijen->FieldByName(S("J_INTEGER3"))->AsInteger(), 8);
    tik(3, false);
    EXPECT_EQ(rijen->FieldByName(S("J_INTEGER3"))->AsInteger(), 8);
    // Old mask first, then the new one. From 2 to 10 bit 3 was added, so only 8 stays; taking away
    // the last tick (8 to 0) gives the old mask back.
    EXPECT_EQ(Toetsgroepregels::SymboolMasker(2, 10), 8);
    EXPECT_EQ(Toetsgroepregels::SymboolMasker(8, 0), 8);
    Trigger(form, "AVerwerken");
    EXPECT_EQ(Resultaten(cSymboolToets), QStringList{S("13|||8|")}) << "the ticks were on pupil 13";
}

TEST_F(ToetsresultaatTest, ABlockedTestIsShownOnlyAndTheServerRefusesToStoreIt)
{
    auto* form = Open(cGeblokkeerd, true);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->AVerwerken()->isVisible());
    EXPECT_EQ(form->AAnnuleren()->text(), S("&Afsluiten"));
    EXPECT_TRUE(form->DBGResultaat()->ReadOnly());
    EXPECT_FALSE(form->CBEnterRichting()->isVisibleTo(form));
    // Only through its button.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(FDialogs.Last().Text, S("U kan dit scherm alleen verlaten via de knoppen \"Afsluiten\""));
    // The server stores nothing for a blocked period, whatever the client sends.
    const int job = form->JobID();
    // Changes the job's rows directly, past the read-only screen, so that the refusal has to come
    // from the server.
    Exec(S("UPDATE JOBDATA SET J_CURRENCY1 = 10000 WHERE J_JOBTYPE = 185 AND J_JOBID = %1").arg(job));
    try {
        FServer.Session()->ExecuteJob(185, job, QVariant(QVariantList{cGeblokkeerd}));
        // Reached only when the job raised no error. The failure does not end the test, so the
        // table is still checked below.
        ADD_FAILURE() << "stored";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(S("geblokkeerd"))) << e.what();
    }
    // The stored 17 points are intact; had the job gone through, 10000 would be here.
    EXPECT_EQ(Resultaten(cGeblokkeerd), QStringList{S("13|170000||0|")});
    Trigger(form, "AAnnuleren");
    EXPECT_TRUE(Gesloten());
}

TEST_F(ToetsresultaatTest, ClosingOtherwiseIsRefusedAndEnterGoesDownWhenChosen)
{
    auto* form = Open(cPuntenToets);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(FDialogs.Last().Text,
              S("U kan dit scherm alleen verlaten via de knoppen \"Verwerken\" of \"Annuleren\""));

    TQumoDBgrid* grid = form->DBGResultaat();
    // The second choice makes Enter go down a column instead of along the row.
    form->CBEnterRichting()->setCurrentIndex(1);
    const int punten = grid->ColumnByName(S("J_CURRENCY1"));
    const int appreciatie = grid->ColumnByName(S("J_EXTRALONGTEXT1"));
    // Row 2 is the third of four pupils, so the first Enter reaches the last row and the second
    // has to wrap around.
    grid->setCurrentIndex(grid->Model().index(2, punten));
    const auto enter = [grid] {
        QKeyEvent toets(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent() handles the key at once, so the new position can be read straight after it.
        // The event stays on the stack.
        QApplication::sendEvent(grid, &toets);
        return std::pair{grid->currentIndex().row(), grid->currentIndex().column()};
    };
    EXPECT_EQ(enter(), std::pair(3, punten));
    // From the last pupil to the first, in the other column.
    EXPECT_EQ(enter(), std::pair(0, appreciatie));
    EXPECT_EQ(enter(), std::pair(1, appreciatie));

    // The appreciation takes 125 characters at most.
    FDialogs.Clear();
    // One character more than allowed, to hit the limit exactly.
    Typ(form, 1, "J_EXTRALONGTEXT1", QString(126, u'x'));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("U kan maximaal 125 karakters ingeven voor de appreciatie")});

    // Rows are not inserted or deleted.
    const int rijen = form->CDSResultaat()->RecordCount();
    // Both calls have to throw, and the count afterwards shows that neither had an effect before
    // it did.
    EXPECT_ANY_THROW(form->CDSResultaat()->Append());
    EXPECT_ANY_THROW(form->CDSResultaat()->Delete());
    EXPECT_EQ(form->CDSResultaat()->RecordCount(), rijen);

    // The print of the results.
    const QString pdf = FDir.filePath(S("resultaat.pdf"));
    form->ReportExport(S("Resultaat toets"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    // The name is read from the database, so the check does not depend on how the demo pupil is
    // called.
    const QString naam = Value(S("SELECT LL_NAAM FROM LEERLING JOIN INUIT ON IU_LEERLING_FK = LL_ID WHERE IU_ID = 13")).toString();
    EXPECT_TRUE(tekst.contains(naam) && tekst.contains(S("15,5"))) << tekst.toStdString();
    // The deferred delete is not awaited here; if the form still exists, TearDown() deletes it.
    Trigger(form, "AAnnuleren");
}

} // namespace
