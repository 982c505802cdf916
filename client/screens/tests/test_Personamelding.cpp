// The staff-platform notification dialog, its log frame and the fiscal
// frame, on the demo school: Bart De Wilde (staff 2) works in the primary
// school (institution 1) only; Katrien Van Acker (staff 1) in both.

#include "Frajsonviewer.h"
#include "Frapersonalog.h"
#include "Frapersonameldingviewer.h"
#include "Frapersoneelfiscaal.h"
#include "Frmpersonamelding.h"
#include "Schermtest.h"
#include "Screentesttools.h"

#include "Pdftext.h"
#include "Peerprocess.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Docsign.h"
#include "net/Mailer.h"
#include "persona/PersonaBase.h"
#include "persona/PersonaJobdata.h"
#include "persona/PersonaUtils.h"
#include "report/Appqumoglue.h"
#include "report/Preparedreport.h"
#include "report/Printmanager.h"
#include "report/Reportoutput.h"
#include "school/Schooljobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Notifyevents.h"
#include "widgets/Screenmailer.h"
#include "Testpaths.h"
#include "Datasetkolom.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <optional>

namespace {

// Records what is printed, as the program's printer would receive it.
class TRecordingPrinter : public TReportDevices
{
public:
    // Takes the job as a printer would and reports success, so the caller carries on as after a
    // real print. One call adds one entry to each list: a job of two copies is a single entry 2,
    // not two entries.
    bool Print(const TPreparedReport& report, const TPrintOptions& options) override
    {
        Copies << options.Copies;
        Reports << report;
        return true;
    }
    QWidget* Preview(const TPreparedReport&, QWidget*) override { return nullptr; }
    QString DefaultPrinterName() const override { return QStringLiteral("Testprinter"); }
    QStringList PrinterNames() const override { return {QStringLiteral("Testprinter")}; }

    // Filled in step with Reports. An empty list means that nothing went to the printer since it
    // was last cleared, which is how the tests check that no fiche was printed.
    QList<int> Copies;
    QList<TPreparedReport> Reports;
};

using TDrive = std::function<void(TPersonaMeldingForm&)>;

} // namespace

// Fixture for the tests below. It swaps the real report devices for Printer, fixes the server's
// clock and offers helpers that open the modal dialog, change the institution's settings and read
// back single values. What a test does to the settings or the clock stays in force until it
// changes them again, so the order of steps inside a test matters.
class PersonaTest : public SchermTest
{
protected:
    // The base class goes first because the lines after it use Server. The school jobs must be
    // registered before a dialog is driven, since creating a notification runs through one of them
    // (507).
    void SetUp() override
    {
        SchermTest::SetUp();
        Schooljobs::RegisterSchoolJobs(Server->Server());
        // Read before SetDevices replaces it; the other way round TearDown would put the test's
        // own printer back.
        FPreviousDevices = Reportoutput::Devices();
        Reportoutput::SetDevices(&Printer);
        // Inside the study-leave period unless a test says otherwise.
        Server->Server().SetServerDateTime(QDateTime(QDate(2025, 10, 1), QTime(9, 0)));
    }

    // Undoes SetUp in reverse. The devices are restored while Printer still exists: it is a member
    // of the fixture, so a pointer to it left behind would dangle once the test object is gone.
    // The print manager is freed too, so that its options and report directory do not carry over
    // to the next test.
    void TearDown() override
    {
        Reportoutput::SetDevices(FPreviousDevices);
        Printmanager::FreePrintManager();
        SchermTest::TearDown();
    }

    // Gives the first column of the first row. Without a row the result is an invalid QVariant,
    // which toInt() turns into 0, so a caller that must tell "no row" from "zero" has to check
    // isValid().
    QVariant Value(const QString& sql)
    {
        QSqlQuery q = Server->Session()->Exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }

    // Opens the notification dialog for Bart De Wilde and drives it; the
    // dialog is cancelled when the drive leaves it open.
    int Show(TPersonaMeldingTypes type, int isID, TPersonaIDType idType, const TDrive& drive, int psID = 2)
    {
        // Must be set before ShowMeldingForm is called: that call returns only when the dialog has
        // closed, so nothing written after it could still drive the dialog. The drive is copied
        // into the lambda, which therefore does not depend on the caller's argument.
        WhenModal([drive](QWidget& modal) {
            auto* dialog = dynamic_cast<TPersonaMeldingForm*>(&modal);
            if (!dialog) {
                ADD_FAILURE() << "the notification dialog did not show";
                return;
            }
            drive(*dialog);
            // Without this a drive that only looks at the dialog would leave the modal call
            // waiting. It also catches a failed ASSERT inside a drive: that returns from the
            // drive's lambda only, and control comes back here to cancel the dialog.
            if (dialog->isVisible())
                dialog->BGeenMelding()->click();
        });
        // psID is passed twice, as the staff member and as the key of the record the notification
        // is about. The result is the id of the new notification, or -1 when the dialog was
        // cancelled.
        return TPersonaMeldingForm::ShowMeldingForm(nullptr, type, isID, psID, QStringLiteral("De Wilde"),
                                                    QStringLiteral("Bart"), psID, idType);
    }

    // Pastes the assignments into the SQL as they are, so a caller can set several columns at once
    // or use an SQL expression. The text must not hold a marker such as %1 itself: the second
    // arg() fills the lowest marker left, and the WHERE clause would keep its %2. Columns that are
    // not named keep the value of an earlier call.
    void SetSettings(int isID, const QString& assignments)
    {
        Exec(QStringLiteral("UPDATE INSTELLING SET %1 WHERE IS_ID = %2").arg(assignments).arg(isID));
    }

    TRecordingPrinter Printer;

private:
    // Not owned; only held to be handed back in TearDown.
    TReportDevices* FPreviousDevices = nullptr;
};

