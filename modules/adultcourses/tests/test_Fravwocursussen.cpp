// The enrolment wizard's courses page on the demo school's centre (its
// classes of 2027-2028), in a small screen wired as the wizard wires it:
// the class search and its parameters, semester moves, the colour of a
// passed registration moment, the capacity of a class and the question of a
// full one, class and module enrolment with their questions and columns,
// HVN linking, the checks on leaving and the save that prepares job 347.

#include "Fravwocursussen.h"
#include "Dlgvwoiwklasmemo.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Adminprefs.h"
#include "types/Dbchecks.h"
#include "adultcourses/Vwoinschrijfwizardjobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>

// Drives the real page against a test server and compares what it shows, asks and stores with
// fixed expectations. The fixture builds the surrounding form and its job, opens the participant,
// hands the page three data sets and hooks, and tears it down in reverse. A test then usually runs
// Start, finds a class with ZoekKlas, queues the answers to coming dialogs in FDialogs and
// triggers an action. The results are read from the course rows through Modules and Kolom, from
// the search parameters through Param, or with SQL on JOBDATA after a save. Page, rows and
// database keep their state inside a test, so looping tests undo pending rows and table changes
// between their cases.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// The numbers of different tables overlap, so a literal has to be read with its column. 97418 is
// the participant here but also the INUIT row that the certificate test updates. 98205 is the
// class cKoken, while module variant 98205 belongs to cLaat; the module of cKoken is 98207.
constexpr int cRaes = 97418;
constexpr int cCentrum = 7701;
constexpr int cNamiddag = 98201; // Monday afternoon, no maximum, a memo
constexpr int cVolzet = 98202;   // no place left
constexpr int cDerden = 98203;   // every place for outside parties
constexpr int cLaat = 98204;     // registration moment passed, an ended and a cancelled module
constexpr int cKoken = 98205;    // "Voeding", not financed

// Holds the form, the page and the raw data set pointers they share. The page works on the same
// FRijen and FStop as the tests, so a test can change or cancel rows directly and the page sees
// it.
class FravwocursussenTest : public TModuleTest
{
protected:
    FravwocursussenTest() : TModuleTest("FravwocursussenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The server has to know the job before PrepareJob asks for 347 a few lines down.
        Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
        // WerkDatum gives a reference, so this assignment sets the date itself. Fixing it on 15
        // October 2027 makes the proposed semester 1 September 2027 to 31 January 2028, whatever
        // day the tests run.
        Adminprefs::WerkDatum() = QDateTime(QDate(2027, 10, 15), QTime(8, 0));
        FScherm = std::make_unique<TQumoForm>();
        FScherm->SetConnection(FServer.Connection());
        FJobID = FScherm->GetJobID();
        // The participant is prepared under FJobID first, because FCursist opens on that job id
        // just below.
        FScherm->PrepareJob(347, FJobID, TQumoForm::CreateJobData({0, 0, cRaes, 0.0, -1, -1, -1, -1, 0}));
        FCursist = FScherm->CreateClientDataSet(S("DSPIWCursist"));
        FCursist->ParamByName(S("jobid"))->SetAsInteger(FJobID);
        FCursist->Open();
        FRijen = FScherm->CreateClientDataSet(S("DSPIWVWOCurricula"));
        // Without auto commit, edits stay pending in the client data set. Tests rely on that to
        // drop rows with CancelUpdates between cases, and the save test checks that no change is
        // left pending afterwards.
        FRijen->SetAutoCommit(false);
        FStop = FScherm->CreateClientDataSet(S("DSPIWVWOStopCursus"));
        FStop->SetAutoCommit(false);
        FPagina = std::make_unique<TVWOCursussenFrame>();
        auto* p = FPagina.get();
        auto* scherm = FScherm.get();
        p->SetConnection(FServer.Connection());
        // Keeps a copy of the job data before passing the call on to the form. The save test
        // inspects the copy for its value types, while the job still runs for real, so that other
        // tests can read its records in JOBDATA.
        p->PrepJob = [this, scherm](int type, int id, const QVariant& data) {
            FVoorbereid << data;
            scherm->PrepareJob(type, id, data);
            return QString();
        };
        p->OnGetJobid = [scherm] { return scherm->GetJobID(); };
        p->Cursist = FCursist;
        p->Inschrijvingen = FRijen;
        p->StopCursussen = FStop;
        p->Inschrijfdatum = QDate(2027, 10, 15);
        p->DefaultISID = cCentrum;
        // The memo dialog of a class is driven by the test that reads it.
        FToonMemos = p->OnToonMemos;
        // Replaces the page's own handler, kept in FToonMemos, by one that notes the class.
        // Enrolling in a class with a memo would otherwise open a modal dialog and hold up a test
        // that does not expect it.
        p->OnToonMemos = [this](const QString& klas, const QList<std::pair<QString, QString>>&) { FMemoKlassen << klas; };
    }

    void TearDown() override
    {
        // The page goes first: it holds data set pointers obtained from the form, and its hooks
        // call that form. The base class comes last because both used its server connection.
        FPagina.reset();
        FScherm.reset();
        TModuleTest::TearDown();
    }

    // InitFrame, ResetData and LoadData as the wizard runs them, the centre
    // chosen.
    void Start()
    {
        // The centre is chosen after LoadData, as a user would do it. With CallFromHVN the page
        // must take it from HVNRecord, so a test fills that record before calling Start. A failing
        // ASSERT here ends only this helper; the test that called it goes on.
        FPagina->InitFrame();
        FPagina->ResetData();
        FPagina->LoadData();
        if (!FPagina->CallFromHVN)
            FPagina->LEInstelling->SetLookupID(cCentrum);
        ASSERT_EQ(FPagina->FISID, cCentrum);
    }

    // Changes the tables behind the page's back. A data set the page has already opened keeps its
    // old values until it is closed or searched again.
    void Exec(const QString& sql) { FServer.Session()->Exec(sql); }

    // Searches with the text and day masks as the user ticks them, and puts
    // the cursor on the class.
    void ZoekKlas(int vwkID)
    {
        // Days and text are cleared, but the period and the location stay as the test left them.
        // The class must therefore fall inside the current dates, or Locate fails.
        FPagina->DagenLeegMaken();
        FPagina->EZoek->clear();
        FPagina->AZoeken->trigger();
        ASSERT_TRUE(FPagina->CDSKlassen->Locate(S("VWK_ID"), vwkID)) << vwkID;
        // Called by hand after the cursor move, so that the capacity flags and enabled actions a
        // test reads next belong to this class and not to the one before.
        FPagina->UpdateActions();
    }

    // Gives the value sent with the last search, so it has to be read after AZoeken and not after
    // merely changing a box.
    QVariant Param(const char* naam) { return FPagina->CDSKlassen->ParamByName(S(naam))->Value(); }

    QStringList Codes()
    {
        // Walks the result from the first row and leaves the cursor at the end. A test that wants
        // to enrol in a particular class has to locate it again afterwards.
        QStringList codes;
        auto* k = FPagina->CDSKlassen;
        for (k->First(); !k->Eof(); k->Next())
            codes << k->FieldByName(S("VWK_CODE"))->AsString();
        return codes;
    }

    // The organised module variants of the course rows, in their order.
    QList<int> Modules()
    {
        // Moves the cursor of the course rows to the end too, which is why tests locate a row or
        // go to the first one before an action on the current row. Without rows the list is empty.
        QList<int> ids;
        auto* r = FPagina->Geselecteerd();
        for (r->First(); !r->Eof(); r->Next())
            ids << r->FieldByName(S("J_INTEGER4"))->AsInteger();
        return ids;
    }

    // Leaves the cursor on the row it read. For an absent module it gives a text instead of a
    // null, so a comparison as text fails with a clear value. Read as a number, that text and a
    // null both become 0, so tests that call toInt first check Modules.
    QVariant Kolom(int imvID, const char* kolom)
    {
        auto* r = FPagina->Geselecteerd();
        if (!r->Locate(S("J_INTEGER4"), imvID))
            return S("<geen rij>");
        return r->FieldByName(S(kolom))->Value();
    }

