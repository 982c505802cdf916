// The PERS wizard from its menu entry on the demo school: the look-ups and
// their defaults, one form of each type made by its server job (the job
// data the server received and the rows it made), when "&Aanmaken" may be
// pressed, the dates and labels a type sets, opening the new form in the
// screen of its type, and Pers 16tris with its job, prints and mails.

#include "Frmperswizard.h"
#include "Perswizard.h"
#include "Pdftext.h"
#include "Qtprint.h"
#include "Typing.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "db/Connection.h"
#include "net/Massmailer.h"
#include "report/Appqumoglue.h"
#include "report/Preparedreport.h"
#include "report/Printmanager.h"
#include "report/Reportoutput.h"
#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "staffforms/Persjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Screenmailer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <functional>

namespace {

// Ids from the demo school's data. Institutions, staff members and mandated persons are numbered
// separately, so 1 is De Zonnebloem in one look-up and Katrien in another.
constexpr int Zonnebloem = 1;
constexpr int SintMichiels = 2;
constexpr int Katrien = 1;
constexpr int Bart = 2;
constexpr int Sofie = 3;
constexpr int Lies = 6;
constexpr int HildeZonnebloem = 5;
// The effective date of the tests. It falls inside Katrien's sickness of 3 to 28 November 2026 and
// inside the two sicknesses Pers16trisTest adds, and the 1 September that Pers 18 expects is
// derived from it. Moving it means checking those dates again.
const QDate cGeldigheid(2026, 11, 10);

// The printer of the tests: every print's text.
class TTestPrinter : public TReportDevices
{
public:
    // The current devices are read in the initialiser, before SetDevices replaces them; in the
    // other order the destructor would put this object back instead of the earlier devices.
    TTestPrinter() : FVorige(Reportoutput::Devices()) { Reportoutput::SetDevices(this); }
    ~TTestPrinter() override { Reportoutput::SetDevices(FVorige); }
    // A copy would put the earlier devices back when it dies, while the first printer is still in
    // use.
    TTestPrinter(const TTestPrinter&) = delete;
    TTestPrinter& operator=(const TTestPrinter&) = delete;

    bool Print(const TPreparedReport& report, const TPrintOptions&) override
    {
        // The number of prints so far names the file, so the first print is p0.pdf and the second
        // p1.pdf. The name stays unique because the list grows by one at the end of each print.
        const QString file = FDir.filePath(S("p%1.pdf").arg(Afgedrukt.size()));
        Preparedreport::ExportToPDF(report, file);
        Afgedrukt << Pdftext::Text(file);
        return true;
    }
    // No preview window is made, so a caller gets a null pointer.
    QWidget* Preview(const TPreparedReport&, QWidget*) override { return nullptr; }
    QString DefaultPrinterName() const override { return S("Testprinter"); }
    QStringList PrinterNames() const override { return {S("Testprinter")}; }

    QStringList Afgedrukt;

private:
    // Borrowed, not owned: the destructor hands it back to Reportoutput and does not delete it.
    TReportDevices* FVorige = nullptr;
    QTemporaryDir FDir;
};

// A type's screen as the form screens read the form: the wizard fills its
// parameters from the new form's keys.
class TStandInPersForm : public TQumoDBForm
{
public:
    explicit TStandInPersForm(QWidget* parent) : TQumoDBForm(parent)
    {
        CDSPers = CreateClientDataSet(S("DSPPersID"), S("CDSPers"));
        SetMainDataSource(CreateDataSource(CDSPers));
    }
    TQumoClientDataSet* CDSPers = nullptr;
};

// Runs the wizard against an embedded server with the real Pers jobs. Each job's handler is
// wrapped in one that first notes the call in FJobs, so a test can compare what the wizard sent
// with the rows the job then wrote.
class PerswizardformTest : public TModuleTest
{
protected:
    PerswizardformTest() : TModuleTest("PerswizardformTest") {}

    // The handlers have to be registered before SetUp wraps them, because SetUp asks the server
    // for the existing ones.
    void PrepareServer() override { Persjobs::RegisterPersJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffforms");
        QList<int> jobs;
        // Jobs 43 up to and including 60, then 62, 63 and 81. A job outside this list still runs
        // but leaves nothing in FJobs, so a new type's job must be added here before a test can
        // see it.
        for (int job = 43; job <= 60; ++job)
            jobs << job;
        jobs << 62 << 63 << 81;
        for (int job : std::as_const(jobs)) {
            // Works on a copy of the handler and changes Execute alone, so its other settings go
            // back to the server as they were. The original Execute is kept in its own variable
            // for the wrapper to call.
            TServerJobHandler handler = FServer.Server().JobHandler(job);
            const TServerJobHandler::TExecute execute = handler.Execute;
            // The call is noted before the real handler runs, so a job that fails on the server is
            // recorded as well. The job number is captured by value because the loop variable
            // moves on.
            handler.Execute = [this, job, execute](TEmbeddedSession& session, int jobID, const QVariant& data) {
                FJobs.push_back({job, jobID, data.toList()});
                return execute(session, jobID, data);
            };
            FServer.Server().RegisterJobHandler(job, std::move(handler));
        }
    }

