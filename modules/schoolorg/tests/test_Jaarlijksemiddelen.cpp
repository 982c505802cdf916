// The yearly means information of an institution on the demo school: the
// entry of means lines and their transfers, the viewer of earlier years,
// the "zjm" shipment to the department and the maintenance of count
// shipments, driven through the screens' widgets.

#include "Adminprefs.h"
#include "Frazerozuzending.h"
#include "Frmerrorlist.h"
#include "Frminlichtingenzending.h"
#include "Frmisingegevenmiddelen.h"
#include "Frmismiddelen.h"
#include "Frmonderhoudtelling.h"
#include "Demojaren.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "report/Printmanager.h"
#include "types/Admtypes.h"
#include "school/Schooljobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"
#include "rtl/Literal.h"
#include "Datasetkolom.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The fixture for the means, the shipment and the count maintenance. It fixes the work date and
// the folders, because the screens derive the school year, the proposed dates and the file
// locations from these settings, and it opens most screens from the overview of institutions, as a
// user would.
class MiddelenTest : public TModuleTest
{
protected:
    MiddelenTest() : TModuleTest("MiddelenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("schoolorg");
        // School year 2025 is the work year; 2026 follows it.
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
        // Both settings end with a slash because file names are simply put behind them. They lie
        // in the test's own configuration folder, so a shipment made here stays out of real
        // folders.
        Adminprefs::ZerozuMap() = FConfig.path() + S("/zerozu/");
        Adminprefs::BackupZerozuMap() = FConfig.path() + S("/backup/");
        // Missing parent folders are created along with it. SMZ is the code of institution 2, on
        // which most of these tests work.
        QDir().mkpath(Adminprefs::ZerozuMap() + S("SMZ/ZEND"));
    }

    // A screen opened on an institution of the overview.
    template <class T>
    T* OpenOn(const char* className, int isID)
    {
        // The overview is placed on the institution before the screen is created on its data
        // source. A null result can mean that the overview did not open, that the institution is
        // not in it, or that the screen is not a T.
        auto* list = dynamic_cast<TQumoDBForm*>(FormManager().CreateForm(nullptr, S("TISOverzichtForm")));
        if (!list || !list->MainDataSet()->Locate(S("IS_ID"), isID))
            return nullptr;
        return dynamic_cast<T*>(FormManager().CreateForm(list, S(className), list->MainDataSource()));
    }

    void RecordJob(int jobType, QList<QVariantList>& runs)
    {
        // The recorded job does nothing and answers with an empty result, so a test that uses this
        // must not expect changes in the tables. The caller's list is held by reference and has to
        // outlive the last run.
        TServerJobHandler handler;
        handler.RightsKey = S("*");
        handler.Execute = [&runs](TEmbeddedSession&, int jobID, const QVariant& data) {
            // The job id comes first and the values of the data follow in the same flat list. A
            // job with eleven values is thus recorded as twelve.
            QVariantList run{jobID};
            run << data.toList();
            runs << run;
            return TJobResult{};
        };
        FServer.Server().RegisterJobHandler(jobType, std::move(handler));
    }

    qint64 Toepassing(const char* code)
    {
        // Lines refer to an application by the id of its parameter row, while the tests name it by
        // code. An unknown code gives 0 here, not an error.
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'MDTP' AND P_CODE = '%1'").arg(S(code))).toLongLong();
    }
};

// --- entry

