// The group award of an arts school's study certificates: job 236 for a
// whole school year from the screen's choices, the rows already awarded
// that stay as they are, the award the server writes, the print of every
// ticked certificate on its own type's form, and the job cleaned.

#include "Dkofixture.h"
#include "Dkostudiebewijsgroepregels.h"
#include "Frmdkostudiebewijzeningroep.h"
#include "artscourses/Dkostudiebewijsjobs.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Qtprint.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPointer>
#include <QDialog>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int cKunstacademie = 7702;
constexpr int cJaar2024 = 21724;
constexpr int cJaar1980 = 21780;

using namespace Dkostudiebewijsgroepregels;

TEST(Dkostudiebewijsgroepregels, JobDataScoreAndFilters)
{
    EXPECT_EQ(GroepJobData(7702, 2024, false, true, false),
              (QVariantList{7702, QDate(2024, 9, 1), QDate(2025, 6, 30), S("-"), -1, -1, -1, S("+"), S("-")}));
    EXPECT_EQ(GroepJobData(7702, 2026, true, false, false).mid(3),
              (QVariantList{S("+"), -1, -1, -1, S("-"), S("-")}));
    EXPECT_DOUBLE_EQ(Score100(76.67), 0.76);
    EXPECT_DOUBLE_EQ(Score100(100), 1.0);
    const struct
    {
        bool Definitief, Voorlopig;
        const char* Term;
    } termen[] = {{true, true, ""}, {true, false, "DKS_VOORLOPIG = '-'"}, {false, true, "DKS_VOORLOPIG = '+'"}};
    for (const auto& t : termen)
        EXPECT_EQ(VoorlopigTerm(t.Definitief, t.Voorlopig), S(t.Term));
    EXPECT_EQ(AfdrukFilter({{S("AG_LEERJAAR_FKP"), 3}, {S("DKS_OPTIEID"), -1}, {S("DKS_ATTEST_FK"), 7}}, false, true,
                           {S("AG_DKOGRAAD_FKP"), 9}),
              S("(AG_LEERJAAR_FKP=3) AND (DKS_ATTEST_FK=7) AND DKS_VOORLOPIG = '+' AND (AG_DKOGRAAD_FKP=9)"));
    EXPECT_EQ(AfdrukFilter({}, true, true, {S("AG_DKOGRAAD_FKP"), -1}), QString());
    EXPECT_EQ(LeegFormulier(S("dkoattest.arf")), S("dkoattest.arf_leeg"));
    EXPECT_EQ(LeegBestand(S("dkoattest.arf"), [](const QString& f) { return f == S("dkoattest.arf_leeg"); }),
              S("dkoattest.arf_leeg"));
    EXPECT_EQ(LeegBestand(S("dkoattest.arf"), [](const QString&) { return false; }), S("dkoattest_leeg.arf"));
}

class DkostudiebewijzenInGroepTest : public TModuleTest
{
protected:
    using TForm = TDKOStudiebewijzenInGroepForm;