TEST_F(PersonaTest, EveryEntryRefusesAKindOfRecordThatDoesNotFitTheType)
{
    // The demo school's own notifications.
    const int before = Value(QStringLiteral("SELECT COUNT(*) FROM PERSONAMELDING")).toInt();
    const QString message = QStringLiteral("Interne fout: ongeldige PersonaID - meldingtype combinatie");
    // Each call pairs a type with a kind of record that belongs to another, once for each way into
    // the dialog: by institution id, by data source, as a consultation and hidden. A type or entry
    // added to the form needs its own line here to be covered.
    const std::function<void()> calls[] = {
        [] {
            TPersonaMeldingForm::ShowMeldingForm(nullptr, TPersonaMeldingTypes::UpdateBetalingsGegevens, 1, 2,
                                                 QStringLiteral("De Wilde"), QStringLiteral("Bart"), 2,
                                                 TPersonaIDType::Persoon);
        },
        [] {
            // The cast names the overload that takes a data source in place of an institution id.
            TPersonaMeldingForm::ShowMeldingForm(nullptr, TPersonaMeldingTypes::PlageMelding,
                                                 static_cast<TDataSource*>(nullptr), 2, QString(), QString(), 2,
                                                 TPersonaIDType::Onbekend);
        },
        // A consultation is of benefits only.
        [] {
            TPersonaMeldingForm::ShowRaadplegingForm(nullptr, TPersonaMeldingTypes::UpdatePersoonsGegevens, 1, 2,
                                                     QString(), QString(), 2, TPersonaIDType::Persoon);
        },
        [] {
            TPersonaMeldingForm::CreateHiddenMelding(nullptr, TPersonaMeldingTypes::PlageMelding, 1, 2, -1,
                                                     TPersonaIDType::Persoon, 2);
        },
    };
    // The failure after call() is reached only if nothing was thrown. An exception of another
    // class than EClientError is not caught here and fails the test by itself.
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const EClientError& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
    // No dialog was shown, no notification made.
    EXPECT_EQ(Dialogs.Count(), 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM PERSONAMELDING")).toInt(), before);
}

TEST_F(PersonaTest, AStaffMemberOfOneInstitutionGetsItAndItsOnlySignerAndTheServerHoldsTheNotification)
{
    // Declared before the listener, so it is destroyed after it; the lambda holds a reference to
    // this list.
    QList<TNotifyEventInfo> events;
    QWidget listener;
    Notifyevents::Listen(&listener, [&events](const TNotifyEventInfo& event) { events << event; });

    // Hilde Verbruggen, the governing body's other contact person, is no
    // staff member: Bart De Wilde is the primary school's only signer.
    const int pemID = Show(TPersonaMeldingTypes::UpdateBetalingsGegevens, -1, TPersonaIDType::Betalingsgegevens,
                           [](TPersonaMeldingForm& dialog) {
                               EXPECT_EQ(dialog.Caption(), QStringLiteral("PS nieuwe persona melding: Wijzigen "
                                                                          "betalingsgegevens"));
                               EXPECT_EQ(dialog.LNaam()->text(), QStringLiteral("Bart De Wilde"));
                               EXPECT_EQ(dialog.LType()->text(), QStringLiteral("Wijzigen betalingsgegevens"));
                               // Show was given -1 as the institution, so the 1 found here is the
                               // dialog's own choice. The field stays enabled all the same, unlike
                               // in the test where there is nothing to choose.
                               EXPECT_EQ(dialog.LEinstelling()->GetLookupID(), 1);
                               EXPECT_TRUE(dialog.LEinstelling()->isEnabled());
                               EXPECT_EQ(dialog.LEGevolmachtigde()->GetLookupID(), 2);
                               EXPECT_EQ(dialog.LEGevolmachtigde()->Text(), QStringLiteral("Bart De Wilde"));
                               EXPECT_EQ(dialog.deBeginDatum()->Date(), QDate::currentDate());
                               EXPECT_EQ(dialog.pcDetails()->currentIndex(), 0);
                               // Checked with ASSERT because a click on a disabled button does
                               // nothing: the dialog would be cancelled by Show and the test would
                               // fail later on a less telling -1.
                               ASSERT_TRUE(dialog.BMaakMelding()->isEnabled());
                               dialog.BMaakMelding()->click();
                           });
    // The demo school already has a notification with id 1, so a new one must come after it.
    ASSERT_GT(pemID, 1);
    QSqlQuery row = Server->Session()->Exec(
        QStringLiteral("SELECT PEM_PERSONEEL_FK, PEM_INSTELLING_FK, PEM_TYPEMELDING, PEM_STATUS, "
                       "PEM_HANDTEKENINGVAN_FK, PEM_BEGINDATUM, PEM_REQUESTDATA, PID_TYPE, PID_DATA_FK "
                       "FROM PERSONAMELDING JOIN PERSONAID ON PID_ID = PEM_PERSONAID_FK WHERE PEM_ID = %1")
            .arg(pemID));
    ASSERT_TRUE(row.next());
    // From here the values are compared with what the dialog was given or chose itself: staff
    // member 2, institution 1, signer 2 and today as the begin date. None of these was typed in by
    // the test.
    EXPECT_EQ(row.value(0).toInt(), 2);
    EXPECT_EQ(row.value(1).toInt(), 1);
    EXPECT_EQ(row.value(2).toInt(), int(TPersonaMeldingTypes::UpdateBetalingsGegevens));
    EXPECT_EQ(row.value(3).toInt(), 0) << "a notification made here stays 'Te verzenden'";
    EXPECT_EQ(row.value(4).toInt(), 2);
    EXPECT_EQ(row.value(5).toString(), QDate::currentDate().toString(Qt::ISODate));
    // The test never enters an account number. That it is in the stored request shows that the
    // request is filled from the staff member's own data when the notification is made.
    EXPECT_TRUE(row.value(6).toString().contains(QStringLiteral("BE14063123456783")));
    EXPECT_EQ(row.value(7).toInt(), int(TPersonaIDType::Betalingsgegevens));
    // The key that Show passed as its last id, here the same number as the staff member.
    EXPECT_EQ(row.value(8).toInt(), 2);
    // The open screens hear of it.
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.at(0).Type, 0);
    EXPECT_EQ(events.at(0).Sender, QStringLiteral("TPersonaMeldingForm"));
}

TEST_F(PersonaTest, AnInstitutionWithoutContractChoosesNothingAndCannotBeChanged)
{
    // Institution 2 is asked for, but Bart De Wilde works in institution 1 only. The dialog does
    // not fall back on the one he does have: the lookup stays at -1, and with it everything that
    // depends on it is disabled.
    const int pemID = Show(TPersonaMeldingTypes::UpdatePersoonsGegevens, 2, TPersonaIDType::Persoon,
                           [](TPersonaMeldingForm& dialog) {
                               EXPECT_EQ(dialog.LEinstelling()->GetLookupID(), -1);
                               EXPECT_FALSE(dialog.LEinstelling()->isEnabled());
                               EXPECT_FALSE(dialog.LEGevolmachtigde()->isEnabled());
                               // The action and the button are checked apart, since the button is
                               // what the user clicks and the action is what carries the enabled
                               // state in the other tests.
                               EXPECT_FALSE(dialog.ACreateMelding()->isEnabled());
                               EXPECT_FALSE(dialog.BMaakMelding()->isEnabled());
                               // A type without a begin date hides it.
                               EXPECT_TRUE(dialog.deBeginDatum()->isHidden());
                               EXPECT_FALSE(dialog.deBeginDatum()->Date().isValid());
                           });
    // The drive leaves the dialog open, so Show cancels it and the id is -1.
    EXPECT_EQ(pemID, -1);
}