TEST_F(MiddelenTest, WithoutTheNextSchoolYearTheMeansDoNotOpen)
{
    // This case was made before the demo school got the school year 2027.
    Demojaren::ZonderSchooljaar2027([this](const QString& sql) { Exec(sql); });
    // December 2026 lies in school year 2026, so the next one would be 2027, which was just taken
    // out. The date must be set before the screen opens, as the years are determined then.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 17), QTime(8, 0));
    auto* form = OpenOn<TISMiddelenForm>("TISMiddelenForm", 2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(FDialogs.Last().Text, S("Kan het volgend schooljaar (2027) niet bepalen"));
    // The screen itself is still created; only its lines stay closed.
    EXPECT_FALSE(form->CDSMiddelen()->Active());
    FDialogs.Clear();
}

TEST_F(MiddelenTest, EachKindShowsItsOwnLinesCodesAndApplications)
{
    auto* form = OpenOn<TISMiddelenForm>("TISMiddelenForm", 2);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSMiddelen()->Active()) << FDialogs.Last().Text.toStdString();
    // Id 1 is school year 2025, which follows from the work date of 2 March 2026.
    EXPECT_EQ(form->CDSMiddelen()->ParamByName(S("SJ_ID"))->Value().toInt(), 1);
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSMiddelen(), "MI_ID"), (QStringList{S("1"), S("2")}));
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSCodes(), "MT_CODE"), (QStringList{S("0201"), S("0300")}));
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSOverdrachtCodes(), "MT_CODE"), (QStringList{S("0201"), S("0300")}));
    EXPECT_FALSE(form->GBOverdracht()->isHidden());
    // Only the work year and the next are transfer years.
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSSchooljaren(), "SJ_CODE"), (QStringList{S("2025"), S("2026")}));
    // The box lists bare codes and findText looks for an exact match, with -1 for none. After the
    // switch to practical subjects the two results are the other way round.
    EXPECT_EQ(form->CBToepassing()->findText(S("011")), -1);
    EXPECT_GE(form->CBToepassing()->findText(S("003")), 0);

    // The one choice of kind has to change the lines, the codes and the applications together, and
    // hide the transfer group, as practical subjects have no transfer.
    form->RBPraktischeVakken()->click();
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSMiddelen(), "MI_ID"), QStringList{S("3")});
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSCodes(), "MT_CODE"), (QStringList{S("0581"), S("0582")}));
    EXPECT_TRUE(form->GBOverdracht()->isHidden());
    EXPECT_GE(form->CBToepassing()->findText(S("011")), 0);
    EXPECT_EQ(form->CBToepassing()->findText(S("003")), -1);

    // A new line of this kind takes the practical subjects and the end of
    // the school year.
    ASSERT_TRUE(form->InsertRecord());
    EXPECT_EQ(form->CDSMiddelen()->FieldByName(S("MI_TOEPASSING_FKP"))->AsLargeInt(), Toepassing("011"));
    EXPECT_EQ(form->CDSMiddelen()->FieldByName(S("MI_EINDDATUM"))->AsDate(), QDate(2026, 8, 31));
    EXPECT_EQ(form->CDSMiddelen()->FieldByName(S("MI_SCHOOLJAAR_FK"))->AsInteger(), 1);
    // The insert is only there to see its defaults, so it is dropped and the table stays as it
    // was.
    form->CancelRecord();
}

TEST_F(MiddelenTest, ATransferIsCompleteAndGoesWhereItsApplicationAllows)
{
    auto* form = OpenOn<TISMiddelenForm>("TISMiddelenForm", 2);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSMiddelen()->Active());
    struct TCase
    {
        const char* Toepassing;
        int Schooljaar;       // 0: none
        const char* NaarToepassing; // empty: none
        int NaarCode;         // 0: none
        int NaarSchool;       // 0: none
        const char* Melding;  // empty: accepted
    };
    // The own school is 2, year 1 is the work year and year 2 the next. Application 007 shows the
    // rule best: with 1 as the receiving school it is refused, with 2 it is accepted. The last
    // case has no transfer at all, which is also allowed.
    const TCase cases[] = {
        {"003", 1, "", 0, 0, "Bij overdracht: alle velden moeten worden ingevuld (behalve instelling bij toepassing 008)"},
        {"003", 0, "003", 1, 1, "Bij overdracht: alle velden moeten worden ingevuld (behalve instelling bij toepassing 008)"},
        {"003", 2, "008", 1, 1, "Overdracht naar instelling mag niet ingevuld bij toepassing 008"},
        {"007", 1, "003", 1, 1, "Eigen instelling is verplicht bij toepassing 007"},
        {"003", 1, "003", 1, 0, "Overdracht naar instelling moet ingevuld worden"},
        {"007", 1, "003", 1, 2, ""},
        {"003", 1, "003", 1, 1, ""},
        {"003", 2, "008", 1, 0, ""},
        {"003", 0, "", 0, 0, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Toepassing) + " -> " + c.NaarToepassing + " " + std::to_string(c.NaarSchool));
        ASSERT_TRUE(form->InsertRecord());
        TDataSet* ds = form->CDSMiddelen();
        ds->FieldByName(S("MI_CODE_FK"))->SetAsInteger(1);
        ds->FieldByName(S("MI_WAARDE"))->SetAsFloat(2);
        ds->FieldByName(S("MI_TOEPASSING_FKP"))->SetAsLargeInt(Toepassing(c.Toepassing));
        // A 0 or an empty text leaves the field as the insert made it, which is how the incomplete
        // transfers come about.
        if (c.Schooljaar)
            ds->FieldByName(S("MI_OVERDRACHTSCHOOLJAAR_FK"))->SetAsInteger(c.Schooljaar);
        if (*c.NaarToepassing)
            ds->FieldByName(S("MI_OVERDRACHTTOEPASSING_FKP"))->SetAsLargeInt(Toepassing(c.NaarToepassing));
        if (c.NaarCode)
            ds->FieldByName(S("MI_OVERDRACHTCODE_FK"))->SetAsInteger(c.NaarCode);
        // The receiving school is set last on purpose. Setting the year or the application can
        // fill or clear this field by itself, and that would overwrite the value of the case. For
        // the same reason a 0 clears it explicitly.
        if (c.NaarSchool)
            ds->FieldByName(S("MI_OVERDRACHTNAAR_FK"))->SetAsInteger(c.NaarSchool);
        else
            ds->FieldByName(S("MI_OVERDRACHTNAAR_FK"))->Clear();
        // Messages pile up over the cases, so the check is on one more than before.
        const int before = FDialogs.Count();
        const bool posted = form->PostRecord();
        if (*c.Melding) {
            EXPECT_FALSE(posted);
            ASSERT_EQ(FDialogs.Count(), before + 1);
            EXPECT_EQ(FDialogs.Last().Text, S(c.Melding));
            // A refused line stays open for editing and has to be cancelled before the next case
            // can insert its own.
            form->CancelRecord();
        } else {
            EXPECT_TRUE(posted) << FDialogs.Last().Text.toStdString();
        }
    }
    // Three lines come from the demo school and four cases have an empty message, which makes
    // seven. A refused line that was stored after all would show up here.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIDDELEN WHERE MI_INSTELLING_FK = 2")).toInt(), 3 + 4);
}