    // Declared before the page on purpose: members are destroyed in reverse order, so the page
    // also goes before its form when TearDown did not get to reset them.
    std::unique_ptr<TQumoForm> FScherm;
    std::unique_ptr<TVWOCursussenFrame> FPagina;
    TQumoClientDataSet* FCursist = nullptr;
    TQumoClientDataSet* FRijen = nullptr;
    TQumoClientDataSet* FStop = nullptr;
    int FJobID = 0;
    // Collects the data of each PrepJob call. A test clears it just before the step it wants to
    // check.
    QVariantList FVoorbereid;
    std::function<void(const QString&, const QList<std::pair<QString, QString>>&)> FToonMemos;
    QStringList FMemoKlassen;
};

TEST_F(FravwocursussenTest, ThePageShowsItsTitleAndProposesTheSemesterOfTheWorkDate)
{
    Start();
    EXPECT_EQ(FPagina->LTitel->text(), S("Cursist inschrijven stap 2  -  Selectie cursussen"));
    // The work date of 15 October falls in the semester from 1 September to 31 January, so the end
    // date lies in the next calendar year.
    EXPECT_EQ(FPagina->DEBegindatum->Date(), QDate(2027, 9, 1));
    EXPECT_EQ(FPagina->DEEinddatum->Date(), QDate(2028, 1, 31));
    EXPECT_EQ(FPagina->FSCID, cCentrum);
    // No course row exists yet, so the wizard may go back but not forward.
    EXPECT_FALSE(FPagina->GetNextOK());
    EXPECT_TRUE(FPagina->GetPreviousOK());
    EXPECT_TRUE(FPagina->AZoeken->isEnabled());
}

TEST_F(FravwocursussenTest, TheSearchSendsTheDayMaskAndTheTextsCutToLength)
{
    Start();
    struct TGeval
    {
        QStringList Dagen;
        int Masker;
        QStringList Klassen;
    };
    // Each box sets one bit, and the cases fit seven bits per part of the day. Monday is bit 0 in
    // CBVMMa (1), bit 7 in CBNMMa (128) and bit 14 in CBAVMa (16384). CBAVDi is one further,
    // 32768, and CBAVZo is bit 14 + 6 = 20, so 1048576. Two boxes add up: CBAVDi with CBVMZa gives
    // 32768 + 32.
    const TGeval gevallen[] = {
        {{}, 0, {S("KOOK-ZA"), S("NT2-A1-DER"), S("NT2-A1-LAAT"), S("NT2-A1-MNM"), S("NT2-A1-VOL")}},
        {{S("CBNMMa")}, 128, {S("NT2-A1-MNM")}},
        {{S("CBAVMa")}, 16384, {S("NT2-A1-LAAT")}},
        {{S("CBAVWo")}, 65536, {}},
        {{S("CBAVDi"), S("CBVMZa")}, 32768 + 32, {S("KOOK-ZA"), S("NT2-A1-VOL")}},
        {{S("CBVMMa"), S("CBAVZo")}, 1 + 1048576, {}},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Masker);
        // Empties the boxes of the previous case, as their bits would otherwise be added to this
        // mask.
        FPagina->ADagenLeegMaken->trigger();
        for (const QString& naam : g.Dagen)
            FPagina->findChild<QCheckBox*>(naam)->setChecked(true);
        FPagina->AZoeken->trigger();
        // The switch is 0 when no box is ticked; the empty mask then leaves the five classes of
        // the semester in the result.
        EXPECT_EQ(Param("FILTERDAGEN").toInt(), g.Masker == 0 ? 0 : 1);
        EXPECT_EQ(Param("DAGFILTER").toInt(), g.Masker);
        EXPECT_EQ(Codes(), g.Klassen);
    }
    // The second semester holds only the Monday-afternoon class.
    FPagina->ADagenLeegMaken->trigger();
    // The last case left two boxes ticked, so the days are emptied before this search; otherwise
    // its mask would still apply to the second semester.
    FPagina->AVolgendSemester->trigger();
    FPagina->AZoeken->trigger();
    EXPECT_EQ(Codes(), QStringList{S("NT2-A1-MNM")});

    // A long text, cut per filter and in capitals; the staff names by sort name.
    const QString tekst = S("  ") + QString(200, QChar(u'k')) + S("  ");
    FPagina->EZoek->setText(tekst);
    FPagina->CBKlas->setChecked(true);
    FPagina->CBPersoneel->setChecked(true);
    FPagina->AZoeken->trigger();
    // The text is trimmed before it is cut. Cut first, the two leading spaces would leave 148
    // letters here instead of 150. Each filter has its own length, from 25 for the class code to
    // 150 for the class.
    EXPECT_EQ(Param("KLASFILTER").toString(), QString(150, QChar(u'K')));
    EXPECT_EQ(Param("KLASCODEFILTER").toString(), QString(25, QChar(u'K')));
    EXPECT_EQ(Param("OPLFILTER").toString(), QString(100, QChar(u'K')));
    EXPECT_EQ(Param("VOMSFILTER").toString(), QString(150, QChar(u'K')));
    EXPECT_EQ(Param("VSGFILTER").toString(), QString(80, QChar(u'K')));
    // The staff filters take the trimmed text as a sort name between two % signs, and it is not
    // cut like the others: the expectation is built from the full 200 letters.
    EXPECT_EQ(Param("PSNFILTER").toString(), S("%") + Dbchecks::MakeSortName(tekst.trimmed()) + S("%"));
    EXPECT_EQ(Param("PSVNFILTER").toString(), Param("PSNFILTER").toString());
    EXPECT_EQ(Param("FILTERKLAS").toInt(), 1);
    EXPECT_EQ(Param("FILTERPS").toInt(), 1);
    // The texts of the unticked boxes are sent as well, as OPLFILTER showed above. These switches
    // decide whether the search uses them, so a new filter needs both its text and its switch.
    EXPECT_EQ(Param("FILTEROPL").toInt(), 0);
    EXPECT_EQ(Param("FILTERVOM").toInt(), 0);
    EXPECT_EQ(Param("FILTERVSG").toInt(), 0);
    // An ordinary search passes -1 as the class. A placement passes a real id here, which its own
    // test checks.
    EXPECT_EQ(Param("VWK_ID").toInt(), -1);
    EXPECT_EQ(Param("FilterOpleidingsgebied").toInt(), -1);
    EXPECT_EQ(Param("FILTERVP").toInt(), 0);
    EXPECT_TRUE(Codes().isEmpty());

    // The class text filters the classes; a location filters on its id.
    FPagina->EZoek->setText(S("koken"));
    // CBKlas stays ticked from the step before, so only the class filter is at work. Its result
    // has the code KOOK-ZA, which does not contain the search text; the match comes from another
    // text of the class.
    FPagina->CBPersoneel->setChecked(false);
    FPagina->AVorigSemester->trigger();
    FPagina->ADagenLeegMaken->trigger();
    FPagina->AZoeken->trigger();
    EXPECT_EQ(Codes(), QStringList{S("KOOK-ZA")});
    // With the text empty, the ticked CBKlas no longer narrows the result: NT2-A1-DER appears next
    // to KOOK-ZA, both at the chosen location.
    FPagina->EZoek->clear();
    FPagina->LEVestiging->SetLookupID(97401);
    FPagina->AZoeken->trigger();
    // This switch carries the location id itself instead of a 1, so it must be compared with the
    // id.
    EXPECT_EQ(Param("FILTERVP").toInt(), 97401);
    EXPECT_EQ(Param("VP_ID").toInt(), 97401);
    EXPECT_EQ(Codes(), (QStringList{S("KOOK-ZA"), S("NT2-A1-DER")}));
}