TEST_F(PersonaTest, TypesThatNeedABeginDateCannotBeMadeWithoutOne)
{
    const int before = Value(QStringLiteral("SELECT COUNT(*) FROM PERSONAMELDING")).toInt();
    const std::pair<TPersonaMeldingTypes, TPersonaIDType> cases[] = {
        {TPersonaMeldingTypes::UpdateBetalingsGegevens, TPersonaIDType::Betalingsgegevens},
        {TPersonaMeldingTypes::UpdateFiscaleToestand, TPersonaIDType::FiscaleToestand},
        {TPersonaMeldingTypes::CreateIGU, TPersonaIDType::IGU}};
    for (const auto& [type, idType] : cases) {
        // The institution is given, so at first the begin date is the only thing that can still
        // block the action. It starts filled in, which is why the action is enabled before the
        // text is cleared.
        Show(type, 1, idType, [](TPersonaMeldingForm& dialog) {
            EXPECT_FALSE(dialog.deBeginDatum()->isHidden());
            EXPECT_TRUE(dialog.ACreateMelding()->isEnabled());
            dialog.deBeginDatum()->setText(QString());
            EXPECT_FALSE(dialog.ACreateMelding()->isEnabled());
            // The button does nothing then.
            dialog.BMaakMelding()->click();
            EXPECT_TRUE(dialog.isVisible());
            // Filling in a date must enable the action again at once, without reopening the
            // dialog. The drive ends here without a click, so Show cancels and the number of
            // notifications stays as it was.
            dialog.deBeginDatum()->SetDate(QDate(2025, 10, 6));
            EXPECT_TRUE(dialog.ACreateMelding()->isEnabled());
        });
    }
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM PERSONAMELDING")).toInt(), before);
}

TEST_F(PersonaTest, StudyLeaveCanBeSentAtOnceOnlyWhileItsPeriodIsOpen)
{
    // Even where the institution sends study leave at once (bit 1024) and
    // the user may open the sending screens.
    SetSettings(1, QStringLiteral("IS_PERSONALIVECALL = 1024"));
    struct TCase
    {
        QDateTime Server;
        bool Open;
    };
    // The cases leave the period, enter it and leave it again, so a state kept from the previous
    // dialog would show. The period holds 1 September and 1 October (the date of SetUp), and is
    // closed on 16 November and 1 December.
    for (const TCase& c : {TCase{QDateTime(QDate(2025, 12, 1), QTime(8, 0)), false},
                           TCase{QDateTime(QDate(2025, 9, 1), QTime(8, 0)), true},
                           TCase{QDateTime(QDate(2025, 11, 16), QTime(8, 0)), false}}) {
        Server->Server().SetServerDateTime(c.Server);
        // The clock jumps by weeks in both directions between the cases; the session must still
        // have its user when the dialog opens.
        ASSERT_NE(Server->Session()->UserID(), 0);
        Show(TPersonaMeldingTypes::PlageMelding, 1, TPersonaIDType::Plage, [&c](TPersonaMeldingForm& dialog) {
            // The box is both enabled and ticked inside the period, and neither outside it: a box
            // left ticked but disabled would still ask to send at once.
            EXPECT_EQ(dialog.cfDirectSend()->isEnabled(), c.Open) << c.Server.toString().toStdString();
            EXPECT_EQ(dialog.cfDirectSend()->isChecked(), c.Open);
        });
    }
    // Outside the period the server refuses to send at once as well.
    Server->Server().SetServerDateTime(QDateTime(QDate(2025, 12, 1), QTime(8, 0)));
    // Built by hand and given straight to the job, because outside the period the dialog's box is
    // disabled and could not produce this request. It proves that the server decides for itself
    // and does not rely on the dialog.
    TPersonaMeldingJobdataRequest request;
    request.SetMeldingType(TPersonaMeldingTypes::PlageMelding);
    request.SetPSID(2);
    request.SetISID(1);
    // No single record is meant; the hidden creation of study leave below passes -1 as well.
    request.SetDataFk(-1);
    request.SetPersonaIDType(TPersonaIDType::Plage);
    request.SetDirectSend(true);
    TQumoCreateMeldingResult result;
    // 507 is the job that creates a notification. Request and answer both travel as JSON text. A
    // refusal is not an exception here but a result with errors in it, so HasErrors() has to be
    // asked before the id is used.
    result.FromJsonString(Server->Connection()->Server().ExecuteJob(507, -1, QVariantList{request.ToJsonString(true)}));
    // ASSERT, because Items(0) on the next line needs at least one error.
    ASSERT_TRUE(result.VraagErrors()->HasErrors());
    EXPECT_EQ(result.VraagErrors()->fouten()->Items(0)->diagnose(),
              QStringLiteral("U mag deze melding niet meteen verzenden"));
    EXPECT_EQ(result.PEMID(), -1);
}

TEST_F(PersonaTest, ErrorsOfTheRequestOrOfTheServerKeepTheDialogOpen)
{
    // The request's own check: a kind of record that is not set.
    Show(TPersonaMeldingTypes::UpdatePersoonsGegevens, 1, TPersonaIDType::Persoon, [this](TPersonaMeldingForm& dialog) {
        // Set only once the dialog is open, since the entry functions check the type against the
        // kind of record and throw when they do not fit. This way the request's own check is the
        // one that answers.
        dialog.SetDataType(TPersonaIDType::Onbekend);
        dialog.BMaakMelding()->click();
        EXPECT_TRUE(dialog.isVisible());
        // (The request's text opens on a line break; the message does not.)
        EXPECT_EQ(Dialogs.Last().Text, QStringLiteral("Type personID moet gezet worden in de request"));
        // Page 0 is still in front: the answer page is for what the server returns, and this error
        // was found before that.
        EXPECT_EQ(dialog.pcDetails()->currentIndex(), 0);
    });
    // The server answers with request errors: they show on "Antwoord".
    TServerJobHandler refuse;
    // Takes the place of the real job 507 that SetUp registered, so each creation in the rest of
    // this test gets this answer. The result holds one error and no notification id.
    refuse.Execute = [](TEmbeddedSession&, int, const QVariant&) {
        TQumoCreateMeldingResult result;
        result.VraagErrors()->fouten()->AddFoutBericht(QStringLiteral("rekeningnummer.iban"),
                                                       QStringLiteral("IBAN is ongeldig"), QStringLiteral("FOUT"));
        return TJobResult{result.ToJsonString()};
    };
    refuse.RightsKey = QStringLiteral("*");
    Server->Server().RegisterJobHandler(507, refuse);
    const int pemID = Show(TPersonaMeldingTypes::UpdatePersoonsGegevens, 1, TPersonaIDType::Persoon,
                           [](TPersonaMeldingForm& dialog) {
                               dialog.BMaakMelding()->click();
                               EXPECT_TRUE(dialog.isVisible());
                               // Page 1 is the answer page; the dialog turns to it by itself when
                               // the result holds errors.
                               EXPECT_EQ(dialog.pcDetails()->currentIndex(), 1);
                               QTreeWidget* tree = dialog.fraAntwoord()->TVJson();
                               ASSERT_GT(tree->topLevelItemCount(), 0);
                               QStringList texts;
                               // The iterator walks through every level of the tree, so the test
                               // does not depend on how deep the message is nested. Only the first
                               // column is read.
                               for (QTreeWidgetItemIterator it(tree); *it; ++it)
                                   texts << (*it)->text(0);
                               EXPECT_TRUE(texts.join(QLatin1Char('|')).contains(QStringLiteral("IBAN is ongeldig")))
                                   << texts.join(QLatin1Char('|')).toStdString();
                           });
    EXPECT_EQ(pemID, -1);
    // A refused notification must not reach the printer, as there is no stored request to print.
    EXPECT_EQ(Printer.Copies.size(), 0);

    // The hidden creation gives -1 for the same answer.
    EXPECT_EQ(TPersonaMeldingForm::CreateHiddenMelding(nullptr, TPersonaMeldingTypes::PlageMelding, 1, 2, -1,
                                                       TPersonaIDType::Plage, 2),
              -1);
}

