// The pupil card and the interventions of a pupil, opened from the pupil
// list on Lotte Peeters of the demo school: the card and its work date,
// the records the server and the view let through, the levels, the
// remark overflow, the validity of a motive, the period filter and the
// prints.

#include "Fralloleerlingfiche.h"
#include "Frmllointerventie.h"
#include "Pupilcaretest.h"

#include "Adminprefs.h"
#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include "Dlgmailpedagogischteam.h"
#include "messaging/Messengers.h"
#include "net/Mailer.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QApplication>
#include <QListWidget>
#include <QTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

// Ids of interventions that the tests expect on pupil 1. Some SQL texts and expected lists repeat
// these numbers as literals, so an id changed here must be changed there too.
constexpr int cEersteLes = 13371;
constexpr int cPrive = 13372;
constexpr int cLang = 13373;
constexpr int cEvaluatie = 13374;

class LlointerventieTest : public TPupilcareTest
{
protected:
    LlointerventieTest() : TPupilcareTest("LlointerventieTest") {}

    // The result can be null, so a test asserts on it before using it. Rows changed with Exec
    // before this call are read while the form opens; rows changed afterwards show up only after a
    // Refresh or another read.
    TLLOInterventieForm* Open()
    {
        return OpenOp<TLLOInterventieForm>(Lotte);
    }
};

TEST_F(LlointerventieTest, TheCardShowsThePupilAtTheWorkDateAndReadsOnlyWhenThatChanges)
{
    TLLOInterventieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLLOleerlingFicheFrame* card = form->LLOleerlingFicheFr();
    TQumoClientDataSet* data = card->CDSLLOLeerlingData();
    ASSERT_TRUE(data->Active());
    EXPECT_EQ(data->FieldByName(S("LL_OMSCHRIJVING"))->AsString(), S("Lotte Peeters"));
    EXPECT_EQ(data->FieldByName(S("LL_VADEROMSCHRIJVING"))->AsString(), S("Vader:  Jan Peeters"));
    EXPECT_TRUE(card->ImgVrouw()->isVisibleTo(card));
    EXPECT_FALSE(card->ImgMan()->isVisibleTo(card));

    // The same pupil, school and work date read nothing: a changed name
    // shows only once the work date changes.
    Exec(S("UPDATE LEERLING SET LL_NAAM = 'Peeters-Claes' WHERE LL_ID = 1"));
    // The date passed here differs from the work date, yet no read is expected: a reload follows
    // from the work date in Adminprefs, as the next call shows, where that preference has moved
    // and the argument is a null date.
    card->ShowDataFor(Lotte, -1, QDateTime(QDate(2020, 1, 1), QTime()));
    EXPECT_EQ(data->FieldByName(S("LL_NAAM"))->AsString(), S("Peeters"));
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 18), QTime(8, 0));
    card->ShowDataFor(Lotte, -1, QDateTime());
    EXPECT_EQ(data->FieldByName(S("LL_NAAM"))->AsString(), S("Peeters-Claes"));

    // Pupil -1 empties the card by closing its dataset. Other tests use this to force a fresh read
    // of a pupil that is already shown.
    card->ShowDataFor(-1, -1, QDateTime());
    EXPECT_FALSE(data->Active());
}

TEST_F(LlointerventieTest, OnlyReadableRecordsReachTheViewAndNoOneElsesPrivateOnes)
{
    TLLOInterventieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->Frame()->CDSLLOLeerlingInterventie();
    // The administrator is no follower of Lotte: every role, the highest levels.
    EXPECT_EQ(form->Frame()->RolFilter(), 0x1FFFE);
    // The two levels differ on purpose: a record can be readable at 5 while changing it stops at
    // 4. The role mask above, 0x1FFFE, has bits 1 to 16 set and bit 0 clear.
    EXPECT_EQ(form->Frame()->UserLevel(), 4);
    EXPECT_EQ(form->Frame()->UserReadLevel(), 5);
    // Of the four rows that the table holds for this pupil, 13372 is absent. The count on the
    // table itself proves that the row exists and was held back, not that it was never there.
    EXPECT_EQ(Waarden(*cds, "LI_ID"), (QStringList{S("13371"), S("13373"), S("13374")}));
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM LEERLINGINTERVENTIE WHERE LI_LEERLING_FK = 1")), QStringList{S("4")});
}

} // namespace

