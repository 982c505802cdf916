/*
 * Lists the queries of one institution within a period and lets the user narrow them by kind, open
 * the details of one or start a new one. A choice of period runs through KiesPeriode and
 * PasPeriodeToe, which keep the dates and reopen a list that was open. A choice of kinds runs
 * through PasTypesToe, which only sets a filter on the dataset. The period is held in FPeriode,
 * FEerste and FLaatste, the kinds in the ticks of the menu actions; the label, the report
 * parameters and the saved settings are all made from these.
 */
#include "discimus/Frmbrowsediscimusraadplegingen.h"

#include "Dlgperiode.h"
#include "Mgrdiscimusjobs.h"
#include "comn/Idlist.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Veldtekst.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "types/Departementutils.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"

#include <QAction>
#include <QFileInfo>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPBrowseDiscimusJobs";
constexpr auto cPrefs = "Prefs";
constexpr auto cDetails = "Details";
constexpr auto cNieuw = "Nieuwe raadpleging";

// Indexed by TPeriode, so the order must follow that enumeration and opCustom must stay last: the
// menu loop and PeriodeNaam both run from 0 to opCustom.
const char* const cPeriodeNamen[] = {"Dit schooljaar",  "Deze week",        "Deze maand",
                                     "Dit trimester",   "Vorig schooljaar", "Periode opgeven"};

// In Object Pascal date formats "ddddd" stands for the short date notation.
QString KorteDatum(const QDate& date)
{
    return Sysutils::FormatDateTime(S("ddddd"), Sysutils::QDateToDateTime(date));
}

using Veldtekst::Veld;

} // namespace

TBrowseDiscimusRaadplegingenForm::TBrowseDiscimusRaadplegingenForm(QWidget* parent)
    : TBrowseBasisForm(parent, S(cProvider), S("DJ_ID"))
{
    SetCaption(S("LL Overzicht discimus raadplegingen"));
    SetGroup(S("Leerling"));
    SetDefaultBrowserForm(S("TInstellingenDepartementForm"));
    SetColumns({{"DJ_AANMAAKOP", "Aanmaak op"},
                {"WC_EERSTECALL", "Eerste call"},
                {"WC_LAATSTECALL", "Laatste call"},
                {"DJ_TYPEJOBTEXT", "Type bevraging"},
                {"DJ_EXTRAINFO", "Extra info"},
                {"DJ_CALLSTATUS", "Status bevraging"},
                {"DJ_CALLFOUTCODE", "Resultaatcode bevraging"},
                {"U_NAAMVOLLEDIG", "Aanvraag door"},
                {"WCD_FOUTBOODSCHAP", "Foutboodschap"}});
    AddReportDef(S("Overzicht"), S("odiscimusjobs.arf"), true);

    TQumoClientDataSet* ds = CDSBrowse();
    ds->AddCalcField(S("DJ_TYPEJOBTEXT"), TFieldType::ftString, 120);
    ds->AddCalcField(S("DJ_CALLSTATUS"), TFieldType::ftString, 30);
    ds->AddCalcField(S("DJ_CALLFOUTCODE"), TFieldType::ftString, 30);
    // Fills the three readable columns from the stored numbers and codes. A job type of 0 gives an
    // empty text and is not looked up.
    ds->OnCalcFields = [](TDataSet& row) {
        const int type = row.FieldByName(S("DJ_TYPEJOB"))->AsInteger();
        row.FieldByName(S("DJ_TYPEJOBTEXT"))->SetValue(type != 0 ? Mgrdiscimusjobs::GetJobDescription(type) : QString());
        row.FieldByName(S("DJ_CALLSTATUS"))->SetValue(TDepUtils::StatusString(Veld(row, "WC_CALLSTATUS")));
        row.FieldByName(S("DJ_CALLFOUTCODE"))->SetValue(TDepUtils::FoutcodeString(Veld(row, "WC_CALLFOUTCODE")));
    };
    // The details link opens a different screen for each kind of query, so it is set again
    // whenever another row becomes current.
    ds->AfterScroll = [this](TDataSet&) { ZetDetailsScherm(); };
    // The queries of the institution the list stands on.
    SetMasterKey(ds, S("IS_ID"));

    AddFormLink(S(cDetails), S(cDetails), QString(), true);
    AddFormLink(S(cNieuw), S(cNieuw), S("TDiscimusJobWizardForm"));
    SetLinkWithoutRecords(S(cNieuw));
    DBGBrowse()->OnDblClick = Guarded([this] { OpenDetails(); });

    // The period and kind filter.
    auto* bar = new QHBoxLayout();
    FBFilter = Named<QToolButton>(S("BFilter"), this);
    FBFilter->setText(S("Filter"));
    FBFilter->setPopupMode(QToolButton::InstantPopup);
    FMenu = new QMenu(FBFilter);
    FBFilter->setMenu(FMenu);
    // The group is exclusive, so one period is ticked at a time. The kinds further down are left
    // out of it and can be ticked together.
    auto* groep = new QActionGroup(FMenu);
    for (int i = 0; i <= opCustom; ++i) {
        QAction* action = FMenu->addAction(S(cPeriodeNamen[i]));
        action->setObjectName(S("APeriode%1").arg(i));
        action->setCheckable(true);
        groep->addAction(action);
        connect(action, &QAction::triggered, this, Guarded([this, i] { KiesPeriode(TPeriode(i)); }));
        FPeriodeActions << action;
    }
    FMenu->addSeparator();
    TDiscimusJobManager& manager = Mgrdiscimusjobs::DiscimusJobManager();
    // One menu item for each registered job definition, so a new kind appears here without a
    // change to this form. The pairs in FTypeActions tie the job type to its tick.
    for (int i = 0; i < manager.JobDefCount(); ++i) {
        const int type = manager.JobDefs(i)->JobType();
        QAction* action = FMenu->addAction(manager.JobDefs(i)->JobName());
        action->setObjectName(S("AType%1").arg(type));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, Guarded([this] { PasTypesToe(); }));
        FTypeActions.append({type, action});
    }
    FLPeriode = Named<QLabel>(S("LPeriode"), this);
    bar->addWidget(FBFilter);
    bar->addWidget(FLPeriode, 1);
    auto* details = Named<QPushButton>(S("BDetails"), S(cDetails), this);
    connect(details, &QPushButton::clicked, this, Guarded([this] { OpenDetails(); }));
    auto* nieuw = Named<QPushButton>(S("BNieuweRaadpleging"), S(cNieuw), this);
    connect(nieuw, &QPushButton::clicked, this, Guarded([this] { OpenFormLink(S(cNieuw)); }));
    bar->addWidget(details);
    bar->addWidget(nieuw);
    MainLayout()->insertLayout(0, bar);

    // Only the dates, the tick and the label are set here; the list itself is not opened or
    // closed.
    PeriodeDatums(opSchooljaar, QDate::currentDate(), FEerste, FLaatste);
    FPeriodeActions.at(opSchooljaar)->setChecked(true);
    ToonLabel();
}

