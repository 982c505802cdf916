// The pupil card of the registration register on the demo school, driven
// through its widgets and actions: the registration and its panels, the
// checks before saving, withdrawing with each reason (server job 360), the
// withdrawal dialog's refusals, removing from the register, the hand-over
// to the enrolment wizard, the notice of non-realisation (server job 371)
// and the status overview frame.

#include "Dlgdatetime.h"
#include "Dlgdepartementcalls.h"
#include "Dlgselectiscontactpersoon.h"
#include "Llwizardcomm.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "pupils/Inschrijvingsregisterjobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "register/Dlgiruitschrijving.h"
#include "register/Frmirleerlingfiche.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimeEdit>
#include <QToolButton>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// The fixture holds one card at a time. FBron supplies the registration, FBronDS points at FBron,
// and the card in FForm reads through FBronDS. Open fills all three and TearDown takes them down.
// A test that opens a card more than once deletes FForm and sets it to nullptr first, because Open
// simply overwrites the pointer.
class IRLeerlingFicheTest : public TModuleTest
{
protected:
    IRLeerlingFicheTest() : TModuleTest("IRLeerlingFicheTest") {}

    // Registers the register's jobs on the test server, so that withdrawing and printing the
    // notice run their real server side and the tests can check the resulting rows with SQL.
    void PrepareServer() override { Inschrijvingsregisterjobs::RegisterInschrijvingsregisterJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pupilgov");
    }

    void TearDown() override
    {
        // The order follows the pointers: first the card that uses the data source, then the data
        // source that refers to the dataset, then the dataset itself. Deleting a null FForm does
        // nothing, so a test may already have removed its card, provided it also reset the
        // pointer.
        delete FForm;
        FForm = nullptr;
        FBronDS.reset();
        FBron.reset();
        TModuleTest::TearDown();
    }

    // The card opened on a list of registrations, on the given one.
    TIRLeerlingFicheForm* Open(int iriID)
    {
        // The query takes the registration as a parameter, which has to be set before Open runs
        // it.
        FBron = std::make_unique<TQumoClientDataSet>(S("DSPSelectIRI"));
        FBron->ParamByName(S("IRI_ID"))->SetValue(iriID);
        FBron->Open();
        FBronDS = std::make_unique<TDataSource>(FBron.get());
        // The card is created by its class name and comes back as a general form. A form of
        // another type turns into null here, which is reported below and returned, so callers
        // assert on the result before using it.
        FForm = dynamic_cast<TIRLeerlingFicheForm*>(
            Mgrdock::NewQumoForm(nullptr, TIRLeerlingFicheForm::StaticClassName(), FBronDS.get()));
        EXPECT_NE(FForm, nullptr);
        if (FForm) {
            // Pins the card's clock to 4 May 2026, 10:30. The moment proposed to the user and the
            // date of a withdrawal come from it, so the tests can expect exact timestamps whatever
            // day they run.
            FForm->SetNu(QDateTime(QDate(2026, 5, 4), QTime(10, 30)));
            FForm->show();
        }
        return FForm;
    }

    QString Statussen(int iriID)
    {
        // Gives the status codes of a registration from old to new, such as "G,U", and an empty
        // string when there are none. The id breaks the tie between two statuses of the same
        // moment. It reads the database and not the card, so it shows what was really stored.
        return Rows(S("SELECT P_CODE FROM IRSTATUS JOIN PARMTAB ON P_ID = IRS_STATUS_FKP "
                      "WHERE IRS_INSCHRIJVING_FK = %1 ORDER BY IRS_TIJDSTIP, IRS_ID")
                        .arg(iriID))
            .join(S(","));
    }

    // A registration at De Zonnebloem of a new pupil born on `geboren`,
    // registered on `tijdstip` with its first day on `begin`.
    int NieuweInschrijving(const QDate& geboren, const QDateTime& tijdstip, const QDate& begin)
    {
        // Ids are taken as the highest existing one plus one, so each call makes a new pupil and
        // registration next to those of earlier calls.
        const int ll = Value(S("SELECT MAX(LL_ID) + 1 FROM LEERLING")).toInt();
        Exec(S("INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, "
               "LL_GEBOORTEDATUM) VALUES (%1, 'Kleuter', 'Kas', 'kleuter', 'kas', 'M', '%2')")
                 .arg(ll)
                 .arg(geboren.toString(Qt::ISODate)));
        const int iri = Value(S("SELECT MAX(IRI_ID) + 1 FROM IRINSCHRIJVING")).toInt();
        // The flags value 64 is bit 6, the capacity reason. Together with status "N" below this
        // makes a registration that is not realised and has exactly one reason, which the notice
        // prints as "Capaciteit overschreden of volzet verklaard".
        Exec(S("INSERT INTO IRINSCHRIJVING (IRI_ID, IRI_INSTELLING_FK, IRI_SCHOOLJAAR_FK, IRI_LEERLING_FK, "
               "IRI_AANMELDINGSNUMMER, IRI_INSCHRIJVINGSTIJDSTIP, IRI_BEGINDATUM, IRI_VLAGGEN) "
               "VALUES (%1, 1, 2, %2, 9, '%3', '%4', 64)")
                 .arg(iri)
                 .arg(ll)
                 .arg(tijdstip.toString(S("yyyy-MM-ddTHH:mm:ss.zzz")), begin.toString(Qt::ISODate)));
        // The status gets the moment of the registration itself. Its type is looked up by code in
        // PARMTAB, so the insert adds no row if that code is not there.
        Exec(S("INSERT INTO IRSTATUS (IRS_ID, IRS_INSCHRIJVING_FK, IRS_STATUS_FKP, IRS_TIJDSTIP) "
               "SELECT (SELECT MAX(IRS_ID) + 1 FROM IRSTATUS), %1, P_ID, '%2' FROM PARMTAB "
               "WHERE P_TYPE = 'IRST' AND P_CODE = 'N'")
                 .arg(iri)
                 .arg(tijdstip.toString(S("yyyy-MM-ddTHH:mm:ss.zzz"))));
        // The status id above was chosen by hand, outside the generator. Moving the generator up
        // to it keeps a later status that draws its id there from colliding with this row.
        Exec(S("UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IRS_ID) FROM IRSTATUS) WHERE GEN_NAAM = 'GEN_IRSTATUS'"));
        return iri;
    }

