/*
 * Puts up a status screen after login and fills it each time it is shown. The login event checks
 * permission, setting and date, creates the form by class name, gives its first dataset the
 * preferred institution and the start of the school year, and then shows it. Showing leads to
 * Vernieuw, which picks a double-enrolment query from that dataset, has job 343 turn the answer
 * into rows, reads two counts through the second dataset and cleans the rows up again. Both
 * parameters must be set before the form is shown, because showing it opens the dataset.
 */
#include "discimus/Frmdiscimusdashboard.h"

#include "Adminprefs.h"
#include "comn/Cliconf.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cLaatsteProvider = "DSPLaatsteRaadplegingen";
constexpr auto cTellingProvider = "DSPDiscimusDashboard";
constexpr auto cOverzichtForm = "TBrowseDiscimusRaadplegingenForm";
constexpr auto cModule = "pupilgov";
// The server job that turns a double-enrolment answer into rows.
constexpr int cJobTonen = 343;
constexpr int cTypeDubbeleInschrijvingen = 1;

} // namespace

namespace Frmdiscimusdashboard {

// The second part is left out when the total is zero, and both nouns and verbs follow their own
// count. For 3 and 1 the text is "3 dubbele leerlingen, waarvan 1 uitgeschreven mag worden"; for 0
// and 0 it is "0 dubbele leerlingen".
QString ResultaatTekst(qint64 totaal, qint64 subtotaal)
{
    QString tekst = Sysutils::Format(S("%d dubbele leerling%s"), {totaal, totaal == 1 ? QString() : S("en")});
    if (totaal != 0)
        tekst += Sysutils::Format(S(", waarvan %d uitgeschreven %s worden"),
                                  {subtotaal, subtotaal == 1 ? S("mag") : S("mogen")});
    return tekst;
}

// The dates are only tested for being different, so an unset last date lets the dashboard show,
// and so does one later than today.
bool MoetTonen(bool magOpenen, bool tonen, const QDate& laatst, const QDate& vandaag)
{
    return magOpenen && tonen && laatst != vandaag;
}

void RegisterLoginEvent(TFormManager& manager)
{
    manager.RegisterLoginEvent(S("DiscimusDashboard"), S(cModule), [] {
        // Session and date are read when the event fires, not when it is registered. Without a
        // session the permission counts as refused and MayOpen is not called.
        const TDMQumo* session = DMQumo();
        const QDate vandaag = QDate::currentDate();
        if (!MoetTonen(session && session->MayOpen(TDiscimusDashboardForm::StaticClassName()),
                       Adminprefs::ShowDiscimusDashboard(), Adminprefs::LastDiscimusDashboardDate(), vandaag))
            return;
        TQumoForm* form = Mgrdock::NewQumoForm(nullptr, TDiscimusDashboardForm::StaticClassName());
        // The cast gives null both for a form that was not created and for one of another class.
        // Returning here leaves the stored date alone, so a later login tries again.
        auto* dashboard = dynamic_cast<TDiscimusDashboardForm*>(form);
        if (!dashboard)
            return;
        dashboard->CDSLaatste()->Params().ParamByName(S("IS_ID"))->SetValue(Adminprefs::VoorkeurInstelling());
        dashboard->CDSLaatste()->Params().ParamByName(S("startdat"))->SetValue(Dbchecks::GetSchooljaarStartFrom(vandaag));
        QApplication::processEvents();
        Mgrdock::ShowQumoForm(*dashboard);
        QApplication::processEvents();
        // Shown today: stored now, not when it is closed.
        Adminprefs::LastDiscimusDashboardDate() = vandaag;
        // The assignment above covers the running program; the ini file carries the date to the
        // next start. Without an ini object only the first of the two happens.
        if (const auto ini = Cliconf::CreateIniFile(Cliconf::GetSettingsIniFileName(), false))
            ini->WriteDate(S("CSQumoAdmin"), S("LastDiscimusDashboardDate"), Sysutils::QDateToDateTime(vandaag));
    });
}

} // namespace Frmdiscimusdashboard