QString TBrowseDiscimusRaadplegingenForm::PeriodeNaam(TPeriode periode)
{
    return S(cPeriodeNamen[qBound(0, int(periode), int(opCustom))]);
}

// Works out both days from the given day, the last day included. For opCustom both are left
// untouched, so the caller's own dates stand.
void TBrowseDiscimusRaadplegingenForm::PeriodeDatums(TPeriode periode, const QDate& vandaag, QDate& eerste,
                                                     QDate& laatste)
{
    const auto schooljaar = [](const QDate& dag, QDate& van, QDate& tot) {
        // The school year starts on 1 September: 15 March 2024 falls in 2023, giving 1 September
        // 2023 to 31 August 2024.
        const int jaar = dag.month() >= 9 ? dag.year() : dag.year() - 1;
        van = QDate(jaar, 9, 1);
        tot = QDate(jaar + 1, 8, 31);
    };
    switch (periode) {
    case opSchooljaar:
        schooljaar(vandaag, eerste, laatste);
        break;
    case opWeek:
        // Goes back to Monday, which Qt numbers as 1: on a Wednesday (3) that is 2 days earlier.
        // The week runs up to today, whereas the month below runs to its last day.
        eerste = vandaag.addDays(1 - vandaag.dayOfWeek());
        laatste = vandaag;
        break;
    case opMaand:
        eerste = QDate(vandaag.year(), vandaag.month(), 1);
        laatste = QDate(vandaag.year(), vandaag.month(), vandaag.daysInMonth());
        break;
    case opTrimester: {
        const int jaar = vandaag.year();
        const auto pasen = Dbchecks::EasterDays[jaar];
        const QDate paasdag(jaar, pasen.Month, pasen.Day);
        if (vandaag.month() >= 9) {
            eerste = QDate(jaar, 9, 1);
            laatste = QDate(jaar, 12, 31);
        } else if (vandaag.month() >= 7) {
            eerste = QDate(jaar, 6, 1);
            laatste = QDate(jaar, 8, 31);
        } else if (Dbchecks::GetTrimester(vandaag) == 2) {
            // Easter divides the period from January to June, and Easter Day itself belongs to
            // both parts.
            eerste = QDate(jaar, 1, 1);
            laatste = paasdag;
        } else {
            eerste = paasdag;
            laatste = QDate(jaar, 6, 30);
        }
        break;
    }
    case opVorigSchooljaar:
        // The same day a year earlier lies in the previous school year: 15 March 2024 becomes 15
        // March 2023 and gives 1 September 2022 to 31 August 2023.
        schooljaar(vandaag.addYears(-1), eerste, laatste);
        break;
    case opCustom:
        break;
    }
}