TEST_F(FravwocursussenTest, TheSemesterMovesKeepBothDatesOnSemesterBounds)
{
    Start();
    // The year has two unequal parts, 1 September to 31 January and 1 February to 31 August. From
    // the first semester of 2027 a step forward gives 1 February to 31 August 2028, and the next
    // one 1 September 2028 to 31 January 2029. Two steps back must give the starting dates
    // exactly.
    FPagina->AVolgendSemester->trigger();
    EXPECT_EQ(FPagina->DEBegindatum->Date(), QDate(2028, 2, 1));
    EXPECT_EQ(FPagina->DEEinddatum->Date(), QDate(2028, 8, 31));
    FPagina->AVolgendSemester->trigger();
    EXPECT_EQ(FPagina->DEBegindatum->Date(), QDate(2028, 9, 1));
    EXPECT_EQ(FPagina->DEEinddatum->Date(), QDate(2029, 1, 31));
    FPagina->AVorigSemester->trigger();
    FPagina->AVorigSemester->trigger();
    EXPECT_EQ(FPagina->DEBegindatum->Date(), QDate(2027, 9, 1));
    EXPECT_EQ(FPagina->DEEinddatum->Date(), QDate(2028, 1, 31));
    // Without an end date there is no period to move or to search in, and both actions close
    // without a call to UpdateActions.
    FPagina->DEEinddatum->SetDate(QDate());
    EXPECT_FALSE(FPagina->AVolgendSemester->isEnabled());
    EXPECT_FALSE(FPagina->AZoeken->isEnabled());
}

TEST_F(FravwocursussenTest, AClassWhoseLastRegistrationPassedIsDrawnInItsColour)
{
    Start();
    FPagina->AZoeken->trigger();
    auto& model = FPagina->GRKlassen->Model();
    QHash<QString, QColor> kleuren;
    auto* k = FPagina->CDSKlassen;
    // Puts the data set on the same row as the model, so that code and colour belong together: for
    // row 2 that is First and two times Next. The colours are then looked up by class code,
    // independent of the row order.
    for (int rij = 0; rij < model.rowCount(); ++rij) {
        k->First();
        for (int i = 0; i < rij; ++i)
            k->Next();
        kleuren[k->FieldByName(S("VWK_CODE"))->AsString()] =
            model.data(model.index(rij, 0), Qt::BackgroundRole).value<QColor>();
    }
    EXPECT_EQ(kleuren.value(S("NT2-A1-LAAT")), QColor(205, 92, 92));
    // Ties the RGB colour to the single number with red in the lowest byte: 205 + 92 * 256 + 92 *
    // 65536 = 205 + 23552 + 6029312 = 6053069.
    EXPECT_EQ(QColor(205, 92, 92).red() | (QColor(205, 92, 92).green() << 8) | (QColor(205, 92, 92).blue() << 16),
              6053069);
    EXPECT_EQ(kleuren.value(S("KOOK-ZA")), QColor(Qt::white));
    // An invalid colour means that the model gives no background for this row. That differs from
    // the class above, for which it answers white explicitly.
    EXPECT_FALSE(kleuren.value(S("NT2-A1-VOL")).isValid());
}

TEST_F(FravwocursussenTest, TheCapacityOfAClassAllowsTheEnrolment)
{
    struct TGeval
    {
        const char* Naam;
        int Klas;
        bool HVN;
        bool Overslaan;
        const char* Sql;
        bool Derden, Totaal, Eigen;
    };
    // The three flags are judged apart. For cDerden the own places are gone, which stops an
    // ordinary enrolment but not one from HVN, where the outside places count. A maximum of 0
    // outside places is a real limit and refuses the HVN enrolment, unless
    // GeenControlePlaatsenDerden skips that check.
    const TGeval gevallen[] = {
        {"no maximum", cNamiddag, false, false, "", true, true, true},
        {"full", cVolzet, false, false, "", true, false, false},
        {"own places taken by the outside parties", cDerden, false, false, "", true, true, false},
        {"outside places free for HVN", cDerden, true, false, "", true, true, true},
        {"outside places full for HVN", cDerden, true, false,
         "UPDATE VWOKLAS SET VWK_MAXPLAATSENDERDEN = 0 WHERE VWK_ID = 98203", false, true, true},
        {"outside places full, limit skipped", cDerden, true, true,
         "UPDATE VWOKLAS SET VWK_MAXPLAATSENDERDEN = 0 WHERE VWK_ID = 98203", true, true, true},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        // The table is changed before Start and the search, so that the class is read with the new
        // maximum.
        if (*g.Sql)
            Exec(S(g.Sql));
        FPagina->CallFromHVN = g.HVN;
        FPagina->GeenControlePlaatsenDerden = g.Overslaan;
        // The record has to hold the centre and a desired date before Start, because in an HVN
        // call Start does not choose a centre itself.
        if (g.HVN) {
            FPagina->HVNRecord.ISID = cCentrum;
            FPagina->HVNRecord.HoogsteGewensteStartDatum = QDate(2027, 9, 1);
        }
        Start();
        // A step forward and one back put both dates on semester bounds, whatever Start proposed.
        // Moving the end to 31 August afterwards stretches the period over the rest of the school
        // year.
        FPagina->AVolgendSemester->trigger();
        FPagina->AVorigSemester->trigger();
        FPagina->DEEinddatum->SetDate(QDate(2028, 8, 31));
        ZoekKlas(g.Klas);
        EXPECT_EQ(FPagina->bMaxDerdenOK, g.Derden);
        EXPECT_EQ(FPagina->bTotaalAantalOK, g.Totaal);
        EXPECT_EQ(FPagina->bEigenPlaatsenOK, g.Eigen);
        // Enrolment needs the three flags together, while the waiting list stays open in each of
        // these cases, also for a class without places.
        EXPECT_EQ(FPagina->AInschrijving->isEnabled(), g.Derden && g.Totaal && g.Eigen);
        EXPECT_TRUE(FPagina->AWachtlijst->isEnabled());
        // Restores the maximum after each case, as the tables are shared by the whole loop and the
        // HVN cases set it to 0.
        Exec(S("UPDATE VWOKLAS SET VWK_MAXPLAATSENDERDEN = 12 WHERE VWK_ID = 98203"));
    }
}

TEST_F(FravwocursussenTest, ADoubleClickOnAFullClassAsksWhatToDo)
{
    Start();
    struct TGeval
    {
        int Antwoord;
        QList<int> Modules;
        QString Wachtlijst;
    };
    // The answers are the values of the buttons and not their positions. In the order shown,
    // looking for another class gives 2, the waiting list 3 and enrolling anyway 1. So 2 adds no
    // row, 3 adds one with J_BOOLEAN1 on and 1 adds one with it off.
    const TGeval gevallen[] = {{2, {}, QString()}, {3, {98202}, S("+")}, {1, {98202}, S("-")}};
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Antwoord);
        // A row left by the previous answer would bring up the questions about modules already
        // chosen, so each case starts without pending rows.
        FRijen->CancelUpdates();
        ZoekKlas(cVolzet);
        FDialogs.Clear();
        FDialogs.ExpectQuestion(g.Antwoord, S("Het maximum aantal inschrijvingen voor deze cursus is reeds bereikt."));
        FPagina->GRKlassen->OnDblClick();
        ASSERT_EQ(FDialogs.Verify(), std::string());
        ASSERT_GE(FDialogs.Count(), 1);
        const TDialogRecord& vraag = FDialogs.Records().first();
        EXPECT_EQ(vraag.Caption, S("Maximum plaatsen bereikt"));
        EXPECT_EQ(vraag.Text, S("Het maximum aantal inschrijvingen voor deze cursus is reeds bereikt.\r\nModule(s):\r\n"
                                "NT2 A1 volzet 0/15: 15 vrije plaats(en)\r\nWat wil je doen ?"));
        EXPECT_EQ(vraag.Buttons, (QStringList{S("Andere cursus zoeken"), S("Op wachtlijst plaatsen"),
                                              S("Toch inschrijven in cursus")}));
        EXPECT_EQ(Modules(), g.Modules);
        if (!g.Modules.isEmpty()) {
            EXPECT_EQ(Kolom(98202, "J_BOOLEAN1").toString(), g.Wachtlijst);
            // This column is on for both answers, since the class is full either way. The row of a
            // class without a maximum has it off, as the column test shows.
            EXPECT_EQ(Kolom(98202, "J_BOOLEAN2").toString(), S("+"));
        }
    }
    // The text of the outside parties' limit and of the own places.
    FRijen->CancelUpdates();
    // This class has places left in total but none of its own. The question names the own places
    // and, unlike the one above, lists no modules.
    ZoekKlas(cDerden);
    FDialogs.Clear();
    FDialogs.ExpectQuestion(2);
    FPagina->GRKlassen->OnDblClick();
    EXPECT_EQ(FDialogs.Last().Text, S("Het maximum aantal inschrijvingen eigen plaatsen voor deze cursus is reeds "
                                      "bereikt.\r\nWat wil je doen ?"));
    EXPECT_TRUE(FPagina->bCanSearch);
}