TEST_F(MiddelenTest, ATransferToAnotherYearStaysInTheOwnSchoolAndApplication008HasNone)
{
    auto* form = OpenOn<TISMiddelenForm>("TISMiddelenForm", 2);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->InsertRecord());
    TDataSet* ds = form->CDSMiddelen();
    ds->FieldByName(S("MI_OVERDRACHTSCHOOLJAAR_FK"))->SetAsInteger(2);
    // Year 2 is not the work year, so the own school, 2, is filled in and the box is locked.
    EXPECT_EQ(ds->FieldByName(S("MI_OVERDRACHTNAAR_FK"))->AsInteger(), 2);
    EXPECT_FALSE(form->LENaarSchool()->isEnabled());
    // Back in the work year first, so that what follows is the effect of application 008 and not
    // of the year.
    ds->FieldByName(S("MI_OVERDRACHTSCHOOLJAAR_FK"))->SetAsInteger(1);
    ds->FieldByName(S("MI_OVERDRACHTTOEPASSING_FKP"))->SetAsLargeInt(Toepassing("008"));
    EXPECT_TRUE(ds->FieldByName(S("MI_OVERDRACHTNAAR_FK"))->IsNull());
    EXPECT_FALSE(form->LENaarSchool()->isEnabled());
    ds->FieldByName(S("MI_OVERDRACHTTOEPASSING_FKP"))->SetAsLargeInt(Toepassing("003"));
    EXPECT_TRUE(form->LENaarSchool()->isEnabled());
    // By one of its institutions, or by its number.
    ASSERT_TRUE(form->LENaarInstelling()->LookupText(S("BAZ")));
    // The school and the institution box write the same field. BAZ is an institution of school 1,
    // so the field becomes 1; choosing 023456 makes it 2, and the institution box follows with
    // SMZ.
    EXPECT_EQ(ds->FieldByName(S("MI_OVERDRACHTNAAR_FK"))->AsInteger(), 1);
    ASSERT_TRUE(form->LENaarSchool()->LookupText(S("023456")));
    EXPECT_EQ(ds->FieldByName(S("MI_OVERDRACHTNAAR_FK"))->AsInteger(), 2);
    EXPECT_EQ(form->LENaarInstelling()->Text(), S("SMZ"));
    form->CancelRecord();
}

