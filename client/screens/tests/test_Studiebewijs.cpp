// Who signs the study certificates, and the combinations of certificates.

#include "Schermtest.h"

#include "Dlgstudiebewijsondertekenaar.h"
#include "Frastudiebewijscombinatie.h"
#include "Frmstudiebewijscombinaties.h"
#include "db/Db.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Adds nothing to SchermTest and only gives these tests a suite name of their own; gtest builds a
// new fixture object for each of them.
class StudiebewijsTest : public SchermTest
{
};

// No call here has more than one candidate to offer, so GetStudiebewijsOndertekenaar must return
// by itself. No modal handler and no scripted answer is set up.
TEST_F(StudiebewijsTest, TheOnlyCandidateSignsWithoutAQuestion)
{
    struct TCase
    {
        int Instelling;
        bool ZonderDirecteur;
        // The expected result. The pair -1 and -1 stands for no signer at all.
        int ICID;
        int PSID;
    };
    // Institution 1: its director alone (without the governing body's
    // signer of staff-platform notifications); institution 2: director and
    // deputy.
    Exec(QStringLiteral("DELETE FROM INSTELLINGCP WHERE IC_ID = 7"));
    // The first two rows differ only in the flag: with it, institution 1 goes from 1 and 2 to
    // nobody. In the third row the flag drops the director of institution 2, which leaves the
    // deputy, 3 and 4.
    for (const TCase& c : {TCase{1, false, 1, 2}, TCase{1, true, -1, -1}, TCase{2, true, 3, 4}}) {
        // The record passed in is the starting point of the result. The flag set here must come
        // back unchanged, also in the second row, where no signer is found.
        TStudiebewijsOndertekenaar start;
        start.FDigiSigningProcess = true;
        const TStudiebewijsOndertekenaar r =
            GetStudiebewijsOndertekenaar(DM.get(), c.Instelling, c.ZonderDirecteur, start);
        // The case is streamed into the failure text because all three rows fail on this same
        // line.
        EXPECT_EQ(r.FICID, c.ICID) << c.Instelling << c.ZonderDirecteur;
        EXPECT_EQ(r.FPSID, c.PSID);
        EXPECT_TRUE(r.FDigiSigningProcess);
    }
    EXPECT_EQ(Dialogs.Count(), 0);

    // A staff member without a function is no director either.
    Exec(QStringLiteral(
        "INSERT INTO INSTELLINGCP (IC_ID, IC_INSTELLING_FK, IC_NAAM, IC_VOORNAAM, IC_PERSONEEL_FK) "
        "VALUES (40, 1, 'Martens', 'Sofie', 3)"));
    // The same question as the second row above, which gave -1. The inserted row 40 has no
    // function filled in, so it now counts as the only candidate that is not a director.
    const TStudiebewijsOndertekenaar r = GetStudiebewijsOndertekenaar(DM.get(), 1, true);
    EXPECT_EQ(r.FICID, 40);
    EXPECT_EQ(r.FPSID, 3);
}