    std::unique_ptr<TQumoClientDataSet> FBron;
    // Refers to FBron without owning it, so it has to go before FBron does.
    std::unique_ptr<TDataSource> FBronDS;
    // Created without a parent, so no Qt parent deletes it; the fixture or the test itself must.
    TIRLeerlingFicheForm* FForm = nullptr;
};

// The checks before saving, in their order: each case gives the stored and
// the new flags, whether the exclusion date is empty, the statuses "G", "N"
// and "UI", whether a withdrawal is saved, and the outcome.
TEST_F(IRLeerlingFicheTest, TheChecksBeforeSavingFollowTheirOrder)
{
    // The three messages count the reasons: more than one is refused outright, none is refused
    // when the registration is not realised, and one is refused when it is realised and nothing
    // excuses it.
    const QString maarEen = S("Er mag maar 1 \"motivering niet gerealiseerd\" aangevinkt zijn.");
    const QString moetEen = S("Er moet een \"motivering niet gerealiseerd\" aangevinkt zijn.");
    const QString magGeen = S("Er mag geen \"motivering niet gerealiseerd\" aangevinkt zijn.");
    const QString uitsluiting = S("Bij motivering 'Definitief uitgeschreven t.g.v. tuchtmaatregel' moet de startdatum "
                                  "van de uitsluiting opgegeven worden.");
    // The rows below fill this struct by position, so a field added or moved here shifts the
    // meaning of every row.
    struct TCase
    {
        int Oud, Nieuw;
        bool ZonderDatum, G, N, UI, Uitschrijven;
        QString Fout;
        bool Waarschuwing;
    };
    // The order of the checks shows in the row 0x80 | 0x40 without a date: it has two reasons as
    // well, yet the missing exclusion date is what gets reported. The warning is separate from the
    // errors: 0x80 to 0 passes on a "G" and still warns, while 0x40 to 0x20 touches none of the
    // bits 7 to 10 and stays silent.
    const TCase cases[] = {
        // two reasons: refused whatever the statuses
        {0, 0x20 | 0x40, false, true, false, false, false, maarEen, false},
        {0, 0x20 | 0x40, false, false, true, false, true, maarEen, false},
        {0, 0x100 | 0x40000, false, true, true, true, true, maarEen, false},
        // the exclusion reason needs its date first
        {0, 0x80 | 0x40, true, true, false, false, false, uitsluiting, false},
        // not realised (no "G", or an "N"): exactly one reason
        {0, 0, false, false, false, false, false, moetEen, false},
        {0x40, 0, false, true, true, false, false, moetEen, false},
        {0, 0x40, false, false, true, false, false, QString(), false},
        // realised: no reason, unless a withdrawal is saved or "UI"
        {0, 0x40, false, true, false, false, false, magGeen, false},
        {0, 0x40, false, true, false, false, true, QString(), false},
        {0, 0x40, false, true, false, true, false, QString(), false},
        {0, 0, false, true, false, false, false, QString(), false},
        // bits 7 to 10: from 7 to 8 no warning, clearing one warns
        {0x80, 0x100, false, false, true, false, false, QString(), false},
        {0x80, 0x0, false, true, false, false, false, QString(), true},
        {0x0, 0x400, false, true, false, true, false, QString(), true},
        {0x40, 0x20, false, false, true, false, false, QString(), false},
    };
    for (const TCase& c : cases) {
        // The check is a static function of its arguments, so the table needs no card and no
        // database. The flags in a failure message are printed in decimal: 0x80 shows as 128.
        const TIRFicheControle uitkomst =
            TIRLeerlingFicheForm::Controleer(c.Oud, c.Nieuw, c.ZonderDatum, c.G, c.N, c.UI, c.Uitschrijven);
        EXPECT_EQ(uitkomst.Fout, c.Fout) << c.Oud << " -> " << c.Nieuw;
        EXPECT_EQ(uitkomst.Waarschuwing, c.Waarschuwing) << c.Oud << " -> " << c.Nieuw;
    }
    // The nine reason bits add up to 0x587E0. Bits 11 and 12 lie between them but must stay out of
    // the mask, since they hold the kind of report and would otherwise count as reasons.
    EXPECT_EQ(TIRLeerlingFicheForm::cRedenMasker,
              (1 << 5) | (1 << 6) | (1 << 7) | (1 << 8) | (1 << 9) | (1 << 10) | (1 << 15) | (1 << 16) | (1 << 18));
}