namespace {

TEST_F(LlointerventieTest, ARecordAboveTheEditLevelOpensReadOnlyAndLevelsAreCapped)
{
    // Level 5 lies above the edit level of 4 but within the read level of 5, so the record is
    // still found by Locate and only its editing is blocked. The update comes before Open, so no
    // Refresh is needed.
    Exec(S("UPDATE LEERLINGINTERVENTIE SET LI_NIVEAU = 5 WHERE LI_ID = 13374"));
    TLLOInterventieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->Frame()->CDSLLOLeerlingInterventie();
    ASSERT_TRUE(cds->Locate(S("LI_ID"), cEvaluatie));
    EXPECT_FALSE(form->CanEdit());
    EXPECT_FALSE(Enabled(form, "AWijzigen"));
    ASSERT_TRUE(cds->Locate(S("LI_ID"), cEersteLes));
    // The streamed values appear only when the expectation fails. They show which of the
    // conditions around editing stood in the way.
    EXPECT_TRUE(form->CanEdit()) << form->RightsMask() << form->ReadOnly() << form->Frame()->MagWijzigen() << form->Frame()->UserLevel();

    ASSERT_TRUE(form->InsertRecord());
    // A new record starts at the user's own levels: edit level 4 and read level 5.
    EXPECT_EQ(cds->FieldByName(S("LI_NIVEAU"))->AsInteger(), 4);
    EXPECT_EQ(cds->FieldByName(S("LI_READONLY"))->AsInteger(), 5);
    // Typing goes through the edit control, so the cap is tested along the user's route. 99 is
    // brought back to 4, the highest level this user may give.
    Tik(Control<QLineEdit>(form, "EMachtigingsNiveau"), S("99"));
    EXPECT_EQ(cds->FieldByName(S("LI_NIVEAU"))->AsInteger(), 4);
    cds->FieldByName(S("LI_TYPE_FK"))->SetAsInteger(1);
    cds->FieldByName(S("LI_OMSCHRIJVING"))->SetAsString(S("Nieuw gesprek"));
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S("|")).toStdString();
    // The stored row confirms the capped level 4 and read level 5. Flags are 0 because there is no
    // long remark, and the pupil key 1 was filled in by the form, as the test never sets it.
    EXPECT_EQ(Rows(S("SELECT LI_NIVEAU, LI_READONLY, LI_FLAGS, LI_LEERLING_FK FROM LEERLINGINTERVENTIE "
                     "WHERE LI_OMSCHRIJVING = 'Nieuw gesprek'")),
              QStringList{S("4|5|0|1")});
}

TEST_F(LlointerventieTest, WithoutLevelsTheLevelControlsHideAndNewRecordsGetZero)
{
    // The parameter is changed in the database and then reloaded, both before Open. Without
    // LoadDBParams the data module would keep the value it had already read.
    Exec(S("UPDATE PARMTAB SET P_EXTRA = '0' WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LVSNIV'"));
    FDM->LoadDBParams();
    TLLOInterventieForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Control(form, "EMachtigingsNiveau")->isVisibleTo(form));
    EXPECT_FALSE(Control(form, "EInzageNiveau")->isVisibleTo(form));
    TQumoClientDataSet* cds = form->Frame()->CDSLLOLeerlingInterventie();
    EXPECT_FALSE(cds->FieldByName(S("LI_NIVEAU"))->Visible());
    // Records of level 0 are the only ones a user without levels changes.
    Exec(S("UPDATE LEERLINGINTERVENTIE SET LI_NIVEAU = 0 WHERE LI_ID = 13371"));
    // Exec writes straight to the table, past the client dataset, so the new level reaches the
    // form only through this Refresh.
    cds->Refresh();
    ASSERT_TRUE(cds->Locate(S("LI_ID"), cEersteLes));
    EXPECT_TRUE(form->CanEdit());
    // This record was not set to level 0, which makes it the counterpart of the one above:
    // visible, but not open to change.
    ASSERT_TRUE(cds->Locate(S("LI_ID"), cLang));
    EXPECT_FALSE(form->CanEdit());
    ASSERT_TRUE(form->InsertRecord());
    EXPECT_EQ(cds->FieldByName(S("LI_NIVEAU"))->AsInteger(), 0);
    EXPECT_EQ(cds->FieldByName(S("LI_READONLY"))->AsInteger(), 0);
    ASSERT_TRUE(form->CancelRecord());
}