    // Opens the wizard and fills the common fields; -1 leaves a look-up untouched. The institution
    // goes before the staff member, whose look-up is disabled until an institution is chosen. The
    // fixed date replaces today's, which the wizard starts with. Returns null when the form does
    // not open, so callers check the result first.
    TPersWizardForm* Wizard(int instelling = Zonnebloem, int personeelslid = Katrien)
    {
        auto* wizard = OpenFromMenu<TPersWizardForm>();
        if (!wizard)
            return nullptr;
        wizard->EDGeldigheid->SetDate(cGeldigheid);
        if (instelling != -1)
            wizard->LUInstelling->SetLookupID(instelling);
        if (personeelslid != -1)
            wizard->LUPersoneel->SetLookupID(personeelslid);
        return wizard;
    }

    // The value of a job-data slot as text ("2026-11-10" for a date).
    static QString Slot(const QVariantList& data, int index)
    {
        // The index must exist in the list, so check the size of the job data before calling this.
        // An empty slot gives an empty text.
        const QVariant& v = data.at(index);
        return v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString();
    }

    // One call as the server received it. JobID is -1 for a form made on its own and a positive
    // number shared by the forms of a Pers 16tris run.
    struct TJob
    {
        int Job;
        int JobID;
        QVariantList Data;
    };
    // In order of arrival and not emptied between presses; a test compares sizes or clears it. A
    // reference to an entry is no longer valid once the next job is added.
    std::vector<TJob> FJobs;
};

TEST_F(PerswizardformTest, TheWizardOpensWithItsTypesAndFillsItsLookUpsPerInstitution)
{
    auto* wizard = OpenFromMenu<TPersWizardForm>();
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->Caption(), S("PS Pers Wizard"));
    EXPECT_EQ(wizard->TabCaption(), S("Nieuwe Pers aanmaken"));
    QStringList items;
    for (int i = 0; i < wizard->CBType->count(); ++i)
        items << wizard->CBType->itemText(i);
    // The order matters as much as the texts: the type's number is used as the index in this list.
    EXPECT_EQ(items, Perswizard::TypeCaptions());
    EXPECT_EQ(wizard->CBType->maxVisibleItems(), 10);
    EXPECT_EQ(wizard->TypePers(), -1);
    EXPECT_EQ(wizard->EDGeldigheid->Date(), QDate::currentDate());
    EXPECT_TRUE(wizard->CDSInstellingen->NamedFilterActive(S("Geen onbekende instelling")));
    EXPECT_FALSE(wizard->LUPersoneel->isEnabled());
    EXPECT_FALSE(wizard->LUGemandateerde->isEnabled());
    EXPECT_FALSE(wizard->BAanmaken->isEnabled());

    // Sint-Michiels has one mandated person, who is chosen; De Zonnebloem two.
    wizard->LUInstelling->SetLookupID(SintMichiels);
    // Choosing the institution is what enables the staff look-up.
    EXPECT_TRUE(wizard->LUPersoneel->isEnabled());
    EXPECT_EQ(wizard->CPID(), 4);
    // Locate also moves the set to Sofie's record, which the next check reads.
    EXPECT_TRUE(wizard->CDSPersoneel->Locate(S("PS_ID"), Sofie));
    EXPECT_EQ(wizard->CDSPersoneel->FieldByName(S("PS_DESCRIPTION"))->AsString(),
              S("SMA 28802270119 Sofie Martens"));
    wizard->LUInstelling->SetLookupID(Zonnebloem);
    // The person chosen automatically for the previous institution must not stay behind: with two
    // candidates there is no default, so the id goes from 4 back to -1.
    EXPECT_EQ(wizard->CPID(), -1);
    EXPECT_EQ(wizard->CDSGemandateerde->RecordCount(), 2);
    EXPECT_FALSE(wizard->CDSPersoneel->Locate(S("PS_ID"), Sofie));
    EXPECT_TRUE(wizard->CDSPersoneel->Locate(S("PS_ID"), Katrien));
}

