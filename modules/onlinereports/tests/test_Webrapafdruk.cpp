// The web-report print screens as the user drives them: opened from the
// menu "Web Rapporten" on the demo school (the entity WEBRAP of 2026-2027
// with both institutions and one point-book site), against the embedded
// server with a handler of job 488 that fills the prepared rows with
// grades (a JSON "data" array of flat objects per row), and prints through
// the band-report engine into the test's folders.
#include "Frmwebrapafdruk.h"
#include "Frmwebrapbrowse.h"
#include "Regonlinereports.h"
#include "Dlgwebrapselectafdrukmodel.h"
#include "onlinereports/Webrapportjobs.h"

#include "Datasetkolom.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Qtprint.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Preparedreport.h"
#include "report/Printmanager.h"
#include "report/Reportoutput.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QLocale>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The job number under which the fixture replaces the handler and finds its rows in JOBDATA.
constexpr int cJob = Webrapportjobs::JobWebRapportenPuntenOphalen;
constexpr int cSite = 1;
constexpr int cEntiteit = 1480;

// The printer and preview of the report output: each print keeps its
// text and how many PDF files the export folder held at that moment.
class TPrinter : public TReportDevices
{
public:
    // Takes the place of the report devices for as long as the object lives; the destructor puts
    // the previous ones back. Copying is shut off, since a copy would restore them a second time.
    TPrinter() : FVorige(Reportoutput::Devices()) { Reportoutput::SetDevices(this); }
    ~TPrinter() override { Reportoutput::SetDevices(FVorige); }
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // Keeps the text and reports success. The number of PDF files is taken at that moment, which
    // lets a test tell whether printing came before exporting. ExportMap has to be set by then.
    bool Print(const TPreparedReport& report, const TPrintOptions&) override
    {
        Afgedrukt << Tekst(report);
        BestandenBijAfdruk << int(QDir(ExportMap).entryList({S("*.pdf")}, QDir::Files).size());
        return true;
    }
    // Returns no widget, so a preview opens no window in the tests.
    QWidget* Preview(const TPreparedReport& report, QWidget*) override
    {
        Voorbeelden << Tekst(report);
        return nullptr;
    }
    QString DefaultPrinterName() const override { return S("Testprinter"); }
    QStringList PrinterNames() const override { return {S("Testprinter")}; }

    // Filled by the fixture's SetUp with the folder the print manager exports to.
    QString ExportMap;
    QStringList Afgedrukt;
    QStringList Voorbeelden;
    QList<int> BestandenBijAfdruk;

private:
    // Gets the text by writing the report to a PDF of its own and reading that back, the same way
    // the tests read an exported file, so that the two can be compared. The counter gives the
    // names r1.pdf, r2.pdf and so on, so a later report does not overwrite an earlier one.
    QString Tekst(const TPreparedReport& report)
    {
        const QString file = FDir.filePath(S("r%1.pdf").arg(++FTeller));
        Preparedreport::ExportToPDF(report, file);
        return Pdftext::Text(file);
    }

    TReportDevices* FVorige = nullptr;
    // Holds the PDF files of Tekst, apart from the export folder, so they do not disturb the count
    // taken in Print. The folder is removed with the object.
    QTemporaryDir FDir;
    int FTeller = 0;
};

} // namespace

class WebrapAfdrukTest : public TModuleTest
{
protected:
    WebrapAfdrukTest() : TModuleTest("WebrapAfdrukTest") {}

    // Registers the real jobs first and then puts a changed handler in the place of the one for
    // cJob. Prepare still does its own work after its values are noted; execute is replaced
    // altogether by VulPunten, so the tests need no point-book site.
    void PrepareServer() override
    {
        Webrapportjobs::RegisterWebrapportJobs(FServer.Server());
        // The server's own steps, with what the screens sent kept; the
        // fetch from the point-book site fills the rows with test grades.
        TServerJobHandler handler = FServer.Server().JobHandler(cJob);
        // The original function is copied before handler.Prepare is overwritten, and the new one
        // calls that copy.
        const auto prepare = handler.Prepare;
        handler.Prepare = [this, prepare](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FVoorbereid << data.toList();
            prepare(session, jobID, data);
        };
        // The values are noted before the rows are filled. An empty FUitgevoerd therefore tells a
        // test that execute was not reached.
        handler.Execute = [this](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FUitgevoerd << data.toList();
            VulPunten(session, jobID, data.toList());
            return TJobResult();
        };
        // The handler is a local object, so the changes count for the server once it is registered
        // again.
        FServer.Server().RegisterJobHandler(cJob, handler);
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("onlinereports");
        // Without the temporary folder the print manager would have no place to write, so the test
        // stops here.
        ASSERT_TRUE(FMappen.isValid());
        // The print set-up comes before the print manager is asked for and used.
        Appqumoglue::MaybeInitAppPrint();
        TPrintManager* pm = Printmanager::PrintManager();
        // The three folders are made before their paths are handed to the print manager, and they
        // lie below a temporary folder of this test.
        for (const char* map : {"lokaal", "data", "export"})
            QDir().mkpath(Map(map));
        pm->SetLocalReportDir(Map("lokaal"));
        pm->SetDataDir(Map("data"));
        pm->SetExportDir(Map("export"));
        // The printer counts files in the same folder the exports go to, otherwise its counts
        // would say nothing about the order of the passes.
        FPrinter.ExportMap = Map("export");
    }

