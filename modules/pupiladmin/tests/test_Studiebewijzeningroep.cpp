// Awarding certificates in group (job 24) and offering certificates for
// digital signing, driven through their screens on the demo school. The
// work date is 17/12/2026; Sint-Michiels (institution 2) has the class 1A
// of 2026-2027 (6) with careers 27 to 32 and, last school year, the
// certificates B of Ella Vermeulen (41801), A of Warre Van den Broeck
// (41802), A of Hanne Verstraete (66201) and an A of Kobe Pauwels already
// offered (66202). Its signer is Pieter Coppens (contact 3, staff 4).

#include "Frmattesteningroep.h"
#include "Frmdocsignstudiebewijzenaanbieden.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Dlgstudiebewijsondertekenaar.h"
#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "devices/Docsign.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The helpers find widgets, actions and dataset fields by name, so renaming one in a form breaks
// these tests when they run, not when they compile.
class StudiebewijzenInGroepTest : public TModuleTest
{
protected:
    StudiebewijzenInGroepTest() : TModuleTest("StudiebewijzenInGroepTest") {}

    // The base fixture goes first, and Register then adds this module's screens to the form
    // manager, whose definitions the menu path test searches.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Regpupiladmin::Register(FormManager());
    }

    // A missing widget is recorded with EXPECT because ASSERT cannot be used in a function that
    // returns a value. The null pointer is still returned, and most callers dereference it at
    // once.
    template <class W>
    static W* Child(QWidget* form, const char* name)
    {
        auto* w = form->findChild<W*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Turns career ids into selected grid rows. It relies on the grid showing the records in
    // dataset order: RecNo counts from 1 and model rows from 0, so the third record is row 2. A
    // career that isn't found ends only this helper; the calling test goes on.
    static void Selecteer(TQumoDBgrid* grid, TDataSet* lijst, const QList<int>& loopbanen)
    {
        QList<int> rows;
        for (int lb : loopbanen) {
            ASSERT_TRUE(lijst->Locate(S("LB_ID"), lb)) << lb;
            rows << lijst->RecNo() - 1;
        }
        // Cleared after the Locate loop and before selecting, so that neither an earlier selection
        // nor one following the moving cursor is added to the rows asked for.
        grid->selectionModel()->clearSelection();
        for (int row : std::as_const(rows))
            grid->selectionModel()->select(grid->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Runs `drive` on the modal dialog once it shows.
    static void WhenModal(std::function<void(QWidget&)> drive)
    {
        // Call this before the action that opens the dialog. That action blocks in the dialog's
        // own event loop, and the zero timer fires there. The function is copied into the timer
        // because WhenModal has returned by then; what the caller captured by reference must live
        // until the dialog is closed.
        QTimer::singleShot(0, [drive] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) {
                ADD_FAILURE() << "no modal dialog showed";
                return;
            }
            drive(*modal);
        });
    }

    TAttestInGroepForm* OpenToekennen(int instelling = 2)
    {
        return OpenFromList<TAttestInGroepForm>("TLLHulpBrowseISForm", "IS_ID", instelling);
    }

    // The awarding screen on class 1A of 2026-2027 with the type chosen and
    // those careers added.
    TAttestInGroepForm* Toegevoegd(int attest, const QList<int>& loopbanen)
    {
        // The order matters: choosing the class fills the pupil list in which Selecteer looks up
        // the careers, and the type must be set before AToekennen turns the selected pupils into
        // job rows. The job is not processed yet, so callers can still inspect or edit its rows.
        auto* form = OpenToekennen();
        EXPECT_NE(form, nullptr);
        Child<TQumoLookupEdit>(form, "LEKlas")->SetLookupID(6);
        Child<TQumoLookupEdit>(form, "LEAttest")->SetLookupID(attest);
        Selecteer(Child<TQumoDBgrid>(form, "GRLeerlingen"), form->CDSLeerlingInKlasMetAttest, loopbanen);
        Trigger(form, "AToekennen");
        return form;
    }

    // Gives one string per certificate of the type, with the columns joined by a bar, such as
    // "29|2|Werkt veilig". COALESCE makes a null clause an empty last part, and the ordering keeps
    // list comparisons stable. The query covers the whole table, so tests filter on career where
    // the demo data or another award may hold the same type.
    QStringList Getuigschriften(int attest)
    {
        return Rows(S("SELECT GT_LOOPBAAN_FK, GT_TYPECLAUSULERING, COALESCE(GT_CLAUSULERING, '') FROM GETUIGSCHRIFT "
                      "WHERE GT_ATTEST_FK = %1 ORDER BY GT_LOOPBAAN_FK")
                        .arg(attest));
    }

    TDocsignStudiebewijzenAanbiedenForm* OpenAanbieden()
    {
        auto* form = OpenFromList<TDocsignStudiebewijzenAanbiedenForm>("TLLHulpBrowseISForm", "IS_ID", 2);
        EXPECT_NE(form, nullptr);
        return form;
    }

    // Last school year's certificates with the first offer choice, prepared.
    void Voorbereid(TDocsignStudiebewijzenAanbiedenForm* form, int item = 0)
    {
        // Both choices must be set before the trigger, since APrepare is disabled without them.
        // The same action carries out the offer once the form is prepared. Item 0 leaves out
        // certificates already offered, 1 asks for those offered but unsigned, and 2 shows them
        // all.
        form->LESchooljaar->SetLookupID(1);
        form->SetAanbieden(item);
        Trigger(form, "APrepare");
    }

    // Ticks rows the way the grid stores them, with a "+" in GT_SELECTED. UpdateActions is called
    // by hand after the last tick, so that the state of APrepare matches the ticks when a test
    // reads it.
    static void Vink(TDocsignStudiebewijzenAanbiedenForm* form, const QList<int>& getuigschriften)
    {
        for (int gt : getuigschriften) {
            ASSERT_TRUE(form->CDSSelectie->Locate(S("GT_ID"), gt)) << gt;
            form->CDSSelectie->Edit();
            form->CDSSelectie->FieldByName(S("GT_SELECTED"))->SetAsString(S("+"));
            form->CDSSelectie->Post();
        }
        form->UpdateActions();
    }
};