// Takes one wizard through the types in turn without reopening it, so values left by one type must
// not disturb the next. For each type it sets the page, fills the details, presses the button, and
// then compares the job data, the message and the rows in the database.
TEST_F(PerswizardformTest, EachTypeIsMadeByItsJobWithTheCommonValuesAndItsRecord)
{
    // Takes whichever id exists rather than a fixed one. Without a row, MIN gives null, which
    // becomes 0 and is stopped by the check below.
    const qint64 adm = Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'ADTS'")).toLongLong();
    const qint64 ambt = Value(S("SELECT MIN(AM_ID) FROM AMBT")).toLongLong();
    ASSERT_GT(adm, 0);
    ASSERT_GT(ambt, 0);
    auto* wizard = Wizard();
    ASSERT_NE(wizard, nullptr);
    // Chosen by hand because this institution has two mandated persons and so no default. The name
    // ends up in slot 5 of the job data.
    wizard->LUGemandateerde->SetLookupID(HildeZonnebloem);
    // What is expected of one type. Waarden is the length of the whole job data, including the
    // seven common slots 0 to 6: Pers 1 with 7 sends nothing of its own, Pers 6 with 9 adds slots
    // 7 and 8.
    struct TGeval
    {
        TPersType Type;
        int Job;
        int Waarden;
        const char* Tabel; // the type's record, keyed to the header
        // Fills the details without which the button stays disabled, or which the test wants in
        // the form; empty when the type can be made as it stands.
        std::function<void()> Vul;
    };
    using enum TPersType;
    // Several types share a table: Pers 9 and 10, Pers 13 and 14, Pers 16 and 16bis. Pers 16tris
    // and Pers 19 are not listed: the first makes several forms in one run and the second is
    // refused, and both have checks of their own.
    const std::vector<TGeval> gevallen = {
        {ptPers1, 43, 7, "PERS01 WHERE PS1_PERS_FK", {}},
        {ptPers2, 44, 12, "PERS02 WHERE PS2_PERS_FK", {}},
        {ptPers3, 45, 9, "PERS03 WHERE PS3_PERS_FK",
         [&] {
             wizard->EDEinddatum->SetDate(QDate(2026, 12, 20));
             wizard->LUAdmToestand3->SetLookupID(adm);
         }},
        {ptPers4, 46, 12, "PERS04 WHERE PS4_PERS_FK",
         [&] {
             // The period encloses Katrien's sickness, which the check after the loop looks for.
             // Both end days count there: 3 to 28 November is 28 - 3 + 1 = 26 days.
             wizard->EDBeginPeriode4->SetDate(QDate(2026, 11, 1));
             wizard->EDEindPeriode4->SetDate(QDate(2026, 11, 30));
         }},
        {ptPers5, 47, 13, "PERS05 WHERE PS5_PERS_FK",
         [&] {
             // Both are needed: with LUATO alone the button stays disabled.
             wizard->LUATO->SetLookupID(adm);
             wizard->LUVervanging1->SetLookupID(Bart);
         }},
        {ptPers6, 48, 9, "PERS06 WHERE PS6_PERS_FK", {}},
        {ptPers7, 49, 8, "PERS07 WHERE PS7_PERS_FK", {}},
        {ptPers8, 50, 8, "PERS08 WHERE PS8_PERS_FK", {}},
        {ptPers9, 51, 12, "PERSV WHERE PSV_PERS_FK", {}},
        {ptPers10, 52, 12, "PERSV WHERE PSV_PERS_FK", {}},
        {ptPers11, 53, 7, "PERS11 WHERE PS11_PERS_FK", {}},
        {ptPers12, 54, 8, "PERS12BLOK WHERE PS12B_PERS_FK", {}},
        {ptPers13, 55, 9, "PERSVB WHERE PV_PERS_FK", [&] { wizard->LUAmbt13->SetLookupID(ambt); }},
        {ptPers14, 56, 9, "PERSVB WHERE PV_PERS_FK", [&] { wizard->LUAmbt14->SetLookupID(ambt); }},
        {ptPers15, 57, 7, "PERS15 WHERE PS15_PERS_FK", {}},
        {ptPers16, 58, 7, "PERS16 WHERE PS16_PERS_FK", {}},
        {ptPers16bis, 62, 7, "PERS16 WHERE PS16_PERS_FK", {}},
        {ptPers17, 59, 7, nullptr, {}},
        {ptPers18, 60, 9, "PERS18 WHERE PS18_PERS_FK", {}},
        {ptPers19bis, 63, 9, "PERS19BIS WHERE P19B_PERS_FK", {}},
    };
    for (const TGeval& geval : gevallen) {
        // Names the type in a failure message, since the checks below are the same for all rows.
        SCOPED_TRACE(Perswizard::TypeCaptions().at(int(geval.Type)).toStdString());
        wizard->SetTypePers(int(geval.Type));
        // Pers 7 moves the date; the others are made on the same day.
        wizard->EDGeldigheid->SetDate(cGeldigheid);
        // The pages are in the order of the types, so the type's number is also the page's index.
        EXPECT_EQ(wizard->PCTypes->currentIndex(), int(geval.Type));
        // Calling an empty std::function throws, hence the test first.
        if (geval.Vul)
            geval.Vul();
        // Stops here if the button is disabled, because click() on a disabled button does nothing
        // and the failure would only show up as a missing job.
        ASSERT_TRUE(wizard->BAanmaken->isEnabled());
        FDialogs.Clear();
        // One press must give exactly one job. If it does not, the dialog texts are printed, as
        // they usually tell why.
        const size_t voor = FJobs.size();
        wizard->BAanmaken->click();
        ASSERT_EQ(FJobs.size(), voor + 1) << FDialogs.Texts().join(u'|').toStdString();
        const TJob& job = FJobs.back();
        EXPECT_EQ(job.Job, geval.Job);
        EXPECT_EQ(job.JobID, -1);
        ASSERT_EQ(job.Data.size(), geval.Waarden);
        EXPECT_EQ(job.Data.at(0).toInt(), Zonnebloem);
        EXPECT_EQ(job.Data.at(1).toInt(), -1);
        // The wizard settles the form's id before calling the job and sends it along in slot 2, so
        // it can find the new form afterwards.
        EXPECT_EQ(job.Data.at(2).toLongLong(), wizard->PersID());
        EXPECT_EQ(job.Data.at(3).toInt(), int(geval.Type));
        EXPECT_EQ(job.Data.at(4).toInt(), Katrien);
        // Pers 15 gets the first name in front; the other types listed send the surname first.
        EXPECT_EQ(Slot(job.Data, 5), geval.Type == ptPers15 ? S("Hilde Verbruggen") : S("Verbruggen Hilde"));
        EXPECT_EQ(Slot(job.Data, 6), cGeldigheid.toString(Qt::ISODate));
        EXPECT_EQ(FDialogs.Texts(),
                  (QStringList{S("Een %1 werd met succes aangemaakt.").arg(Admtypes::PersTypeToString(geval.Type))}));
        // The form on the server, under the id the wizard reserved.
        EXPECT_EQ(Rows(S("SELECT PR_TYPE, PR_PERSONEEL_FK, PR_INSTELLING_FK, PR_CONTACT, DC_OMSCHRIJVING FROM PERS "
                         "JOIN INSTELLINGDOCUMENT ON DC_ID = PR_DOCUMENT_FK WHERE PR_ID = %1")
                           .arg(wizard->PersID())),
                  (QStringList{S("%1|%2|%3|%4|%5")
                                   .arg(int(geval.Type))
                                   .arg(Katrien)
                                   .arg(Zonnebloem)
                                   .arg(Slot(job.Data, 5), Admtypes::PersTypeToString(geval.Type))}));
        // The text in Tabel ends with the key column, so "PERS01 WHERE PS1_PERS_FK" becomes a full
        // condition once " = id" is added. One row is enough; the exact number is not checked.
        if (geval.Tabel)
            EXPECT_GE(Value(S("SELECT COUNT(*) FROM %1 = %2").arg(S(geval.Tabel)).arg(wizard->PersID())).toInt(), 1);
    }
    // Pers 4's details are Katrien's sickness in the period, with its days.
    EXPECT_TRUE(Rows(S("SELECT PS4D_BEGINDATUM, PS4D_EINDDATUM, PS4D_DAGEN FROM PERS04D JOIN PERS04 ON PS4_ID = "
                       "PS4D_PERS04_FK JOIN PERS ON PR_ID = PS4_PERS_FK WHERE PR_TYPE = 3"))
                    .contains(S("2026-11-03|2026-11-28|26")));
}