TEST_F(MiddelenTest, TheViewerMovesTheWorkDateIntoTheChosenYear)
{
    // This case was made before the demo school got the school year 2027.
    Demojaren::ZonderSchooljaar2027([this](const QString& sql) { Exec(sql); });
    // Day and month stay, only the calendar year changes. March lies in the second half of a
    // school year, so 2023 gives 2024; October lies in the first half, so 2023 stays 2023.
    EXPECT_EQ(TISIngegevenMiddelenForm::DatumInSchooljaar(QDate(2026, 3, 2), 2023), QDate(2024, 3, 2));
    EXPECT_EQ(TISIngegevenMiddelenForm::DatumInSchooljaar(QDate(2026, 10, 5), 2023), QDate(2023, 10, 5));
    // School year 2024 puts February in 2025, which has no 29th, so the date falls back to the
    // 28th.
    EXPECT_EQ(TISIngegevenMiddelenForm::DatumInSchooljaar(QDate(2024, 2, 29), 2024), QDate(2025, 2, 28));

    // An earlier school year with a line of its own.
    Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, "
           "SJ_GELDIGEXT) VALUES (3, '2024', 'Schooljaar 2024-2025', '2024-2025', '2024-09-01', '2025-06-30', "
           "'2025-08-31')"));
    // The line has no transfer fields and uses code 2, a different code from the line inspected
    // first. A label left over from that line would therefore be noticed.
    Exec(S("INSERT INTO MIDDELEN (MI_ID, MI_INSTELLING_FK, MI_SCHOOLJAAR_FK, MI_CODE_FK, MI_TOEPASSING_FKP, MI_WAARDE) "
           "VALUES (90, 2, 3, 2, 47001, 12.5)"));
    auto* form = OpenOn<TISMiddelenForm>("TISMiddelenForm", 2);
    ASSERT_NE(form, nullptr);
    auto* viewer = dynamic_cast<TISIngegevenMiddelenForm*>(form->BVorigeJarenClick());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->CodeDatum(), QDate(2026, 3, 2));
    // The labels describe the current line of the dataset, so the line with a transfer is made
    // current before they are read.
    ASSERT_TRUE(viewer->CDSMiddelen()->Locate(S("MI_ID"), 2));
    EXPECT_EQ(viewer->Waarde("LToepassing"), S("007 - Overdracht binnen de scholengemeenschap"));
    EXPECT_EQ(viewer->Waarde("LCode"), S("0201 - Lestijden secundair onderwijs"));
    EXPECT_EQ(viewer->Waarde("LNaarInstelling"), S("BAZ - 012345 - Basisschool De Zonnebloem"));
    EXPECT_EQ(viewer->Waarde("LNaarToepassing"), S("003 - Gewoon secundair onderwijs"));

    viewer->LESchooljaar()->SetLookupID(2);
    EXPECT_EQ(viewer->CodeDatum(), QDate(2027, 3, 2));
    // The next year has no lines. The labels must then become empty and not keep the text of the
    // line shown before.
    EXPECT_TRUE(viewer->CDSMiddelen()->IsEmpty());
    EXPECT_TRUE(viewer->Waarde("LCode").isEmpty());

    viewer->LESchooljaar()->SetLookupID(3);
    EXPECT_EQ(viewer->CodeDatum(), QDate(2025, 3, 2));
    EXPECT_EQ(Datasetkolom::Waarden(*viewer->CDSMiddelen(), "MI_ID"), QStringList{S("90")});
    EXPECT_EQ(viewer->Waarde("LCode"), S("0300 - Uren-leraar"));

    viewer->LESchooljaar()->SetLookupID(1);
    viewer->RBPraktischeVakken()->click();
    EXPECT_EQ(Datasetkolom::Waarden(*viewer->CDSMiddelen(), "MI_ID"), QStringList{S("3")});
    EXPECT_TRUE(viewer->GBOverdracht()->isHidden());
}

TEST_F(MiddelenTest, BothPrintsListTheMeansOfTheInstitutionAndYear)
{
    auto* form = OpenOn<TISMiddelenForm>("TISMiddelenForm", 2);
    ASSERT_NE(form, nullptr);
    const struct
    {
        const char* Report;
        bool PraktischeVakken;
        const char* Shows;
        const char* Hides;
    } cases[] = {{"Middelen", false, "Lestijden secundair onderwijs", "Praktische vakken eerste graad"},
                 {"Overzicht ingerichte uren PV", true, "Praktische vakken eerste graad", "Lestijden secundair onderwijs"}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Report);
        // The second report belongs to practical subjects, so the form is switched to that kind
        // before it prints.
        if (c.PraktischeVakken)
            form->RBPraktischeVakken()->click();
        QStringList sent;
        const auto own = form->OnGetPrintParams;
        // The form's own handler still fills the parameters; the wrapper only copies the result.
        // It refers to a list that lives for one turn of the loop, so it may not stay on the form
        // after that.
        form->OnGetPrintParams = [&sent, own](TQumoForm& sender, QStringList& params) {
            own(sender, params);
            sent = params;
        };
        // Each report gets its own file, so the text that is read cannot come from the earlier
        // one.
        const QString pdf = FConfig.path() + S("/middelen%1.pdf").arg(++n);
        form->ReportExport(S(c.Report), S("PDF"), pdf, false);
        // Putting the old handler back also makes the next turn wrap the original again, instead
        // of a wrapper around a wrapper.
        form->OnGetPrintParams = own;
        EXPECT_TRUE(sent.contains(S("IS_ID=2"))) << sent.join(S(", ")).toStdString();
        EXPECT_TRUE(sent.contains(S("SJ_ID=1"))) << sent.join(S(", ")).toStdString();
        const QString text = Pdftext::Text(pdf);
        // Each report must show the text of its own kind and lack that of the other, which proves
        // that the two kinds do not mix.
        EXPECT_TRUE(text.contains(S(c.Shows))) << text.toStdString();
        EXPECT_FALSE(text.contains(S(c.Hides))) << text.toStdString();
    }
}