    DkostudiebewijzenInGroepTest() : TModuleTest("DkostudiebewijzenInGroepTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        Dkostudiebewijsjobs::RegisterDkostudiebewijsJobs(FServer.Server());
        // What each step of job 236 got, as the server got it.
        const TServerJobHandler echt = FServer.Server().JobHandler(Dkostudiebewijsjobs::JobStudiebewijzenInGroep);
        TServerJobHandler opgenomen = echt;
        opgenomen.Prepare = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("prepare %1").arg(jobID);
            FWaarden << data.toList();
            echt.Prepare(session, jobID, data);
        };
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("execute %1").arg(jobID);
            return echt.Execute(session, jobID, data);
        };
        opgenomen.Clean = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("clean %1").arg(jobID);
            echt.Clean(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Dkostudiebewijsjobs::JobStudiebewijzenInGroep, opgenomen);
        ASSERT_TRUE(Dkofixture::Laad("dko_punten.sql", [this](const QString& sql) { Exec(sql); }));
        ASSERT_TRUE(Dkofixture::Laad("dko_studiebewijzen_groep.sql", [this](const QString& sql) { Exec(sql); }));
        Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, "
               "SJ_GELDIGTOT, SJ_GELDIGEXT) VALUES (%1, '2024', 'Schooljaar 2024-2025', '2024-2025', '2024-09-01', "
               "'2025-06-30', '2025-08-31')")
                 .arg(cJaar2024));
        Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, "
               "SJ_GELDIGTOT, SJ_GELDIGEXT) VALUES (%1, '1980', 'Schooljaar 1980-1981', '1980-1981', '1980-09-01', "
               "'1981-06-30', '1981-08-31')")
                 .arg(cJaar1980));
        LoadModule("artscourses");
        Appqumoglue::MaybeInitAppPrint();
        FPrintFile = FDir.filePath(S("printer.pdf"));
        Printmanager::PrintManager()->Options().OutputFileName = FPrintFile;
        Printmanager::PrintManager()->SetReportDir(FDir.path());
        // One form per certificate type, each naming itself.
        for (const auto& [bestand, naam] : {std::pair{"dkoMWDgetuigschriftmg.arf", "Formulier middelbare graad"},
                                            std::pair{"dkoMWDgetuigschrifthg.arf", "Formulier hogere graad"},
                                            std::pair{"dkoMWDattest.arf", "Formulier attest"}})
            Layout(S(bestand), S(naam));
    }

    void TearDown() override
    {
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        Printmanager::PrintManager()->Options().OutputFileName.clear();
        Printmanager::PrintManager()->SetReportDir(QString());
        TModuleTest::TearDown();
    }

    void Layout(const QString& bestand, const QString& naam)
    {
        QFile file(FDir.filePath(bestand));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(S("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                     "<TfrxReport ReportOptions.Name=\"%1\">\n"
                     "  <TfrxReportPage Name=\"Page1\" PaperWidth=\"210\" PaperHeight=\"297\">\n"
                     "    <TfrxReportTitle Name=\"T\" Height=\"40\">\n"
                     "      <TfrxMemoView Name=\"M\" Left=\"0\" Top=\"0\" Width=\"700\" Height=\"20\" "
                     "Text=\"%1 GT [GT_ID] LL [LL_ID] IU [IU_ID] IS [IS_ID] SC [SC_ID] SJ [SJ_ID]\"/>\n"
                     "    </TfrxReportTitle>\n"
                     "  </TfrxReportPage>\n"
                     "</TfrxReport>\n")
                       .arg(naam)
                       .toUtf8());
    }

    // The screen from the program's menu, its master on the arts school.
    TForm* Open()
    {
        auto* form = OpenFromMenu<TForm>();
        if (!form)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (instellingen)
            EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cKunstacademie));
        Child<TQumoLookupEdit>(form, "LESelectIS")->SetLookupID(cKunstacademie);
        return form;
    }

    template <class T>
    static T* Child(QWidget* form, const char* naam)
    {
        auto* child = form->findChild<T*>(S(naam));
        EXPECT_NE(child, nullptr) << naam;
        return child;
    }

    static QAction* Actie(QWidget* form, const char* naam) { return Child<QAction>(form, naam); }

    // "LL_ID|attest|toekennen|reeds" of every row.
    static QStringList Rijen(TForm* form)
    {
        QStringList rijen;
        TDataSet& ds = *form->CDSStudiebewijzen();
        for (ds.First(); !ds.Eof(); ds.Next())
            rijen << S("%1|%2|%3|%4")
                         .arg(ds.FieldByName(S("LL_ID"))->AsString(), ds.FieldByName(S("AT_NAAMOFFICIEEL"))->AsString(),
                              ds.FieldByName(S("J_BOOLEAN1"))->AsString(), ds.FieldByName(S("J_BOOLEAN2"))->AsString());
        return rijen;
    }

    bool Naar(TForm* form, int leerling, int groep)
    {
        TDataSet& ds = *form->CDSStudiebewijzen();
        for (ds.First(); !ds.Eof(); ds.Next())
            if (ds.FieldByName(S("LL_ID"))->AsInteger() == leerling &&
                ds.FieldByName(S("DKS_ADMGROEPID"))->AsInteger() == groep)
                return true;
        return false;
    }

    QTemporaryDir FDir;
    QString FPrintFile;
    QStringList FStappen;
    QList<QVariantList> FWaarden;
};

