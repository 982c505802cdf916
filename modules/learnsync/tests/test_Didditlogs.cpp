// The Diddit module: its one ordered registration, the rules of its
// screens, and the queue, the call log, the scheduler log and the dialog of
// the scheduled job on the demo school.

#include "Didditregels.h"
#include "Frmdidditlogs.h"
#include "Regdiddit.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

class DidditTest : public TModuleTest
{
protected:
    DidditTest() : TModuleTest("DidditTest") {}

    // "kind|class|path|top menu|number" of the module's registrations.
    static QStringList Registered()
    {
        QStringList rows;
        for (TQumoFormDef* def : FormManager().FormDefs())
            if (def->Module == S("learnsync"))
                rows << S(def->Kind == TQumoFormKind::fkDialog ? "D" : "M") + S("|") + def->ClassName() + S("|")
                            + def->MenuPath + S("|") + def->TopMenu + S("|") + QString::number(def->Number);
        return rows;
    }

    static QStringList Column(TDataSet* ds, const char* field)
    {
        QStringList values;
        for (ds->First(); !ds->Eof(); ds->Next())
            values << ds->FieldByName(S(field))->AsString();
        return values;
    }
};

TEST_F(DidditTest, TheWholeTableIsRegisteredInItsOrder)
{
    QHash<QString, TQumoFormClass> standIns;
    for (const Regdiddit::TRegistratie& row : Regdiddit::Registraties())
        standIns.insert(S(row.ClassName),
                        TQumoFormClass{S(row.ClassName), [](QWidget* owner) { return new TQumoForm(owner); }});
    Regdiddit::RegisterForms(FormManager(), standIns);
    EXPECT_EQ(Registered(), (QStringList{
                                S("D|TDidditSchedulerDialog|||430"),
                                S("M|TDidditInstellingenForm|||0"),
                                S("M|TDidditActieveInstellingenForm|||0"),
                                S("M|TDidditBeheerForm|Diddit|Beheer|Leerlingen|0"),
                                S("M|TDidditQueueForm|Diddit|Logboek|Bekijk wachtrij|Leerlingen|0"),
                                S("M|TDidditLogsForm|Diddit|Logboek|Communicatie logboek|Leerlingen|0"),
                                S("M|TDidditSchedulerLogboekForm|Diddit|Logboek|Scheduler logboek|Leerlingen|0"),
                            }));
}

TEST_F(DidditTest, TheModuleRegistersItsScreensOnce)
{
    LoadModule("learnsync");
    LoadModule("learnsync");
    EXPECT_EQ(Regdiddit::InitializationCount(), 1);
    EXPECT_EQ(Registered().size(), 7);
    EXPECT_TRUE(TScheduledJobList::HasDialog(430));
}

// ---------------------------------------------------------------- rules

TEST_F(DidditTest, TheKindsStatesAndFilters)
{
    struct TSoort
    {
        int Index;
        const char* Provider;
        int CallKind;
        int SourceType;
        const char* Woord;
    };
    for (const TSoort& c : {TSoort{0, "DSPDidditOverzichtLL", 5, 1, "Leerling"},
                            TSoort{1, "DSPDidditOverzichtPS", 7, 8, "personeelslid"},
                            TSoort{2, "DSPDidditOverzichtKG", 9, 4, "Klasgroep"},
                            TSoort{3, "DSPDidditOverzichtSG", 11, 15, "Lesverdeling studiegroep"}}) {
        const Didditregels::TDidditSoort& soort = Didditregels::Soort(c.Index);
        EXPECT_STREQ(soort.Provider, c.Provider);
        EXPECT_EQ(soort.CallKind, c.CallKind);
        EXPECT_EQ(soort.SourceType, c.SourceType);
        EXPECT_STREQ(soort.Woord, c.Woord);
    }
    for (int index : {-1, 4}) {
        try {
            Didditregels::Soort(index);
            ADD_FAILURE() << index;
        } catch (const EQumoError& e) {
            EXPECT_EQ(e.Message(), S("Type %1 is niet gekend.").arg(index));
        }
    }

    const QStringList statussen = {S("Nieuw"),        S("Klaar om te maken"),    S("Aanmaken mislukt"),
                                   S("Gemaakt"),      S("Verwijdering gepland"), S("Verwijdering mislukt"),
                                   S("Verwijderd"),   S("Update mislukt")};
    for (int i = 0; i < statussen.size(); ++i)
        EXPECT_EQ(Didditregels::StatusTekst(i), statussen[i]);
    EXPECT_EQ(Didditregels::StatusTekst(8), QString());
    EXPECT_EQ(Didditregels::StatusTekst(QVariant()), QString());

    EXPECT_EQ(Didditregels::ViewFilter(0), QString());
    EXPECT_EQ(Didditregels::ViewFilter(1), S("(not (DD_Status in (3, 6)) and (DD_Status is not null))"));
    EXPECT_EQ(Didditregels::ViewFilter(2), S("(DD_ID is null)"));
    EXPECT_EQ(Didditregels::ViewFilter(3), S("(not (DD_Status in (3, 6)))"));
    try {
        Didditregels::ViewFilter(4);
        ADD_FAILURE();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Onbekende filter ID"));
    }
}