// --- the shipment

class ZendingTest : public MiddelenTest
{
protected:
    TInlichtingenZendingForm* OpenZending()
    {
        auto* form = OpenOn<TInlichtingenZendingForm>("TInlichtingenZendingForm", 2);
        if (!form)
            return nullptr;
        form->show();
        // The time and the contact person are given fixed values, because they return in the data
        // of the job, where a test compares them.
        form->METime()->setText(S("10:15"));
        EXPECT_TRUE(form->LEContactPersoon()->LookupText(S("Smets")));
        return form;
    }

    // Prepares and makes the shipment as the user does with the one button.
    void Maak(TInlichtingenZendingForm& form)
    {
        // One button does both steps and its caption tells which one is next. An ASSERT that fails
        // in this helper ends only the helper, so the calling test goes on with its own checks.
        ASSERT_TRUE(form.BPrepare()->isEnabled());
        EXPECT_EQ(form.BPrepare()->text(), S("&Voorbereiden"));
        form.BPrepare()->click();
        ASSERT_EQ(form.BPrepare()->text(), S("&Aanmaken")) << FDialogs.Last().Text.toStdString();
        // Between preparing and making, the choices are locked, so that the shipment is made for
        // the same choices as were prepared. They open again after the second click.
        EXPECT_FALSE(form.LEinstelling()->parentWidget()->isEnabled());
        form.BPrepare()->click();
        EXPECT_EQ(form.BPrepare()->text(), S("&Voorbereiden"));
        EXPECT_TRUE(form.LEinstelling()->parentWidget()->isEnabled());
    }
};

TEST_F(ZendingTest, TheDateIsTheFirstOfSeptemberOrOfFebruaryAfterIt)
{
    auto* form = OpenZending();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc Zerozu Zending jaarlijks inlichtingen"));
    // For school year 2025 the used means go on 1 September 2025 and the practical subjects on 1
    // February 2026. With school year 2026 both move up by one year.
    EXPECT_EQ(form->DEZending()->Date(), QDate(2025, 9, 1));
    form->RBPraktischeVakken()->click();
    EXPECT_EQ(form->DEZending()->Date(), QDate(2026, 2, 1));
    form->LESchooljaar()->SetLookupID(2);
    EXPECT_EQ(form->DEZending()->Date(), QDate(2027, 2, 1));
    form->RBAangewend()->click();
    EXPECT_EQ(form->DEZending()->Date(), QDate(2026, 9, 1));
    // The date follows from the kind and the school year alone, so the user cannot type another.
    EXPECT_TRUE(form->DEZending()->isReadOnly());
}

TEST_F(ZendingTest, TheServerBuildsTheShipmentOfThePreparedJobWithItsElevenValues)
{
    QList<QVariantList> runs;
    // The handler replaces the building of the shipment, so this test sees only what the screen
    // sends and no file is checked.
    RecordJob(137, runs);
    auto* form = OpenZending();
    ASSERT_NE(form, nullptr);
    form->RBPraktischeVakken()->click();
    form->BPrepare()->click();
    // The reference is read between the two clicks, after the preparation has made it and before
    // the second click resets the screen.
    const QString referentie = form->LReferentie()->text();
    form->BPrepare()->click();
    ASSERT_EQ(runs.size(), 1);
    const QVariantList run = runs.first();
    ASSERT_EQ(run.size(), 12);
    // The preparation reserves a real job id, which is above 0; the jobs that run without one are
    // recorded with -1.
    EXPECT_GT(run.at(0).toInt(), 0); // the job id of the preparation
    EXPECT_EQ(run.at(1).toInt(), 2);
    EXPECT_EQ(run.at(2).toDateTime(), QDateTime(QDate(2026, 2, 1), QTime(10, 15)));
    EXPECT_EQ(run.at(3).toInt(), form->DocID());
    EXPECT_EQ(run.at(4).toString(), S("023456"));
    EXPECT_EQ(run.at(5).toString(), referentie);
    // The document id is padded with zeros to nine digits. Document 57 would give
    // 20260201000000057zjm.
    EXPECT_EQ(referentie, S("20260201%1zjm").arg(form->DocID(), 9, 10, QLatin1Char('0')));
    EXPECT_FALSE(run.at(6).toBool());
    EXPECT_EQ(run.at(7).toInt(), int(hs311));
    EXPECT_EQ(run.at(8).toString(), S("Smets"));
    EXPECT_TRUE(run.at(10).toBool());
    // The file name is built from the same date and padded id, with the school number in front:
    // 023456-20260201-000000057.zjm for document 57.
    EXPECT_EQ(run.at(11).toString(), S("023456-20260201-%1.zjm").arg(form->DocID(), 9, 10, QLatin1Char('0')));
    FDialogs.Clear();
}