TEST_F(StudiebewijzenInGroepTest, TheScreensAreUnderTheirMenuPaths)
{
    // The paths are compared exactly, including the space before "Toekennen".
    const std::pair<const char*, const char*> paden[] = {
        {"TAttestInGroepForm", "Hulpschermen|Evaluatie|Studiebewijzen| Toekennen studiebewijzen"},
        {"TDocsignStudiebewijzenAanbiedenForm", "Hulpschermen|Evaluatie|Studiebewijzen|Aanbieden voor digitaal ondertekenen"},
    };
    for (const auto& [klasse, pad] : paden) {
        SCOPED_TRACE(klasse);
        const TQumoFormDef* gevonden = nullptr;
        for (const TQumoFormDef* def : FormManager().FormDefs())
            if (def->ClassName() == S(klasse))
                gevonden = def;
        ASSERT_NE(gevonden, nullptr);
        EXPECT_EQ(gevonden->MenuPath, S(pad));
        EXPECT_EQ(gevonden->TopMenu, S("Leerlingen"));
    }
}

// --- awarding in group ------------------------------------------------------------------------

TEST_F(StudiebewijzenInGroepTest, AwardingAddsOneRowPerCareerAndTypeAndTheServerAwards)
{
    auto* form = OpenToekennen();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Hulpschermen Studiebewijzen toekennen"));
    // The work date lies in December 2026, so the proposed date is the end of that school year, in
    // the next calendar year.
    EXPECT_EQ(form->Datum(), QDate(2027, 6, 30));
    EXPECT_FALSE(Enabled(form, "AToekennen"));
    Child<TQumoLookupEdit>(form, "LEKlas")->SetLookupID(6);
    ASSERT_TRUE(form->CDSLeerlingInKlasMetAttest->Active());
    EXPECT_EQ(form->CDSLeerlingInKlasMetAttest->RecordCount(), 6);
    // A: no supplement bits, an empty and disabled list, awarding allowed.
    Child<TQumoLookupEdit>(form, "LEAttest")->SetLookupID(41701);
    auto* aanvulling = Child<QComboBox>(form, "CBAanvulling");
    EXPECT_EQ(aanvulling->count(), 0);
    EXPECT_FALSE(aanvulling->isEnabled());
    auto* grid = Child<TQumoDBgrid>(form, "GRLeerlingen");
    Selecteer(grid, form->CDSLeerlingInKlasMetAttest, {27, 28});
    Trigger(form, "AToekennen");
    // Kept to check later that a second batch reuses this job. A form that has not made a job yet
    // reports -1.
    const int job = form->JobID();
    ASSERT_GT(job, 0);
    TQumoClientDataSet* rijen = form->CDSGroepAttest;
    // Two careers times one type gives two rows.
    EXPECT_EQ(rijen->RecordCount(), 2);
    // The links open the pupil of the row of the page shown.
    ASSERT_NE(form->FindFormLink(S("Leerling Fiche")), nullptr);
    ASSERT_NE(form->FindFormLink(S("Leerling Loopbaan")), nullptr);
    // Awarding has moved the form to the page with the job rows, so the main dataset is now
    // theirs. LL_ID and LB_ID repeat J_INTEGER1 and J_INTEGER2, which gives the links the same
    // field names on both pages.
    EXPECT_EQ(form->MainDataSet(), rijen);
    EXPECT_EQ(rijen->FieldByName(S("LL_ID"))->AsInteger(), rijen->FieldByName(S("J_INTEGER1"))->AsInteger());
    EXPECT_EQ(rijen->FieldByName(S("LB_ID"))->AsInteger(), rijen->FieldByName(S("J_INTEGER2"))->AsInteger());
    // The same pupil and type again: still one row for him.
    Child<QTabWidget>(form, "PCMain")->setCurrentIndex(0);
    EXPECT_EQ(form->MainDataSet(), form->CDSLeerlingInKlasMetAttest);
    // Going back before the job has run keeps its rows, unlike the return after processing further
    // down. Career 27 with type 41701 is already among them, so the count stays at two.
    Selecteer(grid, form->CDSLeerlingInKlasMetAttest, {27});
    Trigger(form, "AToekennen");
    EXPECT_EQ(rijen->RecordCount(), 2);
    // Counts in the table as well, because the client dataset alone would not show a duplicate row
    // stored on the server.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 24 AND J_JOBID = %1").arg(job)).toInt(), 2);
    // Editing a row holds the processing back.
    ASSERT_TRUE(rijen->Locate(S("J_INTEGER2"), 27));
    rijen->Edit();
    rijen->FieldByName(S("J_INTEGER6"))->SetValue(75);
    EXPECT_FALSE(Enabled(form, "AVerwerken"));
    rijen->Post();
    Trigger(form, "AVerwerken");
    EXPECT_EQ(FDialogs.Last().Text, S("De server heeft de opdracht met succes verwerkt."));
    EXPECT_TRUE(form->JobExecuted());
    // A job that has run cannot be started a second time.
    EXPECT_FALSE(Enabled(form, "AVerwerken"));
    // The pattern keeps careers 27 and 28 only. In "27|-1|" the -1 means that no clause type was
    // given, and the empty last part that there is no clause text.
    EXPECT_EQ(Getuigschriften(41701).filter(QRegularExpression(S("^2[78]\\|"))),
              (QStringList{S("27|-1|"), S("28|-1|")}));
    // The column holds the percentage scaled by 10000, so the 75 entered above is read back as
    // 750000. The query doesn't filter on type and relies on career 27 having just this
    // certificate.
    EXPECT_EQ(Value(S("SELECT GT_BEHAALDPERCENTAGE FROM GETUIGSCHRIFT WHERE GT_LOOPBAAN_FK = 27")).toLongLong(),
              750000);
    // Back to the selection: the job is cleaned, the pupils show their
    // certificates, and the next batch keeps the job id.
    Child<QTabWidget>(form, "PCMain")->setCurrentIndex(0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 24 AND J_JOBID = %1").arg(job)).toInt(), 0);
    ASSERT_TRUE(form->CDSLeerlingInKlasMetAttest->Locate(S("LB_ID"), 27));
    EXPECT_EQ(form->CDSLeerlingInKlasMetAttest->FieldByName(S("LB_Attesten"))->AsString(), S("A"));
    // Taking the A away again.
    Child<QRadioButton>(form, "RBVerwijderen")->setChecked(true);
    EXPECT_EQ(form->findChild<QAction*>(S("AToekennen"))->text(), S("Verwijdere&n"));
    Selecteer(grid, form->CDSLeerlingInKlasMetAttest, {27});
    Trigger(form, "AToekennen");
    EXPECT_EQ(form->JobID(), job);
    Trigger(form, "AVerwerken");
    // Only career 27 was selected, so the certificate of 28 must survive.
    EXPECT_EQ(Getuigschriften(41701).filter(QRegularExpression(S("^2[78]\\|"))), QStringList{S("28|-1|")});
    form->close();
}

TEST_F(StudiebewijzenInGroepTest, ProcessingStopsOnMissingSupplementsAndQualifications)
{
    // Competences: one kind only, so the list is fixed; the text is asked.
    auto* form = Toegevoegd(66101, {29});
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* rijen = form->CDSGroepAttest;
    // The single supplement kind is filled in on the row when it is added. The server writes it to
    // GT_TYPECLAUSULERING, which is the 2 in "29|2|Werkt veilig" below.
    EXPECT_EQ(rijen->FieldByName(S("J_INTEGER4"))->AsInteger(), 2);
    Trigger(form, "AVerwerken");
    // Built in the order of the message: J_TEXT1 holds the first name and J_TEXT2 the surname.
    const QString naam = rijen->FieldByName(S("J_TEXT1"))->AsString() + S(" ") + rijen->FieldByName(S("J_TEXT2"))->AsString();
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve competenties in te vullen voor leerling: ") + naam);
    EXPECT_FALSE(form->JobExecuted());
    EXPECT_TRUE(Getuigschriften(66101).isEmpty());
    // A refusal leaves the job open, so the row can be completed and the same job processed again.
    // J_MEMO ends up as the clause text of the certificate.
    rijen->Edit();
    rijen->FieldByName(S("J_MEMO"))->SetAsString(S("Werkt veilig"));
    rijen->Post();
    Trigger(form, "AVerwerken");
    EXPECT_EQ(Getuigschriften(66101), QStringList{S("29|2|Werkt veilig")});
    form->close();

    // A partial qualification without qualification is refused by name.
    form = Toegevoegd(66102, {30});
    ASSERT_NE(form, nullptr);
    Trigger(form, "AVerwerken");
    const QString wie = form->CDSGroepAttest->FieldByName(S("J_TEXT1"))->AsString() + S(" ")
                        + form->CDSGroepAttest->FieldByName(S("J_TEXT2"))->AsString();
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve kwalificatie in te vullen voor leerling: ") + wie);
    // isVisibleTo tells whether the panel would show together with the form, so the check also
    // holds if the form itself is not on screen.
    EXPECT_TRUE(Child<QWidget>(form, "PKwalificatie")->isVisibleTo(form));
    EXPECT_FALSE(form->JobExecuted());
    EXPECT_TRUE(Getuigschriften(66102).isEmpty());
    form->close();
}

TEST_F(StudiebewijzenInGroepTest, ClausesAreNotAwardedInGroupButTakenAway)
{
    // Gives career 31 a certificate of the clause type, so that the removal at the end has
    // something to take away.
    Exec(S("INSERT INTO GETUIGSCHRIFT (GT_ID, GT_LOOPBAAN_FK, GT_ATTEST_FK, GT_DATUMUITGEREIKT) "
           "VALUES (66901, 31, 41702, '2027-06-30')"));
    auto* form = OpenToekennen();
    ASSERT_NE(form, nullptr);
    Child<TQumoLookupEdit>(form, "LEKlas")->SetLookupID(6);
    Child<TQumoLookupEdit>(form, "LEAttest")->SetLookupID(41702);
    auto* aanvulling = Child<QComboBox>(form, "CBAanvulling");
    // This type has two kinds of supplement, so there is a choice to make and the list is enabled,
    // with one already chosen.
    EXPECT_EQ(aanvulling->count(), 2);
    EXPECT_TRUE(aanvulling->isEnabled());
    EXPECT_EQ(aanvulling->currentText(), S("Onderwijsvorm clausulering"));
    Selecteer(Child<TQumoDBgrid>(form, "GRLeerlingen"), form->CDSLeerlingInKlasMetAttest, {31});
    Trigger(form, "AToekennen");
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Clausuleringen worden niet in groep toegekend")));
    // The refusal comes before a job is made. The selected pupil stays selected, so switching to
    // removal and triggering again is enough.
    EXPECT_EQ(form->JobID(), -1);
    Child<QRadioButton>(form, "RBVerwijderen")->setChecked(true);
    Trigger(form, "AToekennen");
    Trigger(form, "AVerwerken");
    EXPECT_TRUE(Getuigschriften(41702).filter(QRegularExpression(S("^31\\|"))).isEmpty());
    form->close();
}

TEST_F(StudiebewijzenInGroepTest, OnlyTheScreensEditRightRunsTheJob)
{
    // The two users differ only in bit 4, the edit right on the awarding screen.
    FServer.CreateUser(S("lezer"), {{S("TAttestInGroepForm"), 1}});
    FServer.CreateUser(S("wijziger"), {{S("TAttestInGroepForm"), 1 | 4}});
    // The reader must come first: his round expects no A for career 29, while the editor's round
    // creates one.
    for (const char* gebruiker : {"lezer", "wijziger"}) {
        SCOPED_TRACE(gebruiker);
        const auto connection = FServer.Login(S(gebruiker));
        const int job = Serverjobs::GetJobID(*connection);
        // The row is inserted directly, without the screen, so a refusal can only come from
        // running the job itself. Adding the job number to J_ID keeps the rows of the two rounds
        // apart.
        Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, "
               "J_BOOLEAN1, J_DATE1, J_INTEGER4, J_INTEGER5) VALUES (%1, %2, 24, 1, 9, 29, 41701, '+', '2027-06-30', "
               "-1, 0)")
                 .arg(66600 + job)
                 .arg(job));
        const bool wijzigt = QLatin1String(gebruiker) == QLatin1String("wijziger");
        if (wijzigt)
            EXPECT_NO_THROW(Serverjobs::ExecuteJob(*connection, 24, job, QVariant()));
        else
            EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*connection, 24, job, QVariant()));
        EXPECT_EQ(Getuigschriften(41701).filter(QRegularExpression(S("^29\\|"))).size(), wijzigt ? 1 : 0);
    }
}