TEST_F(IRLeerlingFicheTest, TheCardShowsTheRegistrationItsRegistersAndItsStatuses)
{
    auto* form = Open(4);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CDSFiche()->FieldByName(S("DisplayNaam"))->AsString(), S("Jacobs Lars, 30/01/2014"));
    EXPECT_EQ(form->CDSFiche()->FieldByName(S("IRI_VerslagSoort"))->AsString(), QString());
    // One panel per status, oldest on top; "told to the parents" only for "G".
    ASSERT_EQ(form->PanelList().size(), 2);
    // These pointers are good until the panels are rebuilt, which happens when a status is deleted
    // further down.
    TStatusPanel* g = form->PanelList().at(0);
    TStatusPanel* u = form->PanelList().at(1);
    EXPECT_EQ(g->EDStatus()->text(), S("Gerealiseerd"));
    EXPECT_EQ(g->EDDatum()->text(), S("16/03/2026 11:00"));
    EXPECT_TRUE(g->CBMeegedeeld()->isChecked());
    EXPECT_TRUE(g->CBMeegedeeld()->isEnabled());
    EXPECT_FALSE(u->CBMeegedeeld()->isEnabled());
    // The order in the list is also checked on the screen: the older panel must lie higher.
    EXPECT_LT(g->y(), u->y());
    // The latest status is "U": no withdrawal again, no wizard.
    EXPECT_FALSE(Enabled(form, "AUitschrijven"));
    EXPECT_FALSE(Enabled(form, "AInschrijven"));
    // The register numbers with their capacity.
    TQumoClientDataSet* nummers = form->CDSNummers();
    ASSERT_TRUE(nummers->Active());
    ASSERT_EQ(nummers->RecordCount(), 1);
    // This registration is number 2 in its register, with one capacity, so the dataset has a
    // single row.
    EXPECT_EQ(nummers->FieldByName(S("IRN_VOLGNUMMER"))->AsInteger(), 2);
    EXPECT_EQ(nummers->FieldByName(S("IRN_CapaciteitCode"))->AsString(), S("006246"));
    EXPECT_EQ(nummers->FieldByName(S("IRN_Capaciteit"))->AsString(), S("Eerste leerjaar A"));
    EXPECT_FALSE(nummers->FieldByName(S("IRNNiveauTYpeOmschrijving"))->AsString().isEmpty());

    // A remark and the check box are written into the status at once.
    g->EDOpmerking()->setText(S("Ouders gebeld"));
    // Setting the text from code does not make a line edit send editingFinished, so the signal
    // that normally follows Enter or loss of focus is sent by hand.
    emit g->EDOpmerking()->editingFinished();
    // The box was ticked, so this click clears it and the flags of the status become 0 in the row
    // read next.
    g->CBMeegedeeld()->click();
    EXPECT_EQ(Rows(S("SELECT IRS_OPMERKING, IRS_VLAGGEN FROM IRSTATUS WHERE IRS_ID = 4")),
              QStringList{S("Ouders gebeld|0")});
    // The delete button removes its status and the panels are rebuilt.
    u->BVerwijder()->click();
    // Lets queued events run before the panels are counted. After this g and u must not be used
    // any more, since they belong to the old set of panels.
    QCoreApplication::processEvents();
    EXPECT_EQ(Statussen(4), S("G"));
    ASSERT_EQ(form->PanelList().size(), 1);
    // With "U" gone the latest status is "G" again, so withdrawing becomes possible once more.
    EXPECT_TRUE(Enabled(form, "AUitschrijven"));
    EXPECT_EQ(FDialogs.Verify(), "");
}

TEST_F(IRLeerlingFicheTest, AMasterWithoutARegistrationIsRefused)
{
    // A list of school years stands in for the wrong kind of master: it opens normally but has no
    // IRI_ID field from which the card could take its registration.
    TQumoClientDataSet jaren(S("DSPSelectSJ"));
    jaren.Open();
    TDataSource bron(&jaren);
    try {
        // The error is expected while the form is being made, so the delete is reached only if no
        // error comes; it then frees the form before the failure is recorded.
        delete Mgrdock::NewQumoForm(nullptr, TIRLeerlingFicheForm::StaticClassName(), &bron);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Kon het veld IRI_ID niet vinden in de master datasource"));
    }
}