// Ticked boxes travel as one number in slot 7, and the same number must end up in PERS06.
TEST_F(PerswizardformTest, Pers6SendsTheSumOfTheTickedChanges)
{
    auto* wizard = Wizard();
    ASSERT_NE(wizard, nullptr);
    wizard->SetTypePers(int(TPersType::ptPers6));
    EXPECT_FALSE(wizard->LUAdmToestand6->isEnabled());
    // The boxes are found by their caption, so the test does not depend on their place in the
    // list.
    for (QCheckBox* box : std::as_const(wizard->CBWijzigingen))
        if (box->text() == S("Woonplaats") || box->text() == S("Partner"))
            box->setChecked(true);
    wizard->BAanmaken->click();
    ASSERT_FALSE(FJobs.empty());
    // 258 is 256 + 2, which fits one bit for each of the two ticked boxes.
    EXPECT_EQ(FJobs.back().Data.at(7).toInt(), 258);
    // The administrative state is still disabled at this point, so -1 is sent for it.
    EXPECT_EQ(FJobs.back().Data.at(8).toInt(), -1);
    EXPECT_EQ(Value(S("SELECT PS6_WIJZIGINGEN FROM PERS06 WHERE PS6_PERS_FK = %1").arg(wizard->PersID())).toInt(), 258);
    // The administrative state goes with its box.
    wizard->CBWijzigingen.constFirst()->setChecked(true);
    // The first box in CBWijzigingen is the one that enables this look-up; the two ticked above
    // left it disabled.
    EXPECT_TRUE(wizard->LUAdmToestand6->isEnabled());
}

// Goes through the conditions a type puts on the button, changing one detail at a time so that
// each step shows which field makes the difference.
TEST_F(PerswizardformTest, AanmakenFollowsTheTypesDetails)
{
    const qint64 adm = Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'ADTS'")).toLongLong();
    auto* wizard = Wizard();
    ASSERT_NE(wizard, nullptr);
    using enum TPersType;

    wizard->SetTypePers(int(ptPers4));
    wizard->EDBeginPeriode4->SetDate(QDate(2026, 3, 5));
    // The end lies two days before the start. The next step sets it to the start day itself, which
    // is accepted: a period of one day is valid.
    wizard->EDEindPeriode4->SetDate(QDate(2026, 3, 3));
    EXPECT_FALSE(wizard->BAanmaken->isEnabled());
    wizard->EDEindPeriode4->SetDate(QDate(2026, 3, 5));
    EXPECT_TRUE(wizard->BAanmaken->isEnabled());

    wizard->SetTypePers(int(ptPers5));
    wizard->LUATO->SetLookupID(adm);
    // Pers 5 needs a first replacement or the tick that skips the details. The steps below try
    // both ways, and taking the tick away brings the requirement back.
    EXPECT_FALSE(wizard->BAanmaken->isEnabled());
    // The second replacement opens up after the first has been chosen.
    EXPECT_FALSE(wizard->LUVervanging2->isEnabled());
    wizard->CBDetailsOverslaan->setChecked(true);
    EXPECT_TRUE(wizard->BAanmaken->isEnabled());
    EXPECT_FALSE(wizard->LUVervanging1->isEnabled());
    wizard->CBDetailsOverslaan->setChecked(false);
    EXPECT_FALSE(wizard->BAanmaken->isEnabled());
    wizard->LUVervanging1->SetLookupID(Bart);
    EXPECT_TRUE(wizard->LUVervanging2->isEnabled());
    EXPECT_TRUE(wizard->BAanmaken->isEnabled());

    wizard->SetTypePers(int(ptPers13));
    EXPECT_FALSE(wizard->BAanmaken->isEnabled());

    wizard->SetTypePers(int(ptPers18));
    // Derived from the effective date: 10 November 2026 gives 1 September 2026.
    EXPECT_EQ(wizard->EDBeginPeriode18->Date(), QDate(2026, 9, 1));
    wizard->CBGeenDetail18->setChecked(true);
    // Ticking the box empties the date as well as disabling it, so no old period is left in the
    // field.
    EXPECT_FALSE(wizard->EDBeginPeriode18->Date().isValid());
    EXPECT_FALSE(wizard->EDBeginPeriode18->isEnabled());
    EXPECT_TRUE(wizard->BAanmaken->isEnabled());

    // Pers 19 has no job: pressing refuses it and nothing reaches the server.
    wizard->SetTypePers(int(ptPers19));
    ASSERT_TRUE(wizard->BAanmaken->isEnabled());
    FDialogs.Clear();
    wizard->BAanmaken->click();
    // Holds for the whole test: the button was not pressed for any of the earlier types.
    EXPECT_TRUE(FJobs.empty());
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Interne fout : Ongeldig Pers type")}));
}

