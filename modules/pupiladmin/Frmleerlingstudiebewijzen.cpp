/*
 * Shows the certificates of a pupil in an overview frame and prints them through the print steps
 * of the base form. DoSetMasterBrowser ties the frame to the pupil list. DoBeforePrint stores the
 * report name and, for a certificate, its signer; DoOnGetPrintParams puts both into the
 * parameters, so it relies on DoBeforePrint having run for the same print.
 */
#include "Frmleerlingstudiebewijzen.h"

#include "Fralloverzichtgetuigschriften.h"
#include "Dlgstudiebewijsondertekenaar.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Datetime.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "widgets/Dmqumo.h"
#include "rtl/Literal.h"

#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cShippedReports = ":/pupiladmin/reports";

// The reports that print the certificate itself and need its signer.
bool IsGetuigschrift(const QString& reportName)
{
    return reportName == S("Getuigschrift") || reportName == S("Getuigschrift (Duplicaat)");
}

} // namespace

TLeerlingStudiebewijzenForm::TLeerlingStudiebewijzenForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart Studiebewijzen"));
    SetTabCaption(S("Overzicht studiebewijzen"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    // Created before SetMainDataSource, because the form's main source belongs to the frame.
    FFrame = new TLLOverzichtGetuigschriftenFrame(this, this);
    SetMainDataSource(FFrame->DSLeerlingGetuigschrift());
    SetReadOnly(true);
    bar->addActions(RecordActions());
    layout->addWidget(bar);
    layout->addWidget(FFrame, 1);
    // The certificate and its duplicate share GTGS.arf. The report name tells them apart and ends
    // up in the Duplicaat parameter as 0 or 1.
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
    // The values collected here are dropped and only the success of the call counts;
    // DoOnGetPrintParams builds the list for the report.
    QStringList params;
    if (!FFrame->GetPrintParams(reportName, params))
        return false;
    if (IsGetuigschrift(reportName)) {
        const TStudiebewijsOndertekenaar signer = GetStudiebewijsOndertekenaar(DMQumo(), int(InstellingID()), true);
        // An FICID of -1 means that there is no signer. The error stops the print before
        // FOndertekenaar changes.
        if (signer.FICID == -1)
            Qumoutils::RaiseClientError(S("Er is geen studiebewijs ondertekenaar. Het afdrukken is geannuleerd"));
        FOndertekenaar = signer.FICID;
    }
    return true;
}

qint64 TLeerlingStudiebewijzenForm::InstellingID() const
{
    TDataSource* source = FindDataSourceWithField(FFrame->DSLeerlingGetuigschrift(), S("IS_ID"));
    // No source, a closed or empty list and a null field all give the same -1, which is also what
    // the IS_ID parameter then carries.
    if (!source || !source->DataSet() || !source->DataSet()->Active() || source->DataSet()->IsEmpty())
        return -1;
    TField* field = source->DataSet()->FieldByName(S("IS_ID"));
    return field->IsNull() ? -1 : field->AsLargeInt();
}

QString TLeerlingStudiebewijzenForm::GetReportFileName(const QString& reportName)
{
    QString file = TQumoDBForm::GetReportFileName(reportName);
    // The frame handles the name after the base class, so it has the last word on the file.
    FFrame->GetReportFileName(reportName, file);
    // The print support is set up before its manager is asked for. Without a manager the plain
    // file name is returned.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(cShippedReports)) : file;
}

void TLeerlingStudiebewijzenForm::DoOnGetPrintParams(QStringList& params)
{
    // Day 0 of the TDateTime count is 30 December 1899, so this date is day -1. It fills both
    // "van" and "tot" to say that no period is chosen.
    const QString geenDatum = Sysutils::DateToStr(Sysutils::QDateToDateTime(QDate(1899, 12, 29)));
    params << S("LL_ID=") + FFrame->CDSLeerlingGetuigschrift()->ParamByName(S("LL_ID"))->Value().toString()
           << S("DSD_ID=-1") << S("DAT_ID=-1") << S("IS_ID=%1").arg(InstellingID())
           << S("IC_ID=%1").arg(FOndertekenaar) << S("KL_ID=0") << S("AT_ID=0") << S("van=") + geenDatum
           << S("tot=") + geenDatum << S("GT_ID=%1").arg(FFrame->GT_ID())
           << S("Duplicaat=%1").arg(FReport == S("Getuigschrift (Duplicaat)") ? 1 : 0);
    TQumoDBForm::DoOnGetPrintParams(params);
}