TEST_F(PersonaTest, HiddenCreationMakesTheNotificationWithoutPrintingOrSendingIt)
{
    // Runs without WhenModal: nothing may open a dialog here, and the count of dialogs below
    // confirms it.
    const int pemID = TPersonaMeldingForm::CreateHiddenMelding(nullptr, TPersonaMeldingTypes::PlageMelding, 1, 2, -1,
                                                               TPersonaIDType::Plage, 2);
    ASSERT_GT(pemID, 0);
    QSqlQuery row = Server->Session()->Exec(
        QStringLiteral("SELECT PEM_TYPEMELDING, PEM_STATUS, PEM_HANDTEKENINGVAN_FK, PEM_INSTELLING_FK, PEM_METHOD "
                       "FROM PERSONAMELDING WHERE PEM_ID = %1")
            .arg(pemID));
    ASSERT_TRUE(row.next());
    // 10 is the number of PlageMelding. The log test uses the same number for its study-leave
    // rows.
    EXPECT_EQ(row.value(0).toInt(), 10);
    EXPECT_EQ(row.value(1).toInt(), 0);
    EXPECT_EQ(row.value(2).toInt(), 2);
    EXPECT_EQ(row.value(3).toInt(), 1);
    // A notification that is made has the method POST; a consultation is stored with GET.
    EXPECT_EQ(row.value(4).toInt(), int(THTTPMethod::mtPOST));
    EXPECT_TRUE(Printer.Copies.isEmpty());
    EXPECT_EQ(Dialogs.Count(), 0);
}

TEST_F(PersonaTest, PrintingSigningAndMailingFollowTheInstitutionsBits)
{
    // Type 5 has the print, sign and mail bit 16; bit 7 (128) of a print
    // setting asks for two copies.
    struct TCase
    {
        // CreatePrint and CreateSign hold one bit per type and decide whether to print or to offer
        // signing. SendPrint matters here only for its bit 128. Copies is the expected list of
        // print jobs: {2} is one job of two copies, {} is no job.
        int CreatePrint;
        int SendPrint;
        bool Direct;
        int CreateSign;
        QList<int> Copies;
        bool Signed;
    };
    // Bit 16 in CreatePrint decides whether there is a print; Direct decides which setting's bit
    // 128 counts. 16 | 128 without Direct gives 2 copies; with Direct the 128 of SendPrint is
    // looked at, which is 0, so 1 copy. With the 128 in SendPrint it is the reverse: 2 with
    // Direct, 1 without. In the last case 1 | 2 | 128 lacks the 16, so the 128 alone prints
    // nothing.
    const TCase cases[] = {
        {16 | 128, 0, false, 0, {2}, false},
        {16 | 128, 0, true, 0, {1}, false},
        {16, 128, true, 0, {2}, false},
        {16, 128, false, 0, {1}, false},
        {16, 0, false, 16, {1}, true},
        // Bits of other types do nothing for this one.
        {1 | 2 | 128, 0, false, 32, {}, false},
    };
    for (const TCase& c : cases) {
        // All four settings are written for each case, as those of the previous case would
        // otherwise stay. Mail is put at 0 so that no message about mailing comes between the
        // dialogs that are checked.
        SetSettings(1, QStringLiteral("IS_PERSONACREATEMELDINGPRINT = %1, IS_PERSONASENDMELDINGPRINT = %2, "
                                      "IS_PERSONACREATEMELDINGDOCSIGN = %3, IS_PERSONACREATEMELDINGMAIL = 0")
                           .arg(c.CreatePrint)
                           .arg(c.SendPrint)
                           .arg(c.CreateSign));
        // Both lists grow over the whole test; each case must see only its own jobs and messages.
        Printer.Copies.clear();
        Dialogs.Clear();
        const int pemID = Show(TPersonaMeldingTypes::UpdateBetalingsGegevens, 1, TPersonaIDType::Betalingsgegevens,
                               [&c](TPersonaMeldingForm& dialog) {
                                   // Set in both directions, so the case does not depend on how
                                   // the dialog sets the box when it opens.
                                   dialog.cfDirectSend()->setChecked(c.Direct);
                                   dialog.BMaakMelding()->click();
                               });
        EXPECT_GT(pemID, 0);
        EXPECT_EQ(Printer.Copies, c.Copies) << c.CreatePrint << " " << c.SendPrint << " " << c.Direct;
        // Signing is offered; the signing service tells it is not here.
        EXPECT_EQ(Dialogs.Texts().contains(QString::fromUtf8(Docsign::NotAvailableText)), c.Signed);
    }
    // The print manager's copies are back to one.
    EXPECT_EQ(Printmanager::PrintManager()->Options().Copies, 1);
}