// The handler has to be registered before GetStudiebewijsOndertekenaar is called, as that call
// returns only once its modal dialog has ended. The first part ends with a choice, the second with
// a cancelled print.
TEST_F(StudiebewijsTest, TheDialogWantsASignerAndWarnsOnCancel)
{
    WhenModal([this](QWidget& modal) {
        auto* dialog = dynamic_cast<TStudiebewijsOndertekenaarDialoog*>(&modal);
        // A failing ASSERT leaves only this lambda; the test body itself goes on.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Caption(), QStringLiteral("Selecteer de ondertekenaar van de studiebewijzen"));
        ASSERT_EQ(dialog->GRKandidaten()->rowCount(), 2);
        EXPECT_EQ(dialog->GRKandidaten()->item(0, 0)->text(), QStringLiteral("Ann Smets"));
        EXPECT_EQ(dialog->GRKandidaten()->item(1, 1)->text(), QStringLiteral("Ondertekenaar"));
        // OK without a choice is refused.
        dialog->BOK()->click();
        EXPECT_TRUE(dialog->isVisible());
        // Cancel, then "Ondertekenaar kiezen": back to the list.
        Dialogs.ExpectQuestion(2, QStringLiteral("Indien je geen ondertekenaar selecteert"));
        // The answer is queued before this click because the click itself raises the question.
        // With "Ondertekenaar kiezen" the dialog must stay open, so the test can still choose
        // afterwards.
        dialog->BAnnuleren()->click();
        EXPECT_TRUE(dialog->isVisible());
        // Row 1 is the second candidate, the "Ondertekenaar" checked above, and gives the 3 and 4
        // expected below.
        dialog->Choose(1);
        dialog->BOK()->click();
    });
    const TStudiebewijsOndertekenaar r = GetStudiebewijsOndertekenaar(DM.get(), 2, false);
    EXPECT_EQ(r.FICID, 3);
    EXPECT_EQ(r.FPSID, 4);
    // One record comes from the refused OK and one from the cancel question. This is an ASSERT
    // because the lines below index both records.
    ASSERT_EQ(Dialogs.Count(), 2);
    EXPECT_EQ(Dialogs.Records().at(0).Text, QStringLiteral("Er moet een ondertekenaar geselecteerd worden"));
    EXPECT_EQ(Dialogs.Records().at(1).Buttons, (QStringList{"Afdruk annuleren", "Ondertekenaar kiezen"}));
    EXPECT_EQ(Dialogs.Records().at(1).Type, mtWarning);

    // "Afdruk annuleren" ends it without a signer.
    Dialogs.Clear();
    WhenModal([this](QWidget& modal) {
        auto* dialog = dynamic_cast<TStudiebewijsOndertekenaarDialoog*>(&modal);
        // A row is chosen before cancelling, to show that the selection is dropped: the result is
        // -1 and not the first candidate.
        dialog->Choose(0);
        Dialogs.ExpectQuestion(6);
        dialog->BAnnuleren()->click();
    });
    const TStudiebewijsOndertekenaar cancelled = GetStudiebewijsOndertekenaar(DM.get(), 2, false);
    EXPECT_EQ(cancelled.FICID, -1);
    EXPECT_EQ(cancelled.FPSID, -1);
}

// Each round leaves out one of the five fields, so the error must name exactly that one. The
// dataset has no rows, so the check works on the fields and not on the data.
TEST_F(StudiebewijsTest, EveryCandidateFieldMustBeThere)
{
    const QStringList velden = {"ICNAAM", "ICTYPE", "IP_CODE", "IC_ID", "IC_PERSONEEL_FK"};
    for (const QString& ontbreekt : velden) {
        TDataSet kandidaten;
        for (const QString& veld : velden)
            if (veld != ontbreekt)
                kandidaten.FieldDefs().Add(veld, TFieldType::ftString, 20);
        kandidaten.CreateDataSet();
        TStudiebewijsOndertekenaar r;
        // KiesOndertekenaar takes this record by reference. Starting from 7 shows that the -1 at
        // the end was written by the call, before its exception got out.
        r.FICID = 7;
        try {
            KiesOndertekenaar(kandidaten, false, r);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << ontbreekt.toStdString();
        } catch (const EClientError& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Fout bij ophalen ondertekenaar. Veld %1 niet gevonden").arg(ontbreekt));
        }
        EXPECT_EQ(r.FICID, -1);
    }
}

// A data screen with a main data source, to carry the frame.
class TDragerForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDragerForm)
public:
    // Without metBron the screen has no main data source, which is the second condition the frame
    // checks. The frame gets the form as its parent and is not deleted here.
    explicit TDragerForm(bool metBron) : TQumoDBForm(nullptr)
    {
        if (metBron)
            SetMainDataSource(CreateDataSource(CreateClientDataSet(QStringLiteral("DSPSelectIS"))));
        Frame = new TStudiebewijsCombinatieFrame(this);
    }
    TStudiebewijsCombinatieFrame* Frame = nullptr;
};