TEST_F(DidditTest, TheTextsOfTheQueueAndTheLogs)
{
    EXPECT_EQ(Didditregels::ActieTekst(S("D")), S("Verwijderen"));
    EXPECT_EQ(Didditregels::ActieTekst(S("I")), S("Aanmaken of wijzigen"));
    EXPECT_EQ(Didditregels::ActieTekst(S("C")), S("Aanmaken of wijzigen"));
    struct TBron
    {
        QVariant Type;
        const char* Tekst;
    };
    for (const TBron& c : {TBron{1, "Leerling"}, TBron{4, "Klasgroep"}, TBron{8, "Dienstverband"},
                           TBron{15, "Lesverdeling Studiegroep"}, TBron{QVariant(), ""}})
        EXPECT_EQ(Didditregels::BronTypeTekst(c.Type), S(c.Tekst)) << c.Type.toInt();
    const QStringList requests = {S("POST"), S("PUT"), S("GET"), S("DELETE"), S("PATCH"), QString()};
    for (int i = 0; i < requests.size(); ++i)
        EXPECT_EQ(Didditregels::RequestTypeTekst(i), requests[i]);
    EXPECT_EQ(Didditregels::RequestTypeTekst(QVariant()), QString());
    const QStringList logs = {S("Start"), S("Stop"), S("Telling acties"), S("Fout"), S("log"),
                              S("Verwijdering acties"), QString()};
    for (int i = 0; i < logs.size(); ++i)
        EXPECT_EQ(Didditregels::LogTypeTekst(i), logs[i]);
}

TEST_F(DidditTest, TheDateLimitsOfTheLogs)
{
    const QDate van(2026, 10, 1);
    struct TPeriode
    {
        int Dagen;
        bool Fout;
    };
    for (const TPeriode& c : {TPeriode{0, false}, TPeriode{60, false}, TPeriode{-60, false}, TPeriode{61, true},
                              TPeriode{-61, true}})
        EXPECT_EQ(Didditregels::CheckLogPeriode(van, van.addDays(c.Dagen)).isEmpty(), !c.Fout) << c.Dagen;
    EXPECT_EQ(Didditregels::CheckLogPeriode(van, van.addDays(61)),
              S("Van en tot datum mogen niet meer dan een maand uit elkaar liggen."));
    const QDate server(2026, 12, 17);
    for (int dagen : {-7, 0, 7})
        EXPECT_TRUE(Didditregels::SchedulerLogToegelaten(server.addDays(dagen), server)) << dagen;
    for (int dagen : {-8, 8})
        EXPECT_FALSE(Didditregels::SchedulerLogToegelaten(server.addDays(dagen), server)) << dagen;
}

// ---------------------------------------------------------------- screens

TEST_F(DidditTest, TheQueueShowsWhatIsDueByTomorrow)
{
    FServer.Server().SetServerDateTime(QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
    Exec(S("INSERT INTO SYNCQUEUEACTION (SQA_ID, SQA_ACTION, SQA_SOURCETYPE, SQA_SOURCE_FK, SQA_EXTRAINT1, "
           "SQA_PROCESSTIMESTAMP) VALUES "
           "(901, 'I', 1, 11, 2, '2026-12-17T08:00:00.000'), "
           "(902, 'D', 4, 12, 2, '2026-12-17T23:00:00.000'), "
           "(903, 'C', 8, 13, 2, '2026-12-18T10:00:00.000')"));
    LoadModule("learnsync");
    auto* form = OpenFromMenu<TDidditQueueForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Column(form->CDSQueue, "SQA_ID"), (QStringList{S("901"), S("902")}));
    EXPECT_EQ(Column(form->CDSQueue, "Actie"), (QStringList{S("Aanmaken of wijzigen"), S("Verwijderen")}));
    EXPECT_EQ(Column(form->CDSQueue, "Type"), (QStringList{S("Leerling"), S("Klasgroep")}));
    EXPECT_EQ(Column(form->CDSQueue, "IS_CODE"), (QStringList{S("SMZ"), S("SMZ")}));
    EXPECT_EQ(form->findChild<QLabel*>(S("LTelling"))->text(), S("2 van de 2 worden getoond."));
}