TEST_F(ZendingTest, AShipmentWithCheckingErrorsIsShownButNotWrittenAndItsErrorsPrint)
{
    // Without the department's tables every line is refused.
    auto* form = OpenZending();
    ASSERT_NE(form, nullptr);
    Maak(*form);
    ASSERT_GE(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Zending niet aangemaakt; "))) << FDialogs.Last().Text.toStdString();
    // The form does have a file name by now, but nothing may be written under it as long as the
    // check finds errors.
    EXPECT_FALSE(QFile::exists(form->Filename()));
    EXPECT_TRUE(form->Filename().endsWith(S(".zjm")));
    EXPECT_EQ(form->PCZending()->currentWidget(), form->TSResultaat());
    EXPECT_GT(form->ZendingFrame()->TVZending()->topLevelItemCount(), 0);
    EXPECT_EQ(form->ZendingTitel(),
              S("Zending aangewende middelen en overdrachten - Instelling SMZ, hoofdstructuur 311"));
    // The server built the lines for the document.
    EXPECT_GT(Value(S("SELECT COUNT(*) FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = %1").arg(form->DocID())).toInt(), 3);

    ASSERT_TRUE(form->AllowsPrint());
    const QString pdf = FConfig.path() + S("/fouten.pdf");
    form->ReportExport(S("Foutenlijst"), S("PDF"), pdf, false);
    const QString text = Pdftext::Text(pdf);
    EXPECT_TRUE(text.contains(S("FoutenLijst Zending aangewende middelen en overdrachten"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("toegelaten combinaties"))) << text.toStdString();
    // The errors also went to the print manager's folder, as Unicode text.
    QFile fouten(Printmanager::PrintManager()->TempDirectory() + S("/Fouten.txt"));
    ASSERT_TRUE(fouten.open(QIODevice::ReadOnly));
    const QByteArray bytes = fouten.readAll();
    ASSERT_GT(bytes.size(), 2);
    // These two bytes are the mark of little-endian UTF-16. The length is given explicitly, so
    // exactly two bytes are compared.
    EXPECT_EQ(bytes.left(2), QByteArray("\xFF\xFE", 2));
    // The mark is skipped, and because fromUtf16 counts units of two bytes, the remaining size is
    // halved: 202 bytes hold 100 units.
    const QString foutenTekst = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                                   (bytes.size() - 2) / 2);
    EXPECT_TRUE(foutenTekst.contains(S("toegelaten combinaties"))) << foutenTekst.toStdString();
    FDialogs.Clear();
}

TEST_F(ZendingTest, AShipmentWithoutErrorsIsWrittenZippedAndBackedUp)
{
    // One line of periods with its combination allowed.
    Exec(S("DELETE FROM MIDDELEN WHERE MI_ID = 2"));
    // The table holds numbers without leading zeros: 3 is application 003 and 201 is code 0201.
    // The years 2000 to 2100 include 2025, so the remaining line of this kind is accepted.
    Exec(S("INSERT INTO MIDDELENCOMBINATIE (MC_ID, MC_TOEPASSING, MC_SOORT, MC_VANSCHOOLJAAR, MC_TOTSCHOOLJAAR) "
           "VALUES (1, 3, 201, 2000, 2100)"));
    auto* form = OpenZending();
    ASSERT_NE(form, nullptr);
    Maak(*form);
    const QString file = form->Filename();
    ASSERT_EQ(FDialogs.Count(), 1) << FDialogs.Texts().join(S("|")).toStdString();
    // Warnings do not stop a shipment, so their number is taken from the shipment itself and not
    // fixed in the text.
    EXPECT_EQ(FDialogs.Last().Text,
              S("Zending aangemaakt zonder fouten en %1 waarschuwingen in bestand %2.")
                  .arg(form->Zending()->CheckWarningCount())
                  .arg(file));
    ASSERT_TRUE(QFile::exists(file));
    QFile zjm(file);
    ASSERT_TRUE(zjm.open(QIODevice::ReadOnly));
    const QByteArray bytes = zjm.readAll();
    // The file ends with a line break, so splitting leaves one empty piece at the end. That piece
    // is checked here and left out of the loop.
    const QList<QByteArray> lines = bytes.split('\n');
    EXPECT_TRUE(lines.last().isEmpty());
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        // A record is 210 bytes and the carriage return makes 211; the line feed has gone with the
        // split.
        EXPECT_EQ(lines.at(i).size(), 211) << i;
        EXPECT_TRUE(lines.at(i).endsWith('\r')) << i;
    }
    // Only the last three letters are replaced, so the dot stays and the archive stands next to
    // the file under the same name.
    const QString zip = file.left(file.size() - 3) + S("zip");
    ASSERT_TRUE(QFile::exists(zip));
    EXPECT_TRUE(QFile::exists(Adminprefs::BackupZerozuMap() + QFileInfo(zip).fileName()));

    // The archive as an outside tool reads it.
    const QString unzip = QStandardPaths::findExecutable(S("unzip"));
    // Everything about the files themselves has been checked by now. Without the tool the test
    // ends here as skipped, and the new document further on is not checked either.
    if (unzip.isEmpty())
        GTEST_SKIP() << "unzip is not installed";
    QProcess test;
    test.start(unzip, {S("-t"), zip});
    ASSERT_TRUE(test.waitForFinished(30000));
    EXPECT_EQ(test.exitCode(), 0) << test.readAll().toStdString();
    QProcess extract;
    // With -p the tool writes just the contents to its output, so that output can be compared byte
    // for byte with the file. The name has no folder, as the archive must hold it that way.
    extract.start(unzip, {S("-p"), zip, QFileInfo(file).fileName()});
    ASSERT_TRUE(extract.waitForFinished(30000));
    EXPECT_EQ(extract.readAllStandardOutput(), bytes);

    // The next preparation makes a new document.
    const int doc = form->DocID();
    form->BPrepare()->click();
    EXPECT_NE(form->DocID(), doc);
}