TEST_F(IRLeerlingFicheTest, SavingTheCardRunsTheChecksThroughTheWidgets)
{
    auto* form = Open(3);
    ASSERT_NE(form, nullptr);
    // Status "N" with reason bit 6: a second reason is refused.
    form->CBReden(5)->click();
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Er mag maar 1 \"motivering niet gerealiseerd\" aangevinkt zijn."));
    // Unticks bit 6 and leaves bit 5. The two clicks after it clear bit 5 and set bit 7, so the
    // exclusion is then the single reason and its missing date is what stops the save.
    form->CBReden(6)->click();
    // The exclusion reason shows its date and needs it.
    form->CBReden(5)->click();
    form->CBReden(7)->click();
    // Asks whether the edit would show inside the card, which does not depend on the window itself
    // being visible on the screen.
    EXPECT_TRUE(form->EDStartUitsluiting()->isVisibleTo(form));
    EXPECT_FALSE(form->PostRecord());
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Bij motivering 'Definitief uitgeschreven")));
    form->EDStartUitsluiting()->SetDate(QDate(2026, 3, 20));
    form->CDSFiche()->FieldByName(S("IRI_STARTUITSLUITING"))->SetValue(QDate(2026, 3, 20));
    // Empties the recorded dialogs, so that the text read after the save must come from that save
    // and not from the refusal before it.
    FDialogs.Clear();
    // From capacity to the exclusion (bits 6 to 7): the warning, and saved.
    EXPECT_TRUE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("De wijziging van de reden niet gerealiseerd kan gevolgen hebben voor andere "
                                      "leerlingen na het hermaken van de registers !"));
    // The stored value went from 0x40 to 0x80: the old reason bit is really gone and the refused
    // attempts left nothing behind.
    EXPECT_EQ(Value(S("SELECT IRI_VLAGGEN FROM IRINSCHRIJVING WHERE IRI_ID = 3")).toInt(), 0x80);
    // From bit 7 to bit 8: no warning.
    FDialogs.Clear();
    form->CBReden(7)->click();
    form->CBReden(8)->click();
    EXPECT_TRUE(form->PostRecord());
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("\n")).toStdString();
    EXPECT_EQ(Value(S("SELECT IRI_VLAGGEN FROM IRINSCHRIJVING WHERE IRI_ID = 3")).toInt(), 0x100);
    // The kind of report follows the report date and writes bits 11 and 12.
    EXPECT_FALSE(form->CBVerslagSoort()->isEnabled());
    // The report date is written through the dataset, not through a widget, to show that the combo
    // box reacts to the posted record: it becomes enabled and the kind starts as "I".
    form->CDSFiche()->Edit();
    form->CDSFiche()->FieldByName(S("IRI_DATUMINSCHRIJVINGSVERSLAG"))->SetValue(QDate(2026, 3, 1));
    form->CDSFiche()->Post();
    EXPECT_TRUE(form->CBVerslagSoort()->isEnabled());
    EXPECT_EQ(form->CDSFiche()->FieldByName(S("IRI_VerslagSoort"))->AsString(), S("I"));
    form->CBVerslagSoort()->setCurrentIndex(2);
    // A combo box sends activated for a choice by the user and not for setCurrentIndex, so the
    // test sends it itself; the card would otherwise not hear of the new choice.
    emit form->CBVerslagSoort()->activated(2);
    EXPECT_TRUE(form->PostRecord());
    // Choice 2, kind "G", sets bit 11: 0x100 + 0x800 = 0x900. The withdrawal reason in bit 8 must
    // survive the change.
    EXPECT_EQ(Value(S("SELECT IRI_VLAGGEN FROM IRINSCHRIJVING WHERE IRI_ID = 3")).toInt(), 0x100 | (1 << 11));
    EXPECT_EQ(form->CDSFiche()->FieldByName(S("IRI_VerslagSoort"))->AsString(), S("G"));
    form->CBVerslagSoort()->setCurrentIndex(1);
    emit form->CBVerslagSoort()->activated(1);
    EXPECT_TRUE(form->PostRecord());
    // Choice 1 sets bit 12 and clears bit 11, giving 0x1100. The two bits exclude each other; had
    // the old one stayed, the value would be 0x1900.
    EXPECT_EQ(Value(S("SELECT IRI_VLAGGEN FROM IRINSCHRIJVING WHERE IRI_ID = 3")).toInt(), 0x100 | (1 << 12));
    EXPECT_EQ(FDialogs.Verify(), "");
}

// Each reason of the dialog gives its status from the dialog's moment on;
// reason 0 first writes the report date and bit 12, reason 4 the start of
// the exclusion; the own decision keeps the card as it was.
TEST_F(IRLeerlingFicheTest, EachWithdrawalReasonGivesItsStatusOnTheServer)
{
    // The position in this list is the number of the reason in the dialog, so reason 4 must give
    // "Ndu" and reason 9, the own decision, "U".
    const char* codes[] = {"No", "Nv", "Nafw", "Ncap", "Ndu", "Neu", "Nohi", "Npaw", "Nscr", "U"};
    for (int reden = 0; reden <= 9; ++reden) {
        // Brings registration 1 back to its single status and a clean row. Without this the
        // statuses and dates of the previous reason would still be there and the expected "G,"
        // plus one code would fail.
        Exec(S("DELETE FROM IRSTATUS WHERE IRS_INSCHRIJVING_FK = 1 AND IRS_ID <> 1"));
        Exec(S("UPDATE IRINSCHRIJVING SET IRI_VLAGGEN = 0, IRI_DATUMINSCHRIJVINGSVERSLAG = NULL, "
               "IRI_STARTUITSLUITING = NULL WHERE IRI_ID = 1"));
        auto* form = Open(1);
        ASSERT_NE(form, nullptr);
        // The answers are prepared before the action is triggered, because the action does not
        // return until the modal dialog has closed. The handler takes the reason by value.
        Modaldialogs::OnModal<TIRUitschrijvingDialog>([reden](TIRUitschrijvingDialog& d) {
            d.RBReden(reden)->click();
            // The time differs from the card's 10:30, so the timestamp checked below proves that
            // the dialog's time is used, on the date given by the card's clock.
            d.EDTijd()->setTime(QTime(14, 15));
            if (reden == 0)
                d.EDDatumVerslag()->SetDate(QDate(2026, 4, 20));
            if (reden == 4)
                d.EDStartUitsluiting()->SetDate(QDate(2026, 4, 21));
            EXPECT_FALSE(d.CBVestigingsplaats()->isEnabled()); // no campus
            d.BOK()->click();
        });
        Trigger(form, "AUitschrijven");
        EXPECT_EQ(Statussen(1), S("G,") + S(codes[reden])) << reden;
        // The timestamps are ISO texts of a fixed width, so the highest text is also the latest
        // moment: that of the new status.
        EXPECT_EQ(Value(S("SELECT MAX(IRS_TIJDSTIP) FROM IRSTATUS WHERE IRS_INSCHRIJVING_FK = 1")).toString(),
                  S("2026-05-04T14:15:00.000"))
            << reden;
        // Empty dates are turned into "-" so that they stay visible in the joined row. If the
        // registration were gone, value(0) would give an empty string and the comparison would
        // fail.
        const QString rij = Rows(S("SELECT IRI_VLAGGEN, COALESCE(IRI_DATUMINSCHRIJVINGSVERSLAG, '-'), "
                                   "COALESCE(IRI_STARTUITSLUITING, '-') FROM IRINSCHRIJVING WHERE IRI_ID = 1"))
                                .value(0);
        // Reason 0 leaves 4096, which is bit 12, with its report date. Reason 4 stores its date
        // but leaves the flags at 0: the withdrawal does not set the exclusion bit on the card.
        EXPECT_EQ(rij, reden == 0   ? S("4096|2026-04-20|-")
                       : reden == 4 ? S("0|-|2026-04-21")
                                    : S("0|-|-"))
            << reden;
        ASSERT_EQ(form->PanelList().size(), 2) << reden;
        // Only "U" closes the registration for another withdrawal; after any of the nine "N"
        // statuses the action stays available.
        EXPECT_EQ(Enabled(form, "AUitschrijven"), reden != 9) << reden;
        EXPECT_EQ(FDialogs.Verify(), "") << reden;
        // Each pass needs a new card, and TearDown knows only the last one, so this one is removed
        // here.
        delete FForm;
        FForm = nullptr;
    }
}