// Changes the type several times in one wizard, because what a type sets depends on the date in
// the form and has to be undone when another type follows.
TEST_F(PerswizardformTest, TypesSetTheirDatesLabelsAndMentions)
{
    auto* wizard = Wizard();
    ASSERT_NE(wizard, nullptr);
    wizard->EDGeldigheid->SetDate(QDate(2025, 3, 15));
    wizard->SetTypePers(int(TPersType::ptPers7));
    // From 15 March 2025 the date moves forward to 1 September 2025, not back to the start of the
    // school year already running.
    EXPECT_EQ(wizard->EDGeldigheid->Date(), QDate(2025, 9, 1));
    EXPECT_EQ(wizard->LPersoneel->text(), S("D&irecteur"));
    wizard->SetTypePers(int(TPersType::ptPers19bis));
    // Calculated from the effective date that Pers 7 has already moved, not from 15 March.
    EXPECT_EQ(wizard->EDOpdrachtenVanaf->Date(), QDate(2025, 9, 1));
    wizard->SetTypePers(int(TPersType::ptPers1));
    // The label set by Pers 7 must not remain when a type without a director is chosen.
    EXPECT_EQ(wizard->LPersoneel->text(), S("&Personeelslid"));

    // Only main structure "417" lets the two mentions be ticked.
    Exec(S("INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) VALUES "
           "(9901, 1, 'HOOF', '417', 'Deeltijds beroepssecundair'), (9902, 1, 'HOOF', '311', 'Secundair')"));
    wizard->SetTypePers(int(TPersType::ptPers2));
    EXPECT_FALSE(wizard->CBVermeldEenheid2->isEnabled());
    wizard->LUHoofdstructuur2->SetLookupID(9901);
    // The wizard gives the id of the chosen row, while the two mentions depend on its code.
    EXPECT_EQ(wizard->HoofdStructuur(), 9901);
    ASSERT_TRUE(wizard->CBVermeldEenheid2->isEnabled());
    wizard->CBVermeldEenheid2->setChecked(true);
    wizard->CBVermeldAdmGroep2->setChecked(true);
    wizard->LUHoofdstructuur2->SetLookupID(9902);
    // Moving from code 417 to 311 both disables and unticks the mentions, so a tick made earlier
    // is not sent with a structure that does not allow it.
    EXPECT_FALSE(wizard->CBVermeldEenheid2->isEnabled());
    EXPECT_FALSE(wizard->CBVermeldEenheid2->isChecked());
    EXPECT_FALSE(wizard->CBVermeldAdmGroep2->isChecked());

    // The weeks take digits only: letters and backspace are dropped.
    Typing::Type(wizard->EDWeken, S("1a2\b3"));
    // The backspace does not erase the 2 either; if it did, the text would be "13".
    EXPECT_EQ(wizard->EDWeken->text(), S("123"));
}

// Presets come from a calling screen's values instead of the user's choice. An accepted one locks
// its look-up; one that does not fit the institution is refused with a message.
TEST_F(PerswizardformTest, APresetStaffMemberOrMandatedPersonOutsideTheInstitutionIsRefused)
{
    // Both look-ups are left empty so that SetISID is the one to choose the institution.
    auto* wizard = Wizard(-1, -1);
    ASSERT_NE(wizard, nullptr);
    wizard->SetISID(SintMichiels);
    EXPECT_FALSE(wizard->LUInstelling->isEnabled());
    EXPECT_EQ(wizard->LUInstelling->GetLookupID(), SintMichiels);
    FDialogs.Clear();
    // Bart works at De Zonnebloem, not at Sint-Michiels. The refusal is expected as a dialog text,
    // which is why the call goes through RunUserAction.
    TQumoForm::RunUserAction([&] { wizard->SetPSID(Bart); });
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Personeelslid behoort niet tot deze instelling.")}));
    FDialogs.Clear();
    TQumoForm::RunUserAction([&] { wizard->SetCPID(HildeZonnebloem); });
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Contactpersoon behoort niet tot deze instelling.")}));
    FDialogs.Clear();
    // Sofie does belong here. The two refusals before this must not prevent a correct preset from
    // being taken.
    TQumoForm::RunUserAction([&] { wizard->SetPSID(Sofie); });
    EXPECT_TRUE(FDialogs.Texts().isEmpty());
    EXPECT_EQ(wizard->LUPersoneel->GetLookupID(), Sofie);
    EXPECT_FALSE(wizard->LUPersoneel->isEnabled());
}

