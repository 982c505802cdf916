#include "Frmleerlingstudiebewijzen.h"

#include "Fralloverzichtgetuigschriften.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "widgets/Dmqumo.h"

#include <QToolBar>
#include <QVBoxLayout>

namespace {

QString S(const char* text)
{
    return QString::fromUtf8(text);
}

constexpr auto cShippedReports = ":/pupiladmin/reports";

} // namespace

TLeerlingStudiebewijzenForm::TLeerlingStudiebewijzenForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart Studiebewijzen"));
    SetTabCaption(S("Overzicht studiebewijzen"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    FFrame = new TLLOverzichtGetuigschriftenFrame(this, this);
    SetMainDataSource(FFrame->DSLeerlingGetuigschrift());
    SetReadOnly(true);
    bar->addActions(RecordActions());
    layout->addWidget(bar);
    layout->addWidget(FFrame, 1);
    AddReportDef(S("Getuigschrift"), S("GTGS.arf"), true);
    AddReportDef(S("Overzicht alle getuigschriften leerling"), S("OLLATT.arf"));
    AddReportDef(S("Getuigschrift (Duplicaat)"), S("GTGS.arf"));
}

TLeerlingStudiebewijzenForm::~TLeerlingStudiebewijzenForm() = default;

void TLeerlingStudiebewijzenForm::DoSetMasterBrowser(TDataSource* master)
{
    FFrame->Initialize(master, DMQumo(), true);
    TQumoDBForm::DoSetMasterBrowser(master);
}

bool TLeerlingStudiebewijzenForm::DoBeforePrint(const QString& reportName)
{
    FReport = reportName;
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    QStringList params;
    return FFrame->GetPrintParams(reportName, params);
}

QString TLeerlingStudiebewijzenForm::GetReportFileName(const QString& reportName)
{
    QString file = TQumoDBForm::GetReportFileName(reportName);
    FFrame->GetReportFileName(reportName, file);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(cShippedReports)) : file;
}

void TLeerlingStudiebewijzenForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("LL_ID=") + FFrame->CDSLeerlingGetuigschrift()->ParamByName(S("LL_ID"))->Value().toString()
           << S("DSD_ID=-1") << S("DAT_ID=-1") << S("GT_ID=%1").arg(FFrame->GT_ID())
           << S("Duplicaat=%1").arg(FReport == S("Getuigschrift (Duplicaat)") ? 1 : 0);
    TQumoDBForm::DoOnGetPrintParams(params);
}