TEST_F(IRLeerlingFicheTest, TheWithdrawalDialogPresetsEnablesAndRefuses)
{
    // Sint-Michiels is a campus: a reason other than the own decision needs
    // a site.
    Exec(S("UPDATE INSTELLING SET IS_FLAGS = 1 WHERE IS_ID = 2"));
    // The dialog is used directly and is never executed, so its widgets and its result can be
    // inspected after each press of OK.
    TIRUitschrijvingDialog dialoog;
    // The flags 0x80 carry the exclusion reason and the last date is its start; the empty date
    // before it means there is no report date yet. The moment is given with time 00:00, which the
    // dialog treats as not filled in.
    dialoog.Init(FDM->GetConnection(), 2, 0x80, 1, -1, QDateTime(QDate(2026, 5, 4), QTime(0, 0)), QDate(),
                 QDate(2026, 3, 20));
    // The exclusion flag chooses reason 4 with its stored date.
    EXPECT_TRUE(dialoog.RBReden(4)->isChecked());
    EXPECT_EQ(dialoog.EDStartUitsluiting()->Date(), QDate(2026, 3, 20));
    EXPECT_TRUE(dialoog.EDStartUitsluiting()->isEnabled());
    EXPECT_FALSE(dialoog.EDDatumVerslag()->isEnabled());
    EXPECT_TRUE(dialoog.CBVestigingsplaats()->isEnabled());
    // Midnight is no time.
    EXPECT_FALSE(dialoog.BOK()->isEnabled());
    dialoog.EDTijd()->setTime(QTime(9, 0));
    EXPECT_TRUE(dialoog.BOK()->isEnabled());

    // Presses OK and checks its outcome: a refusal shows the given message and leaves the result
    // at 0, while an empty text means that nothing was said and the dialog was accepted. Clearing
    // first keeps an earlier message from passing for the new one.
    const auto ok = [&](const QString& fout) {
        FDialogs.Clear();
        dialoog.BOK()->click();
        EXPECT_EQ(FDialogs.Last().Text, fout);
        EXPECT_EQ(dialoog.result(), fout.isEmpty() ? QDialog::Accepted : 0);
    };
    ok(S("Gelieve een vestigingsplaats te selecteren."));
    // The site is looked up by its id, which the combo box keeps as item data, and not by its
    // position in the list.
    dialoog.CBVestigingsplaats()->setCurrentIndex(dialoog.CBVestigingsplaats()->findData(102));
    EXPECT_EQ(dialoog.GetVestigingsplaats(), 102);
    // The site is now in order, so emptying the exclusion date leaves that date as the thing to
    // refuse.
    dialoog.EDStartUitsluiting()->SetDate(QDate());
    ok(S("Gelieve de startdatum van de uitsluiting in te vullen"));
    // Changing the reason moves the required date along: the report date opens and the exclusion
    // date, still empty, closes and no longer counts.
    dialoog.RBReden(0)->click();
    EXPECT_TRUE(dialoog.EDDatumVerslag()->isEnabled());
    EXPECT_FALSE(dialoog.EDStartUitsluiting()->isEnabled());
    ok(S("Gelieve de datum van het verslag in te vullen"));
    // The own decision needs no site and gives none.
    dialoog.RBReden(9)->click();
    EXPECT_FALSE(dialoog.CBVestigingsplaats()->isEnabled());
    // Site 102 was chosen before, but with the own decision it is reported as -1, so an earlier
    // choice cannot leak into the withdrawal.
    EXPECT_EQ(dialoog.GetVestigingsplaats(), -1);
    EXPECT_EQ(dialoog.GetTijdstip(), QDateTime(QDate(2026, 5, 4), QTime(9, 0)));
    // This has to stay the last press: the result remains accepted from here on, so a refusal
    // checked after it would not find 0.
    ok(QString());

    // The choice follows the reason flag; without one, the own decision.
    const std::pair<int, int> keuzes[] = {{1 << 5, 1}, {1 << 6, 3}, {1 << 7, 4},   {1 << 8, 0},  {1 << 9, 2},
                                          {1 << 10, 5}, {1 << 15, 6}, {1 << 16, 7}, {1 << 18, 8}, {0, 9}};
    // The numbers of the reasons do not follow the order of the bits: bit 6 gives 3 and bit 8
    // gives 0. A change to either numbering has to go through this mapping.
    for (const auto& [vlag, keuze] : keuzes)
        EXPECT_EQ(TIRUitschrijvingDialog::RedenVoorVlaggen(vlag), keuze) << vlag;
    EXPECT_EQ(FDialogs.Verify(), "");
}