// --- count maintenance

class TellingenTest : public MiddelenTest
{
protected:
    void PrepareServer() override
    {
        // Documents 801 and 803 fit the choice made below. Each of the others differs from it in
        // one respect: 802 is correct and not faulty, 804 has another type, 805 another date and
        // 806 another institution.
        Exec(S("INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_DATUM, DC_TYPE_FKP, DC_OMSCHRIJVING, "
               "DC_MAGBEWERKT) VALUES "
               "(801, 2, '2026-01-15', 47021, 'Telling fout', '+'), "
               "(802, 2, '2026-01-15', 47021, 'Telling goed', '-'), "
               "(803, 2, '2026-01-15', 47023, 'Afwezigheden fout', '+'), "
               "(804, 2, '2026-01-15', 47022, 'Februari fout', '+'), "
               "(805, 2, '2026-01-16', 47021, 'Andere dag', '+'), "
               "(806, 1, '2026-01-15', 47021, 'Andere instelling', '+')"));
    }

    TOnderhoudTellingenForm* OpenTellingen()
    {
        auto* form =
            dynamic_cast<TOnderhoudTellingenForm*>(FormManager().CreateForm(nullptr, S("TOnderhoudTellingenForm")));
        if (!form)
            return nullptr;
        EXPECT_TRUE(form->LEInstelling()->LookupText(S("SMZ")));
        form->DEDatum()->setDate(QDate(2026, 1, 15));
        // The types are picked by the start of their text and not by position, so a change in the
        // order of the list does no harm. The space after the code keeps a longer code from
        // matching.
        for (int i = 0; i < form->CLBTypes()->count(); ++i) {
            QListWidgetItem* item = form->CLBTypes()->item(i);
            if (item->text().startsWith(S("TELLL ")) || item->text().startsWith(S("PROBAFW ")))
                item->setCheckState(Qt::Checked);
        }
        return form;
    }
};

TEST_F(TellingenTest, OnlyFaultyCountsOfTheChosenTypesAreListedAndDeleted)
{
    auto* form = OpenTellingen();
    ASSERT_NE(form, nullptr);
    QStringList types;
    for (int i = 0; i < form->CLBTypes()->count(); ++i)
        types << form->CLBTypes()->item(i)->text();
    // The counts and the four shipments, in the order of their descriptions.
    EXPECT_EQ(types, (QStringList{S("MVROELAAT Melding vroegtijdig schoolverlaten"),
                                  S("PROBAFW Problematische afwezigheden"), S("SCHRAP Schrapping"),
                                  S("TELFEB Telling 1 februari"), S("TELLL Telling leerlingen"),
                                  S("VROEGLAAT Vroegtijdig schoolverlaten")}));
    EXPECT_TRUE(form->CBCorrecteNiet()->isChecked());
    ASSERT_TRUE(form->BOphalen()->isEnabled());
    // The same button first fetches and then, under its new caption, deletes. The list is thus
    // seen before anything is removed.
    form->BOphalen()->click();
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSDocumenten(), "DC_ID"), (QStringList{S("801"), S("803")}));
    EXPECT_EQ(form->BOphalen()->text(), S("Verwijderen"));
    EXPECT_TRUE(form->BLeegmaken()->isEnabled());
    form->BOphalen()->click();
    EXPECT_EQ(form->BOphalen()->text(), S("Ophalen"));
    // Looking at all six ids shows not only that 801 and 803 are gone, but also that nothing else
    // went with them.
    EXPECT_EQ(Rows(S("SELECT DC_ID FROM INSTELLINGDOCUMENT WHERE DC_ID BETWEEN 801 AND 806 ORDER BY DC_ID")),
              (QStringList{S("802"), S("804"), S("805"), S("806")}));

    // Without the safeguard the correct one goes too.
    form->CBCorrecteNiet()->click();
    form->BOphalen()->click();
    // With the safeguard off only 802 is left to find, because the two faulty ones were deleted
    // before. Emptying the list then closes it without deleting the document.
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSDocumenten(), "DC_ID"), QStringList{S("802")});
    form->BLeegmaken()->click();
    EXPECT_FALSE(form->CDSDocumenten()->Active());
    EXPECT_EQ(form->BOphalen()->text(), S("Ophalen"));
}