TEST_F(FravwocursussenTest, TheModulesOfAClassGiveTheirQuestions)
{
    struct TGeval
    {
        const char* Naam;
        QDate Datum;
        const char* Sql;
        QStringList Vragen;
        QList<int> Modules;
    };
    const QString einde = S("Kan niet inschrijven voor de volgende modules omdat de einddatum\r\nvan de cursus ligt "
                            "voor de inschrijfdatum:\r\nNT2 A1 eerste blok\r\nDe cursist inschrijven voor de overige "
                            "modules ?");
    const QString laatEen = S("Het registratiemoment voor de volgende module is verstreken:\r\n(NT2-A1.1) NT2 A1 late "
                              "start : 01/10/2027\r\nDe cursist is niet financierbaar voor deze module(s)\r\nWenst u "
                              "toch in te schrijven voor deze cursus ?");
    const QString laatTwee = S("Het registratiemoment voor de volgende 2 modules is verstreken:\r\n(NT2-A1.1) NT2 A1 "
                               "late start : 01/10/2027,\r\n(NT2-A1.1) NT2 A1 afgelast blok : 02/10/2027\r\nDe "
                               "cursist is niet financierbaar voor deze module(s)\r\nWenst u toch in te schrijven "
                               "voor deze cursus ?");
    // Module 98204 has a registration moment of 1 October, 98205 ends before December and 98206 is
    // cancelled. An ended module is named in a question, whereas a cancelled one drops out without
    // being mentioned. Cancellation counts from its own day: enrolling on 1 December loses 98206
    // when it is cancelled on the 1st, but keeps it when that is the 2nd.
    const TGeval gevallen[] = {
        {"one late module, nothing ended", QDate(2027, 10, 15), "", {laatEen}, {98204, 98205, 98206}},
        {"an ended module and one cancelled before", QDate(2027, 12, 7), "", {einde, laatEen}, {98204}},
        {"cancelled on the enrolment date", QDate(2027, 12, 1), "", {einde, laatEen}, {98204}},
        {"cancelled the day after", QDate(2027, 12, 1),
         "UPDATE VWOINGMODULEVARIANT SET IMV_AFGELASTOP = '2027-12-02' WHERE IMV_ID = 98206", {einde, laatEen},
         {98204, 98206}},
        {"two late modules", QDate(2027, 10, 15),
         "UPDATE VWOINGMODULEVARIANT SET IMV_REGISTRATIEMOMENT = '2027-10-02' WHERE IMV_ID = 98206",
         {laatTwee}, {98204, 98205, 98206}},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        // These updates stay in force for the cases that follow. The cancellation moved to 2
        // December does no harm to the last case, which enrols on 15 October.
        if (*g.Sql)
            Exec(S(g.Sql));
        FPagina->Inschrijfdatum = g.Datum;
        Start();
        FRijen->CancelUpdates();
        ZoekKlas(cLaat);
        FDialogs.Clear();
        // One Yes is queued for each expected text. Texts then also proves the order: the question
        // about ended modules comes before the one about late registrations.
        for (int i = 0; i < g.Vragen.size(); ++i)
            FDialogs.ExpectQuestion(mrYes);
        FPagina->AInschrijving->trigger();
        EXPECT_EQ(FDialogs.Verify(), std::string());
        EXPECT_EQ(FDialogs.Texts(), g.Vragen);
        EXPECT_EQ(Modules(), g.Modules);
        if (g.Modules.contains(98204)) {
            // The row bears out the warning in the question: a module taken after its registration
            // moment is marked as not financed.
            EXPECT_EQ(Kolom(98204, "J_BOOLEAN3").toString(), S("-"));
        }
    }
    // Answering No adds nothing.
    Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_REGISTRATIEMOMENT = NULL WHERE IMV_ID = 98206"));
    FPagina->Inschrijfdatum = QDate(2027, 12, 7);
    FRijen->CancelUpdates();
    ZoekKlas(cLaat);
    FDialogs.Clear();
    // One answer is queued although a late module is present too. Refusing the first question ends
    // the enrolment, so the second one must not appear.
    FDialogs.ExpectQuestion(mrNo, S("einddatum"));
    FPagina->AInschrijving->trigger();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_TRUE(Modules().isEmpty());
}