TEST_F(PerswizardformTest, TheNewFormOpensInTheScreenOfItsTypeOnceThatScreenIsThere)
{
    auto* wizard = Wizard();
    ASSERT_NE(wizard, nullptr);
    wizard->CBShowDocs->setChecked(true);
    int nieuw = 0;
    // The counter is captured by reference, so it has to exist as long as the button can be
    // pressed.
    wizard->OnNewPers = [&nieuw](TPersWizardForm&) { ++nieuw; };
    // No module has the Pers 1 screen: nothing opens, nothing is said.
    wizard->SetTypePers(int(TPersType::ptPers1));
    FDialogs.Clear();
    wizard->BAanmaken->click();
    EXPECT_EQ(nieuw, 1);
    // With CBShowDocs ticked the success message is left out too, so the list is empty and not one
    // text long.
    EXPECT_TRUE(FDialogs.Texts().isEmpty());

    // The wizard finds the screen by this name, so it has to be exactly TPers04Form. It is
    // registered after the Pers 1 press, so that press runs without it.
    FormManager().RegisterModuleForm(
        TQumoFormClass{S("TPers04Form"), [](QWidget* owner) { return new TStandInPersForm(owner); }}, S("staffforms"),
        QString(), QString());
    wizard->SetTypePers(int(TPersType::ptPers4));
    wizard->EDBeginPeriode4->SetDate(QDate(2026, 11, 1));
    wizard->EDEindPeriode4->SetDate(QDate(2026, 11, 30));
    wizard->BAanmaken->click();
    EXPECT_EQ(nieuw, 2);
    TStandInPersForm* scherm = nullptr;
    for (TQumoForm* form : FormManager().OpenForms())
        if (auto* s = dynamic_cast<TStandInPersForm*>(form))
            scherm = s;
    ASSERT_NE(scherm, nullptr);
    // Read before Open, as the query takes the form's id from this parameter.
    EXPECT_EQ(scherm->CDSPers->ParamByName(S("PR_ID"))->Value().toLongLong(), wizard->PersID());
    scherm->CDSPers->Open();
    EXPECT_EQ(scherm->CDSPers->FieldByName(S("PR_ID"))->AsLargeInt(), wizard->PersID());
    EXPECT_EQ(scherm->CDSPers->FieldByName(S("P_CODE"))->AsString(), S("PERS4"));
    EXPECT_EQ(scherm->CDSPers->FieldByName(S("PS_ID"))->AsInteger(), Katrien);
    // The screen is linked to the wizard's own data source, not to a copy of it.
    EXPECT_EQ(scherm->MasterBrowserSource(), wizard->DSPersID);
}

// Starts with the setting in the older section and follows it through opening, changing and
// saving: afterwards it exists in the form's own section and no longer in the old one.
TEST_F(PerswizardformTest, ShowDocsIsKeptInTheScreensOwnSectionAndTakenOverOnce)
{
    {
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteBool(S("PersWizard"), S("ShowDocs"), true);
        // A TMemIniFile keeps its changes in memory until UpdateFile, and the wizard reads the
        // file when it opens, so this must come first.
        ini.UpdateFile();
    }
    auto* wizard = OpenFromMenu<TPersWizardForm>();
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(wizard->CBShowDocs->isChecked());
    // Saves the opposite of the old value, so that the stored false can only come from the wizard
    // and not from a plain copy.
    wizard->CBShowDocs->setChecked(false);
    wizard->SaveFormSettings();
    // A new object made after saving, because one made earlier would still hold the old contents.
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    EXPECT_FALSE(ini.ValueExists(S("PersWizard"), S("ShowDocs")));
    EXPECT_TRUE(ini.ValueExists(S("TPersWizardForm"), S("ShowDocs")));
    // The default is true, so a missing value would fail this check instead of passing as false.
    EXPECT_FALSE(ini.ReadBool(S("TPersWizardForm"), S("ShowDocs"), true));
}

// Adds what a Pers 16tris run needs: more than one ill staff member on the effective date and a
// printer that keeps the text of its prints.
class Pers16trisTest : public PerswizardformTest
{
protected:
    void SetUp() override
    {
        // The base goes first, because the statements below need its database.
        PerswizardformTest::SetUp();
        // Bart and Lies are ill on the date too; Katrien's sickness of the
        // demo school runs then.
        const QString ziekte = S("(SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'TPDO' AND P_CODE = '001')");
        // Bart is ill from 9 to 13 November and Lies from 2 to 20 November, so both periods
        // contain the 10th. The code is put in as a subquery and looked up while the rows are
        // inserted.
        Exec(S("INSERT INTO DIENSTONDERBREKING (DO_ID, DO_PERSONEEL_FK, DO_CODE_FKP, DO_BEGINDATUM, DO_EINDDATUM, "
               "DO_INPERS) VALUES (9801, %1, %3, '2026-11-09', '2026-11-13', '+'), "
               "(9802, %2, %3, '2026-11-02', '2026-11-20', '+')")
                 .arg(Bart)
                 .arg(Lies)
                 .arg(ziekte));
        Appqumoglue::MaybeInitAppPrint();
    }

    // Bart is filled in as the director, as the label says for this type. He does not limit the
    // run: Katrien and Lies get a form as well.
    TPersWizardForm* Pers16tris()
    {
        TPersWizardForm* wizard = Wizard(Zonnebloem, Bart);
        if (!wizard)
            return nullptr;
        wizard->LUGemandateerde->SetLookupID(HildeZonnebloem);
        wizard->SetTypePers(int(TPersType::ptPers16tris));
        return wizard;
    }

    // Each job 81 as "type|staff member|job id", in the order the server received them, so one
    // comparison covers number, order and contents.
    QStringList Jobs81() const
    {
        QStringList rows;
        for (const TJob& job : FJobs)
            if (job.Job == 81)
                rows << S("%1|%2|%3").arg(job.Data.at(3).toInt()).arg(job.Data.at(4).toInt()).arg(job.JobID);
        return rows;
    }

    // As a member it is in place before SetUp runs, and the earlier devices return when the test
    // object is destroyed.
    TTestPrinter FPrinter;
};