// Turns the result of InitFrame into text that can be compared: the message of an EClientError, or
// an empty string when the frame accepted its place.
QString InitFout(TStudiebewijsCombinatieFrame& frame)
{
    try {
        frame.InitFrame(true);
    } catch (const EClientError& e) {
        return e.Message();
    }
    return QString();
}

// The conditions are met one at a time, in the order in which the frame checks them: a Qumo form,
// a main data source, a data module, and a data module of the right type. Each step therefore
// brings up the next message.
TEST_F(StudiebewijsTest, TheFrameChecksWhereItIsOnce)
{
    QWidget plain;
    auto* loose = new TStudiebewijsCombinatieFrame(&plain);
    EXPECT_EQ(InitFout(*loose),
              QStringLiteral(
                  "Interne fout: StudiebewijsCombinatieFrame kan enkel gebruikt worden op een Qumoform"));

    TDragerForm zonderBron(false);
    EXPECT_EQ(InitFout(*zonderBron.Frame),
              QStringLiteral("Interne fout: StudiebewijsCombinatieFrame maindatsource nodig"));
    DM.reset();
    TDragerForm drager(true);
    EXPECT_EQ(InitFout(*drager.Frame),
              QStringLiteral("Interne fout: StudiebewijsCombinatieFrame heeft datamodule nodig"));
    {
        // Constructing this module is enough for the frame to find it, as nothing is handed to the
        // frame. It lives only in this block, so it is gone before the right type is created.
        TDMQumo framework(Server->Connection());
        EXPECT_EQ(
            InitFout(*drager.Frame),
            QStringLiteral("Interne fout: StudiebewijsCombinatieFrame heeft QumoAdminDataModule nodig"));
    }
    DM = std::make_unique<TQumoAdminDataModule>(Server->Connection());
    EXPECT_EQ(InitFout(*drager.Frame), QString());
    EXPECT_TRUE(drager.Frame->Initialized());
    // Once initialised it does not look again.
    DM.reset();
    // No data module exists at this point, yet no error comes back: an initialised frame returns
    // before its checks.
    EXPECT_EQ(InitFout(*drager.Frame), QString());
    DM = std::make_unique<TQumoAdminDataModule>(Server->Connection());
}

TEST_F(StudiebewijsTest, TheFrameShowsTheCombinationsOfOneGroup)
{
    TDragerForm drager(true);
    TStudiebewijsCombinatieFrame* frame = drager.Frame;
    // The argument decides about the top panel: false hides it. Without a group the frame starts
    // at -1 with an empty list.
    frame->InitFrame(false);
    EXPECT_TRUE(frame->PTop()->isHidden());
    EXPECT_EQ(frame->SCGID(), -1);
    EXPECT_EQ(frame->CDSCombinaties()->RecordCount(), 0);

    frame->SetSCGID(1);
    EXPECT_EQ(frame->LGroep()->text(), QStringLiteral("BSO3 - Beroepssecundair onderwijs, derde graad"));
    ASSERT_EQ(frame->CDSCombinaties()->RecordCount(), 2);
    EXPECT_EQ(frame->DBGCombinaties()->VisibleColumns(), (QStringList{"UITREIKDATUM"}));
    EXPECT_EQ(frame->CDSCombinaties()->FieldByName(QStringLiteral("UITREIKDATUM"))->DisplayLabel(),
              QStringLiteral("Uitreikdatum"));
    // The same group again does not filter again: the row stays.
    frame->CDSCombinaties()->Last();
    // Filtering again would put the cursor back on the first row, so record number 2 proves that
    // the call did nothing.
    frame->SetSCGID(1);
    EXPECT_EQ(frame->CDSCombinaties()->RecNo(), 2);

    // Text is put in by hand so that the clearing below can be seen. Group 0 is handled as no
    // group: label, details and rows all go.
    frame->MemoDetails()->setPlainText(QStringLiteral("oud"));
    frame->SetSCGID(0);
    EXPECT_EQ(frame->LGroep()->text(), QString());
    EXPECT_EQ(frame->MemoDetails()->toPlainText(), QString());
    EXPECT_EQ(frame->CDSCombinaties()->RecordCount(), 0);
}