TEST_F(PersonaTest, TheFicheIsTheStoredRequestRenderedByTheLayout)
{
    // The print glue and the directory of the layouts must be in place before the dialog prints,
    // as the fiche is rendered during the click on the button.
    Appqumoglue::MaybeInitAppPrint();
    Printmanager::PrintManager()->SetReportDir(Testpaths::Path(Testpaths::DataDir));
    SetSettings(1, QStringLiteral("IS_PERSONACREATEMELDINGPRINT = 16"));
    const int pemID = Show(TPersonaMeldingTypes::UpdateBetalingsGegevens, 1, TPersonaIDType::Betalingsgegevens,
                           [](TPersonaMeldingForm& dialog) { dialog.BMaakMelding()->click(); });
    ASSERT_GT(pemID, 0);
    // Exactly one report, and ASSERT because at(0) is used below.
    ASSERT_EQ(Printer.Reports.size(), 1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("fiche.pdf"));
    // The prepared report is checked by way of a PDF: its text can be read back, so the test sees
    // what would be on paper and not the layout's internals.
    Preparedreport::ExportToPDF(Printer.Reports.at(0), pdf);
    const QString text = Pdftext::Text(pdf);
    // The id on paper must be that of the row just made, which ties the fiche to the stored
    // request.
    EXPECT_TRUE(text.contains(QStringLiteral("Persona melding %1").arg(pemID))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("IBAN BE14063123456783"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("BIC GKCCBEBB")));
    // The fiscal state's data belong to another type: not printed.
    EXPECT_FALSE(text.contains(QStringLiteral("Fiscale toestand")));
}

TEST_F(PersonaTest, TheMailLabelsSayWhereTheFicheGoes)
{
    // The mail bit for this type is 16, as for printing and signing. The drives in this test only
    // read the labels and never click, so nothing is made or mailed.
    SetSettings(1, QStringLiteral("IS_PERSONACREATEMELDINGMAIL = 16"));
    Show(TPersonaMeldingTypes::UpdateBetalingsGegevens, 1, TPersonaIDType::Betalingsgegevens,
         [](TPersonaMeldingForm& dialog) {
             EXPECT_FALSE(dialog.LMail()->isHidden());
             EXPECT_EQ(dialog.LMail()->text(), QStringLiteral("Mailen van de melding na aanmaak melding naar"));
             EXPECT_EQ(dialog.LRecip()->text(), QStringLiteral("bart.dewilde@zonnedal.be"));
         });
    // The creation bit is cleared in the same statement; left at 16, both moments of mailing would
    // be set and the label could not show that "na versturen" comes from the second setting.
    SetSettings(1, QStringLiteral("IS_PERSONACREATEMELDINGMAIL = 0, IS_PERSONASENDMELDINGMAIL = 16"));
    // Removes the only address the label showed before. The dialog must then say so in red and not
    // leave the label empty.
    Exec(QStringLiteral("UPDATE PERSONEEL SET PS_EMAIL = NULL WHERE PS_ID = 2"));
    Show(TPersonaMeldingTypes::UpdateBetalingsGegevens, 1, TPersonaIDType::Betalingsgegevens,
         [](TPersonaMeldingForm& dialog) {
             EXPECT_EQ(dialog.LMail()->text(), QStringLiteral("Mailen van de melding na versturen melding naar"));
             EXPECT_EQ(dialog.LRecip()->text(), QStringLiteral("Kon geen email adres bepalen om de melding te mailen."));
             EXPECT_TRUE(dialog.LRecip()->styleSheet().contains(QStringLiteral("red")));
         });
    // Other types' bits show nothing.
    SetSettings(1, QStringLiteral("IS_PERSONASENDMELDINGMAIL = 32"));
    // The creation setting is still 0 from the step before, so the 32 is the only mail bit set. It
    // belongs to another type, and both labels stay hidden although the address is missing too.
    Show(TPersonaMeldingTypes::UpdateBetalingsGegevens, 1, TPersonaIDType::Betalingsgegevens,
         [](TPersonaMeldingForm& dialog) {
             EXPECT_TRUE(dialog.LMail()->isHidden());
             EXPECT_TRUE(dialog.LRecip()->isHidden());
         });
}

TEST_F(PersonaTest, WithoutAMailServerTheFicheIsNotMailed)
{
    SetSettings(1, QStringLiteral("IS_PERSONACREATEMELDINGMAIL = 16"));
    const int pemID = Show(TPersonaMeldingTypes::UpdateBetalingsGegevens, 1, TPersonaIDType::Betalingsgegevens,
                           [](TPersonaMeldingForm& dialog) { dialog.BMaakMelding()->click(); });
    // The notification itself is made and its id returned: mailing comes after the creation, and a
    // failure there does not undo it.
    EXPECT_GT(pemID, 0);
    ASSERT_GE(Dialogs.Count(), 1);
    // Only the opening line is compared, up to its line break; what follows is left free.
    EXPECT_TRUE(Dialogs.Last().Text.startsWith(QStringLiteral("Elektronisch versturen van meldingen kan enkel via:\n")))
        << Dialogs.Last().Text.toStdString();
}