TEST_F(LlointerventieTest, ALongRemarkIsKeptApartAndOnlyRewrittenFromTheWholeText)
{
    TLLOInterventieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLLOInterventieFrame* frame = form->Frame();
    TQumoClientDataSet* cds = frame->CDSLLOLeerlingInterventie();
    // The seeded text has 1100 characters, 76 more than the 1024 that fit in the record itself.
    // The size is asserted first because the checks below mean nothing with a text that fits.
    const QString lang = Value(S("SELECT LIM_MEMO FROM LEERLINGINTERVENTIEMEMO WHERE LIM_ID = 13381")).toString();
    ASSERT_EQ(lang.size(), 1100);

    ASSERT_TRUE(cds->Locate(S("LI_ID"), cLang));
    // Until the rest is loaded the memo holds only the first 1024 characters. It is disabled so
    // that a post cannot take this part for the whole remark and lose the last 76 characters.
    EXPECT_EQ(frame->MemoOpmerking()->toPlainText(), lang.left(1024));
    EXPECT_FALSE(frame->MemoOpmerking()->isEnabled());
    EXPECT_TRUE(frame->AMeer()->isEnabled());
    // Another field changed without "&Meer": the whole remark stays.
    Tik(Control<QLineEdit>(form, "EPlaats"), S("Klas 3"));
    ASSERT_TRUE(form->PostRecord());
    // Flag 2048 marks a record whose whole remark is stored in the memo table. The record keeps
    // its first 1024 characters beside it.
    EXPECT_EQ(Rows(S("SELECT LI_PLAATS, LI_FLAGS, LENGTH(LI_OPMERKING) FROM LEERLINGINTERVENTIE WHERE LI_ID = 13373")),
              QStringList{S("Klas 3|2048|1024")});
    EXPECT_EQ(Value(S("SELECT LIM_MEMO FROM LEERLINGINTERVENTIEMEMO WHERE LIM_LEERLINGINTERVENTIE_FK = 13373")).toString(),
              lang);

    // "&Meer" loads the whole text; cut to exactly 1024 it lives in the record alone.
    ASSERT_TRUE(cds->Locate(S("LI_ID"), cLang));
    frame->AMeer()->trigger();
    EXPECT_EQ(frame->MemoOpmerking()->toPlainText(), lang);
    // This is the upper edge of what fits: at exactly 1024 characters the flag must be cleared and
    // the row in the memo table removed, or an outdated long text would stay behind.
    frame->MemoOpmerking()->setPlainText(lang.left(1024));
    ASSERT_TRUE(form->PostRecord());
    // The comparison is done in SQL and yields 1 or 0, so a failure prints a short row instead of
    // a text of 1024 characters.
    EXPECT_EQ(Rows(S("SELECT LI_FLAGS, CASE WHEN LI_OPMERKING = '%1' THEN 1 ELSE 0 END FROM LEERLINGINTERVENTIE WHERE LI_ID = 13373").arg(lang.left(1024))),
              QStringList{S("0|1")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGINTERVENTIEMEMO WHERE LIM_LEERLINGINTERVENTIE_FK = 13373")).toInt(), 0);

    // 1025 characters: the first 1024 in the record, the whole in the long remark.
    ASSERT_TRUE(cds->Locate(S("LI_ID"), cEersteLes));
    // One character past the edge, with a last letter that differs from the rest. If only 1024
    // characters were stored, the missing y would show in the comparison with the memo table.
    const QString nieuw = QString(1024, QLatin1Char('x')) + S("y");
    frame->MemoOpmerking()->setPlainText(nieuw);
    ASSERT_TRUE(form->PostRecord());
    // 2050 is 2048 + 2: the flag of the long remark stands beside another bit, so code that tests
    // for a long remark must mask the bit and not compare the whole value.
    EXPECT_EQ(Rows(S("SELECT LI_FLAGS, LENGTH(LI_OPMERKING) FROM LEERLINGINTERVENTIE WHERE LI_ID = 13371")),
              QStringList{S("2050|1024")});
    EXPECT_EQ(Value(S("SELECT LIM_MEMO FROM LEERLINGINTERVENTIEMEMO WHERE LIM_LEERLINGINTERVENTIE_FK = 13371")).toString(),
              nieuw);
}

TEST_F(LlointerventieTest, AMotiveOutsideItsValidityOnTheDateIsRefused)
{
    TLLOInterventieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->Frame()->CDSLLOLeerlingInterventie();
    ASSERT_TRUE(cds->Locate(S("LI_ID"), cEersteLes));
    ASSERT_TRUE(form->EditRecord());
    // This motive is valid up to and including 30 June 2026, while the date already in the record
    // lies later.
    cds->FieldByName(S("LI_MOTIEF_FKP"))->SetAsInteger(13354);
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Code GEDRAG (Gedragsprobleem (tot vorig schooljaar)) is enkel geldig tot 30/06/2026"));
    // A refused post leaves the edit pending, so the user can correct the date or the motive
    // without entering everything again. The test relies on this when it sets the date without a
    // new EditRecord.
    EXPECT_EQ(cds->State(), TDataSetState::dsEdit);
    // The last valid day itself is accepted, which fixes the end of the period as inclusive.
    cds->FieldByName(S("LI_DATUM"))->SetAsDate(QDate(2026, 6, 30));
    EXPECT_TRUE(form->PostRecord());
}

TEST_F(LlointerventieTest, TypesAndMotivesFollowTheCombinationsOnlyWhileTheirListIsOpen)
{
    TLLOInterventieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLLOInterventieFrame* frame = form->Frame();
    TQumoClientDataSet* cds = frame->CDSLLOLeerlingInterventie();
    auto* motief = Control<TQumoLookupEdit>(form, "LUMotief");
    ASSERT_TRUE(cds->Locate(S("LI_ID"), cEersteLes));
    ASSERT_TRUE(form->EditRecord());
    cds->FieldByName(S("LI_TYPE_FK"))->SetAsInteger(13341);
    qint64 id = -1;
    // The handler is called directly, without opening a real popup. It narrows the motives to
    // those combined with type 13341, two out of four.
    motief->OnDropDown(id);
    QStringList open = Waarden(*frame->CDSMotief(), "P_CODE");
    // Sorting makes the check independent of the order in which the dataset delivers the codes.
    open.sort();
    EXPECT_EQ(open, (QStringList{S("AFWEZIG"), S("TAAL")}));
    motief->OnCloseUp();
    // Closing the list restores all four motives. Otherwise a record with a motive outside the
    // combination could no longer find its own description.
    EXPECT_EQ(frame->CDSMotief()->RecordCount(), 4);

    // Linked to a guidance case that allows no intervention, no type is offered.
    Exec(S("UPDATE LEERLINGBEGELEIDING SET BG_TYPE_FK = 13342 WHERE BG_ID = 13361"));
    // The pending edit with the changed type is dropped first, so that the refresh starts from the
    // stored record.
    ASSERT_TRUE(form->CancelRecord());
    cds->Refresh();
    ASSERT_TRUE(cds->Locate(S("LI_ID"), cEersteLes));
    auto* type = Control<TQumoLookupEdit>(form, "LUType");
    type->OnDropDown(id);
    EXPECT_EQ(frame->CDSSelectType()->RecordCount(), 0);
    type->OnCloseUp();
    // Another case type allows two types. The refresh and the new Locate bring the changed case to
    // the current record before the list is opened again.
    Exec(S("UPDATE LEERLINGBEGELEIDING SET BG_TYPE_FK = 13343 WHERE BG_ID = 13361"));
    cds->Refresh();
    ASSERT_TRUE(cds->Locate(S("LI_ID"), cEersteLes));
    type->OnDropDown(id);
    QStringList types = Waarden(*frame->CDSSelectType(), "LVT_CODE");
    types.sort();
    EXPECT_EQ(types, (QStringList{S("GESPREK"), S("OBSERV")}));
    type->OnCloseUp();
}

TEST_F(LlointerventieTest, TheServerReadsAndWritesOnlyWithinTheUsersRolesAndLevels)
{
    // A teacher of Lotte (role 1: edit level 1, read level 2).
    auto verbinding = Leerkracht("TLLOInterventieForm");
    // Read level 3 is above the teacher's 2, so 13373 must drop out of the list read below.
    Exec(S("UPDATE LEERLINGINTERVENTIE SET LI_READONLY = 3 WHERE LI_ID = 13373"));

    // The dataset talks to the provider directly over the teacher's connection, without the form.
    // Whatever is refused here is therefore refused by the server and not by the screen.
    TQumoClientDataSet cds(S("DSPLLOLeerlingInterventies"), verbinding);
    cds.ParamByName(S("LL_ID"))->SetValue(Lotte);
    // What the client claims about itself changes nothing.
    cds.ParamByName(S("UserNiveau"))->SetValue(99);
    cds.ParamByName(S("UserReadNiveau"))->SetValue(99);
    cds.ParamByName(S("UID"))->SetValue(901);
    cds.Open();
    // With the claimed level 99 taken at its word, 13373 would have been in this list. That it is
    // missing shows that the server used the levels of the logged-in user.
    EXPECT_EQ(Waarden(cds, "LI_ID"), (QStringList{S("13371"), S("13374")}));
    // Level 1 may change 13371 (level 1), not 13374 (level 4).
    ASSERT_TRUE(cds.Locate(S("LI_ID"), cEersteLes));
    cds.Edit();
    cds.FieldByName(S("LI_PLAATS"))->SetAsString(S("Refter"));
    EXPECT_NO_THROW(cds.Post());
    ASSERT_TRUE(cds.Locate(S("LI_ID"), cEvaluatie));
    cds.Edit();
    cds.FieldByName(S("LI_PLAATS"))->SetAsString(S("Refter"));
    EXPECT_THROW(cds.Post(), std::exception);
    // The refused change is still pending in the client dataset. It is cancelled before Locate
    // moves to another record, as leaving a changed record can post it again.
    cds.Cancel();
    // Nor can a record of his be raised above his level.
    ASSERT_TRUE(cds.Locate(S("LI_ID"), cEersteLes));
    cds.Edit();
    // The record itself is at level 1 and may be changed, but the new value 3 exceeds the user's
    // edit level. So both the old and the new level count.
    cds.FieldByName(S("LI_NIVEAU"))->SetAsInteger(3);
    EXPECT_THROW(cds.Post(), std::exception);
    cds.Cancel();
    // Read back from the table: only the first post left a trace. 13374 keeps its place and level,
    // and 13371 keeps level 1 after the refused raise.
    EXPECT_EQ(Rows(S("SELECT LI_ID, LI_PLAATS, LI_NIVEAU FROM LEERLINGINTERVENTIE WHERE LI_ID IN (13371, 13374) ORDER BY 1")),
              (QStringList{S("13371|Refter|1"), S("13374|Klas 2|4")}));
}

TEST_F(LlointerventieTest, ThePeriodFilterIsKeptInTheScreensSettings)
{
    TLLOInterventieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->Frame()->CDSLLOLeerlingInterventie();
    // Moved to 1 October 2025, this record falls outside period 1 and is the only one in period 2.
    // Period 0 shows all three again.
    Exec(S("UPDATE LEERLINGINTERVENTIE SET LI_DATUM = '2025-10-01' WHERE LI_ID = 13371"));
    cds->Refresh();
    Trigger(form, "APeriode1");
    EXPECT_EQ(Waarden(*cds, "LI_ID"), (QStringList{S("13373"), S("13374")}));
    Trigger(form, "APeriode2");
    EXPECT_EQ(Waarden(*cds, "LI_ID"), (QStringList{S("13371")}));
    Trigger(form, "APeriode0");
    EXPECT_EQ(cds->RecordCount(), 3);
}

} // namespace

namespace {

TEST_F(LlointerventieTest, TheInterventionPrintsShowTheListedRecords)
{
    TLLOInterventieForm* form = Open();
    ASSERT_NE(form, nullptr);
    QTemporaryDir dir;
    QStringList params;
    // The lambda stores the parameters of the latest export, so after the loop below they are
    // those of the last report.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    // Exports a report to a PDF in the temporary folder and returns the text read back from it, so
    // the checks look at what was really printed.
    const auto tekst = [&](const char* report) {
        const QString pdf = dir.filePath(S(report) + S(".pdf"));
        form->ReportExport(S(report), S("PDF"), pdf, false);
        return Pdftext::Text(pdf);
    };
    for (const char* report : {"Fiche interventie", "Interventies in periode", "Interventies van geslecteerde type"}) {
        const QString t = tekst(report);
        for (const char* s : {report, "Lotte Peeters", "Eerste remediëringsles", "Oudercontact", "Evaluatie remediëring"})
            EXPECT_TRUE(t.contains(S(s))) << report << ": " << s << "\n" << t.toStdString();
        EXPECT_FALSE(t.contains(S("Eigen notitie"))) << report;
    }
    // The form lives longer than the local list that the lambda refers to, so the callback is
    // removed before the test ends.
    form->OnGetPrintParams = nullptr;
    // The levels 4 and 5 are the same edit and read levels that the frame reports for this user,
    // so a print follows the limits of the screen. The match is on whole entries, name and value
    // together.
    for (const char* p : {"LL_ID=1", "SC_ID=-1", "WerkDatum=17/12/2026", "UserNiveau=4", "UserReadNiveau=5", "AangemaaktDoor=-1"})
        EXPECT_TRUE(params.contains(S(p))) << p << ": " << params.join(u',').toStdString();
}

TEST_F(LlointerventieTest, ThirdPartiesWithAnAddressCanBeMailedAndTheTeamMailCarriesTheLongRemark)
{
    TLLOInterventieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLLOInterventieFrame* frame = form->Frame();
    TQumoClientDataSet* cds = frame->CDSLLOLeerlingInterventie();
    ASSERT_TRUE(cds->Locate(S("LI_ID"), cEersteLes));
    EXPECT_TRUE(frame->AMailDerden()->isEnabled());
    // This record stays current for the rest of the test, so the team mail below is about the
    // intervention with the long remark.
    ASSERT_TRUE(cds->Locate(S("LI_ID"), cLang));
    EXPECT_FALSE(frame->AMailDerden()->isEnabled());

    QList<QStringList> mails;
    // The replaced transport records a mail instead of sending it. Each entry holds the address at
    // 0, the subject at 1 and the body lines from 2 onwards.
    MessengerManager().MailMessengerFactory = [&mails] {
        auto messenger = std::make_unique<TMailMessenger>();
        messenger->Transport = [&mails](const TSMTPSettings&, const QString& to, const QString& subject,
                                        const QStringList& body) { mails.append(QStringList{to, subject} + body); };
        return messenger;
    };
    // The dialog is modal and keeps Trigger from returning until it closes. The timer has to be
    // set beforehand, so that it fires inside the dialog's own event loop and can accept it there.
    QTimer::singleShot(0, [] {
        auto* dialoog = dynamic_cast<TMailPedagogischTeamForm*>(QApplication::activeModalWidget());
        ASSERT_NE(dialoog, nullptr);
        // The member's roles for the pupil: teacher and class teacher.
        EXPECT_EQ(dialoog->Ontvangers()->item(0)->text(), S("SMA - Martens Sofie - sofie.martens@zonnedal.be -  LKR, TIT"));
        dialoog->accept();
    });
    Trigger(form, "AMailPedagogischTeam");
    // The factory refers to the local list of mails, so it must not outlive this test.
    MessengerManager().MailMessengerFactory = nullptr;
    ASSERT_EQ(mails.size(), 1);
    const QStringList mail = mails.first();
    EXPECT_EQ(mail.at(1), S("LLVolg interventie: Lotte Peeters - 6A - Contact met de ouders"));
    const QString lang = Value(S("SELECT LIM_MEMO FROM LEERLINGINTERVENTIEMEMO WHERE LIM_ID = 13381")).toString();
    // Nine lines from index 2 cover the body up to index 10, right before the remark. A label is
    // followed by its value with a leading space, which is why an empty line of a value reads as a
    // single space.
    EXPECT_EQ(mail.mid(2, 9), (QStringList{S("- Leerling:"), S(" Lotte Peeters"), QString(), S("- Omschrijving interventie:"),
                                           S(" Oudercontact"), S(" "), S("- Plaats:"), S(" Bureau directie"), S(" ")}));
    EXPECT_EQ(mail.at(11), S("- Opmerking:"));
    // The mail carries all 1100 characters from the memo table, not just the 1024 kept in the
    // record.
    EXPECT_EQ(mail.at(12), S(" ") + lang);
}

} // namespace

namespace {

// Turns an expected exception into its message. When nothing is thrown the result is an empty
// string, so a comparison with the expected message fails instead of passing unnoticed.
QString Fout(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

TEST_F(LlointerventieTest, AMasterWithoutPupilIsRefused)
{
    // A master in memory with one row and only an institution key: it is open and filled, so the
    // refusal comes from the missing pupil and not from an empty dataset.
    TDataSet instelling;
    instelling.FieldDefs().Add(S("IS_ID"), TFieldType::ftInteger, 0);
    instelling.CreateDataSet();
    instelling.Append();
    instelling.FieldByName(S("IS_ID"))->SetAsInteger(1);
    instelling.Post();
    TDataSource bron(&instelling);
    EXPECT_EQ(Fout([&] { Mgrdock::NewQumoForm(nullptr, TLLOInterventieForm::StaticClassName(), &bron); }),
              S("Geen LEERLING-ID gevonden"));
}

TEST_F(LlointerventieTest, TheCardShowsTheGenderIconOfOnlyMaleAsMale)
{
    TLLOInterventieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLLOleerlingFicheFrame* card = form->LLOleerlingFicheFr();
    struct Geval
    {
        const char* Geslacht;
        bool Man;
    };
    for (const Geval& g : {Geval{"M", true}, Geval{"V", false}, Geval{"O", false}, Geval{"X", false}}) {
        Exec(S("UPDATE LEERLING SET LL_GESLACHT = '%1' WHERE LL_ID = 3").arg(S(g.Geslacht)));
        // The card skips reading a pupil it already shows. Clearing it first makes each changed
        // gender visible; without this step the later cases would still show the icon of the
        // first.
        card->ShowDataFor(-1, -1, QDateTime());
        card->ShowDataFor(3, -1, QDateTime());
        EXPECT_EQ(card->ImgMan()->isVisibleTo(card), g.Man) << g.Geslacht;
        EXPECT_EQ(card->ImgVrouw()->isVisibleTo(card), !g.Man) << g.Geslacht;
    }
}

TEST_F(LlointerventieTest, TheCardLoadsARelativeOrAFullPhotoPathAndAsksTheCabinetOnceAfterTheDelay)
{
    QTemporaryDir fotos;
    QDir().mkpath(fotos.filePath(S("6A")));
    QImage beeld(20, 30, QImage::Format_RGB32);
    beeld.fill(Qt::blue);
    ASSERT_TRUE(beeld.save(fotos.filePath(S("6A/LL_1.png"))));
    ASSERT_TRUE(beeld.save(fotos.filePath(S("elders.png"))));
    // Set before Open, because the card loads its photo while the form opens. The slash at the end
    // lets a relative name be appended directly.
    Adminprefs::FotoMap() = fotos.path() + S("/");
    TLLOInterventieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLLOleerlingFicheFrame* card = form->LLOleerlingFicheFr();
    // Clears the card and shows the pupil again, since a changed photo name or preference alone
    // does not cause a new read.
    const auto herlaad = [&](int leerling) {
        card->ShowDataFor(-1, -1, QDateTime());
        card->ShowDataFor(leerling, -1, QDateTime());
    };
    // Lotte's photo is named relative to the photo folder.
    EXPECT_FALSE(card->IMFotoLL()->pixmap().isNull());
    EXPECT_FALSE(card->FotoTimer()->isActive());
    // A full path outside the 6A folder is used as it stands and not appended to the photo folder.
    Exec(S("UPDATE LEERLING SET LL_FOTO = '%1' WHERE LL_ID = 1").arg(fotos.filePath(S("elders.png"))));
    herlaad(Lotte);
    EXPECT_FALSE(card->IMFotoLL()->pixmap().isNull());

    // A photo that cannot be read: nothing, or the no-photo image by preference.
    Exec(S("UPDATE LEERLING SET LL_FOTO = 'ontbreekt.png' WHERE LL_ID = 1"));
    herlaad(Lotte);
    EXPECT_TRUE(card->IMFotoLL()->pixmap().isNull());
    EXPECT_FALSE(card->FotoTimer()->isActive());
    Adminprefs::LLONoFotoTonen() = true;
    Adminprefs::LLOUitKast() = true;
    // The preference is in seconds and the timer in milliseconds: 7 becomes an interval of 7000.
    Adminprefs::LLOTimerInterval() = 7;
    herlaad(Lotte);
    EXPECT_FALSE(card->IMFotoLL()->pixmap().isNull());
    ASSERT_TRUE(card->FotoTimer()->isActive());
    EXPECT_EQ(card->FotoTimer()->interval(), 7000);
    EXPECT_TRUE(card->FotoTimer()->isSingleShot());
    // Its tick asks the cabinet (which has nothing) once and says nothing.
    Adminprefs::LLOTimerInterval() = 0;
    herlaad(Lotte);
    for (int i = 0; i < 20 && card->FotoTimer()->isActive(); ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(card->FotoTimer()->isActive());
    EXPECT_EQ(FDialogs.Count(), 0);
    // Without a photo name nothing is looked for.
    Exec(S("UPDATE LEERLING SET LL_FOTO = NULL WHERE LL_ID = 1"));
    herlaad(Lotte);
    // The cabinet preference is still on here, so it is the missing name alone that keeps the
    // timer from starting.
    EXPECT_FALSE(card->FotoTimer()->isActive());
}

TEST_F(LlointerventieTest, ThePeriodIsRestoredFromTheScreensSettings)
{
    {
        TLLOInterventieForm* form = Open();
        ASSERT_NE(form, nullptr);
        Trigger(form, "APeriode1");
        // The pupil list is fetched before the form closes, because the form may not be used after
        // that. Deleting the list as well makes the second Open build its screens anew, so the
        // period can only come from the saved settings.
        TQumoForm* lijst = form->GetMasterBrowserForm();
        form->close();
        delete lijst;
    }
    TLLOInterventieForm* opnieuw = Open();
    ASSERT_NE(opnieuw, nullptr);
    EXPECT_EQ(opnieuw->Frame()->Periode(), 1);
    EXPECT_TRUE(opnieuw->findChild<QAction*>(S("APeriode1"))->isChecked());
    // A checked action alone would not prove much: the filter shows that the restored period is
    // also applied to the records.
    EXPECT_FALSE(opnieuw->Frame()->CDSLLOLeerlingInterventie()->Filter().isEmpty());
}

} // namespace