TEST_F(IRLeerlingFicheTest, RemovingFromTheRegisterAsksFirst)
{
    auto* form = Open(3);
    ASSERT_NE(form, nullptr);
    // The answer is lined up before the action asks its question. On "no" the registration must
    // still be there.
    FDialogs.ExpectQuestion(mrNo, S("Bent u zeker dat u Noor Maes wilt verwijderen uit het inschrijvingsregister ?"));
    Trigger(form, "ASchrapUitRegister");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM IRINSCHRIJVING WHERE IRI_ID = 3")).toInt(), 1);
    // Part of the question is enough to match it here. This time the answer is "yes" and the row
    // disappears.
    FDialogs.ExpectQuestion(mrYes, S("Noor Maes"));
    Trigger(form, "ASchrapUitRegister");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM IRINSCHRIJVING WHERE IRI_ID = 3")).toInt(), 0);
    EXPECT_EQ(FDialogs.Verify(), "");
}

// The notice's register date for a toddler: born 15 December 2022 and
// registered in March 2025 for 1 September 2025, he counts for 2024; born
// 15 November 2022 he keeps 2025. A cancelled choice of the mandated person
// prints nothing and leaves no job rows.
TEST_F(IRLeerlingFicheTest, TheNoticeCarriesTheRegisterDateAndTheMandatedPerson)
{
    struct TCase
    {
        QDate Geboren;
        const char* Registerdatum;
    };
    // The dates on the notice are written month first, so "09/01/2024" is 1 September 2024. The
    // two cases differ in the birth date alone.
    const TCase cases[] = {{QDate(2022, 12, 15), "09/01/2024"}, {QDate(2022, 11, 15), "09/01/2025"}};
    for (const TCase& c : cases) {
        const int iri = NieuweInschrijving(c.Geboren, QDateTime(QDate(2025, 3, 10), QTime(9, 0)), QDate(2025, 9, 1));
        auto* form = Open(iri);
        ASSERT_NE(form, nullptr);
        const QString pdf = FConfig.path() + S("/mededeling.pdf");
        // Removes the file of an earlier pass, so that the text read below can only come from this
        // print.
        QFile::remove(pdf);
        // The notice asks for the mandated person while it is being exported, so the handler must
        // be waiting before ReportExport is called.
        Modaldialogs::OnModalWindow<TSelectISContactpersoonDialog>([](TSelectISContactpersoonDialog& d) {
            d.CBPersoon()->setCurrentIndex(0);
            d.EDFunctie()->setText(S("Directeur"));
            d.BAfdrukken()->click();
        });
        form->ReportExport(S("Mededeling niet gerealiseerd"), S("PDF"), pdf, false);
        const QString text = Pdftext::Text(pdf);
        // The word "vanaf" is part of the search so that the same date elsewhere on the page does
        // not satisfy it.
        EXPECT_TRUE(text.contains(S("vanaf ") + S(c.Registerdatum))) << text.toStdString();
        EXPECT_TRUE(text.contains(S("Kas Kleuter"))) << text.toStdString();
        EXPECT_TRUE(text.contains(S("Capaciteit overschreden of volzet verklaard"))) << text.toStdString();
        // The name may be printed with the first or the last name in front; what is fixed is that
        // the function typed into the dialog precedes it.
        EXPECT_TRUE(text.contains(S("Directeur Bart De Wilde")) || text.contains(S("Directeur De Wilde Bart")))
            << text.toStdString();
        // Cleaned after the print.
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 371")).toInt(), 0);
        // Cancelled: nothing printed, nothing said, nothing left.
        QFile::remove(pdf);
        FDialogs.Clear();
        Modaldialogs::OnModalWindow<TSelectISContactpersoonDialog>(
            [](TSelectISContactpersoonDialog& d) { d.BCancel()->click(); });
        form->ReportExport(S("Mededeling niet gerealiseerd"), S("PDF"), pdf, false);
        // The file was removed before the cancelled export, so its absence shows that the cancel
        // stopped the print.
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("\n")).toStdString();
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 371")).toInt(), 0);
        delete FForm;
        FForm = nullptr;
    }
}

TEST_F(IRLeerlingFicheTest, TheCardPrintsWithItsStatuses)
{
    auto* form = Open(4);
    ASSERT_NE(form, nullptr);
    const QString pdf = FConfig.path() + S("/fiche.pdf");
    // Registration 4 has the statuses "G" and "U"; the print must show both by their descriptions,
    // not by their codes.
    form->ReportExport(S("Leerling fiche"), S("PDF"), pdf, false);
    const QString text = Pdftext::Text(pdf);
    EXPECT_TRUE(text.contains(S("Jacobs Lars, 30/01/2014"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Gerealiseerd"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Uitgeschreven"))) << text.toStdString();
}

// The enrolment wizard takes the registration over: its ids, flags and
// dates, and the moment of the last status when it is "G"; else the user
// gives the moment.
class IRLeerlingFicheWizardTest : public IRLeerlingFicheTest
{
protected:
    void SetUp() override
    {
        // The card's own module is loaded by the base fixture first; the second module is added
        // for the tests that go on to the wizard.
        IRLeerlingFicheTest::SetUp();
        LoadModule("pupiladmin");
    }

    // Looks for the wizard among the open windows by class name and returns the first one found,
    // or null. Each test therefore deletes its wizard, or a later search in the same run could
    // find the old one.
    static TQumoForm* Wizard()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = dynamic_cast<TQumoForm*>(w); form && form->ClassName() == S("TInschrijvingsWizardForm"))
                return form;
        return nullptr;
    }
};