TEST_F(FravwocursussenTest, ANewRowHoldsTheColumnsOfItsModule)
{
    Start();
    // Has to be set before enrolling, because the new row takes it over in J_INTEGER9.
    FPagina->VerblijfsDocumentID = 97777;
    FPagina->AVolgendSemester->trigger();
    ZoekKlas(cNamiddag);
    // Puts the page's own handler back, so that the memo dialog really opens in this test.
    FPagina->OnToonMemos = FToonMemos;
    FDialogs.Clear();
    QString klas;
    QString memo;
    // Registered before the action, which does not return until the dialog closes. The texts are
    // copied out while the dialog is open, as it cannot be relied on afterwards, and accept lets
    // the enrolment go on.
    Modaldialogs::OnModal<TVWOIWKlasMemoForm>([&](TVWOIWKlasMemoForm& dialog) {
        klas = dialog.findChild<QLabel*>(S("LBKlas"))->text();
        memo = dialog.findChild<QPlainTextEdit*>(S("MMemo"))->toPlainText();
        dialog.accept();
    });
    FPagina->AInschrijving->trigger();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    // The class memo.
    EXPECT_EQ(klas, S("NT2-A1-MNM"));
    EXPECT_TRUE(memo.contains(S("lokaal A101"))) << memo.toStdString();
    ASSERT_EQ(Modules(), QList<int>{98201});
    EXPECT_TRUE(FPagina->GetNextOK());
    // The tariff the tariff choice would give.
    Exec(S("UPDATE VWOMODULEVARIANT SET VMV_LESTIJDENINSCHRIJVINGSGELD = 40 WHERE VMV_ID = 97401"));
    // The page itself leaves the tariff open at this step, so it is written into the pending row.
    // Checking and saving follow in the order in which the wizard leaves the page.
    FRijen->Edit();
    FRijen->FieldByName(S("J_INTEGER6"))->SetAsInteger(97401);
    FRijen->Post();
    FPagina->CheckData();
    FPagina->SaveData();

    // The job prepared the amount due (40 periods of 1.50) and the training.
    QSqlQuery bedrag = FServer.Session()->Exec(
        S("SELECT J_TYPERECORD, J_INTEGER4, J_INTEGER5, J_INTEGER8, J_INTEGER9, J_INTEGER10, J_CURRENCY1, "
          "J_CURRENCY2 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 347 AND J_TYPERECORD IN (4, 5) "
          "ORDER BY J_TYPERECORD").arg(FJobID));
    ASSERT_TRUE(bedrag.next());
    EXPECT_EQ(bedrag.value(0).toInt(), 4);
    EXPECT_EQ(bedrag.value(1).toInt(), 0);
    EXPECT_EQ(bedrag.value(2).toInt(), 97401);
    EXPECT_EQ(bedrag.value(3).toInt(), 98201);
    EXPECT_EQ(bedrag.value(4).toInt(), 40);
    EXPECT_EQ(bedrag.value(5).toInt(), 98202);
    // Amounts are whole numbers with four decimals: 1.50 is stored as 15000, and 40 * 1.50 = 60.00
    // as 600000.
    EXPECT_EQ(bedrag.value(6).toLongLong(), 600000);
    EXPECT_EQ(bedrag.value(7).toLongLong(), 15000);
    ASSERT_TRUE(bedrag.next());
    EXPECT_EQ(bedrag.value(0).toInt(), 5);
    EXPECT_EQ(bedrag.value(2).toInt(), 98202);
    // One module gives exactly one amount and one training record; a further row would mean that
    // something was prepared twice.
    EXPECT_FALSE(bedrag.next());

    QSqlQuery q = FServer.Session()->Exec(
        S("SELECT * FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 347 AND J_TYPERECORD = 1").arg(FJobID));
    ASSERT_TRUE(q.next());
    // The lesson dates come from the module, with its first lesson on 11 January 2028 in J_DATE1,
    // while the enrolment date of 15 October 2027 returns in several other columns. An empty
    // QVariant stands for a column that must stay unfilled.
    const std::pair<const char*, QVariant> kolommen[] = {
        {"J_INTEGER1", cRaes},        {"J_INTEGER2", 97418},          {"J_INTEGER3", -1},
        {"J_INTEGER4", 98201},        {"J_INTEGER5", 98202},          {"J_INTEGER6", 97401},
        {"J_INTEGER7", 98201},        {"J_INTEGER8", QVariant()},     {"J_INTEGER9", 97777},
        {"J_INTEGER10", QVariant()},  {"J_INTEGER11", 1},             {"J_INTEGER15", 0},
        {"J_INTEGER16", cCentrum},    {"J_INTEGER17", QVariant()},    {"J_BOOLEAN1", S("-")},
        {"J_BOOLEAN2", S("-")},       {"J_BOOLEAN3", S("+")},         {"J_BOOLEAN4", S("-")},
        {"J_BOOLEAN5", S("-")},       {"J_TEXT1", QVariant()},          {"J_DATE1", S("2028-01-11")},
        {"J_DATE2", S("2028-06-14")}, {"J_DATE3", S("2027-10-15")},   {"J_DATE4", QVariant()},
        {"J_DATE5", S("2028-01-11")}, {"J_DATE6", S("2027-10-15")},   {"J_DATE7", S("2027-10-15")},
        {"J_DATE8", S("2027-10-15")}, {"J_MEMO", QVariant()},
    };
    for (const auto& [kolom, waarde] : kolommen) {
        SCOPED_TRACE(kolom);
        const QVariant v = q.value(S(kolom));
        // An unfilled column may come back as null or as empty text, and both are accepted. Other
        // values are compared on ten characters, which cuts a date with a time to its date and
        // leaves the shorter ids whole.
        if (waarde.isNull())
            EXPECT_TRUE(v.isNull() || v.toString().isEmpty()) << v.toString().toStdString();
        else
            EXPECT_EQ(v.toString().left(10), waarde.toString());
    }
    // The row as the page reads it again shows its class and module.
    FRijen->Close();
    // Opening again fetches the row from the server, so the class code and abbreviation must come
    // from its query and not from values still held by the client.
    FRijen->Open();
    EXPECT_EQ(FRijen->FieldByName(S("VWK_CODE"))->AsString(), S("NT2-A1-MNM"));
    EXPECT_EQ(FRijen->FieldByName(S("IMV_AFKORTING"))->AsString(), S("NT2A1-MNM"));
    EXPECT_EQ(FRijen->FieldByName(S("J_TOELATINGDOOR"))->AsString(), S("Niet ingevuld"));
}

TEST_F(FravwocursussenTest, AClassChangeStartsModulesOnTheChangeDate)
{
    // Start is not used here: it would choose the centre in a box that a class change locks. The
    // page has to arrive at DefaultISID by itself, and the flag must be set before InitFrame.
    FPagina->Klaswissel = true;
    FPagina->KlaswisselDatum = QDate(2027, 10, 20);
    FPagina->InitFrame();
    FPagina->ResetData();
    FPagina->LoadData();
    ASSERT_EQ(FPagina->FISID, cCentrum);
    EXPECT_FALSE(FPagina->LEInstelling->isEnabled());
    FPagina->DEEinddatum->SetDate(QDate(2028, 8, 31));
    struct TGeval
    {
        int Klas;
        int Module;
        QDate Eerste;
    };
    // Started before the change: the change date; later: its own first lesson.
    for (const TGeval& g : {TGeval{cDerden, 98203, QDate(2027, 10, 20)}, TGeval{cNamiddag, 98201, QDate(2028, 1, 11)}}) {
        // The first day is the later of the change date and the first lesson. For cDerden, already
        // running, that is 20 October 2027; for cNamiddag it remains 11 January 2028.
        ZoekKlas(g.Klas);
        FDialogs.Clear();
        // The waiting list is used because cDerden has no own places left and its enrolment action
        // is therefore closed.
        FPagina->AWachtlijst->trigger();
        EXPECT_EQ(Kolom(g.Module, "J_DATE1").toDate(), g.Eerste);
    }
    // Outside a class change a started module begins on the enrolment date.
    FPagina->Klaswissel = false;
    // The row of the first round has the same module. Left in place, Kolom would find it and read
    // the change date again.
    FRijen->CancelUpdates();
    ZoekKlas(cDerden);
    FPagina->AWachtlijst->trigger();
    EXPECT_EQ(Kolom(98203, "J_DATE1").toDate(), QDate(2027, 10, 15));
    EXPECT_EQ(Kolom(98203, "J_BOOLEAN1").toString(), S("+"));
}

TEST_F(FravwocursussenTest, AFoodModuleAsksForTheMedicalCertificate)
{
    Start();
    struct TGeval
    {
        const char* Naam;
        int Vlaggen;
        int Antwoord; // 0: no question
        QString Attest;
    };
    // Answering No does not stop the enrolment; it stores the row without a certificate. When flag
    // 0x800 is set on the entry record, the question is skipped and the certificate counts as
    // present.
    const TGeval gevallen[] = {
        {"yes", 0, mrYes, S("+")}, {"no", 0, mrNo, S("-")}, {"certificate on the entry record", 0x800, 0, S("+")}};
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        Exec(S("UPDATE INUIT SET IU_FLAGS = %1 WHERE IU_ID = 97418").arg(g.Vlaggen));
        // The centre is already chosen, so it is first left and then chosen again to make the page
        // take up the changed entry record.
        FPagina->LEInstelling->SetLookupID(-1);
        FPagina->LEInstelling->SetLookupID(cCentrum);
        FRijen->CancelUpdates();
        ZoekKlas(cKoken);
        FDialogs.Clear();
        if (g.Antwoord)
            FDialogs.ExpectQuestion(g.Antwoord, S("medisch geschiktheidsattest"));
        FPagina->AInschrijving->trigger();
        EXPECT_EQ(FDialogs.Verify(), std::string());
        // Checks the number of dialogs as well, so that the case with the flag also fails on a
        // question nobody expected.
        EXPECT_EQ(FDialogs.Count(), g.Antwoord ? 1 : 0);
        EXPECT_EQ(Kolom(98207, "J_BOOLEAN5").toString(), g.Attest);
        // Its financing source does not finance it.
        EXPECT_EQ(Kolom(98207, "J_BOOLEAN3").toString(), S("-"));
    }
}