void TBrowseDiscimusRaadplegingenForm::KiesPeriode(TPeriode periode)
{
    // The dialog works on copies, so the current period is unchanged if the user cancels.
    QDate eerste = FEerste;
    QDate laatste = FLaatste;
    if (periode == opCustom) {
        if (!GetPeriodeDatums(eerste, laatste, false)) {
            // The click has already moved the tick to the custom period, so it is put back on the
            // period still in force.
            FPeriodeActions.at(FPeriode)->setChecked(true);
            return;
        }
    } else {
        PeriodeDatums(periode, QDate::currentDate(), eerste, laatste);
    }
    PasPeriodeToe(periode, eerste, laatste);
}

// The one place where a new period takes effect after construction. Setting the tick does not emit
// triggered, so KiesPeriode is not entered again.
void TBrowseDiscimusRaadplegingenForm::PasPeriodeToe(TPeriode periode, const QDate& eerste, const QDate& laatste)
{
    FPeriode = periode;
    FEerste = eerste;
    FLaatste = laatste;
    FPeriodeActions.at(periode)->setChecked(true);
    ToonLabel();
    TQumoClientDataSet* ds = CDSBrowse();
    // New parameters need a reopened list, but a list that was closed stays closed and only gets
    // its parameters.
    const bool open = ds->Active();
    if (open)
        ds->Close();
    DoBeforeOpen();
    if (open)
        ds->Open();
}

void TBrowseDiscimusRaadplegingenForm::DoBeforeOpen()
{
    TQumoClientDataSet* ds = CDSBrowse();
    // A parameter the query does not have is skipped. A last day of 31 August 2024 is passed as 1
    // September 2024.
    if (TParam* p = ds->FindParam(S("BEGINDATUM")))
        p->SetValue(FEerste);
    // The list reads up to the day after the last day.
    if (TParam* p = ds->FindParam(S("EINDDATUM")))
        p->SetValue(FLaatste.addDays(1));
}

QList<int> TBrowseDiscimusRaadplegingenForm::Types() const
{
    QList<int> types;
    for (const auto& [type, action] : FTypeActions)
        if (action->isChecked())
            types << type;
    return types;
}

// Ticks exactly the given types; a number without a menu item is ignored. Since setChecked does
// not emit triggered, the filter has to be applied explicitly.
void TBrowseDiscimusRaadplegingenForm::SetTypes(const QList<int>& types)
{
    for (const auto& [type, action] : FTypeActions)
        action->setChecked(types.contains(type));
    PasTypesToe();
}

QAction* TBrowseDiscimusRaadplegingenForm::TypeAction(int jobType) const
{
    for (const auto& [type, action] : FTypeActions)
        if (type == jobType)
            return action;
    return nullptr;
}

QString TBrowseDiscimusRaadplegingenForm::TypeNamen() const
{
    QStringList namen;
    for (const auto& [type, action] : FTypeActions)
        if (action->isChecked())
            namen << action->text();
    return namen.join(S(", "));
}

// Filters the dataset without closing it. No ticks means no restriction, so the filter is then
// switched off and not set to an empty list of types.
void TBrowseDiscimusRaadplegingenForm::PasTypesToe()
{
    TIDList lijst;
    for (int type : Types())
        lijst.Add(type);
    TQumoClientDataSet* ds = CDSBrowse();
    if (!lijst.IsEmpty()) {
        ds->SetFilter(S("(DJ_TYPEJOB IN (%1))").arg(lijst.GetAsString()));
        ds->SetFiltered(true);
    } else {
        ds->SetFiltered(false);
        ds->SetFilter(QString());
    }
    ToonLabel();
}

// Shows FLaatste itself, not the day after it that the list receives. The part with the types is
// added only if at least one is ticked.
void TBrowseDiscimusRaadplegingenForm::ToonLabel()
{
    QString tekst = PeriodeNaam(FPeriode) + S(": (") + KorteDatum(FEerste) + S(" - ") + KorteDatum(FLaatste) + S(")");
    const QString types = TypeNamen();
    if (!types.isEmpty())
        tekst += S(", Types: ") + types;
    FLPeriode->setText(tekst);
}

// Leaves the form name of the link empty when the list is closed or empty, or when the type has no
// definition; OpenDetails then opens nothing.
void TBrowseDiscimusRaadplegingenForm::ZetDetailsScherm()
{
    TQumoFormLink* link = FindFormLink(S(cDetails));
    TQumoClientDataSet* ds = CDSBrowse();
    QString scherm;
    if (link && ds->Active() && !ds->IsEmpty()) {
        const int type = ds->FieldByName(S("DJ_TYPEJOB"))->AsInteger();
        if (type >= 1)
            if (TDiscimusJobDef* def = Mgrdiscimusjobs::DiscimusJobManager().FindJobDef(type))
                scherm = def->DetailsFormName();
    }
    if (link)
        link->FormClassName = scherm;
}