TEST_F(TellingenTest, TheJobRunsOnceWithTheInstitutionDateTypesAndSafeguard)
{
    QList<QVariantList> runs;
    RecordJob(182, runs);
    auto* form = OpenTellingen();
    ASSERT_NE(form, nullptr);
    // The first click fetches and the second deletes. Only the deletion runs the job, so exactly
    // one run is expected.
    form->BOphalen()->click();
    form->BOphalen()->click();
    ASSERT_EQ(runs.size(), 1);
    QStringList values;
    for (const QVariant& value : runs.first())
        values << value.toString();
    // After the job id come the institution, the date, the types and the safeguard. The types
    // travel as one text with commas, in the order of the list on screen, and the + stands for the
    // box that spares correct documents.
    EXPECT_EQ(values, (QStringList{S("-1"), S("2"), S("2026-01-15"), S("47023,47021"), S("+")}))
        << values.join(S("|")).toStdString();
}

// --- the server's checks

TEST_F(MiddelenTest, TheServerRunsTheJobsAndWritesOnlyWithTheRightsOfTheirScreens)
{
    // A user who may only look at every screen of these jobs.
    FServer.CreateUser(S("kijker"), {{S("TISMiddelenForm"), 1},
                                     {S("TInlichtingenZendingForm"), 1},
                                     {S("TOnderhoudTellingenForm"), 1},
                                     {S("TDatabankParametersForm"), 1},
                                     {S("TISPersonaConfiguratieForm"), 1}});
    const std::shared_ptr<TCustomQumoConnection> kijker = FServer.Login(S("kijker"));
    const struct
    {
        int Job;
        QVariantList Data;
    } jobs[] = {
        {182, {2, QDate(2026, 1, 15), S("47021"), S("-")}},
        {486, {8, false, -1, -1, -1, 2}},
        {508, {S("{}")}},
        {137, {2, QDate(2025, 9, 1), 12345, S("023456"), S("r"), false, 4, S("x"), S("y"), true, S("f.zjm")}},
    };
    for (const auto& job : jobs) {
        SCOPED_TRACE(job.Job);
        // The jobs are called directly on this user's connection, without a screen in between, so
        // it has to be the server that refuses. The data holds no job id, as that is passed
        // separately as -1.
        EXPECT_THROW(Serverjobs::ExecuteJob(*kijker, job.Job, -1, QVariant(job.Data)), EServerError);
    }

    TQumoClientDataSet middelen(S("DSPMiddelen"), kijker);
    middelen.ParamByName(S("IS_ID"))->SetValue(2);
    middelen.ParamByName(S("SJ_ID"))->SetValue(1);
    middelen.Open();
    // Reading is allowed and gives the lines of both kinds, since the dataset is asked for
    // institution and year only.
    EXPECT_EQ(middelen.RecordCount(), 3);
    middelen.Edit();
    middelen.FieldByName(S("MI_WAARDE"))->SetAsFloat(1);
    // Editing happens on the client and goes well; the refusal comes when the change is posted to
    // the server. The stored value is then read again to show that it did not change.
    EXPECT_THROW(middelen.Post(), EServerError);
    EXPECT_EQ(Value(S("SELECT MI_WAARDE FROM MIDDELEN WHERE MI_ID = 1")).toInt(), 412);

    // Job 182 with bad data changes nothing.
    EXPECT_THROW(Serverjobs::ExecuteJob(*FServer.Connection(), 182, -1,
                                        QVariant(QVariantList{2, QDate(2026, 1, 15), S("1;DROP"), S("+")})),
                 EServerError);
}

} // namespace