TEST_F(PersonaTest, TheFicheIsMailedWithTheInstitutionsTextAndTheNamesFilledIn)
{
    QTemporaryDir dir;
    TestCertificate cert;
    QString error;
    // The certificate is made anew in the temporary directory, so both it and the received mails
    // disappear with the test.
    ASSERT_TRUE(TestCertificate::Make(dir.path(), QStringLiteral("smtp"), cert, &error)) << error.toStdString();
    // Made before the peer starts, as the peer is told to write its mails there.
    QDir(dir.path()).mkdir(QStringLiteral("out"));
    const QString out = dir.filePath(QStringLiteral("out"));
    const QString user = QStringLiteral("secretariaat@zonnebloem.test");
    const QString password = QStringLiteral("Zonnebloem-Geheim-4455");
    PeerProcess peer(Testpaths::Path(Testpaths::NetPeers, "/smtp_peer.py"),
                     {QStringLiteral("--outdir"), out, QStringLiteral("--cert"), cert.CertFile, QStringLiteral("--key"),
                      cert.KeyFile, QStringLiteral("--mode"), QStringLiteral("starttls"), QStringLiteral("--user"), user,
                      QStringLiteral("--password"), password});
    // Also guards the port: peer.Port() below has a meaning only once the peer runs.
    ASSERT_TRUE(peer.Started()) << peer.Error().toStdString();
    // The mail server as the settings file keeps it (the password sealed).
    TSMTPSettings smtp;
    smtp.Host = QStringLiteral("127.0.0.1");
    smtp.Port = peer.Port();
    smtp.UserName = user;
    smtp.Password = password;
    // The peer shows a certificate made for this run, which no known authority has signed. Naming
    // the same file here lets the mailer verify it.
    smtp.CAFile = cert.CertFile;
    // Saved before the dialog opens; the mailer takes its server from these settings and not from
    // the test's variable.
    Screenmailer::SaveSettings(smtp);

    // The value is an SQL expression, which SetSettings passes on as it is: char(10) puts a real
    // line break in the text. The two markers are written in different case on purpose of the
    // check below: both must be replaced by the name, whatever their case.
    SetSettings(1, QStringLiteral("IS_PERSONACREATEMELDINGMAIL = 16, IS_PERSONAMAILTEKST = "
                                  "'Dag {ps_voornaam} {PS_Naam},' || char(10) || 'hierbij je fiche.'"));
    // Registered beforehand, because the question appears during the click, while Show has not
    // returned yet.
    Dialogs.ExpectQuestion(mrYes, QStringLiteral("Deze mail versturen?"));
    const int pemID = Show(TPersonaMeldingTypes::UpdateBetalingsGegevens, 1, TPersonaIDType::Betalingsgegevens,
                           [](TPersonaMeldingForm& dialog) { dialog.BMaakMelding()->click(); });
    ASSERT_GT(pemID, 0);
    // The mail is taken in by another process, so the test waits for its line, at most 8 seconds.
    // An empty line means that no mail came; the peer's error output then goes into the message.
    const QByteArray line = peer.WaitForLine("RECEIVED", 8000);
    ASSERT_FALSE(line.isEmpty()) << peer.StandardError().toStdString();
    // "RECEIVED" and the space after it are 9 characters, so mid(9) leaves the name of the mail:
    // for "RECEIVED 1" the file read is 1.json in the output directory.
    QFile json(out + QLatin1Char('/') + QString::fromLatin1(line.mid(9).trimmed()) + QStringLiteral(".json"));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const QJsonObject mail = QJsonDocument::fromJson(json.readAll()).object();
    EXPECT_EQ(mail.value(QStringLiteral("subject")).toString(),
              QStringLiteral("Persona melding Wijzigen betalingsgegevens - Bart De Wilde"));
    EXPECT_TRUE(mail.value(QStringLiteral("to")).toString().contains(QStringLiteral("bart.dewilde@zonnedal.be")));
    // Only the start is compared, as the line break and the rest of the text come after it.
    EXPECT_TRUE(mail.value(QStringLiteral("plain")).toString().startsWith(QStringLiteral("Dag Bart De Wilde,")))
        << mail.value(QStringLiteral("plain")).toString().toStdString();
    const QJsonArray attachments = mail.value(QStringLiteral("attachments")).toArray();
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments.at(0).toObject().value(QStringLiteral("filename")).toString(),
              QStringLiteral("PersonaMelding_%1.pdf").arg(pemID));
}

TEST_F(PersonaTest, AConsultationAsksOnlyForTheInstitution)
{
    // Set up by hand, since Show opens the dialog through ShowMeldingForm and this test needs the
    // entry for consultations.
    WhenModal([](QWidget& modal) {
        auto* dialog = dynamic_cast<TPersonaMeldingForm*>(&modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->Raadpleging());
        EXPECT_TRUE(dialog->LEGevolmachtigde()->isHidden());
        EXPECT_TRUE(dialog->LGevolmachtigde()->isHidden());
        EXPECT_TRUE(dialog->deBeginDatum()->isHidden());
        EXPECT_TRUE(dialog->cfDirectSend()->isHidden());
        // Hidden yet ticked: the user is not asked, but the request still says to send at once.
        EXPECT_TRUE(dialog->cfDirectSend()->isChecked());
        EXPECT_TRUE(dialog->LMail()->isHidden());
        dialog->BMaakMelding()->click();
    });
    // 0 is neither the id of a notification nor the -1 of a cancelled dialog, so a caller must not
    // use it as a key.
    EXPECT_EQ(TPersonaMeldingForm::ShowRaadplegingForm(nullptr, TPersonaMeldingTypes::MultimediaMelding, 1, 2,
                                                       QStringLiteral("De Wilde"), QStringLiteral("Bart"), 2,
                                                       TPersonaIDType::Persoon),
              0);
    EXPECT_EQ(Value(QStringLiteral("SELECT PEM_METHOD FROM PERSONAMELDING WHERE PEM_TYPEMELDING = 11")).toInt(),
              int(THTTPMethod::mtGET));
}

// --- the log

namespace {

// Puts a notification straight into the tables, past the job and its checks, so a test can choose
// any status, environment or date. Staff member 1 and institution 2 are fixed. The id is used for
// both rows, so it must be free in both tables.
void AddMelding(TEmbeddedSession& session, int id, int type, int method, int status, int omgeving, int flags,
                int pidType, qint64 dataFk, const QString& aangemaakt)
{
    // Goes first, because the notification refers to it by PEM_PERSONAID_FK.
    session.Exec(QStringLiteral("INSERT INTO PERSONAID (PID_ID, PID_PERSONEEL_FK, PID_TYPE, PID_DATA_FK) "
                                "VALUES (%1, 1, %2, %3)")
                     .arg(id)
                     .arg(pidType)
                     .arg(dataFk));
    // %1 occurs twice, as the notification's key and as the reference to the row above; arg()
    // fills both at once.
    session.Exec(QStringLiteral("INSERT INTO PERSONAMELDING (PEM_ID, PEM_PERSONEEL_FK, PEM_INSTELLING_FK, "
                                "PEM_TYPEMELDING, PEM_METHOD, PEM_STATUS, PEM_OMGEVING, PEM_FLAGS, PEM_PERSONAID_FK, "
                                "PEM_AANGEMAAKTOP) VALUES (%1, 1, 2, %2, %3, %4, %5, %6, %1, '%7')")
                     .arg(id)
                     .arg(type)
                     .arg(method)
                     .arg(status)
                     .arg(omgeving)
                     .arg(flags)
                     .arg(aangemaakt));
}

} // namespace