TEST_F(StudiebewijzenInGroepTest, APrimarySchoolHidesTheDetails)
{
    auto* form = OpenToekennen(1);
    ASSERT_NE(form, nullptr);
    // Shown first, because isVisible is false for every child of a hidden form and the check on
    // the details would then prove nothing.
    form->show();
    EXPECT_EQ(form->HS(), S("211"));
    EXPECT_FALSE(Child<QGroupBox>(form, "GBDetails")->isVisible());
    EXPECT_EQ(form->Datum(), QDate(2027, 6, 30));
    form->close();
}

TEST_F(StudiebewijzenInGroepTest, PrintsTheRowsAndRefusesOldForms)
{
    auto* form = Toegevoegd(41701, {27});
    ASSERT_NE(form, nullptr);
    // The directory and the PDF files in it are removed when the test ends.
    QTemporaryDir out;
    const QString file = out.filePath(S("overzicht.pdf"));
    form->ReportExport(S("Overzicht toe te kennen attesten"), S("PDF"), file, false);
    const QString naam = form->CDSGroepAttest->FieldByName(S("J_TEXT2"))->AsString();
    const QString voornaam = form->CDSGroepAttest->FieldByName(S("J_TEXT1"))->AsString();
    const QString tekst = Pdftext::Text(file);
    EXPECT_TRUE(tekst.contains(S("Overzicht toe te kennen attesten"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(naam)) << tekst.toStdString();
    // The certificates themselves, on the type's form, with the signer's
    // parameters (no director is known: "0").
    const QString attesten = out.filePath(S("attesten.pdf"));
    form->ReportExport(S("Afdrukken toegekende attesten"), S("PDF"), attesten, false);
    const QString afdruk = Pdftext::Text(attesten);
    EXPECT_TRUE(afdruk.contains(voornaam + S(" ") + naam)) << afdruk.toStdString();
    EXPECT_TRUE(afdruk.contains(S("De directeur: 0 0"))) << afdruk.toStdString();
    form->close();

    // Changed before the form is opened again, so the new screen cannot still hold the old form
    // name.
    Exec(S("UPDATE ATTEST SET AT_FORMULIER = 'attesta.wrp' WHERE AT_ID = 41701"));
    form = Toegevoegd(41701, {27});
    ASSERT_NE(form, nullptr);
    // A refusal is expected here, so the export runs as a user action and its message can be read
    // from the dialogs.
    TQumoForm::RunUserAction([&] {
        form->ReportExport(S("Afdrukken toegekende attesten"), S("PDF"), out.filePath(S("a.pdf")), false);
    });
    EXPECT_EQ(FDialogs.Last().Text, S("wrp formulieren worden niet meer ondersteund.\r\nGelieve in de schoolstructuur - "
                                      "studiebewijzen het formulier aan te passen."));
    form->close();
}

// --- signing base -------------------------------------------------------------------------

TEST_F(StudiebewijzenInGroepTest, TheSelectionIsPreparedOnlyWithItsChoices)
{
    auto* form = OpenAanbieden();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LEinstelling->GetLookupID(), 2);
    // No offer choice, then no school year: nothing to prepare.
    EXPECT_FALSE(Enabled(form, "APrepare"));
    // The offer choice alone is enough to enable the action, which shows that the form opens with
    // a school year filled in.
    form->SetAanbieden(0);
    EXPECT_TRUE(Enabled(form, "APrepare"));
    form->LESchooljaar->SetLookupID(-1);
    EXPECT_FALSE(Enabled(form, "APrepare"));

    // A location without the chosen class clears the class.
    form->LESchooljaar->SetLookupID(1);
    form->LEKlas->SetLookupID(3);
    EXPECT_EQ(form->LEKlas->GetLookupID(), 3);
    // Class 3 belongs to location 102 and is kept; it does not belong to 103, which clears it.
    form->LEVestigingsplaats->SetLookupID(102);
    EXPECT_EQ(form->LEKlas->GetLookupID(), 3);
    form->LEVestigingsplaats->SetLookupID(103);
    EXPECT_EQ(form->LEKlas->GetLookupID(), -1);
    form->LEVestigingsplaats->SetLookupID(-1);

    // Offered but unsigned in 1A: none.
    form->LEKlas->SetLookupID(3);
    form->SetAanbieden(1);
    Trigger(form, "APrepare");
    EXPECT_EQ(FDialogs.Last().Text, S("Er werden geen studiebewijzen gevonden voor deze selectie"));
    // An empty result leaves the form unprepared and the choices open, so the user can change them
    // and try again.
    EXPECT_FALSE(form->Prepared());
    EXPECT_TRUE(form->pSelectie->isEnabled());

    form->LEKlas->SetLookupID(-1);
    Voorbereid(form);
    ASSERT_TRUE(form->Prepared());
    // The choices are locked while the form is prepared, so the rows listed keep matching them
    // until AClear.
    EXPECT_FALSE(form->pSelectie->isEnabled());
    QList<int> ids;
    for (form->CDSSelectie->First(); !form->CDSSelectie->Eof(); form->CDSSelectie->Next())
        ids << form->CDSSelectie->FieldByName(S("GT_ID"))->AsInteger();
    // Sorted because the test fixes which certificates are listed, not their order. 66202 is
    // absent because it was already offered.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{41801, 41802, 66201}));
    EXPECT_EQ(form->findChild<QAction*>(S("APrepare"))->text(), S("&Uitvoeren"));
    // The action now carries out the offer, and that needs at least one ticked row.
    EXPECT_FALSE(Enabled(form, "APrepare"));
    Vink(form, {41802});
    EXPECT_TRUE(Enabled(form, "APrepare"));
    Trigger(form, "ASelectNone");
    EXPECT_FALSE(Enabled(form, "APrepare"));
    Trigger(form, "AClear");
    EXPECT_FALSE(form->Prepared());
    EXPECT_EQ(form->findChild<QAction*>(S("APrepare"))->text(), S("&Voorbereiden"));

    // Everything again, with its signing status.
    Voorbereid(form, 2);
    ASSERT_TRUE(form->CDSSelectie->Locate(S("GT_ID"), 66202));
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("GT_SIGNSTATUS"))->AsInteger(), 1);
    EXPECT_EQ(TDocsignBaseStudiebewijzenForm::SignStatusHint(1), S("Digitaal aangeboden"));
    form->close();
}