TEST_F(DkostudiebewijzenInGroepTest, TheChoicesGoToJob236AsTheServerRecordsThem)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Studiebewijzen toekennen in groep"));
    auto* jaar = Child<TQumoLookupEdit>(form, "LESchooljaar");
    EXPECT_EQ(jaar->Text(), S("2026")); // the work year
    auto* voorlopig = Child<QCheckBox>(form, "CBVoorlopig");
    auto* punten = Child<QRadioButton>(form, "RBPunten");
    auto* geslaagd = Child<QRadioButton>(form, "RBGeslaagd");
    EXPECT_FALSE(punten->isChecked());
    EXPECT_FALSE(geslaagd->isChecked());
    const struct
    {
        const char* Keuze;
        QVariantList Verwacht;
    } gevallen[] = {
        {"punten", {7702, QDate(2024, 9, 1), QDate(2025, 6, 30), S("-"), -1, -1, -1, S("+"), S("-")}},
        {"geslaagd", {7702, QDate(2024, 9, 1), QDate(2025, 6, 30), S("-"), -1, -1, -1, S("-"), S("+")}},
        {"voorlopig", {7702, QDate(2024, 9, 1), QDate(2025, 6, 30), S("+"), -1, -1, -1, S("-"), S("-")}},
    };
    jaar->SetLookupID(cJaar2024);
    int jobID = -1;
    for (const auto& g : gevallen) {
        FWaarden.clear();
        const QString keuze = S(g.Keuze);
        if (keuze == S("punten"))
            punten->click();
        else if (keuze == S("geslaagd"))
            geslaagd->click();
        else {
            geslaagd->click();
            voorlopig->click();
            // Provisional: neither basis, neither to choose.
            EXPECT_FALSE(punten->isChecked());
            EXPECT_FALSE(geslaagd->isChecked());
            EXPECT_FALSE(punten->isEnabled());
            EXPECT_FALSE(geslaagd->isEnabled());
        }
        Trigger(form, "AVoorbereiden");
        ASSERT_EQ(FWaarden.size(), 1) << g.Keuze << FDialogs.Texts().join(S("|")).toStdString();
        EXPECT_EQ(FWaarden.at(0), g.Verwacht) << g.Keuze;
        EXPECT_FALSE(jaar->isEnabled());
        if (jobID == -1)
            jobID = form->JobID();
        EXPECT_EQ(form->JobID(), jobID); // one job for the screen's life
        Trigger(form, "ALeegmaken");
    }
    voorlopig->click();
    EXPECT_TRUE(punten->isEnabled());
    EXPECT_FALSE(punten->isChecked());

    // A year without enrolments: no rows, the screen stays unlocked.
    jaar->SetLookupID(cJaar1980);
    Trigger(form, "AVoorbereiden");
    EXPECT_TRUE(form->CDSStudiebewijzen()->IsEmpty());
    EXPECT_TRUE(jaar->isEnabled());
    EXPECT_TRUE(voorlopig->isEnabled());
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "EGraad")->isEnabled());
    EXPECT_EQ(Child<QToolButton>(form, "BVoorbereiden")->text(), S("V&oorbereiden"));
    EXPECT_FALSE(Actie(form, "AUitvoeren")->isEnabled());
    EXPECT_EQ(FWaarden.last().mid(1, 2), (QVariantList{QDate(1980, 9, 1), QDate(1981, 6, 30)}));
}