TDiscimusDashboardForm::TDiscimusDashboardForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Status Discimus raadplegingen"));
    FCDSLaatste = CreateClientDataSet(S(cLaatsteProvider), S("CDSLaatste"));
    FCDSTelling = CreateClientDataSet(S(cTellingProvider), S("CDSTelling"));
    SetMainDataSource(CreateDataSource(FCDSLaatste));

    auto* layout = new QVBoxLayout(this);
    auto* tabs = Named<QTabWidget>(S("PCDashboard"), this);
    auto* page = new QWidget(tabs);
    tabs->addTab(page, S("Discimus raadplegingen"));
    layout->addWidget(tabs);
    auto* form = new QFormLayout(page);
    form->addRow(new QLabel(S("Dubbele inschrijvingen"), page));
    FLLaatste = Named<QLabel>(S("LLaatsteRaadpleging"), page);
    form->addRow(S("Laatste raadpleging:"), FLLaatste);
    FLResultaat = Named<QLabel>(S("LResultaat"), page);
    form->addRow(S("Resultaat:"), FLResultaat);
    FBOverzicht = Named<QPushButton>(S("BOverzicht"), S("Ga naar overzicht raadplegingen"), page);
    form->addRow(FBOverzicht);
    connect(FBOverzicht, &QPushButton::clicked, this, Guarded([this] { GaNaarOverzicht(); }));
}

void TDiscimusDashboardForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Every showing reads again, so a form that is hidden and shown once more also runs the server
    // job once more.
    RunUserAction([this] { Vernieuw(); });
}

void TDiscimusDashboardForm::Vernieuw()
{
    if (FCDSLaatste->Active())
        FCDSLaatste->Close();
    FCDSLaatste->Open();
    FLResultaat->clear();
    bool gevonden = false;
    // Stops on the first row of the wanted type and leaves the dataset there; the date and DJ_ID
    // below are read from that current row, so nothing may move the cursor in between.
    for (FCDSLaatste->First(); !FCDSLaatste->Eof(); FCDSLaatste->Next())
        if (FCDSLaatste->FieldByName(S("DJ_TYPEJOB"))->AsInteger() == cTypeDubbeleInschrijvingen) {
            gevonden = true;
            break;
        }
    int jobID = -1;
    if (gevonden) {
        FLLaatste->setText(FCDSLaatste->FieldByName(S("DJ_AANMAAKOP"))->Value().toDateTime().toString(S("dd/MM/yyyy")));
        jobID = GetJobID();
        PrepareJob(cJobTonen, jobID, CreateJobData({FCDSLaatste->FieldByName(S("DJ_ID"))->AsInteger(), 0}));
    }
    // A missing row and a job id below 1 end the same way. The result label was cleared above and
    // stays empty.
    if (!gevonden || jobID < 1) {
        FLLaatste->setText(S("Nog geen raadplegingen voor dit schooljaar"));
        return;
    }
    FCDSTelling->RefreshParam(S("DIJobId"), jobID);
    const QString tekst = FCDSTelling->IsEmpty()
                              ? Frmdiscimusdashboard::ResultaatTekst(0, 0)
                              : Frmdiscimusdashboard::ResultaatTekst(FCDSTelling->FieldByName(S("TOTAAL"))->AsLargeInt(),
                                                                     FCDSTelling->FieldByName(S("SUBTOTAAL1"))->AsLargeInt());
    // The text already holds the counts, so the dataset is closed before the rows it was reading
    // are cleaned up.
    FCDSTelling->Close();
    // The rows were only needed for the counts.
    CleanJob(cJobTonen, jobID, QVariant());
    FLResultaat->setText(tekst);
}

void TDiscimusDashboardForm::GaNaarOverzicht()
{
    // The overview is found by its class name, so its header is not needed here. If no form comes
    // back, the click does nothing.
    TQumoForm* form = Mgrdock::NewQumoForm(nullptr, S(cOverzichtForm));
    if (form)
        Mgrdock::ShowQumoForm(*form);
}