TEST_F(FravwocursussenTest, EnrollingAClassTwiceAddsOnlyTheModulesNotYetChosen)
{
    Start();
    ZoekKlas(cLaat);
    FDialogs.ExpectQuestion(mrYes, S("registratiemoment"));
    FPagina->AInschrijving->trigger();
    ASSERT_EQ(Modules(), (QList<int>{98204, 98205, 98206}));
    // Modules left the cursor at the end, and deleting works on the current row, so the row is
    // located first.
    FPagina->Geselecteerd()->Locate(S("J_INTEGER4"), 98205);
    FPagina->AVerwijderen->trigger();
    ASSERT_EQ(Modules(), (QList<int>{98204, 98206}));

    FDialogs.Clear();
    // The two questions about earlier choices come before the one on the registration moment. That
    // last one returns because 98204 is still late, although its row already exists.
    FDialogs.ExpectQuestion(mrYes, S("reeds ingeschreven"));
    FDialogs.ExpectQuestion(mrYes, S("reeds op de wachtlijst"));
    FDialogs.ExpectQuestion(mrYes, S("registratiemoment"));
    FPagina->AInschrijving->trigger();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(FDialogs.Records().at(0).Text,
              S("De cursist is reeds ingeschreven voor een aantal modules in deze klas.\r\nWilt u de cursist "
                "inschrijven voor de overige modules?"));
    EXPECT_EQ(FDialogs.Records().at(1).Text,
              S("De cursist staat reeds op de wachtlijst voor een aantal modules in deze klas.\r\nWilt u deze "
                "cursist vanuit de wachtlijst verwerken?"));
    // The module that was deleted comes back at the end of the list, and the two rows still there
    // are not doubled.
    EXPECT_EQ(Modules(), (QList<int>{98204, 98206, 98205}));

    // No to either question ends the enrolment.
    FPagina->Geselecteerd()->Locate(S("J_INTEGER4"), 98205);
    FPagina->AVerwijderen->trigger();
    FDialogs.Clear();
    FDialogs.ExpectQuestion(mrYes, S("reeds ingeschreven"));
    // No answer is queued for the registration moment, since a No here must end the enrolment
    // before that question.
    FDialogs.ExpectQuestion(mrNo, S("reeds op de wachtlijst"));
    FPagina->AInschrijving->trigger();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(Modules(), (QList<int>{98204, 98206}));
}

TEST_F(FravwocursussenTest, TheRowsAreLinkedToTheHVNRegistrations)
{
    struct TGeval
    {
        int Aanmeldingen;
        QList<int> Gekoppeld; // HVN ids of the rows
    };
    // Class cLaat has three modules. With four registrations the fourth finds no row; with two the
    // third row stays unlinked, and its empty column reads as 0.
    for (const TGeval& g : {TGeval{4, {501, 502, 503}}, TGeval{2, {501, 502, 0}}}) {
        SCOPED_TRACE(g.Aanmeldingen);
        FPagina->CallFromHVN = true;
        FPagina->GeenControlePlaatsenDerden = true;
        // Starts from an empty record, so that the registrations below are not added to older
        // ones.
        FPagina->HVNRecord = THVNRecord();
        FPagina->HVNRecord.ISID = cCentrum;
        FPagina->HVNRecord.HoogsteGewensteStartDatum = QDate(2027, 9, 1);
        for (int i = 0; i < g.Aanmeldingen; ++i) {
            THVNAanmeldrecord a;
            a.HVNID = 501 + i;
            a.AanmeldingIDID = 9000 + i;
            a.GewensteStartDatum = QDate(2027, 9, 20);
            a.Aanmelddatum = QDate(2027, 9, 1 + i);
            a.OpleidingsVariant = 97401;
            a.LessenPerweek = i == 0 ? 2 : 0;
            a.GewenstCentrum = S("Zonnedal");
            a.GewensteLesmomentenVlag = i == 0 ? 16384 : 0;
            FPagina->HVNRecord.AanmeldRecords << a;
        }
        Start();
        // The day boxes of the first registration.
        EXPECT_EQ(FPagina->DagMasker(), 16384);
        FRijen->CancelUpdates();
        ZoekKlas(cLaat);
        FDialogs.Clear();
        FDialogs.ExpectQuestion(mrYes, S("registratiemoment"));
        FPagina->AInschrijving->trigger();
        ASSERT_EQ(FDialogs.Verify(), std::string());
        ASSERT_EQ(Modules(), (QList<int>{98204, 98205, 98206}));
        QList<int> hvn;
        for (int imv : {98204, 98205, 98206})
            hvn << Kolom(imv, "J_INTEGER10").toInt();
        EXPECT_EQ(hvn, g.Gekoppeld);
        EXPECT_EQ(Kolom(98204, "J_INTEGER11").toInt(), 2);
        // A registration with 0 lessons a week is stored as 1, while the 2 of the first one is
        // kept.
        EXPECT_EQ(Kolom(98205, "J_INTEGER11").toInt(), 1);
        EXPECT_EQ(Kolom(98204, "J_BIGINT1").toLongLong(), 9000);
        EXPECT_EQ(Kolom(98204, "J_DATE5").toDate(), QDate(2027, 9, 20));
        // Shows that each row gets the data of its own registration: the second was made on 2
        // September, one day after the first.
        EXPECT_EQ(Kolom(98205, "J_DATE6").toDate(), QDate(2027, 9, 2));
        EXPECT_EQ(Kolom(98204, "J_EXTRALONGTEXT1").toString(), S("Zonnedal"));
        EXPECT_EQ(Kolom(98204, "J_INTEGER12").toInt(), 16384);
        const auto& records = FPagina->HVNRecord.AanmeldRecords;
        // The page marks its own copy of the registrations. With four of them the one at index 3
        // must stay unmarked, so that it is not taken for handled.
        for (int i = 0; i < records.size(); ++i)
            EXPECT_EQ(records[i].Gekoppeld, i < 3) << i;
        // Each case gets a new page on the same form and data sets. It is wired with what
        // enrolling needs; PrepJob, OnGetJobid and the memo recorder are not set again, so a case
        // that saves would have to add them.
        FPagina.reset();
        FPagina = std::make_unique<TVWOCursussenFrame>();
        auto* p = FPagina.get();
        p->SetConnection(FServer.Connection());
        p->Cursist = FCursist;
        p->Inschrijvingen = FRijen;
        p->StopCursussen = FStop;
        p->Inschrijfdatum = QDate(2027, 10, 15);
        p->DefaultISID = cCentrum;
    }
}