TEST_F(PersonaTest, TheLogShowsStatusTypeAndEnvironmentAndFiltersOnKindAndKey)
{
    TEmbeddedSession& s = *Server->Session();
    // The ids and the dates run in a different order (102 is the oldest, then 101, then 103), so
    // sorting by id would be seen. 101 and 103 are of the same type 10 but differ in method.
    AddMelding(s, 101, 10, 3, 0, 1, 2, 8, 55, QStringLiteral("2025-10-03T10:00:00.000"));
    AddMelding(s, 102, 5, 1, 4, 3, 0, 3, 1, QStringLiteral("2025-10-02T10:00:00.000"));
    AddMelding(s, 103, 10, 0, 6, 2, 0, 8, 56, QStringLiteral("2025-10-04T10:00:00.000"));
    TPersonaLogFrame frame;
    frame.SetParams(1, TPersonaStatusVoor::svAlles, false, -1);
    TQumoClientDataSet& cds = *frame.CDSMeldingen();
    // Newest first; the demo's notification of 2025 too.
    EXPECT_EQ(Datasetkolom::Teksten(cds, "PEM_ID"), (QStringList{"103", "101", "102", "1"}));
    EXPECT_EQ(Datasetkolom::Teksten(cds, "Status"),
              (QStringList{"Vervalt", "Te verzenden", "Persona fout", "Verwerkt"}));
    // The text depends on type and method together: type 10 gives "Melden plage" with method 0
    // (row 103) and "Verwijderen plage" with method 3 (row 101).
    EXPECT_EQ(Datasetkolom::Teksten(cds, "MeldingType"),
              (QStringList{"Melden plage", "Verwijderen plage", "Wijzigen betalingsgegevens",
                           "Wijzigen verblijfplaats"}));
    EXPECT_EQ(Datasetkolom::Teksten(cds, "Omgeving"), (QStringList{"E2EPROD", "PROD", "E2ETEST", "E2ETEST"}));
    // Row 101 was stored with flags 2 and row 102 with 0; the field shows that flag as a yes or
    // no.
    cds.Locate(QStringLiteral("PEM_ID"), QVariant(101));
    EXPECT_TRUE(cds.FieldByName(QStringLiteral("PEM_DIGISIGN"))->AsBoolean());
    cds.Locate(QStringLiteral("PEM_ID"), QVariant(102));
    EXPECT_FALSE(cds.FieldByName(QStringLiteral("PEM_DIGISIGN"))->AsBoolean());
    // Row 101, with status 0, is the one still to send. The cursor is on 102 at this point, so the
    // frame has to look at other rows and yet leave the cursor where it was.
    EXPECT_TRUE(frame.HasToSend());
    EXPECT_EQ(cds.FieldByName(QStringLiteral("PEM_ID"))->AsInteger(), 102) << "the current row stays";

    // Study leave only, then only of one record; -1 lets every key through.
    frame.SetIDTypes(TPersonaIDTypes{TPersonaIDType::Plage});
    // Setting the kinds or the key changes nothing on screen by itself; the rows follow only after
    // ApplyFilter. Kind 8 leaves 101 and 103.
    frame.ApplyFilter();
    EXPECT_EQ(Datasetkolom::Teksten(cds, "PEM_ID"), (QStringList{"103", "101"}));
    frame.SetFilterDataFK(56);
    frame.ApplyFilter();
    EXPECT_EQ(Datasetkolom::Teksten(cds, "PEM_ID"), (QStringList{"103"}));
    // Only rows that pass the filter count: 101 is still to send but has key 55, so it is hidden,
    // and 103 has status 6.
    EXPECT_FALSE(frame.HasToSend());
    frame.SetFilterDataFK(-1);
    frame.ApplyFilter();
    EXPECT_EQ(Datasetkolom::Teksten(cds, "PEM_ID"), (QStringList{"103", "101"}));
    frame.ClearMeldingTypeFilter();
    frame.ApplyFilter();
    EXPECT_EQ(cds.RecordCount(), 4);

    // The same parameters do not read again; forced they do.
    AddMelding(s, 104, 2, 0, 0, 0, 0, 1, 1, QStringLiteral("2025-10-05T10:00:00.000"));
    // The table now holds five rows, but the frame still shows four: equal parameters are taken as
    // nothing to do. The third argument forces the read, needed after a change in the table
    // itself.
    frame.SetParams(1, TPersonaStatusVoor::svAlles, false, -1);
    EXPECT_EQ(cds.RecordCount(), 4);
    frame.SetParams(1, TPersonaStatusVoor::svAlles, true, -1);
    EXPECT_EQ(cds.RecordCount(), 5);
    // One institution only: Sint-Michiels holds 101 to 104, not the demo's.
    frame.SetParams(1, TPersonaStatusVoor::svInstelling, false, 2);
    // The parameters differ this time, so the rows are read again without force.
    EXPECT_EQ(cds.RecordCount(), 4);
}

TEST_F(PersonaTest, TheLogsDetailsFollowTheRowAndADeleteIsAnnounced)
{
    TPersonaLogFrame frame;
    int deleted = 0;
    // Called after a deletion that went through; the counter shows below that the refused attempt
    // did not call it.
    frame.AfterDeleteMelding = [&deleted](TPersonaLogFrame&) { ++deleted; };
    AddMelding(*Server->Session(), 101, 5, 1, 3, 0, 0, 3, 1, QStringLiteral("2025-10-03T10:00:00.000"));
    frame.SetParams(1, TPersonaStatusVoor::svAlles, true, -1);
    TQumoClientDataSet& cds = *frame.CDSMeldingen();
    // The newest row comes first, so the frame opens on the one just added.
    ASSERT_EQ(cds.FieldByName(QStringLiteral("PEM_ID"))->AsInteger(), 101);
    // The demo's processed notification cannot go; the failed one can.
    cds.Locate(QStringLiteral("PEM_ID"), QVariant(1));
    // A refusal is an exception and not a false result, so callers must be ready to catch it.
    EXPECT_THROW(frame.DeleteMelding(), EClientError);
    cds.Locate(QStringLiteral("PEM_ID"), QVariant(101));
    Dialogs.ExpectQuestion(mrYes, QStringLiteral("verwijderen"));
    EXPECT_TRUE(frame.DeleteMelding());
    EXPECT_EQ(deleted, 1);
    // Looked up in the table and not in the frame, since a row could vanish from the list and
    // still be stored.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM PERSONAMELDING WHERE PEM_ID = 101")).toInt(), 0);
    // The details show the current notification only on their page.
    ASSERT_EQ(cds.FieldByName(QStringLiteral("PEM_ID"))->AsInteger(), 1);
    frame.PCLog()->setCurrentIndex(1);
    // The details are loaded when their page comes to the front, for the row that is current in
    // the list.
    EXPECT_EQ(frame.fraDetails()->CDSLog->FieldByName(QStringLiteral("PEM_ID"))->AsInteger(), 1);
    // Going back to the list closes the details' dataset, so that moving through the rows does not
    // read details nobody sees.
    frame.PCLog()->setCurrentIndex(0);
    EXPECT_FALSE(frame.fraDetails()->CDSLog->Active());
}

// --- the fiscal frame