    // The print manager is reached through a global function and may outlive the test, while the
    // folders go with the fixture, so its paths are emptied. The pointer is tested because SetUp
    // can stop before it asked for the manager.
    void TearDown() override
    {
        if (TPrintManager* pm = Printmanager::PrintManager()) {
            pm->SetLocalReportDir(QString());
            pm->SetDataDir(QString());
            pm->SetExportDir(QString());
        }
        TModuleTest::TearDown();
    }

    QString Map(const char* naam) const { return FMappen.filePath(S(naam)); }
    // File names without their folder, sorted by name, so a list can be compared directly.
    QStringList Exports() const { return QDir(Map("export")).entryList({S("*.pdf")}, QDir::Files, QDir::Name); }

    // The grades of a row: per pupil of its class group on the class date
    // (the pupils of the per-pupil screens each get the whole group's),
    // one line per subject; class groups in FLeeg get none.
    void VulPunten(TEmbeddedSession& session, int jobID, const QVariantList& data)
    {
        // The values keep the order in which the screen sends them; the class date is the third,
        // at index 2.
        const QDate datum = data.value(2).toDateTime().date();
        // J_INTEGER1 holds the class group of a prepared row, and the join leaves out rows whose
        // value matches no class group.
        QSqlQuery rijen = session.Exec(S("SELECT J_ID, J_INTEGER1, G.KG_CODE FROM JOBDATA "
                                         "JOIN KLASGROEP G ON G.KG_ID = J_INTEGER1 "
                                         "WHERE J_JOBID = :JOBID AND J_JOBTYPE = :TYPE"),
                                       {{S("JOBID"), jobID}, {S("TYPE"), cJob}});
        // The rows are read to the end before the first UPDATE, so no update of JOBDATA runs while
        // the select on it is still being read.
        QList<std::tuple<int, int, QString>> lijst;
        while (rijen.next())
            lijst.append({rijen.value(0).toInt(), rijen.value(1).toInt(), rijen.value(2).toString()});
        for (const auto& [jid, kg, code] : lijst) {
            if (FLeeg.contains(code)) {
                // A group in FLeeg gets a remark and its J_MEMO is left alone, which makes it a
                // row without grades.
                session.Exec(S("UPDATE JOBDATA SET J_EXTRALONGTEXT1 = 'Geen punten' WHERE J_ID = :J"), {{S("J"), jid}});
                continue;
            }
            QJsonArray punten;
            int volgorde = 0;
            // Takes the pupils whose enrolment covers the class date, with its first and last day
            // included.
            QSqlQuery ll = session.Exec(S("SELECT LL_ID, LL_NAAM, LL_VOORNAAM FROM LOOPBAAN "
                                          "JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                                          "WHERE LB_KLASGROEP_FK = :KG AND LB_VAN <= :D AND LB_TOT >= :D "
                                          "ORDER BY LL_NAAMSORT, LL_ID"),
                                        {{S("KG"), kg}, {S("D"), datum}});
            // Two lines per pupil, with volgorde running on over the pupils. The grade is 7 plus
            // the remainder of volgorde by 3: the first pupil gets 7/10 and 8/10, the second 9/10
            // and 7/10. The entries of a braced list are worked out from left to right, so the
            // grade uses volgorde before it is raised.
            while (ll.next())
                for (const char* vak : {"Wiskunde", "Nederlands"})
                    punten.append(QJsonObject{{S("LL_ID"), ll.value(0).toString()},
                                              {S("LL_NAAM"), ll.value(1).toString()},
                                              {S("LL_VOORNAAM"), ll.value(2).toString()},
                                              {S("VAK"), S(vak)},
                                              {S("PUNT"), S("%1/10").arg(7 + volgorde % 3)},
                                              {S("volgorde"), volgorde++}});
            // A group without pupils on the date still gives an object with an empty data array,
            // which is not the same as an empty J_MEMO.
            const QByteArray json = QJsonDocument(QJsonObject{{S("data"), punten}}).toJson(QJsonDocument::Compact);
            session.Exec(S("UPDATE JOBDATA SET J_MEMO = :M, J_EXTRALONGTEXT1 = 'Punten opgehaald' WHERE J_ID = :J"),
                         {{S("M"), QString::fromUtf8(json)}, {S("J"), jid}});
        }
    }