// --- offering ----------------------------------------------------------------------------

TEST_F(StudiebewijzenInGroepTest, OneRequestPerTypeWithAPackagePerCertificate)
{
    auto* form = OpenAanbieden();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetDocSignDialogClass(), S("TQumoDocSignBatchSignerNoDsUserDlg"));
    EXPECT_EQ(form->GetDocSignBatchType(), 2);
    Voorbereid(form);
    // A B and an A: two types, hence two requests with one package each.
    Vink(form, {41801, 41802});
    Trigger(form, "APrepare");
    EXPECT_EQ(FDialogs.Last().Text, QString::fromUtf8(Docsign::NotAvailableText));
    // A reference into the form's own list, as is the package taken from it below. Both are read
    // before the next run replaces the requests.
    const QList<TDocSignBatchDataRequest>& aanvragen = form->LaatsteAanvragen();
    ASSERT_EQ(aanvragen.size(), 2);
    QStringList namen;
    for (const TDocSignBatchDataRequest& aanvraag : aanvragen) {
        EXPECT_EQ(aanvraag.PersonType, 3);
        EXPECT_EQ(aanvraag.DocumentType, S("SBATT"));
        EXPECT_FALSE(aanvraag.PublishOnCompletion);
        ASSERT_EQ(aanvraag.Signers.size(), 1);
        // The signer is identified by staff number 4, while the report parameter IC_ID carries
        // contact number 3 of the same person.
        EXPECT_EQ(aanvraag.Signers.first().PersoonID, 4);
        EXPECT_EQ(aanvraag.Signers.first().SignerType, 2);
        ASSERT_EQ(aanvraag.Packages.size(), 1);
        namen << aanvraag.Packages.first().PackageName;
    }
    // The names are sorted because the order of the requests is not part of what is tested.
    namen.sort();
    EXPECT_EQ(namen, (QStringList{S("Van den Broeck Warre - A - Oriënteringsattest A"),
                                  S("Vermeulen Ella - B - Oriënteringsattest B")}));
    const TDocSignBatchPackage& pakket = aanvragen.first().Packages.first();
    EXPECT_TRUE(pakket.ReportParams.contains(S("IC_ID=3")));
    EXPECT_TRUE(pakket.ReportParams.contains(S("IS_ID=2")));
    EXPECT_TRUE(pakket.ReportParams.contains(S("GT_ID=%1").arg(pakket.DocumentSourceID)));
    // The selection is cleared afterwards.
    EXPECT_FALSE(form->Prepared());

    Voorbereid(form);
    // Two certificates of type A this time, so one request holding two packages.
    Vink(form, {41802, 66201});
    Trigger(form, "APrepare");
    ASSERT_EQ(form->LaatsteAanvragen().size(), 1);
    EXPECT_EQ(form->LaatsteAanvragen().first().Packages.size(), 2);
    EXPECT_TRUE(form->LaatsteAanvragen().first().ToJsonString().contains(S("\"ReportDefinition\":\"attesta.arf\"")));
    form->close();
}

