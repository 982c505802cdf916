#include "Frmvworaadpleegcursistplaatsingen.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr auto cCursistProvider = "DSPVWOCursistFiche";
constexpr auto cPlaatsingenProvider = "DSPVWOLiveCallsPlaatsingen";
constexpr auto cRapport = "VWOOverzichtPlaatsingen.arf";
} // namespace

TVWORaadpleegCursistPlaatsingenForm::TVWORaadpleegCursistPlaatsingenForm(QWidget* parent)
    : TVWORaadpleegBasisForm(parent, JobRaadpleegPlaatsingen)
{
    SetCaption(S("VWO: Cursist Davinci Plaatsingen"));
    SetTabCaption(S("Plaatsingen"));
    FCursist = CreateClientDataSet(S(cCursistProvider), S("CDSCursist"));
    FCursist->SetIDField(S("LL_ID"));
    FCursist->AddCalcField(S("LeerlingNaamEnVoornaam"), TFieldType::ftString, 82);
    FCursist->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("LeerlingNaamEnVoornaam"))
            ->SetAsString(dataSet.FieldByName(S("LL_VOORNAAM"))->AsString() + S(" ")
                          + dataSet.FieldByName(S("LL_NAAM"))->AsString());
    };
    FCursist->AfterOpen = [this](TDataSet&) { CursistGewijzigd(); };
    SetMasterKey(FCursist, S("LL_ID"));
    CreateDataSource(FCursist);
    FPlaatsingen = CreateClientDataSet(S(cPlaatsingenProvider), S("CDSPlaatsingen"));
    FPlaatsingen->AfterOpen = [](TDataSet& dataSet) {
        ZetResultaatLabels(dataSet);
        dataSet.HideFields({"LEERLINGVOORNAAMENNAAM"});
    };
    TDataSource* dsPlaatsingen = CreateDataSource(FPlaatsingen);
    SetMainDataSource(dsPlaatsingen);
    AddReportDef(S("Overzicht plaatsingen "), S(cRapport), true);

    auto* layout = new QVBoxLayout(this);
    auto* kop = new QHBoxLayout;
    LBKop = new QLabel(S("Overzicht plaatsingen in DaVinci"), this);
    LBKop->setObjectName(S("LBKop"));
    BOphalen = new QPushButton(S("Ophalen"), this);
    BOphalen->setObjectName(S("BOphalen"));
    kop->addWidget(LBKop, 1);
    kop->addWidget(BOphalen);
    layout->addLayout(kop);
    GRPlaatsingen = new TQumoDBgrid(this);
    GRPlaatsingen->setObjectName(S("GRPlaatsingen"));
    GRPlaatsingen->SetReadOnly(true);
    GRPlaatsingen->SetDataSource(dsPlaatsingen);
    layout->addWidget(GRPlaatsingen, 1);
    layout->addWidget(FProgress);
    connect(BOphalen, &QPushButton::clicked, this, Guarded([this] { Ophalen(); }));
}

void TVWORaadpleegCursistPlaatsingenForm::DoSetMasterBrowser(TDataSource* master)
{
    // The institution and school of the list the tab sits under.
    if (TDataSource* is = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr)
        FISID = is->DataSet()->FieldByName(S("IS_ID"))->AsInteger();
    if (TDataSource* sc = master ? FindDataSourceWithField(master, S("SC_ID")) : nullptr)
        FSCID = sc->DataSet()->FieldByName(S("SC_ID"))->AsInteger();
    TVWORaadpleegBasisForm::DoSetMasterBrowser(master);
}

QString TVWORaadpleegCursistPlaatsingenForm::Kop() const
{
    return LBKop->text();
}

void TVWORaadpleegCursistPlaatsingenForm::CursistGewijzigd()
{
    const int id = FCursist->Active() && !FCursist->IsEmpty() ? FCursist->FieldByName(S("LL_ID"))->AsInteger() : 0;
    if (id == FGeraadpleegd)
        return;
    if (Running()) {
        // The running job's rows are cleaned once it has ended.
        FOpnieuw = true;
        return;
    }
    RunUserAction([this] {
        CleanResults();
        Raadpleeg();
    });
}

void TVWORaadpleegCursistPlaatsingenForm::Ophalen()
{
    CleanResults();
    Raadpleeg();
}

void TVWORaadpleegCursistPlaatsingenForm::Raadpleeg()
{
    FPlaatsingen->Close();
    FINSZ.clear();
    FLLID = -1;
    FOpnieuw = false;
    FGeraadpleegd = 0;
    if (FCursist->Active() && !FCursist->IsEmpty()) {
        const QString rr = FCursist->FieldByName(S("LL_RIJKSREGISTERNR"))->AsString();
        const QString bis = FCursist->FieldByName(S("LL_BISNUMMER"))->AsString();
        FINSZ = rr.size() == 11 ? rr : bis.size() == 11 ? bis : QString();
        const int id = FCursist->FieldByName(S("LL_ID"))->AsInteger();
        FLLID = id > 0 ? id : -1;
        FGeraadpleegd = id;
    }
    StartConsult();
}

QVariant TVWORaadpleegCursistPlaatsingenForm::GetJobdata()
{
    if (FINSZ.isEmpty() || FLLID == -1)
        RaiseGeenINSZ();
    return CreateJobData({FISID, DatabaseName(), FINSZ, FLLID});
}

void TVWORaadpleegCursistPlaatsingenForm::DoAfterJob()
{
    if (FOpnieuw) {
        // The list moved on meanwhile.
        CleanResults();
        QMetaObject::invokeMethod(this, [this] { RunUserAction([this] { Raadpleeg(); }); }, Qt::QueuedConnection);
        return;
    }
    OpenResult(FPlaatsingen, 0);
    const QString naam = FPlaatsingen->IsEmpty()
                             ? QString()
                             : FPlaatsingen->FieldByName(S("LEERLINGVOORNAAMENNAAM"))->AsString();
    LBKop->setText(S("Overzicht plaatsingen in DaVinci (") + QString::number(FPlaatsingen->RecordCount())
                   + S(") voor ") + naam);
}

void TVWORaadpleegCursistPlaatsingenForm::SetControlsEnabled(bool enabled)
{
    TVWORaadpleegBasisForm::SetControlsEnabled(enabled);
    BOphalen->setEnabled(enabled);
}

void TVWORaadpleegCursistPlaatsingenForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("J_JOBID=%1").arg(JobID()) << S("J_JOBTYPE=%1").arg(JobType());
    TVWORaadpleegBasisForm::DoOnGetPrintParams(params);
}