TEST_F(PersonaTest, TheFiscalFrameCountsTheDependants)
{
    TPersoneelFiscaalFrame frame;
    // The order of Edits() is part of what is tested: the list of results below is compared by
    // position.
    ASSERT_EQ(frame.Edits().size(), 12);
    for (QLineEdit* edit : frame.Edits()) {
        EXPECT_EQ(edit->text(), QStringLiteral("0"));
        EXPECT_TRUE(edit->isReadOnly());
    }
    // A family dataset in memory, with just the fields the count needs here. The fields must be
    // defined before CreateDataSet opens it for Append.
    TDataSet gezin;
    gezin.FieldDefs().Add(QStringLiteral("PG_KIND"), TFieldType::ftString, 1);
    gezin.FieldDefs().Add(QStringLiteral("PG_TENLASTE"), TFieldType::ftString, 1);
    gezin.FieldDefs().Add(QStringLiteral("PG_FLAGS"), TFieldType::ftInteger);
    gezin.FieldDefs().Add(QStringLiteral("PG_VerwantschapExtra"), TFieldType::ftString, 1);
    gezin.FieldDefs().Add(QStringLiteral("PG_GEBOORTEDATUM"), TFieldType::ftDate);
    gezin.CreateDataSet();
    const struct
    {
        // PG_KIND and PG_TENLASTE hold "+" for yes and "-" for no. In Flags 1 stands for disabled
        // and 2 for in need of care, as the rows below show.
        const char* Kind;
        const char* TenLaste;
        int Flags;
        const char* Verwantschap;
        QDate Geboren;
    } leden[] = {
        {"+", "+", 0, "0", QDate(2015, 3, 1)},  // a child
        {"+", "+", 1, "0", QDate(2017, 3, 1)},  // a disabled child
        {"+", "-", 0, "0", QDate(1999, 3, 1)},  // a child not dependent
        {"-", "+", 0, "1", QDate(1950, 3, 1)},  // a parent of 65 and more
        {"-", "+", 1, "0", QDate(1980, 3, 1)},  // another person, disabled
        {"-", "+", 2, "0", QDate(1985, 3, 1)},  // in need of care
    };
    for (const auto& lid : leden) {
        gezin.Append();
        gezin.FieldByName(QStringLiteral("PG_KIND"))->SetAsString(QString::fromLatin1(lid.Kind));
        gezin.FieldByName(QStringLiteral("PG_TENLASTE"))->SetAsString(QString::fromLatin1(lid.TenLaste));
        gezin.FieldByName(QStringLiteral("PG_FLAGS"))->SetAsInteger(lid.Flags);
        gezin.FieldByName(QStringLiteral("PG_VerwantschapExtra"))->SetAsString(QString::fromLatin1(lid.Verwantschap));
        gezin.FieldByName(QStringLiteral("PG_GEBOORTEDATUM"))->SetAsDate(lid.Geboren);
        gezin.Post();
    }
    // The date is passed in, so ages do not shift with the day the test runs: born on 1 March
    // 1950, the parent is 75 on 1 October 2025. Five of the six rows are dependants: three valid
    // (the first child, the parent, the one in need of care) and two disabled. The child born in
    // 1999 counts only among the three children.
    frame.Calculate(&gezin, QDate(2025, 10, 1));
    QStringList shown;
    for (QLineEdit* edit : frame.Edits())
        shown << edit->text();
    // Children 3 (1 valid and 1 disabled dependent), another disabled
    // person, a valid parent of 65+, one in need of care; 3 valid and 2
    // disabled dependants in all.
    EXPECT_EQ(shown, (QStringList{"3", "1", "1", "1", "0", "1", "1", "1", "0", "3", "2", "1"}));
}

// Sending at once is the server's decision too: the institution's live-call
// bit of the type, or the user's right to open a sending screen.
TEST_F(PersonaTest, TheServerRefusesASendAtOnceThatTheUserMayNotMake)
{
    // The three users differ only in their rights: the first may open the dialog, the second also
    // a sending screen, the third neither.
    Server->CreateUser(QStringLiteral("secretaris"), {{QStringLiteral("TPersonaMeldingForm"), 4}});
    Server->CreateUser(QStringLiteral("verzender"), {{QStringLiteral("TPersonaMeldingForm"), 4},
                                                    {QStringLiteral("TPSPersonaVersturenMeldingenPerIGForm"), 1}});
    Server->CreateUser(QStringLiteral("gast"));
    // Runs the creation job as the given user and folds the outcome into one text: the first
    // error's diagnosis, or "id 1". That 1 is not the notification's id but the comparison PEMID()
    // > 0, which arg() writes as 1 or 0; so "id 0" would mean no error and no notification either.
    auto make = [this](const QString& user, bool direct) {
        TPersonaMeldingJobdataRequest request;
        request.SetMeldingType(TPersonaMeldingTypes::UpdateBetalingsGegevens);
        request.SetPSID(2);
        request.SetISID(1);
        request.SetDataFk(2);
        request.SetBeginDatum(QDateTime(QDate(2025, 10, 6), QTime()));
        request.SetPersonaIDType(TPersonaIDType::Betalingsgegevens);
        request.SetDirectSend(direct);
        TQumoCreateMeldingResult result;
        // The login gives a connection of that user's own, so the job is judged by his rights and
        // not by those of the fixture's session.
        result.FromJsonString(
            Server->Login(user)->Server().ExecuteJob(507, -1, QVariantList{request.ToJsonString(true)}));
        return result.VraagErrors()->HasErrors() ? result.VraagErrors()->fouten()->Items(0)->diagnose()
                                                 : QStringLiteral("id %1").arg(result.PEMID() > 0);
    };
    const QString made = QStringLiteral("id 1");
    const QString refused = QStringLiteral("U mag deze melding niet meteen verzenden");
    EXPECT_EQ(make(QStringLiteral("secretaris"), false), made);
    // The same user and the same data as one line earlier; only the wish to send at once differs,
    // so that is what is refused.
    EXPECT_EQ(make(QStringLiteral("secretaris"), true), refused);
    EXPECT_EQ(make(QStringLiteral("verzender"), true), made);
    // The institution sends this type at once (bit 32): anyone who may make it.
    SetSettings(1, QStringLiteral("IS_PERSONALIVECALL = 32"));
    EXPECT_EQ(make(QStringLiteral("secretaris"), true), made);
    // In this setting the bit is 2 to the power of the type's number: type 5 has 32, study leave
    // (10) has 1024. The print, sign and mail settings use 16 for type 5, one place lower, so the
    // values cannot be carried over. 64 belongs to another type, and the refusal is back.
    SetSettings(1, QStringLiteral("IS_PERSONALIVECALL = 64"));
    EXPECT_EQ(make(QStringLiteral("secretaris"), true), refused);
    // Making one at all needs the right on the dialog.
    try {
        // Here make() does not return: the missing right stops the job before it runs and arrives
        // as an EServerError, not as an error inside the result.
        make(QStringLiteral("gast"), false);
        ADD_FAILURE() << "made without the right";
    } catch (const EServerError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Onvoldoende rechten"))) << e.Message().toStdString();
    }
}