// Sets the link once more, so that it fits the current row whatever happened since the last
// scroll. Returns null when there is nothing to open.
TQumoForm* TBrowseDiscimusRaadplegingenForm::OpenDetails()
{
    ZetDetailsScherm();
    TQumoFormLink* link = FindFormLink(S(cDetails));
    if (!link || link->FormClassName.isEmpty() || !CDSBrowse()->Active() || CDSBrowse()->IsEmpty())
        return nullptr;
    // A kind whose screen no loaded module holds opens nothing either.
    if (!FormManager().FindFormDef(link->FormClassName))
        return nullptr;
    return OpenFormLink(S(cDetails));
}

// Gives the report the same institution, dates and kinds as the screen, with the end date again
// one day later. With types 14 and 15 ticked, "Types" is "14,15"; without ticks it is empty, as is
// "TypeFilter".
void TBrowseDiscimusRaadplegingenForm::DoOnGetPrintParams(QStringList& params)
{
    const QList<int> types = Types();
    QStringList tekst;
    for (int type : types)
        tekst << QString::number(type);
    // Display texts only: the report reads the kinds from the bound list
    // "Types" (integers), never from these texts.
    params << S("IS_ID=") + CDSBrowse()->ParamByName(S("IS_ID"))->Value().toString()
           << S("BEGINDATUM=") + FEerste.toString(Qt::ISODate)
           << S("EINDDATUM=") + FLaatste.addDays(1).toString(Qt::ISODate)
           << S("TypeFilter=") + (types.isEmpty() ? QString() : S("AND (DJ_TYPEJOB IN (%1))").arg(tekst.join(S(","))))
           << S("TypeFilterTekst=") + TypeNamen() << S("Types=") + tekst.join(S(","));
    TBrowseBasisForm::DoOnGetPrintParams(params);
}

QString TBrowseDiscimusRaadplegingenForm::GetReportFileName(const QString& reportName)
{
    // The shipped layout unless the report folder has one of that name.
    Appqumoglue::MaybeInitAppPrint();
    return Printmanager::PrintManager()->ReportFileOrShipped(TBrowseBasisForm::GetReportFileName(reportName),
                                                             S(":/pupilgov/reports"));
}

void TBrowseDiscimusRaadplegingenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBrowseBasisForm::DoSaveQumoFormSettings(ini, section);
    const QString prefs = section + S(".") + S(cPrefs);
    ini.WriteInteger(prefs, S("Periode"), int(FPeriode));
    ini.WriteString(prefs, S("Van"), FEerste.toString(Qt::ISODate));
    // The last day itself: the list's end parameter is the day after it.
    ini.WriteString(prefs, S("Tot"), FLaatste.toString(Qt::ISODate));
    QStringList types;
    for (int type : Types())
        types << QString::number(type);
    ini.WriteString(prefs, S("Types"), types.join(S(",")));
}

// Settings are moved before the first one is read, so that the reads below find them under the
// section of this form. The types come before the period; an unknown number among them ticks
// nothing.
void TBrowseDiscimusRaadplegingenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBrowseBasisForm::DoRestoreQumoFormSettings(ini, section);
    const QString prefs = section + S(".") + S(cPrefs);
    MoveOldSettings(ini, S(cPrefs), prefs, {S("Periode"), S("Van"), S("Tot"), S("Types")});
    QList<int> types;
    for (const QString& t : ini.ReadString(prefs, S("Types"), QString()).split(QLatin1Char(','), Qt::SkipEmptyParts))
        types << t.toInt();
    SetTypes(types);
    // A stored number outside the enumeration is brought back to its nearest end, since it is used
    // as an index into the period actions.
    const int periode = qBound(0, ini.ReadInteger(prefs, S("Periode"), int(opSchooljaar)), int(opCustom));
    if (periode == opCustom) {
        QDate van = QDate::fromString(ini.ReadString(prefs, S("Van"), QString()), Qt::ISODate);
        QDate tot = QDate::fromString(ini.ReadString(prefs, S("Tot"), QString()), Qt::ISODate);
        // If either stored date is missing or unreadable, both are dropped and the dates now in
        // force are used.
        if (!van.isValid() || !tot.isValid()) {
            van = FEerste;
            tot = FLaatste;
        }
        PasPeriodeToe(opCustom, van, tot);
    } else {
        // A named period is worked out again from today and its stored dates are not used: "Deze
        // maand" saved in March shows April when restored in April.
        QDate eerste, laatste;
        PeriodeDatums(TPeriode(periode), QDate::currentDate(), eerste, laatste);
        PasPeriodeToe(TPeriode(periode), eerste, laatste);
    }
}