TEST_F(StudiebewijzenInGroepTest, LocationsNeedStampsWithoutAnInstitutionStamp)
{
    auto* form = OpenAanbieden();
    ASSERT_NE(form, nullptr);
    // Without the institution's own stamp, each location involved needs one.
    Exec(S("DELETE FROM AFBEELDING WHERE IM_SOURCETYPE = 0 AND IM_SOURCE_FK = 2"));
    Voorbereid(form);
    Vink(form, {41802});
    Trigger(form, "APrepare");
    EXPECT_EQ(FDialogs.Last().Text, S("Er werd geen stempel gevonden voor deze vestiginsplaats code(s): 10\r\n"
                                      "Gelieve na te kijken in de fiche van de vestigingsplaatsen"));
    EXPECT_TRUE(form->LaatsteAanvragen().isEmpty());
    // A stamp for location 102 is enough to let the same certificate through, so that is the
    // location reported above with code 10.
    Exec(S("INSERT INTO AFBEELDING (IM_ID, IM_SOURCE_FK, IM_SOURCETYPE, IM_IMAGETYPE) VALUES (66401, 102, 1, 0)"));
    Voorbereid(form);
    Vink(form, {41802});
    Trigger(form, "APrepare");
    EXPECT_EQ(form->LaatsteAanvragen().size(), 1);
    form->close();
}