TEST_F(IRLeerlingFicheWizardTest, TheWizardTakesTheRegistrationOver)
{
    // Adds bits 2, 13 and 14 (4 + 8192 + 16384 = 24580) with an OR, so the reason already stored
    // stays in place. It runs before the card is opened, so that the card reads the changed row.
    Exec(S("UPDATE IRINSCHRIJVING SET IRI_VLAGGEN = IRI_VLAGGEN | 24580, IRI_PEDAGOGISCHEEENHEID_FK = 5, "
           "IRI_DATUMINSCHRIJVINGSVERSLAG = '2026-02-20' WHERE IRI_ID = 3"));
    auto* form = Open(3);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Enabled(form, "AInschrijven"));
    // The checks on the dialog sit inside its handler and would be skipped unnoticed if it never
    // appeared. This flag proves that it did.
    bool gevraagd = false;
    Modaldialogs::OnModalWindow<TDateTimeDialog>([&gevraagd](TDateTimeDialog& d) {
        gevraagd = true;
        EXPECT_EQ(d.windowTitle(), S("Geef datum en tijd van inschrijven"));
        // The dialog proposes the card's clock. The handler then changes the time to 11:45, so the
        // moment found in the wizard must be the user's answer and not the proposal.
        EXPECT_EQ(d.Tijdstip(), QDateTime(QDate(2026, 5, 4), QTime(10, 30)));
        d.EDTijd()->setTime(QTime(11, 45));
        d.BOK()->click();
    });
    Trigger(form, "AInschrijven");
    EXPECT_TRUE(gevraagd);
    TQumoForm* wizard = Wizard();
    ASSERT_NE(wizard, nullptr);
    TInschrijfRegInfo* info = Llwizardcomm::GetIRInfoFromWizard(wizard);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->IRIID(), 3);
    EXPECT_EQ(info->aanmeldingsnnr(), 1);
    EXPECT_EQ(info->ISID(), 2);
    EXPECT_EQ(info->LLID(), 3);
    EXPECT_EQ(info->Voorrangsgroep(), 1);
    EXPECT_TRUE(info->AnderstaligeNieuwkomer());
    EXPECT_TRUE(info->GewezenAnderstaligeNieuwkomer());
    EXPECT_TRUE(info->IndicatorLL());
    EXPECT_EQ(info->AGID(), 9711);
    EXPECT_EQ(info->VPID(), 102);
    // This is the 5 that the update above put into IRI_PEDAGOGISCHEEENHEID_FK.
    EXPECT_EQ(info->KLID(), 5);
    EXPECT_EQ(info->BeginDatum().date(), QDate(2026, 9, 1));
    EXPECT_EQ(info->DatumInschrijvingsverslag().date(), QDate(2026, 2, 20));
    EXPECT_EQ(info->Tijdstip(), QDateTime(QDate(2026, 5, 4), QTime(11, 45)));
    // The fixture removes only the card, so the wizard is deleted here, after the last use of
    // info.
    delete wizard;
}

TEST_F(IRLeerlingFicheWizardTest, ARealisedRegistrationHandsOverItsMomentAndACancelLeavesItUnset)
{
    auto* form = Open(1);
    ASSERT_NE(form, nullptr);
    // The link is called directly, which returns the wizard itself, so no search among the windows
    // is needed.
    TQumoForm* wizard = form->OpenFormLink(S("Inschrijfwizard"));
    ASSERT_NE(wizard, nullptr);
    TInschrijfRegInfo* info = Llwizardcomm::GetIRInfoFromWizard(wizard);
    ASSERT_NE(info, nullptr);
    // The last status is "G", so its own moment is handed over: 12 January 2026, 9:00, and not the
    // card's clock of 4 May.
    EXPECT_EQ(info->Tijdstip(), QDateTime(QDate(2026, 1, 12), QTime(9, 0)));
    EXPECT_EQ(info->LLID(), 1);
    EXPECT_FALSE(info->IndicatorLL());
    delete wizard;
    delete FForm;
    FForm = nullptr;

    form = Open(3);
    ASSERT_NE(form, nullptr);
    // Registration 3 is not realised, so the moment is asked for. Cancelling does not stop the
    // wizard: it still opens with the registration, but with an invalid moment.
    Modaldialogs::OnModalWindow<TDateTimeDialog>([](TDateTimeDialog& d) { d.BAnnuleren()->click(); });
    wizard = form->OpenFormLink(S("Inschrijfwizard"));
    ASSERT_NE(wizard, nullptr);
    info = Llwizardcomm::GetIRInfoFromWizard(wizard);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->Tijdstip().isValid());
    EXPECT_EQ(info->IRIID(), 3);
    delete wizard;
}

// The wizard's register page opens the card on its list of statuses.
TEST_F(IRLeerlingFicheTest, TheCardOpensOnTheWizardsStatusList)
{
    // The card needs no particular list as its master, just a field IRI_ID to find the
    // registration. Here the list has one row per status, and the card still shows the whole
    // registration with both panels.
    TQumoClientDataSet statussen(S("DSPInschrStatus"));
    statussen.ParamByName(S("IRI_ID"))->SetValue(4);
    statussen.Open();
    TDataSource bron(&statussen);
    auto* form =
        dynamic_cast<TIRLeerlingFicheForm*>(Mgrdock::NewQumoForm(nullptr, TIRLeerlingFicheForm::StaticClassName(), &bron));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CDSFiche()->FieldByName(S("IRI_ID"))->AsInteger(), 4);
    EXPECT_EQ(form->PanelList().size(), 2);
    // This card is not in FForm, so TearDown does not know it. It must go before the local data
    // source and dataset that it was opened on leave scope.
    delete form;
}