TEST_F(Pers16trisTest, EveryStaffMemberConcernedGetsAPers16UnderOneJobAndThePrintsShowThem)
{
    auto* wizard = Pers16tris();
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->LPersoneel->text(), S("D&irecteur"));
    // isVisibleTo asks whether the label would show if the wizard did, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(wizard->LTeller->isVisibleTo(wizard));
    // CBPers16Afdrukken is not touched here: it is already on, which is why two prints are
    // expected below.
    wizard->CBCertimedAfdrukken->setChecked(true);
    wizard->CBTweedeBlad->setChecked(true);
    FDialogs.Clear();
    wizard->BAanmaken->click();
    const int jobID = wizard->JobID();
    ASSERT_GT(jobID, 0) << FDialogs.Texts().join(u'|').toStdString();
    const QString j = QString::number(jobID);
    // The order is that of the surnames: Claes, De Wilde, Van Acker. The three jobs share one job
    // id.
    EXPECT_EQ(Jobs81(), (QStringList{S("15|%1|").arg(Lies) + j, S("15|%1|").arg(Bart) + j,
                                     S("15|%1|").arg(Katrien) + j}));
    // A set drops duplicates, so a size of 3 proves that each form got its own id.
    QSet<qint64> ids;
    for (const TJob& job : FJobs)
        ids.insert(job.Data.at(2).toLongLong());
    EXPECT_EQ(ids.size(), 3);
    EXPECT_TRUE(wizard->LTeller->isVisibleTo(wizard));
    EXPECT_EQ(wizard->LTeller->text(), S("3 (voltooid)."));
    // JOBDATA ties the run to its forms: J_INTEGER1 holds the form's id under the run's job id.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERS JOIN PERS16 ON PS16_PERS_FK = PR_ID WHERE PR_TYPE = 15 "
                      "AND PR_ID IN (SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = %1)")
                        .arg(jobID))
                  .toInt(),
              3);
    // One message for the whole run, not one for each form.
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Een Pers 16tris werd met succes aangemaakt.")}));
    // The two prints, each with the three certificates.
    ASSERT_EQ(FPrinter.Afgedrukt.size(), 2);
    // The Pers 16 print comes before the Certimed print.
    const QString pers16 = FPrinter.Afgedrukt.at(0);
    const QString certimed = FPrinter.Afgedrukt.at(1);
    EXPECT_TRUE(pers16.contains(S("PERS 16 - Afwezigheidsattest"))) << pers16.toStdString();
    for (const char* naam : {"De Wilde Bart", "Claes Lies", "Van Acker Katrien"}) {
        EXPECT_TRUE(pers16.contains(S(naam))) << naam;
        EXPECT_TRUE(certimed.contains(S(naam))) << naam;
    }
    EXPECT_TRUE(pers16.contains(S("BAZ - 012345 - De Zonnebloem")));
    EXPECT_TRUE(pers16.contains(S("Verbruggen Hilde")));
    EXPECT_TRUE(certimed.contains(S("Certimed - Medisch attest")));
    EXPECT_TRUE(certimed.contains(S("Tweede blad afgedrukt: true")));

    // A second run cleans the first and takes the same job id.
    FJobs.clear();
    // With both prints off, the printer's count has to stay at the 2 of the first run.
    wizard->CBPers16Afdrukken->setChecked(false);
    wizard->CBCertimedAfdrukken->setChecked(false);
    wizard->BAanmaken->click();
    EXPECT_EQ(wizard->JobID(), jobID);
    EXPECT_EQ(Jobs81().size(), 3);
    // 3 and not 6: the rows of the first run are removed before the second adds its own.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 3);
    EXPECT_EQ(FPrinter.Afgedrukt.size(), 2);
    // Closing the wizard cleans the run.
    wizard->CloseForm();
    // Uses the job id copied earlier, because the wizard has been closed by now.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);
}