TEST_F(StudiebewijzenInGroepTest, TheSignerDecidesWhetherABatchIsMade)
{
    // Several candidates: the choice shows; cancelling makes no batch.
    Exec(S("INSERT INTO INSTELLINGCP (IC_ID, IC_INSTELLING_FK, IC_NAAM, IC_VOORNAAM, IC_PERSONEEL_FK, IC_FUNCTIE_FKP) "
           "VALUES (66501, 2, 'Peeters', 'Lien', 5, (SELECT IP_ID FROM INSTELLINGPARMTAB WHERE IP_INSTELLING_FK = 2 "
           "AND IP_TYPE = 'FUNC' AND IP_CODE = 'ADJ'))"));
    auto* form = OpenAanbieden();
    ASSERT_NE(form, nullptr);
    Voorbereid(form);
    Vink(form, {41802});
    bool getoond = false;
    WhenModal([&](QWidget& modal) {
        auto* dialog = dynamic_cast<TStudiebewijsOndertekenaarDialoog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        getoond = true;
        // Announced before the click, because click() runs the cancel handler at once and the
        // question comes up inside it.
        FDialogs.ExpectQuestion(6);
        dialog->BAnnuleren()->click();
    });
    Trigger(form, "APrepare");
    // Proves that the driving function got past its dialog check; otherwise the empty list of
    // requests could have another cause.
    EXPECT_TRUE(getoond);
    EXPECT_TRUE(form->LaatsteAanvragen().isEmpty());

    // No signer at all: the user is told, the selection stays.
    Exec(S("DELETE FROM INSTELLINGCP WHERE IC_ID IN (3, 66501)"));
    Voorbereid(form);
    Vink(form, {41802});
    Trigger(form, "APrepare");
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Er werd geen ondertekenaar van de studiebewijzen gevonden")));
    EXPECT_TRUE(form->Prepared());
    EXPECT_TRUE(form->CDSSelectie->Active());
    form->close();
}

TEST_F(StudiebewijzenInGroepTest, PreselectingACertificateNeedsOneRowNotYetOffered)
{
    auto* form = OpenAanbieden();
    ASSERT_NE(form, nullptr);
    // Kobe's certificate was offered already.
    EXPECT_FALSE(form->PrepareGetuigschrift(1, 66202, 2));
    EXPECT_FALSE(form->Prepared());
    EXPECT_TRUE(form->PrepareGetuigschrift(1, 41802, 2));
    EXPECT_TRUE(form->Prepared());
    // Success also ticks the certificate, so the offer can be carried out without any further
    // choice.
    EXPECT_EQ(form->CheckedCount(), 1);
    EXPECT_TRUE(Enabled(form, "APrepare"));
    form->close();
}

} // namespace