TEST_F(FravwocursussenTest, APlacementSearchesItsClassAndLinksItsModule)
{
    FPagina->CallFromHVN = true;
    FPagina->GeenControlePlaatsenDerden = true;
    FPagina->HVNRecord.ISID = cCentrum;
    // With this flag and a class id the page searches by itself during LoadData, so the class is
    // there without a search by the test.
    FPagina->HVNRecord.IsPlaatsing = true;
    FPagina->HVNRecord.HoogsteGewensteStartDatum = QDate(2027, 9, 1);
    FPagina->HVNRecord.VWKID = cLaat;
    THVNAanmeldrecord eigen;
    eigen.HVNID = 701;
    eigen.INGModuleVariant = 98206;
    eigen.INGOplVariant = 98202;
    eigen.PlaatsingIDID = 77001;
    eigen.Toewijzingsdatum = QDate(2027, 10, 1);
    eigen.EducatiefVerlof = true;
    eigen.ExtraInfo = S("Avondles");
    THVNAanmeldrecord ander;
    ander.HVNID = 702;
    // Names another training variant and no module, so it cannot be matched exactly and falls back
    // to a free row.
    ander.INGOplVariant = 97403;
    FPagina->HVNRecord.AanmeldRecords = {eigen, ander};
    Start();
    EXPECT_EQ(Codes(), QStringList{S("NT2-A1-LAAT")});
    EXPECT_FALSE(FPagina->bCanSearch);
    EXPECT_FALSE(FPagina->AZoeken->isEnabled());
    EXPECT_EQ(Param("VWK_ID").toInt(), cLaat);
    // The widest period and empty filters make sure that the class is found by its id alone,
    // whatever semester it falls in.
    EXPECT_EQ(Param("BEGINDATUM").toDate(), QDate(1900, 1, 1));
    EXPECT_EQ(Param("EINDDATUM").toDate(), QDate(2999, 12, 31));
    EXPECT_EQ(Param("DAGFILTER").toInt(), 0);
    EXPECT_EQ(Param("KLASFILTER").toString(), QString());

    FDialogs.ExpectQuestion(mrYes, S("registratiemoment"));
    FPagina->AInschrijving->trigger();
    ASSERT_EQ(FDialogs.Verify(), std::string());
    // Module 98206 is the last of the three rows, but the placement names it, so the exact match
    // goes before the order of the rows.
    EXPECT_EQ(Kolom(98206, "J_INTEGER10").toInt(), 701);
    EXPECT_EQ(Kolom(98206, "J_BIGINT2").toLongLong(), 77001);
    EXPECT_EQ(Kolom(98206, "J_DATE8").toDate(), QDate(2027, 10, 1));
    EXPECT_EQ(Kolom(98206, "J_INTEGER8").toInt(), 98205);
    EXPECT_EQ(Kolom(98206, "J_MEMO").toString(), S("Avondles"));
    // The exact match changes nothing in the placement, so its two change dates stay empty. The
    // fallback below fills them.
    EXPECT_TRUE(Kolom(98206, "J_DATE4").isNull());
    EXPECT_TRUE(Kolom(98206, "J_DATE9").isNull());
    // The other placement goes to the first row still free, on today.
    EXPECT_EQ(Kolom(98204, "J_INTEGER10").toInt(), 702);
    // This is the real date of the run and not the work date set in SetUp, unlike the assignment
    // date below. That one has no value in the placement and becomes the enrolment date.
    EXPECT_EQ(Kolom(98204, "J_DATE4").toDate(), QDate::currentDate());
    EXPECT_EQ(Kolom(98204, "J_DATE9").toDate(), QDate::currentDate());
    EXPECT_EQ(Kolom(98204, "J_DATE8").toDate(), QDate(2027, 10, 15));
    EXPECT_TRUE(Kolom(98205, "J_INTEGER10").isNull());
    // The change date is also written back to the record in the page, next to the one in the row.
    EXPECT_EQ(FPagina->HVNRecord.AanmeldRecords[1].WijzigdatumIMV, QDate::currentDate());

    // A placement whose class is not found lets the user search.
    FPagina->HVNRecord.VWKID = 1;
    FDialogs.Clear();
    // Loading again repeats the search with an id that has no class. The page reports it and gives
    // the search actions back, so the user is not stuck on an empty list.
    FPagina->LoadData();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De cursus van de HVN plaatsing werd niet gevonden.\r\nEr kan gezocht "
                                              "worden in de andere cursussen.")});
    EXPECT_TRUE(FPagina->bCanSearch);
}