// Follows a run from the forms to the mails: three staff members are ill, one has no address, and
// the PDF attachments are read back to see whose certificate they contain.
TEST_F(Pers16trisTest, TheMailsGoToTheStaffWithAnAddressEachWithItsOwnCertificates)
{
    // Lies still gets a form but no mail, hence two mails for three forms.
    Exec(S("UPDATE PERSONEEL SET PS_EMAIL = NULL WHERE PS_ID = %1").arg(Lies));
    TSMTPSettings smtp;
    smtp.Host = S("smtp.example.be");
    smtp.SenderAddress = S("secretariaat@example.be");
    Screenmailer::SaveSettings(smtp);
    auto* wizard = Pers16tris();
    ASSERT_NE(wizard, nullptr);
    QList<TMailMessage> mails;
    // Takes the place of the real sending: the messages are collected in the list and nothing
    // leaves the machine.
    wizard->Mailer().Transport = [&mails](const TSMTPSettings&, const TMailMessage& message) { mails << message; };
    wizard->CBPers16Afdrukken->setChecked(false);
    wizard->CBPers16Mailen->setChecked(true);
    wizard->CBCertimedMailen->setChecked(true);
    // Has to be set before the press, because the question is asked while click() is running.
    FDialogs.ExpectQuestion(mrYes, S("Deze mail versturen?"));
    wizard->BAanmaken->click();
    ASSERT_EQ(mails.size(), 2) << FDialogs.Texts().join(u'|').toStdString();
    // The attachments are made without going through the printer.
    EXPECT_TRUE(FPrinter.Afgedrukt.isEmpty());
    EXPECT_EQ(mails.at(0).Subject, S("Pers 16 en Certimed formulier De Wilde Bart"));
    EXPECT_EQ(mails.at(1).Subject, S("Pers 16 en Certimed formulier Van Acker Katrien"));
    EXPECT_EQ(mails.at(0).To.size(), 1);
    EXPECT_TRUE(mails.at(0).PlainBody.contains(S("Gelieve in bijlage Pers 16 en Certimed formulier te vinden voor "
                                                "De Wilde Bart")));
    QTemporaryDir dir;
    for (int i = 0; i < mails.size(); ++i) {
        const TMailMessage& mail = mails.at(i);
        const QString naam = i == 0 ? S("De Wilde") : S("Van Acker");
        const QString voornaam = i == 0 ? S("Bart") : S("Katrien");
        ASSERT_EQ(mail.Attachments.size(), 2);
        EXPECT_EQ(mail.Attachments.at(0).FileName, S("Pers16-%1-%2.pdf").arg(naam, voornaam));
        EXPECT_EQ(mail.Attachments.at(1).FileName, S("Certimed-%1-%2.pdf").arg(naam, voornaam));
        // Each attachment holds the recipient's own certificate only.
        for (const TMailAttachment& bijlage : mail.Attachments) {
            // Both attachments of a mail use the same file name. Opening with WriteOnly empties
            // the file first, so the second replaces the first after its text has been read.
            const QString file = dir.filePath(S("b%1.pdf").arg(i));
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bijlage.Data);
            // Closing writes out what is still buffered; the text is read from the file on the
            // next line.
            f.close();
            const QString tekst = Pdftext::Text(file);
            EXPECT_TRUE(tekst.contains(naam + u' ' + voornaam)) << tekst.toStdString();
            // Looks for the other two names and skips the recipient's own.
            for (const char* ander : {"Van Acker Katrien", "De Wilde Bart", "Claes Lies"})
                if (S(ander) != naam + u' ' + voornaam)
                    EXPECT_FALSE(tekst.contains(S(ander))) << ander;
        }
    }
    // The result, under the run's name.
    EXPECT_TRUE(FDialogs.Texts().join(u'|').contains(S("Documenten_Pers16_Certimed")));
    EXPECT_FALSE(wizard->PBVersturen->isVisibleTo(wizard));
}

} // namespace

namespace {

// Calls the jobs directly on a connection, without the wizard, so what is tested is the server's
// own check of rights and data.
TEST_F(PerswizardformTest, TheJobsNeedTheWizardsOrTheGroupScreensRight)
{
    FServer.CreateUser(S("secretariaat"));
    auto connection = FServer.Login(S("secretariaat"));
    // Builds job data with the seven common slots followed by n empty ones. For Pers 4 that is 7 +
    // 5 = 12, the length the wizard sends.
    const auto data = [](qint64 id, int type, int n) {
        QVariantList d{Zonnebloem, -1, id, type, Katrien, S("Verbruggen Hilde"), cGeldigheid};
        for (int i = 0; i < n; ++i)
            d << QVariant();
        return d;
    };
    QVariantList pers4 = data(99990, 3, 5);
    // Slots 7 and 8 are the period. Assigning by index works because data() has already made the
    // list long enough.
    pers4[7] = QDate(2026, 11, 1);
    pers4[8] = QDate(2026, 11, 30);
    pers4[9] = 0;
    pers4[10] = 0;
    pers4[11] = false;
    for (const auto& [job, jobData] : std::vector<std::pair<int, QVariantList>>{{43, data(99990, 0, 0)}, {46, pers4}}) {
        try {
            connection->AppServer()->ExecuteJob(job, -1, jobData);
            // Reached only when the job was accepted, which must fail the test.
            ADD_FAILURE() << job;
        } catch (const EServerError& e) {
            EXPECT_TRUE(e.Message().startsWith(S("Onvoldoende rechten"))) << e.Message().toStdString();
        }
    }
    // A refused job must leave no form behind. Without a row the value is not valid.
    EXPECT_FALSE(Value(S("SELECT PR_ID FROM PERS WHERE PR_ID = 99990")).isValid());
    // The group screen's right makes a Pers 4, not a Pers 1.
    FServer.CreateUser(S("groep"), {{S("TPers04InGroepForm"), urAll}});
    auto groep = FServer.Login(S("groep"));
    groep->AppServer()->ExecuteJob(46, -1, pers4);
    EXPECT_EQ(Value(S("SELECT PR_TYPE FROM PERS WHERE PR_ID = 99990")).toInt(), 3);
    // Uses an id that is still free, so the refusal cannot come from a form that already exists.
    EXPECT_THROW(groep->AppServer()->ExecuteJob(43, -1, data(99991, 0, 0)), EServerError);
    // An id that is taken is refused; bad data too.
    FServer.CreateUser(S("personeelsdienst"), {{S("TPersWizardForm"), urAll}});
    auto dienst = FServer.Login(S("personeelsdienst"));
    // This user may use the wizard, so what stops the job is id 99990, taken by the Pers 4 made
    // above.
    EXPECT_THROW(dienst->AppServer()->ExecuteJob(46, -1, pers4), EServerError);
    // Type 3 does not belong to job 43, which makes type 0. The next call sends the same id with
    // the right type and succeeds, so the refused one did not use up the id.
    EXPECT_THROW(dienst->AppServer()->ExecuteJob(43, -1, data(99992, 3, 0)), EServerError);
    dienst->AppServer()->ExecuteJob(43, -1, data(99992, 0, 0));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERS01 WHERE PS1_PERS_FK = 99992")).toInt(), 1);
}

} // namespace