TEST_F(StudiebewijsTest, AdministrativeGroupsChooseTheCombinationGroup)
{
    // Two official groups with their grade, year and form; the second
    // without a combination group.
    Exec(QStringLiteral("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES "
                        "(9201, 'KGGR', '3', 'Derde graad'), (9202, 'KGLG', '1', 'Eerste leerjaar'), "
                        "(9203, 'ONDV', 'BSO', 'Beroepssecundair onderwijs')"));
    Exec(QStringLiteral(
        "INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_RECORDTYPE, AG_TELLINGTYPES, AG_GRAAD_FKP, "
        "AG_LEERJAARINGRAAD_FKP, AG_ONDERWIJSVORM_FKP, AG_STUDIEBEWIJSCOMBGROEP_FK) VALUES "
        "(501, '05001', 'O', 0, 9201, 9202, 9203, 2), (502, '05002', 'O', 0, 9201, 9202, 9203, NULL)"));
    TDragerForm drager(true);
    TStudiebewijsCombinatieFrame* frame = drager.Frame;
    frame->InitFrame(true);
    // The frame looks up the combination group of the administrative group: 501 was inserted with
    // 2, so SCGID becomes 2.
    frame->SetAGID(501);
    EXPECT_EQ(frame->AGID(), 501);
    EXPECT_EQ(frame->SCGID(), 2);
    EXPECT_EQ(frame->CDSCombinaties()->RecordCount(), 1);
    // For the frame an unknown administrative group is no error, it just ends without a group. The
    // screen further down throws for the same number.
    frame->SetAGID(999);
    EXPECT_EQ(frame->SCGID(), -1);

    // A QPointer turns null when the form is deleted. That is how the check after close() tells a
    // hidden form from a freed one.
    QPointer<TStudieBewijsCombinatiesForm> form = dynamic_cast<TStudieBewijsCombinatiesForm*>(
        FormManager().CreateForm(nullptr, QStringLiteral("TStudieBewijsCombinatiesForm")));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Extra Off tabellen studiebewijs combinaties"));
    EXPECT_EQ(form->TabCaption(), QStringLiteral("Studiebewijs combinaties"));
    EXPECT_EQ(form->Group(), QStringLiteral("Officiële tabellen"));
    EXPECT_EQ(form->AGID(), -1);
    EXPECT_EQ(form->CDSGroepen()->RecordCount(), 2);
    EXPECT_EQ(form->Frame()->SCGID(), 1);
    EXPECT_FALSE(form->Frame()->PTop()->isHidden());
    // Only the cursor of the group list moves here; the frame has to follow it by itself.
    form->CDSGroepen()->Next();
    EXPECT_EQ(form->Frame()->SCGID(), 2);

    form->SetAGID(501);
    EXPECT_EQ(form->SCGID(), 2);
    EXPECT_EQ(form->CDSGroepen()->RecordCount(), 1);
    // Group 502 was inserted with NULL as its combination group, so both lists become empty and
    // nothing is thrown.
    form->SetAGID(502);
    EXPECT_EQ(form->CDSGroepen()->RecordCount(), 0);
    EXPECT_EQ(form->Frame()->CDSCombinaties()->RecordCount(), 0);
    EXPECT_THROW(form->SetAGID(999), Exception);
    // Although the call threw, the earlier choice is gone: the screen is left without a group and
    // with an empty list.
    EXPECT_EQ(form->SCGID(), -1);
    EXPECT_EQ(form->CDSGroepen()->RecordCount(), 0);

    // As a dialog, closing hides it; its caller frees it.
    form->SetASDialog(true);
    form->show();
    form->close();
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->isVisible());
    // Set back to an ordinary screen first, as closing it as a dialog would only hide it once
    // more.
    form->SetASDialog(false);
    form->close();
}

} // namespace