    static QListWidget* Acties(QWidget* form) { return form->findChild<QListWidget*>(S("CLBAction")); }
    // Checks the actions with the given row numbers and clears the list first, so a choice from an
    // earlier run does not stay. An empty list leaves no action checked. In these tests 0 prints,
    // 2 files in the cabinet and 3 exports to PDF.
    static void Kies(QWidget* form, std::initializer_list<int> modes)
    {
        QListWidget* lijst = Acties(form);
        for (int i = 0; i < lijst->count(); ++i)
            lijst->item(i)->setCheckState(Qt::Unchecked);
        for (int mode : modes)
            lijst->item(mode)->setCheckState(Qt::Checked);
    }
    // Gives null if the form has no lookup with that name; the tests use the result directly, so
    // the name has to match.
    static TQumoCustomLookupEdit* Lookup(QWidget* form, const char* naam)
    {
        return form->findChild<TQumoCustomLookupEdit*>(S(naam));
    }
    // Counts over all job ids of this type, so 0 means that no screen has rows left on the server.
    int JobRijen() { return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = %1").arg(cJob)).toInt(); }

    // Ticks the rows whose field has one of the values, and no other.
    static void Vink(TWebRapBaseAfdrukForm* form, const char* veld, const QStringList& waarden)
    {
        TQumoClientDataSet* cds = form->CDSSelection;
        // Goes through the whole dataset and posts per row, which leaves the cursor at the end; a
        // test that needs a certain row has to go there again. An empty QString in waarden ticks
        // the rows where the field has no value.
        for (cds->First(); !cds->Eof(); cds->Next()) {
            cds->Edit();
            cds->FieldByName(S("SELECTED"))->SetAsString(waarden.contains(cds->FieldByName(S(veld))->AsString()) ? S("+") : S("-"));
            cds->Post();
        }
    }

    // One entry per call, with the values in the order the screen sent them. The size therefore
    // also tells how often the server was asked to prepare.
    QList<QVariantList> FVoorbereid;
    QList<QVariantList> FUitgevoerd;
    // Codes of class groups that get no grades; a test fills it before it executes the job.
    QStringList FLeeg;
    QTemporaryDir FMappen;
    // Declared after the other members, so it is destroyed before them and the previous devices
    // are back by then.
    TPrinter FPrinter;
};

TEST_F(WebrapAfdrukTest, TheRegistrationsFollowTheTableAndOpenUnderWebRapporten)
{
    // Turns the table into texts of class and path, so one comparison covers its content and its
    // order.
    QStringList tabel;
    for (const Regonlinereports::TRegistratie& r : Regonlinereports::Registraties())
        tabel << S(r.ClassName) + S("=") + S(r.MenuPath);
    // Nothing after the equals sign stands for a screen without a menu path.
    EXPECT_EQ(tabel, (QStringList{S("TWebRapAfdrukModelForm="),
                                  S("TWebRapBrowseInstellingForm="),
                                  S("TBrowseWebRapInstellingsgroepForm="),
                                  S("TWebRapInstellingsGroepenForm=Entiteiten rapporten|Fiches"),
                                  S("TEntiteitVakkenForm=Entiteiten rapporten|Ingerichte vakken"),
                                  S("TWebRapSchooljaarIndelingen=Configuratie afdrukken|Schooljaarindelingen"),
                                  S("TWebRapVakkenModelForm=Configuratie afdrukken|Vakkenmodel"),
                                  S("TWebRapStyleSheetForm=Configuratie afdrukken|StyleSheets"),
                                  S("TWebRapRapportFormulierenForm=Configuratie afdrukken|Rapportformulieren"),
                                  S("TWebRapRapportSjablonenForm=Configuratie afdrukken|Afdruksjablonen"),
                                  S("TWebRapAfdrukPerKlasgroepForm=Afdruk rapporten|Entiteit|Per klasgroep"),
                                  S("TWebRapAfdrukLeerlingEntiteitForm=Afdruk rapporten|Entiteit|Per leerling"),
                                  S("TWebRapAfdrukKlasgroepPerInstellingForm=Afdruk rapporten|Instelling|Per klasgroep"),
                                  S("TWebRapAfdrukLeerlingInstellingForm=Afdruk rapporten|Instelling|Per leerling")}));
    // What the module holds is registered at its place; the browsers and
    // the print models (a detail of the subject models) without a menu, the
    // other screens under "Web Rapporten".
    const struct
    {
        const char* Klasse;
        const char* Pad;
        const char* Top;
    } geregistreerd[] = {
        {"TWebRapAfdrukModelForm", "", ""},
        {"TWebRapBrowseInstellingForm", "", ""},
        {"TBrowseWebRapInstellingsgroepForm", "", ""},
        {"TWebRapStyleSheetForm", "Configuratie afdrukken|StyleSheets", "Web Rapporten"},
        {"TWebRapRapportFormulierenForm", "Configuratie afdrukken|Rapportformulieren", "Web Rapporten"},
        {"TWebRapRapportSjablonenForm", "Configuratie afdrukken|Afdruksjablonen", "Web Rapporten"},
        {"TWebRapAfdrukPerKlasgroepForm", "Afdruk rapporten|Entiteit|Per klasgroep", "Web Rapporten"},
        {"TWebRapAfdrukLeerlingEntiteitForm", "Afdruk rapporten|Entiteit|Per leerling", "Web Rapporten"},
        {"TWebRapAfdrukKlasgroepPerInstellingForm", "Afdruk rapporten|Instelling|Per klasgroep", "Web Rapporten"},
        {"TWebRapAfdrukLeerlingInstellingForm", "Afdruk rapporten|Instelling|Per leerling", "Web Rapporten"},
    };
    // Asks the form manager, so this checks what loading the module registered, where the list
    // above checks the table itself.
    for (const auto& g : geregistreerd) {
        const TQumoFormDef* def = FormManager().FindFormDef(S(g.Klasse));
        ASSERT_NE(def, nullptr) << g.Klasse;
        EXPECT_EQ(def->Module, S("onlinereports"));
        EXPECT_EQ(def->MenuPath, S(g.Pad));
        EXPECT_EQ(def->TopMenu, S(g.Top));
    }
}

// Each print screen from its menu entry: the one site of its source chosen
// and locked, and job 488 prepared and executed with the values of the
// screen (source, level, date, site, sort, source flag, class group).
TEST_F(WebrapAfdrukTest, EachPrintScreenSendsItsJobValuesOnPrepareAndExecute)
{
    // The test sets no date, so the screens have to open with this class date themselves.
    const QDate datum(2026, 12, 17);
    // A QDateTime made from a valid date and an invalid time starts at midnight, and that is the
    // value expected from the screen.
    const QDateTime tijd(datum, QTime());
    // Shared by the four screens. niveau is 2 for a screen per class group and 4 for one per
    // pupil; vlag is 1 when the source is the entity and 0 when it is an institution. perLeerling
    // says whether a class group has to be chosen before preparing.
    auto controleer = [&](TWebRapBaseAfdrukForm* form, int niveau, int vlag, bool perLeerling) {
        ASSERT_NE(form, nullptr);
        // Adds the class name of the screen to a failure, since the same lines run for four
        // screens.
        SCOPED_TRACE(form->ClassName().toStdString());
        EXPECT_EQ(form->WebsiteID(), cSite);
        EXPECT_FALSE(Lookup(form, "LEWebsite")->isEnabled());
        // Stays 0 on the screens per class group, and 0 is then what the job gets.
        int klasgroep = 0;
        if (perLeerling) {
            // Prepare waits for a class group.
            EXPECT_FALSE(Enabled(form, "AVoorbereiden"));
            // The institution's pupil screen goes through this cast too, so it has to derive from
            // the entity's pupil screen.
            auto* pupils = dynamic_cast<TWebRapAfdrukLeerlingEntiteitForm*>(form);
            // Takes 1A if the source has it and otherwise the first class group.
            if (!pupils->CDSKlasgroepen->Locate(S("KL_CODE"), S("1A")))
                pupils->CDSKlasgroepen->First();
            ASSERT_FALSE(pupils->CDSKlasgroepen->IsEmpty());
            klasgroep = pupils->CDSKlasgroepen->FieldByName(S("KG_ID"))->AsInteger();
            Lookup(form, "LEKlasgroep")->SetLookupID(klasgroep);
        }
        // Starts from empty lists, so the sizes below count the calls of this screen alone.
        FVoorbereid.clear();
        FUitgevoerd.clear();
        Trigger(form, "AVoorbereiden");
        ASSERT_EQ(FVoorbereid.size(), 1);
        // For the entity per class group this is 1480, 2, 2026-12-17 at midnight, 1, LL_NAAMSORT,
        // 1, 0. Comparing one list tests the order of the values too, which VulPunten depends on
        // for the date.
        const QVariantList verwacht{form->BronID(), niveau, tijd, cSite, S("LL_NAAMSORT"), vlag, klasgroep};
        EXPECT_EQ(FVoorbereid.at(0), verwacht);
        ASSERT_FALSE(form->CDSSelection->IsEmpty());
        // While rows are prepared the screen offers clearing and no second prepare.
        EXPECT_FALSE(Enabled(form, "AVoorbereiden"));
        EXPECT_TRUE(Enabled(form, "ALeegmaken"));
        // Selecting all skips rows without a print model, so the code is spread first.
        form->SpreidAfdrukmodel(S("KERST"));
        Trigger(form, "ASelectieAlles");
        // No output action is checked: this test looks at the values sent and the grades that come
        // back.
        Kies(form, {});
        Trigger(form, "AUitvoeren");
        ASSERT_EQ(FUitgevoerd.size(), 1);
        EXPECT_EQ(FUitgevoerd.at(0), verwacht);
        // The grades written on the server have come back into the screen's current row.
        EXPECT_FALSE(form->CDSSelection->FieldByName(S("J_MEMO"))->AsString().isEmpty());
        // Clearing drops the job's rows on the server.
        Trigger(form, "ALeegmaken");
        EXPECT_EQ(JobRijen(), 0);
        EXPECT_EQ(form->JobID(), -1);
        EXPECT_TRUE(Enabled(form, "AVoorbereiden"));
    };
    controleer(OpenFromMenu<TWebRapAfdrukPerKlasgroepForm>(), 2, 1, false);
    // The list still holds the call of the screen just tested, whose first value is the source.
    EXPECT_EQ(FVoorbereid.value(0).value(0).toInt(), cEntiteit);
    controleer(OpenFromMenu<TWebRapAfdrukKlasgroepPerInstellingForm>(), 2, 0, false);
    controleer(OpenFromMenu<TWebRapAfdrukLeerlingEntiteitForm>(), 4, 1, true);
    controleer(OpenFromMenu<TWebRapAfdrukLeerlingInstellingForm>(), 4, 0, true);
    // None of the four runs asked a question or showed a message.
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(WebrapAfdrukTest, ADateOutsideTheSchoolYearStopsBeforeTheServerIsCalled)
{
    auto* form = OpenFromMenu<TWebRapAfdrukPerKlasgroepForm>();
    ASSERT_NE(form, nullptr);
    auto* klasdatum = form->findChild<TQumoDBDateEdit*>(S("DEKlasdatum"));
    // This day falls before the school year. The end date of the absences further on, 1 September
    // 2027, falls after it, so both edges are tried.
    klasdatum->SetDate(QDate(2026, 8, 31));
    Trigger(form, "AVoorbereiden");
    EXPECT_EQ(FDialogs.Last().Text, S("Klassitutatie op werkdatum valt niet binnen het gekozen schooljaar"));
    // There is no recorded call and no row in the table, so the screen stopped by itself.
    EXPECT_TRUE(FVoorbereid.isEmpty());
    EXPECT_EQ(JobRijen(), 0);

    // The same screen goes on once the date lies within the year.
    klasdatum->SetDate(QDate(2026, 12, 17));
    Trigger(form, "AVoorbereiden");
    ASSERT_EQ(FVoorbereid.size(), 1);
    // The absence overview's dates are checked before executing.
    form->findChild<QCheckBox*>(S("CBPrintAfwezigheden"))->setChecked(true);
    // This date lies within the year, so the message that follows is about the end date.
    form->findChild<TQumoDBDateEdit*>(S("DEPrintAfwezigVan"))->SetDate(QDate(2026, 9, 1));
    form->findChild<TQumoDBDateEdit*>(S("DEPrintAfwezigTot"))->SetDate(QDate(2027, 9, 1));
    Trigger(form, "AUitvoeren");
    EXPECT_EQ(FDialogs.Last().Text, S("Afwezigheden tot valt niet binnen het gekozen schooljaar"));
    EXPECT_TRUE(FUitgevoerd.isEmpty());
}

// The chooser's code goes to every row whose subject model has a model of
// that code; select all skips rows without one; a ticked row without a
// model stops execute with its class.
TEST_F(WebrapAfdrukTest, AChosenModelCodeSpreadsAndSelectAllSkipsRowsWithoutOne)
{
    // 2A's class group follows no subject package here: no model to choose.
    Exec(S("UPDATE KLASGROEP SET KG_VAKKENPAKKET_FK = NULL WHERE KG_ID = 7"));
    auto* form = OpenFromMenu<TWebRapAfdrukPerKlasgroepForm>();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AVoorbereiden");
    TQumoClientDataSet* rijen = form->CDSSelection;
    const QStringList groepen = Datasetkolom::Waarden(*rijen, "KG_CODE");
    // Shows the groups that were found when 1A is not among them, since the rest of the test
    // depends on it.
    ASSERT_TRUE(groepen.contains(S("1A"))) << groepen.join(S(",")).toStdString();
    // The dialog offers models for the current row, so the cursor decides what can be chosen.
    ASSERT_TRUE(rijen->Locate(S("KG_CODE"), S("1A")));
    // Registered before KiesAfdrukModel, because the dialog is answered while that call is still
    // running.
    Modaldialogs::OnModal<TWebRapSelectAfdrukmodelDlg>([](TWebRapSelectAfdrukmodelDlg& dlg) {
        // Only the models of the row's subject model are offered.
        EXPECT_EQ(Datasetkolom::Waarden(*dlg.GetD(), "RA_CODE"), (QStringList{S("KERST"), S("PER1")}));
        ASSERT_TRUE(dlg.GetD()->Locate(S("RA_CODE"), S("KERST")));
        dlg.BOK->click();
    });
    form->KiesAfdrukModel();
    // Spreading the code changes other rows as well, yet the cursor has to be on the row of the
    // choice afterwards.
    EXPECT_EQ(rijen->FieldByName(S("KG_CODE"))->AsString(), S("1A"));
    // On the server: 1A (subject model 1481) takes 1481, 6A (1480) takes
    // 1480, 2A without a subject model keeps none.
    const QStringList opgeslagen = Rows(S("SELECT G.KG_CODE, COALESCE(J_INTEGER5, 0), COALESCE(J_TEXT1, '') FROM JOBDATA "
                                          "JOIN KLASGROEP G ON G.KG_ID = J_INTEGER1 WHERE J_JOBTYPE = %1 "
                                          "ORDER BY G.KG_CODE").arg(cJob));
    // A row reads as group code, model id and model code. The one code KERST gives different ids,
    // "1A|1481|KERST" next to "6A|1480|KERST", and a group without a subject model stays at id 0
    // with an empty code, such as "2A|0|".
    for (const QString& rij : opgeslagen) {
        const QString code = rij.section(QLatin1Char('|'), 0, 0);
        if (code == S("1A") || code == S("1AL"))
            EXPECT_EQ(rij, code + S("|1481|KERST"));
        else if (code == S("6A"))
            EXPECT_EQ(rij, S("6A|1480|KERST"));
        else
            EXPECT_EQ(rij, code + S("|0|")) << "geen vakkenmodel";
    }
    // True when exactly one group has no model. The last part of the test needs that one row, to
    // know which class the message should name.
    const bool zonderModel = opgeslagen.filter(S("|0|")).size() == 1;
    Trigger(form, "ASelectieAlles");
    const QStringList vinkjes = Rows(S("SELECT G.KG_CODE, J_BOOLEAN1 FROM JOBDATA JOIN KLASGROEP G ON G.KG_ID = J_INTEGER1 "
                                       "WHERE J_JOBTYPE = %1 ORDER BY G.KG_CODE").arg(cJob));
    // Selecting all has written "+" to the rows with a model and "-" to the rest, and this is read
    // from the server's rows and not from the screen.
    for (const QString& rij : vinkjes) {
        const QString code = rij.section(QLatin1Char('|'), 0, 0);
        const bool heeftModel = code == S("1A") || code == S("1AL") || code == S("6A");
        EXPECT_EQ(rij, code + (heeftModel ? S("|+") : S("|-")));
    }
    ASSERT_TRUE(zonderModel) << "de demo heeft een klasgroep zonder vakkenmodel";
    // Ticking a row without a model and executing names its class.
    const QString zonder = rijen->Locate(S("RA_CODE"), QVariant()) ? rijen->FieldByName(S("KL_CODE"))->AsString() : QString();
    // KERST and the empty text together tick all rows, so the one without a model is among them.
    Vink(form, "RA_CODE", {S("KERST"), QString()});
    Trigger(form, "AUitvoeren");
    EXPECT_EQ(FDialogs.Last().Text, S("Er werd geen afdrukmodel geselecteerd voor klas %1.").arg(zonder));
    // The row without a model stops the whole run, also for the rows that do have one.
    EXPECT_TRUE(FUitgevoerd.isEmpty());
}

// "Afdrukken" and "Export naar PDF bestanden" checked: two full passes in
// that order; a row whose grades stayed empty gives no job.
TEST_F(WebrapAfdrukTest, TwoActionsRunTwoPassesInOrderAndRowsWithoutGradesPrintNothing)
{
    // 2A gets no grades from the job, which must keep it out of both passes.
    FLeeg << S("2A");
    auto* form = OpenFromMenu<TWebRapAfdrukPerKlasgroepForm>();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AVoorbereiden");
    form->SpreidAfdrukmodel(S("KERST"));
    Trigger(form, "ASelectieAlles");
    // Two actions at once: 0 prints and 3 exports.
    Kies(form, {0, 3});
    Trigger(form, "AUitvoeren");
    // The grades are fetched once for both passes.
    ASSERT_EQ(FUitgevoerd.size(), 1);
    // There is no file for 2A; the two groups with grades have one each.
    EXPECT_EQ(Exports(), (QStringList{S("Rapport-1A-1A-KERST.pdf"), S("Rapport-6A-6A-KERST.pdf")}));
    // Every class group was printed before the first PDF was written.
    EXPECT_EQ(FPrinter.BestandenBijAfdruk, (QList<int>{0, 0}));
    // One printed report per group with grades. Had the run gone group by group, the counts above
    // would have been 0 and 1.
    ASSERT_EQ(FPrinter.Afgedrukt.size(), 2);
    // The PDF says what the grades say, for the pupils of its class group.
    const QString tekst = Pdftext::Text(QDir(Map("export")).filePath(S("Rapport-1A-1A-KERST.pdf")));
    // The expected names come from the enrolments on the class date, not from the JSON that the
    // job wrote.
    const QStringList namen = Rows(S("SELECT LL_NAAM FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                                     "JOIN LEERLING ON LL_ID = IU_LEERLING_FK JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                                     "WHERE KG_KLAS_FK = 6 AND KG_CODE = '1A' AND LB_VAN <= '2026-12-17' "
                                     "AND LB_TOT >= '2026-12-17'"));
    ASSERT_FALSE(namen.isEmpty());
    for (const QString& naam : namen)
        EXPECT_TRUE(tekst.contains(naam)) << naam.toStdString() << "\n" << tekst.toStdString();
    // 1481 is the print model that KERST stands for at 1A. The grades 7/10 and 8/10 are the two
    // that VulPunten gives to the first pupil of a group.
    for (const char* verwacht : {"Webrapport 1481", "Wiskunde", "Nederlands", "7/10", "8/10"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << "\n" << tekst.toStdString();
    // Print and export give the same text, and 1A was printed first.
    EXPECT_EQ(FPrinter.Afgedrukt.at(0), tekst);
    // A row without grades is passed over and does not count as an error.
    EXPECT_TRUE(form->Errors().isEmpty());
}

// Mode 2 files one document per pupil; filing again replaces them. With
// reports in the cabinet the question comes per class group: OK files it
// again, Cancel drops that class group and the ones after it.
TEST_F(WebrapAfdrukTest, TheCabinetQuestionKeepsEarlierJobsAndCancelDropsTheCurrentOne)
{
    auto* form = OpenFromMenu<TWebRapAfdrukPerKlasgroepForm>();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AVoorbereiden");
    form->SpreidAfdrukmodel(S("KERST"));
    // Ticks two class groups, so there is one to confirm and one to cancel later.
    Vink(form, "KG_CODE", {S("1A"), S("6A")});
    Kies(form, {2});
    Trigger(form, "AUitvoeren");
    // Includes D_ID, so the comparison after the second run also shows whether the same records
    // are still there.
    const QString documenten = S("SELECT D_ID, D_BRON_FK, D_REFERENTIE2 FROM DOCUMENTEN WHERE D_KAST_FK = 4 ORDER BY D_ID");
    const QStringList eerste = Rows(documenten);
    // Counts the enrolments that cover the class date, which gives the number of documents to
    // expect for the group.
    const int leerlingen1A = Value(S("SELECT COUNT(*) FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                                     "WHERE KG_KLAS_FK = 6 AND KG_CODE = '1A' AND LB_VAN <= '2026-12-17' "
                                     "AND LB_TOT >= '2026-12-17'")).toInt();
    const int leerlingen6A = Value(S("SELECT COUNT(*) FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                                     "WHERE KG_KLAS_FK = 5 AND LB_VAN <= '2026-12-17' AND LB_TOT >= '2026-12-17'")).toInt();
    ASSERT_GT(leerlingen1A, 0);
    // The dialog texts are added to a failure, as they may tell why fewer documents were filed.
    ASSERT_EQ(eerste.size(), leerlingen1A + leerlingen6A) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_TRUE(Exports().isEmpty()) << "the export files go once filed";
    // Puts the time of change far back, so a document that is filed again stands out by a later
    // date.
    Exec(S("UPDATE DOCUMENTEN SET D_LAATSTEWIJZIGING = '2000-01-01T00:00:00.000' WHERE D_KAST_FK = 4"));

    // 1A comes first (class order): OK; 6A: Cancel.
    FDialogs.ExpectQuestion(mrOk, S("Er zijn reeds rapporten gevonden in de kast"));
    FDialogs.ExpectQuestion(mrCancel, S("Deze zullen overschreven worden"));
    Trigger(form, "AUitvoeren");
    // Both questions must have been asked; an answer left over would mean that the run stopped
    // earlier.
    EXPECT_EQ(FDialogs.PendingAnswers(), 0);
    // The ids are the same, so the second filing wrote over existing records. In the query that
    // follows, MIN works on texts and 'nieuw' sorts before 'oud'. The result 'oud' for 6A
    // therefore means that none of its documents was filed again, while 'nieuw' for 1A means that
    // filing took place there.
    EXPECT_EQ(Rows(documenten), eerste) << "filing again replaces, it adds nothing";
    // 1A's documents (model 1481) were filed again, 6A's (1480) not.
    EXPECT_EQ(Rows(S("SELECT D_REFERENTIE2, D_OMSCHRIJVING, MIN(CASE WHEN D_LAATSTEWIJZIGING > '2001-01-01T00:00:00.000' THEN 'nieuw' "
                     "ELSE 'oud' END), COUNT(*) FROM DOCUMENTEN WHERE D_KAST_FK = 4 "
                     "GROUP BY D_REFERENTIE2, D_OMSCHRIJVING ORDER BY D_REFERENTIE2")),
              (QStringList{S("1480|Rapport-WEBRAP-6A-KERST-2026.pdf|oud|%1").arg(leerlingen6A),
                           S("1481|Rapport-WEBRAP-1A-KERST-2026.pdf|nieuw|%1").arg(leerlingen1A)}));
}

// The per-pupil screen: one print job for the ticked pupils, with the
// print model, class and grades of the first ticked row; its print
// parameters as the template reads them.
TEST_F(WebrapAfdrukTest, OnePupilJobWithTheFirstTickedRowAndItsPrintParameters)
{
    // The print parameters hold dates with the day before the month, so the test sets a default
    // locale that writes them so and keeps the old one to put back.
    const QLocale vorige;
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Belgium));
    auto* form = OpenFromMenu<TWebRapAfdrukLeerlingEntiteitForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSKlasgroepen->Locate(S("KL_CODE"), S("1A")));
    Lookup(form, "LEKlasgroep")->SetLookupID(form->CDSKlasgroepen->FieldByName(S("KG_ID"))->AsInteger());
    Trigger(form, "AVoorbereiden");
    TQumoClientDataSet* rijen = form->CDSSelection;
    // One row stays out and three are ticked, so at least four are needed.
    ASSERT_GE(rijen->RecordCount(), 4);
    // The first row keeps another model; the three after it get KERST.
    form->SpreidAfdrukmodel(S("PER1"));
    QStringList ids;
    rijen->First();
    // Starts at the second row and stops after three. The first ticked row thus differs from the
    // first row of the list, and PER1 would show up in the result if the job took its model from
    // the latter.
    for (rijen->Next(); !rijen->Eof() && ids.size() < 3; rijen->Next()) {
        rijen->Edit();
        // Id and code are set together: the print parameters carry the id 1481 and the file name
        // the code KERST.
        rijen->FieldByName(S("RA_ID"))->SetValue(1481);
        rijen->FieldByName(S("RA_CODE"))->SetAsString(S("KERST"));
        rijen->FieldByName(S("SELECTED"))->SetAsString(S("+"));
        rijen->Post();
        ids << rijen->FieldByName(S("LL_ID"))->AsString();
    }
    form->findChild<QCheckBox*>(S("CBPrintAfwezigheden"))->setChecked(true);
    form->findChild<TQumoDBDateEdit*>(S("DEPrintAfwezigVan"))->SetDate(QDate(2026, 9, 30));
    form->findChild<TQumoDBDateEdit*>(S("DEPrintAfwezigTot"))->SetDate(QDate(2026, 12, 5));
    QList<QStringList> params;
    // Adds one list per call, so the size of params is also the number of print jobs.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& lijst) { params << lijst; };
    Kies(form, {3});
    Trigger(form, "AUitvoeren");
    // The old locale is put back before an ASSERT on the results can leave the test.
    QLocale::setDefault(vorige);
    // Three pupils are ticked, and one job comes out.
    ASSERT_EQ(params.size(), 1);
    const QStringList& p = params.at(0);
    // The ticked pupils go into one filter, for instance "AND (LL_ID in ( 11,12,13))" for the ids
    // 11, 12 and 13. The absence dates are passed twice: 30 September 2026 is 30/09/2026 in the
    // plain parameter and 09/30/2026, with the month first, in the one whose name starts with SQL.
    for (const QString& verwacht :
         {S("KL_ID=6"), S("werkdatum=17/12/2026"), S("RapportFilter=AND (LL_ID in ( %1))").arg(ids.join(S(","))),
          S("RapportOrderBy=LL_NAAMSORT,LL_VOORNAAMSORT"), S("RA_ID=1481"), S("PrintRapportOpmerking=0"),
          S("TPLBMID=-1"), S("PrintAfwezigheden=1"), S("PrintAfwezighedenVanaf=30/09/2026"),
          S("PrintAfwezighedenTot=05/12/2026"), S("SQLPrintAfwezighedenVanaf=09/30/2026"),
          S("SQLPrintAfwezighedenTot=12/05/2026")})
        EXPECT_TRUE(p.contains(verwacht)) << verwacht.toStdString() << "\n" << p.join(S("\n")).toStdString();
    // One file for the three pupils together, named after the model of the ticked rows and not
    // after PER1.
    EXPECT_EQ(Exports(), (QStringList{S("Rapport-1A-1A-KERST.pdf")}));
    // Only the ticked pupils are on it.
    const QString tekst = Pdftext::Text(QDir(Map("export")).filePath(S("Rapport-1A-1A-KERST.pdf")));
    // The cursor goes to the row that was left out, whose name must be absent, and then to the
    // first ticked one, whose name must be there.
    rijen->First();
    EXPECT_FALSE(tekst.contains(rijen->FieldByName(S("LL_NAAM"))->AsString())) << tekst.toStdString();
    rijen->Next();
    EXPECT_TRUE(tekst.contains(rijen->FieldByName(S("LL_NAAM"))->AsString())) << tekst.toStdString();
}

TEST_F(WebrapAfdrukTest, AFailedPrintIsListedAfterTheRun)
{
    // Overwrites the stored report form with bytes that cannot be printed as a report, so that the
    // print itself fails while preparing and fetching the grades still work.
    Exec(S("UPDATE RAPPORTFORMULIER SET RF_FORMULIER = X'3C6E6965742D65656E2D7261707A' WHERE RF_ID = 1480"));
    auto* form = OpenFromMenu<TWebRapAfdrukPerKlasgroepForm>();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AVoorbereiden");
    form->SpreidAfdrukmodel(S("KERST"));
    Vink(form, "KG_CODE", {S("1A")});
    Kies(form, {3});
    Trigger(form, "AUitvoeren");
    // An error is kept as the print model id, an equals sign and the message. The dialog shows the
    // same entry as "Afdrukmodel ID 1481: " followed by the message.
    ASSERT_EQ(form->Errors().size(), 1);
    EXPECT_TRUE(form->Errors().at(0).startsWith(S("1481="))) << form->Errors().at(0).toStdString();
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Niet alle rapporten werden afgedrukt:\r\nAfdrukmodel ID 1481: ")))
        << FDialogs.Last().Text.toStdString();
    // A failed report leaves no file in the export folder.
    EXPECT_TRUE(Exports().isEmpty());
}

TEST_F(WebrapAfdrukTest, AnInstitutionScreenNeedsAMasterWithAnInstitution)
{
    // The list of entities serves as master here; its data source has no field IS_ID, which the
    // institution screen looks for.
    auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TBrowseWebRapInstellingsgroepForm")));
    ASSERT_NE(lijst, nullptr);
    QString fout;
    try {
        // The delete matters if the form is made after all; fout is then empty and the comparison
        // fails.
        delete Mgrdock::NewQumoForm(nullptr, S("TWebRapAfdrukKlasgroepPerInstellingForm"), lijst->MainDataSource());
    } catch (const EQumoError& e) {
        fout = e.Message();
    }
    EXPECT_EQ(fout, S("Datasource with field IS_ID not found"));
    // Made without a parent, so the test frees it.
    delete lijst;
}

TEST_F(WebrapAfdrukTest, ASchoolYearChangeReopensTheClassGroupsAndClearsThePreparedRows)
{
    auto* form = OpenFromMenu<TWebRapAfdrukLeerlingInstellingForm>();
    ASSERT_NE(form, nullptr);
    // On this screen the source is the institution, so BronID can go into the expected query.
    const int instelling = form->BronID();
    // Gives the class groups of one school year in the order the screen should show them. The key
    // is 2 for the year the screen opens with and 1 for the one chosen later.
    const auto groepen = [&](int jaar) {
        return Rows(S("SELECT KG_ID FROM KLASGROEP JOIN KLAS ON KL_ID = KG_KLAS_FK WHERE KL_INSTELLING_FK = %1 "
                      "AND KL_SCHOOLJAAR_FK = %2 ORDER BY KL_CODE, KG_CODE, KG_ID").arg(instelling).arg(jaar));
    };
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSKlasgroepen, "KG_ID"), groepen(2));
    form->CDSKlasgroepen->First();
    // A pupil screen prepares nothing until a class group is chosen.
    Lookup(form, "LEKlasgroep")->SetLookupID(form->CDSKlasgroepen->FieldByName(S("KG_ID"))->AsInteger());
    Trigger(form, "AVoorbereiden");
    // Makes sure there are rows to clear, otherwise the count of 0 further on would prove nothing.
    ASSERT_GT(JobRijen(), 0);
    // Choosing the other year in the lookup is enough to set off the reload and the clearing; the
    // test triggers no action for it.
    Lookup(form, "LESchooljaar")->SetLookupID(1);
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSKlasgroepen, "KG_ID"), groepen(1));
    // The prepared rows belong to the old year, so the screen closes its dataset, the rows go from
    // the server and the job id falls back to -1.
    EXPECT_FALSE(form->CDSSelection->Active());
    EXPECT_EQ(JobRijen(), 0);
    EXPECT_EQ(form->JobID(), -1);
    // No site for that year: nothing to prepare.
    EXPECT_EQ(form->WebsiteID(), -1);
    EXPECT_FALSE(Enabled(form, "AVoorbereiden"));
}