TEST_F(FravwocursussenTest, TheChecksOnLeavingStopAtTheFirstFailure)
{
    Start();
    FPagina->AVolgendSemester->trigger();
    ZoekKlas(cNamiddag);
    FDialogs.Clear();
    FPagina->AInschrijving->trigger();
    // The cooking class was found in the first semester, so the period goes back before it is
    // searched.
    FPagina->AVorigSemester->trigger();
    ZoekKlas(cKoken);
    FDialogs.Clear();
    FDialogs.ExpectQuestion(mrYes, S("medisch"));
    FPagina->AInschrijving->trigger();
    ASSERT_EQ(Modules(), (QList<int>{98201, 98207}));
    // Turns a refusal into its message and a pass into an empty text, so each check can be
    // compared in one line. Only Exception is caught; another type would fail the test.
    const auto fout = [this]() -> QString {
        try {
            FPagina->CheckData();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(fout(), QString());
    // Writes into a row directly, past the choices of the page, and leaves the cursor on that row.
    // The assertion ends only this helper.
    const auto zet = [this](int imv, const char* kolom, const QVariant& waarde) {
        auto* r = FPagina->Geselecteerd();
        ASSERT_TRUE(r->Locate(S("J_INTEGER4"), imv));
        r->Edit();
        r->FieldByName(S(kolom))->SetValue(waarde);
        r->Post();
    };

    // 1. The age (Raes is 43) on every row, not only the current one.
    Exec(S("UPDATE VWOTARIEF SET VTA_MINIMUMLEEFTIJD = 18, VTA_MAXIMUMLEEFTIJD = 0 WHERE VTA_ID = 97401"));
    Exec(S("UPDATE VWOTARIEF SET VTA_MINIMUMLEEFTIJD = 18, VTA_MAXIMUMLEEFTIJD = 43 WHERE VTA_ID = 97402"));
    Exec(S("UPDATE VWOTARIEF SET VTA_MINIMUMLEEFTIJD = 45, VTA_MAXIMUMLEEFTIJD = 65 WHERE VTA_ID = 97403"));
    // The page keeps the tariffs in this data set, so it is closed to have the changed ages read
    // again. The upper limits are inclusive, and 0 means none: at 43 he passes 18 to 0 and 18 to
    // 43, but not 45 to 65.
    FPagina->CDSTarieven->Close();
    zet(98201, "J_INTEGER6", 97401);
    zet(98207, "J_INTEGER6", 97402);
    zet(98207, "VTA_NAAM", S("Verminderd tarief"));
    // Puts the cursor on a row that passes, so the refusal below can only come from visiting the
    // second row.
    FPagina->Geselecteerd()->First();
    EXPECT_EQ(fout(), QString()) << "exactly the maximum passes";
    zet(98207, "J_INTEGER6", 97403);
    FPagina->Geselecteerd()->First();
    EXPECT_EQ(fout(), S("voor het tarief \"Verminderd tarief\"\r\nis er een minimumleeftijd van 45 en een "
                        "maximumleeftijd van 65 jaar"));
    // The check walks over the rows but has to return to the one the user had selected.
    EXPECT_EQ(FPagina->Geselecteerd()->FieldByName(S("J_INTEGER4"))->AsInteger(), 98201);
    // Each failure is repaired before the next one is made. The checks stop at the first refusal,
    // so an earlier fault would hide the later message.
    zet(98207, "J_INTEGER6", 97402);

    // 2. The admission condition of HBO and SLO.
    zet(98201, "J_TEXT1", S("HBO"));
    EXPECT_EQ(fout(), S("Toelatingsvoorwaarde moet ingevuld zijn bij opleidingstypes HBO en SLO\r\nDubbelklik op de "
                        "cursuslijn zodat de toelatingsvoorwaarde aangepast kan worden."));
    // The row already held 98201 here and was refused, and 98203 is refused as well. A filled
    // column is therefore not enough; 98202 passes.
    zet(98201, "J_INTEGER7", 98203);
    EXPECT_EQ(fout(), S("Toelatingsvoorwaarde moet ingevuld zijn bij opleidingstypes HBO en SLO\r\nDubbelklik op de "
                        "cursuslijn zodat de toelatingsvoorwaarde aangepast kan worden."));
    zet(98201, "J_INTEGER7", 98202);
    EXPECT_EQ(fout(), QString());

    // 3. A placement through HVN for the participant's national number.
    Exec(S("INSERT INTO HVNAANMELDING (HA_ID, HA_RIJKSREGISTERNUMMER, HA_VWOINGMODULEVARIANT_FK, HA_IDIDPLAATSING) "
           "VALUES (98201, '84.09.13-135.41', 98207, 5)"));
    // The placement is found by national number and module together, here for the cooking row. The
    // record is deleted afterwards, as it would block the last check.
    EXPECT_EQ(fout(), S("Voor deze cursus KOOK1-ZA is een plaatsing via HVN binnen gekomen.\rGelieve in te schrijven "
                        "vanuit de plaatsingen HVN"));
    Exec(S("DELETE FROM HVNAANMELDING WHERE HA_ID = 98201"));

    // 4. The module variant in its training variant; a row not reported is
    // not checked.
    Exec(S("DELETE FROM VWOMODULEVARINOPLEIDINGSVAR WHERE MIO_ID = 98203"));
    // The allowed combinations are kept by the page too, so the deleted one is noticed only after
    // the data set is read again.
    FPagina->CDSCombinaties->Close();
    EXPECT_EQ(fout(), S("Ingerichte modulevariant met afkorting KOOK1-ZA behoort niet tot de opleidingsvariant Koken "
                        "basis.\r\nMogelijke oplossingen zijn:\r\n-Foute cursus verwijderen en wizard 2e maal "
                        "doorlopen\r\n-Cache van de inschrijfwizard vernieuwen\r\n-Taxonomie opnieuw inlezen\r\n-Klas "
                        "opnieuw inrichten met juiste combinaties"));
    // The flag is set on the course row alone, and the combination is still gone, so the pass
    // shows that the row was skipped.
    zet(98207, "VWK_FLAGS", 0x2000000);
    EXPECT_EQ(fout(), QString());
}

TEST_F(FravwocursussenTest, SavePreparesJob347WithItsTypedValues)
{
    struct TGeval
    {
        bool Wachtlijst;
        QVariant Vier, Vijf;
    };
    // Both rounds use one page and one job. Outside waiting-list processing the fifth and sixth
    // values are invalid; inside it they are a qint8 of -1 and the career id taken from the row.
    for (const TGeval& g : {TGeval{false, QVariant(), QVariant()},
                            TGeval{true, QVariant::fromValue<qint8>(-1), QVariant::fromValue<qint32>(97406)}}) {
        SCOPED_TRACE(g.Wachtlijst);
        FPagina->WachtlijstVerwerking = g.Wachtlijst;
        FPagina->TallixRefID = 12;
        // The mode is set before the page is prepared again, because it decides whether the centre
        // can be chosen.
        FPagina->InitFrame();
        FPagina->ResetData();
        FPagina->LoadData();
        // The institution is fixed in waiting-list processing.
        EXPECT_EQ(FPagina->LEInstelling->isEnabled(), !g.Wachtlijst);
        if (!g.Wachtlijst)
            FPagina->LEInstelling->SetLookupID(cCentrum);
        ASSERT_EQ(FPagina->FISID, cCentrum);
        // The class is full, so ordinary enrolment is closed in both rounds. The waiting-list
        // action closes as well once the page is processing that list, which is why the second
        // round adds its row by hand.
        ZoekKlas(cVolzet);
        EXPECT_EQ(FPagina->AInschrijving->isEnabled(), false);
        EXPECT_EQ(FPagina->AWachtlijst->isEnabled(), !g.Wachtlijst);
        if (!g.Wachtlijst) {
            FPagina->AWachtlijst->trigger();
        } else {
            // The waiting-list screen adds the row with its career.
            auto* r = FPagina->Geselecteerd();
            r->Append();
            r->FieldByName(S("J_JOBID"))->SetAsInteger(FJobID);
            r->FieldByName(S("J_JOBTYPE"))->SetAsInteger(347);
            r->FieldByName(S("J_TYPERECORD"))->SetAsInteger(1);
            r->FieldByName(S("J_INTEGER4"))->SetAsInteger(97404);
            r->FieldByName(S("J_INTEGER17"))->SetAsInteger(97406);
            r->Post();
        }
        // Drops earlier calls, so that exactly one call can be counted for the save.
        FVoorbereid.clear();
        FPagina->SaveData();
        ASSERT_EQ(FVoorbereid.size(), 1);
        const QVariantList v = FVoorbereid.first().toList();
        ASSERT_EQ(v.size(), 8);
        // The stored type is checked beside the value, because toInt would accept a wider integer
        // or a text just as well, while the job expects this exact layout.
        EXPECT_EQ(v[0].metaType().id(), QMetaType::SChar);
        EXPECT_EQ(v[0].toInt(), 1);
        EXPECT_EQ(v[1].metaType().id(), QMetaType::SChar);
        EXPECT_EQ(v[1].toInt(), g.Wachtlijst ? 1 : 0);
        EXPECT_EQ(v[2].metaType().id(), QMetaType::Int);
        EXPECT_EQ(v[2].toInt(), cRaes);
        EXPECT_EQ(v[3].metaType().id(), QMetaType::QDate);
        EXPECT_EQ(v[3].toDate(), QDate(2027, 10, 15));
        EXPECT_EQ(v[4].metaType().id(), g.Vier.metaType().id());
        EXPECT_EQ(v[4].toInt(), g.Vier.toInt());
        EXPECT_EQ(v[5].metaType().id(), g.Vijf.metaType().id());
        EXPECT_EQ(v[5].toInt(), g.Vijf.toInt());
        // This place in the list must be kept without a value; leaving it out would shift the
        // reference behind it.
        EXPECT_FALSE(v[6].isValid());
        EXPECT_EQ(v[7].metaType().id(), QMetaType::Int);
        EXPECT_EQ(v[7].toInt(), 12);
        // Nothing may stay pending: rows still held by the client would be absent when the job
        // runs.
        EXPECT_EQ(FRijen->ChangeCount(), 0);
        // The rows reached the server.
        QSqlQuery q = FServer.Session()->Exec(
            S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 347 AND J_TYPERECORD = 1").arg(FJobID));
        q.next();
        // At least one, because the second round finds the row of the first round under the same
        // job id.
        EXPECT_GE(q.value(0).toInt(), 1);
    }
}

TEST_F(FravwocursussenTest, TheRowActionsDeleteAndToggleReporting)
{
    Start();
    ZoekKlas(cLaat);
    FDialogs.ExpectQuestion(mrYes, S("registratiemoment"));
    FPagina->AInschrijving->trigger();
    ASSERT_EQ(Modules().size(), 3);
    EXPECT_TRUE(FPagina->AMelden->isEnabled());
    FPagina->Geselecteerd()->First();
    // The same action switches reporting on and off again on the current row, so going to the
    // first row beforehand fixes which one is read.
    FPagina->AMelden->trigger();
    EXPECT_EQ(FPagina->Geselecteerd()->FieldByName(S("J_BOOLEAN4"))->AsString(), S("+"));
    FPagina->AMelden->trigger();
    EXPECT_EQ(FPagina->Geselecteerd()->FieldByName(S("J_BOOLEAN4"))->AsString(), S("-"));
    // Deleting belongs to the tab with the chosen courses. On the stop tab it has to be closed, or
    // it would remove a row the user cannot see there.
    FPagina->PCCursussen->setCurrentWidget(FPagina->TSStop);
    EXPECT_FALSE(FPagina->AVerwijderen->isEnabled());
    FPagina->PCCursussen->setCurrentWidget(FPagina->TSGeselecteerd);
    // Each call removes the current row and leaves the cursor on a remaining one, so three calls
    // empty the list without locating anything.
    FPagina->AVerwijderen->trigger();
    FPagina->AVerwijderen->trigger();
    FPagina->AVerwijderen->trigger();
    EXPECT_TRUE(Modules().isEmpty());
    EXPECT_FALSE(FPagina->AVerwijderen->isEnabled());
    EXPECT_FALSE(FPagina->GetNextOK());
    // Only stop rows: leaving forward is allowed.
    Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER4) VALUES (982001, %1, 347, 2, 97421)")
             .arg(FJobID));
    // The stop row was inserted directly in the table, so the page has to load again to see it.
    FPagina->LoadData();
    EXPECT_TRUE(FPagina->GetNextOK());
    EXPECT_TRUE(FPagina->ACursusVerwijderen->isEnabled());
    // With the last stop row gone there is nothing left to process, and going forward closes
    // again.
    FPagina->ACursusVerwijderen->trigger();
    EXPECT_FALSE(FPagina->GetNextOK());
}

} // namespace