TEST_F(DkostudiebewijzenInGroepTest, AwardingTicksExecutesPrintsAndCleans)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    Child<QRadioButton>(form, "RBPunten")->click();
    Trigger(form, "AVoorbereiden");
    const int jobID = form->JobID();
    ASSERT_GT(jobID, 0);
    const QStringList rijen = Rijen(form);
    ASSERT_FALSE(rijen.isEmpty()) << FDialogs.Texts().join(S("|")).toStdString();
    // Locked once rows came back.
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LESchooljaar")->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>(form, "CBVoorlopig")->isEnabled());
    EXPECT_TRUE(Child<TQumoLookupEdit>(form, "EKlas")->isEnabled());
    EXPECT_EQ(Child<QToolButton>(form, "BVoorbereiden")->text(), S("&Uitvoeren"));

    // Pupil 5 holds the middle grade's certificate: read only, not ticked.
    ASSERT_TRUE(Naar(form, 5, 7701));
    EXPECT_EQ(form->CDSStudiebewijzen()->FieldByName(S("J_BOOLEAN2"))->AsString(), S("+"));
    EXPECT_TRUE(form->CDSStudiebewijzen()->ReadOnly());
    EXPECT_FALSE(form->CanEdit());
    ASSERT_TRUE(Naar(form, 2, 7701));
    EXPECT_FALSE(form->CDSStudiebewijzen()->ReadOnly());
    EXPECT_TRUE(form->CanEdit());
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanDelete());
    // The score beside the percentage (60 of 100).
    EXPECT_DOUBLE_EQ(form->CDSStudiebewijzen()->FieldByName(S("DKS_SCORE100"))->AsFloat(), 0.6);

    Trigger(form, "AAllesSelecteren");
    Trigger(form, "ANietsSelecteren");
    for (const QString& rij : Rijen(form))
        EXPECT_TRUE(rij.contains(S("|-|"))) << rij.toStdString();
    Trigger(form, "AAllesSelecteren");
    for (const QString& rij : Rijen(form))
        EXPECT_TRUE(rij.endsWith(S("|+|-")) || rij.endsWith(S("|-|+"))) << rij.toStdString();
    ASSERT_TRUE(Naar(form, 5, 7701));
    EXPECT_EQ(form->CDSStudiebewijzen()->FieldByName(S("J_BOOLEAN1"))->AsString(), S("-"));

    // Three ticked: pupil 1's piano, pupil 2's word and pupil 3's dance.
    Trigger(form, "ANietsSelecteren");
    for (const auto& [leerling, groep] : {std::pair{1, 7701}, std::pair{2, 7703}, std::pair{3, 7702}}) {
        ASSERT_TRUE(Naar(form, leerling, groep)) << leerling;
        form->CDSStudiebewijzen()->Edit();
        form->CDSStudiebewijzen()->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
        form->CDSStudiebewijzen()->Post();
    }
    Trigger(form, "AUitvoeren");
    EXPECT_EQ(FStappen.last(), S("execute %1").arg(jobID)) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Rows(S("SELECT IU_LEERLING_FK, AT_CODE, DKS_ADMGROEP_FK FROM DKOSTUDIEBEWIJS "
                     "JOIN INUIT ON IU_ID = DKS_INUIT_FK JOIN ATTEST ON AT_ID = DKS_ATTEST_FK "
                     "WHERE DKS_ID <> 21701 AND IU_SCHOOL_FK = 7702 AND DKS_BEHAALDOP = '2027-06-30' "
                     "ORDER BY IU_LEERLING_FK")),
              (QStringList{S("1|GMG|7701"), S("2|GHG|7703"), S("3|ATTEST|7702")}));
    // The rows carry the certificates written.
    QStringList getuigschriften;
    TDataSet& ds = *form->CDSStudiebewijzen();
    for (ds.First(); !ds.Eof(); ds.Next())
        if (!ds.FieldByName(S("DKS_GTID"))->IsNull())
            getuigschriften << ds.FieldByName(S("LL_ID"))->AsString() + S("=") + ds.FieldByName(S("DKS_GTID"))->AsString();
    EXPECT_EQ(getuigschriften.size(), 3) << getuigschriften.join(S(" ")).toStdString();
    EXPECT_EQ(Child<QToolButton>(form, "BVoorbereiden")->text(), S("&Afdrukken"));

    // Each ticked row prints on its own type's form, the printer dialog for
    // the first only.
    QList<bool> dialoog;
    form->OnBeforePrint = [&dialoog](TQumoForm&, const QString&) {
        dialoog << Printmanager::PrintManager()->Options().ShowPrinterSetup;
        return true;
    };
    QStringList teksten;
    QStringList leerlingen;
    form->OnAfterPrint = [this, form, &teksten, &leerlingen](TQumoForm&, const QString&) {
        teksten << Pdftext::Text(FPrintFile);
        leerlingen << form->CDSStudiebewijzen()->FieldByName(S("LL_ID"))->AsString();
    };
    Modaldialogs::OnModal<QDialog>([](QDialog& d) { d.accept(); });
    ASSERT_TRUE(Naar(form, 7, 7701));
    Trigger(form, "AAfdrukken");
    // In grid order, each on its type's form, the position kept.
    EXPECT_EQ(form->CDSStudiebewijzen()->FieldByName(S("LL_ID"))->AsInteger(), 7);
    QStringList volgorde;
    for (ds.First(); !ds.Eof(); ds.Next())
        if (ds.FieldByName(S("J_BOOLEAN1"))->AsString() == S("+"))
            volgorde << ds.FieldByName(S("LL_ID"))->AsString();
    EXPECT_EQ(leerlingen, volgorde);
    const QHash<QString, QString> bestand = {{S("1"), S("dkoMWDgetuigschriftmg.arf")},
                                             {S("2"), S("dkoMWDgetuigschrifthg.arf")},
                                             {S("3"), S("dkoMWDattest.arf")}};
    QStringList verwacht;
    for (const QString& ll : std::as_const(volgorde))
        verwacht << bestand.value(ll);
    EXPECT_EQ(form->Afgedrukt(), verwacht);
    EXPECT_EQ(dialoog, (QList<bool>{true, false, false}));
    ASSERT_EQ(teksten.size(), 3);
    const QHash<QString, QString> naam = {{S("1"), S("Formulier middelbare graad")},
                                          {S("2"), S("Formulier hogere graad")},
                                          {S("3"), S("Formulier attest")}};
    for (int i = 0; i < teksten.size(); ++i) {
        const QString ll = leerlingen.at(i);
        const QString iu = S("2081%1").arg(ll);
        const int dks = Value(S("SELECT DKS_ID FROM DKOSTUDIEBEWIJS WHERE DKS_INUIT_FK = %1 AND DKS_ID <> 21701 "
                                "AND DKS_BEHAALDOP = '2027-06-30'").arg(iu)).toInt();
        EXPECT_TRUE(teksten.at(i).contains(S("%1 GT %2 LL %3 IU %4 IS 7702 SC 7702 SJ 2")
                                               .arg(naam.value(ll)).arg(dks).arg(ll, iu)))
            << teksten.at(i).toStdString();
    }
    EXPECT_EQ(Printmanager::PrintManager()->PushCount(), 0);

    // "&Leegmaken" cleans the job and keeps its id; closing cleans it again.
    Trigger(form, "ALeegmaken");
    EXPECT_EQ(FStappen.last(), S("clean %1").arg(jobID));
    EXPECT_EQ(form->JobID(), jobID);
    EXPECT_FALSE(form->CDSStudiebewijzen()->Active());
    EXPECT_TRUE(Child<TQumoLookupEdit>(form, "LESchooljaar")->isEnabled());
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "EKlas")->isEnabled());
    EXPECT_EQ(Child<QToolButton>(form, "BVoorbereiden")->text(), S("V&oorbereiden"));
    FStappen.clear();
    EXPECT_TRUE(form->close());
    EXPECT_EQ(FStappen, QStringList{S("clean %1").arg(jobID)});
}