TEST_F(IRLeerlingFicheTest, TheDepartmentCallsOfThePupilShowFromTheButton)
{
    auto* form = Open(3);
    ASSERT_NE(form, nullptr);
    bool getoond = false;
    Modaldialogs::OnModalWindow<TDepartementCallsDialog>([&getoond](TDepartementCallsDialog& d) {
        getoond = true;
        EXPECT_EQ(d.Header(), S("Discimus communicatie voor weigering leerling Noor Maes"));
        ASSERT_NE(d.CDSCalls(), nullptr);
        // Checks the query behind the dialog and its parameters: registration 3 belongs to pupil 3
        // at school 2.
        EXPECT_EQ(d.CDSCalls()->ProvName(), S("DSPDiscimusWeigering"));
        EXPECT_EQ(d.CDSCalls()->ParamByName(S("IS_ID"))->Value().toInt(), 2);
        EXPECT_EQ(d.CDSCalls()->ParamByName(S("LL_ID"))->Value().toInt(), 3);
        // Closes the dialog, without which the click on the button would not return.
        d.SetModalResult(mrCancel);
    });
    form->findChild<QToolButton*>(S("BOverzichtCommunicatie"))->click();
    EXPECT_TRUE(getoond);
    EXPECT_EQ(FDialogs.Verify(), "");
}

// The button's popup menu is cut back to its first item, the overview,
// each time the card shows.
TEST_F(IRLeerlingFicheTest, TheCommunicationMenuKeepsOnlyItsFirstItemWhenShown)
{
    auto* form = Open(3);
    ASSERT_NE(form, nullptr);
    auto* knop = form->findChild<QToolButton*>(S("BOverzichtCommunicatie"));
    ASSERT_NE(knop, nullptr);
    ASSERT_NE(knop->menu(), nullptr);
    // Reads the texts afresh at each call, so the same check serves before and after the menu
    // changes.
    const auto teksten = [knop] {
        QStringList t;
        for (QAction* a : knop->menu()->actions())
            t << a->text();
        return t;
    };
    EXPECT_EQ(teksten(), QStringList{S("Overzicht communicatie")});
    // Hiding and showing the card again gives it a second show, with two extra items added in
    // between that must then disappear.
    form->hide();
    knop->menu()->addAction(S("Raadpleeg eigen registraties"));
    knop->menu()->addAction(S("Alle gekende info"));
    form->show();
    EXPECT_EQ(teksten(), QStringList{S("Overzicht communicatie")});
    // The text alone could belong to a copy; the item left must be the card's own action.
    EXPECT_EQ(knop->menu()->actions().first(), form->findChild<QAction*>(S("AOverzichtCommunicatie")));
}

// "Overzicht communicatie" follows the rights the framework keeps for the
// card: any of inserting, editing or deleting enables it, reading alone not.
TEST_F(IRLeerlingFicheTest, TheCommunicationOverviewFollowsTheRights)
{
    struct TGeval
    {
        int Rechten;
        bool Aan;
    };
    const TGeval gevallen[] = {
        {TQumoDBForm::RightRead, false},
        {0, false},
        {TQumoDBForm::RightRead | TQumoDBForm::RightInsert, true},
        {TQumoDBForm::RightRead | TQumoDBForm::RightEdit, true},
        {TQumoDBForm::RightRead | TQumoDBForm::RightDelete, true},
        {TQumoDBForm::RightsAll, true},
    };
    // The resolver is shared by all forms and outlives the test. The guard takes it away again
    // even when an assertion leaves the test early, which also keeps it from using a case that no
    // longer exists.
    const auto herstel = qScopeGuard([] { TQumoDBForm::SetRightsResolver(nullptr); });
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Rechten);
        // Set before the card is opened, so that the card starts with these rights. Other forms
        // get all rights, so that the result depends on the card's rights alone.
        TQumoDBForm::SetRightsResolver([&geval](const TQumoDBForm& f) {
            return f.ClassName() == TIRLeerlingFicheForm::StaticClassName() ? geval.Rechten
                                                                            : int(TQumoDBForm::RightsAll);
        });
        auto* form = Open(3);
        ASSERT_NE(form, nullptr);
        auto* actie = form->findChild<QAction*>(S("AOverzichtCommunicatie"));
        ASSERT_NE(actie, nullptr);
        EXPECT_EQ(actie->isEnabled(), geval.Aan);
        EXPECT_EQ(form->findChild<QToolButton*>(S("BOverzichtCommunicatie"))->isEnabled(), geval.Aan);
        // The rights change with the next case, so this card is removed and a new one is opened
        // under them.
        delete FForm;
        FForm = nullptr;
    }
}

TEST_F(IRLeerlingFicheTest, TheStatusOverviewWithdrawsAndUndoesTheLatestWithdrawal)
{
    // The frame is used on its own, without a card around it. It gets the data module first, then
    // its clock and the school, year and registration on which it works.
    TLLIRStatusOverzicht frame;
    frame.Initialize(FDM.get());
    frame.SetNu(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
    frame.SetISID(1);
    frame.SetSJID(2);
    frame.SetIRIID(1);
    EXPECT_EQ(frame.AUitschrijven()->text(), S("&Uitschrijven"));
    ASSERT_EQ(frame.CDSNummers()->RecordCount(), 1);
    EXPECT_EQ(frame.CDSNummers()->FieldByName(S("IRN_VOLGNUMMER"))->AsInteger(), 1);
    // One action does both jobs and its caption tells which comes next. On "G" it withdraws and
    // adds "U", without asking for a reason.
    frame.AUitschrijven()->trigger();
    EXPECT_EQ(Statussen(1), S("G,U"));
    EXPECT_EQ(frame.AUitschrijven()->text(), S("Uitschrijving &ongedaan maken"));
    // Now that "U" is the latest status, the same action removes it, which brings back "G" and the
    // first caption.
    frame.AUitschrijven()->trigger();
    EXPECT_EQ(Statussen(1), S("G"));
    EXPECT_EQ(frame.AUitschrijven()->text(), S("&Uitschrijven"));
    EXPECT_EQ(FDialogs.Verify(), "");
}

} // namespace