TEST_F(DidditTest, TheCallLogOfAnInstitution)
{
    Exec(S("UPDATE INSTELLING SET IS_DIDDITKEY = 'sleutel' WHERE IS_ID = 2"));
    LoadModule("learnsync");
    auto* form = OpenFromMenu<TDidditLogsForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TDidditInstellingenForm"));
    EXPECT_EQ(form->MasterBrowserSource()->DataSet()->FieldByName(S("IS_ID"))->AsInteger(), 2);
    const QDate vandaag = FServer.Connection()->GetServerDatum();
    EXPECT_EQ(form->DETussen->date(), vandaag.addDays(-1));
    EXPECT_EQ(form->DEEn->date(), vandaag.addDays(1));

    // Two months apart is refused, before anything is read.
    form->DEEn->setDate(form->DETussen->date().addDays(61));
    Trigger(form, "AOphalen");
    EXPECT_EQ(FDialogs.Last().Text, S("Van en tot datum mogen niet meer dan een maand uit elkaar liggen."));
    EXPECT_FALSE(form->CDSdata->Active());
    form->DEEn->setDate(form->DETussen->date().addDays(60));
    Trigger(form, "AOphalen");
    ASSERT_TRUE(form->CDSdata->Active());
    EXPECT_EQ(Column(form->CDSdata, "CL_ID"), (QStringList{S("9801"), S("9802")}));
    EXPECT_EQ(Column(form->CDSdata, "BronTypeTekst"), (QStringList{S("Klasgroep"), S("Dienstverband")}));
    form->CDSdata->First();
    EXPECT_EQ(form->MVraag->toPlainText(), S("{\"class_group_code\":\"1\",\"name\":\"1A\"}"));
    form->CDSdata->Next();
    EXPECT_EQ(form->MAntwoord->toPlainText(), S("{\"error\":\"teacher unknown\"}"));
    EXPECT_EQ(form->AOphalen->text(), S("&Leeg maken"));
    EXPECT_FALSE(form->DETussen->isEnabled());

    Trigger(form, "AOphalen");
    EXPECT_FALSE(form->CDSdata->Active());
    EXPECT_TRUE(form->MVraag->toPlainText().isEmpty());
    EXPECT_EQ(form->AOphalen->text(), S("&Ophalen"));
    EXPECT_TRUE(form->DETussen->isEnabled());
}

TEST_F(DidditTest, TheSchedulerLogGoesAWeekBack)
{
    LoadModule("learnsync");
    auto* form = OpenFromMenu<TDidditSchedulerLogboekForm>();
    ASSERT_NE(form, nullptr);
    const QDate vandaag = FServer.Connection()->GetServerDatum();
    EXPECT_EQ(form->DEVanaf->date(), QDate::currentDate());
    form->DEVanaf->setDate(vandaag.addDays(-8));
    EXPECT_FALSE(Enabled(form, "AOphalen"));
    form->DEVanaf->setDate(vandaag.addDays(-7));
    Trigger(form, "AOphalen");
    ASSERT_TRUE(form->CDSLogboek->Active());
    EXPECT_EQ(Column(form->CDSLogboek, "Logtype"),
              (QStringList{S("Start"), S("Telling acties"), S("Fout"), S("Stop")}));
    form->CDSLogboek->Locate(S("SL_ID"), 3);
    EXPECT_EQ(form->CDSLogboek->FieldByName(S("REQUESTTYPE"))->AsString(), S("PUT"));
    EXPECT_EQ(form->CDSLogboek->FieldByName(S("Brontype"))->AsString(), S("Dienstverband"));
    form->CDSLogboek->Locate(S("SL_ID"), 1);
    EXPECT_EQ(form->CDSLogboek->FieldByName(S("REQUESTTYPE"))->AsString(), QString());
    EXPECT_EQ(form->CDSLogboek->FieldByName(S("Brontype"))->AsString(), QString());
}

TEST_F(DidditTest, TheDialogOfTheScheduledJob)
{
    LoadModule("learnsync");
    TScheduledJobList jobs;
    // Nothing stored: the session's database and the default number.
    {
        std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 430));
        ASSERT_NE(dialog, nullptr);
        auto* diddit = dynamic_cast<TDidditSchedulerDialog*>(dialog.get());
        ASSERT_NE(diddit, nullptr);
        EXPECT_EQ(diddit->Caption(), S("Diddit: Acties verwerken"));
        EXPECT_TRUE(diddit->CanUseDefault());
        EXPECT_EQ(diddit->SEAantal->value(), 100);
        EXPECT_EQ(diddit->SEAantal->minimum(), 100);
        EXPECT_EQ(diddit->LDatabank->text(), Didditschermen::Databanknaam(*diddit));
        EXPECT_FALSE(diddit->LDatabank->text().isEmpty());
        diddit->SEAantal->setValue(50);
        EXPECT_EQ(diddit->SEAantal->value(), 100);
        diddit->SEAantal->setValue(300);
        EXPECT_EQ(diddit->GetExecuteConfigData(),
                  TQumoForm::CreateJobData({Didditschermen::Databanknaam(*diddit), 300}));
    }
    // A stored configuration is shown as it was stored.
    jobs.SetConfig(430, TQumoForm::CreateJobData({S("X"), 250}));
    std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 430));
    auto* diddit = dynamic_cast<TDidditSchedulerDialog*>(dialog.get());
    ASSERT_NE(diddit, nullptr);
    EXPECT_EQ(diddit->LDatabank->text(), S("X"));
    EXPECT_EQ(diddit->SEAantal->value(), 250);
}

} // namespace