TEST_F(DkostudiebewijzenInGroepTest, TheFilterLookUpsBuildTheRowFilterInTheirOrder)
{
    TForm* form = Open();
    ASSERT_NE(form, nullptr);
    Child<QRadioButton>(form, "RBGeslaagd")->click();
    Trigger(form, "AVoorbereiden");
    ASSERT_FALSE(form->CDSStudiebewijzen()->IsEmpty());
    EXPECT_EQ(form->RijFilter(), QString());
    const int rijen = form->CDSStudiebewijzen()->RecordCount();
    // The groups of the fixture are coded by their parameters: the grade
    // and the class narrow the rows.
    const int graad = Value(S("SELECT AG_DKOGRAAD_FKP FROM ADMGROEP WHERE AG_ID = 7703")).toInt();
    Child<TQumoLookupEdit>(form, "EKlas")->SetLookupID(30501);
    Child<TQumoLookupEdit>(form, "EGraad")->SetLookupID(graad);
    EXPECT_EQ(form->RijFilter(), S("(AG_DKOGRAAD_FKP=%1) AND (KL_ID=30501)").arg(graad));
    EXPECT_LT(form->CDSStudiebewijzen()->RecordCount(), rijen);
    Child<TQumoLookupEdit>(form, "EKlas")->SetLookupID(-1);
    EXPECT_EQ(form->RijFilter(), S("(AG_DKOGRAAD_FKP=%1)").arg(graad));
    EXPECT_EQ(Rijen(form), QStringList{S("2|Getuigschrift Hogere Graad|+|-")});
}

} // namespace
