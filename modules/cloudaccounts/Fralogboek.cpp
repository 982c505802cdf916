/*
 * Shows logged calls in a grid and the request and response of the chosen call in two JSON
 * viewers. The log is the master list and the detail list follows it on CL_ID. Show sets the
 * parameters and opens the log, while the detail list is opened only when the details tab is in
 * front, so its texts are not fetched for the overview.
 */
#include "Fralogboek.h"

#include "Frajsonviewer.h"
#include "O365utils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumoform.h"

#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cLogProvider = "DSPO365GetLog";
constexpr auto cLogDetProvider = "DSPO365GetCommunicationLogDet";

} // namespace

TO365LogboekFrame::TO365LogboekFrame(TQumoForm& form, QWidget* parent) : QWidget(parent)
{
    setObjectName(S("TSLogboek"));
    FCDSLog = form.CreateClientDataSet(S(cLogProvider), S("CDSLog"));
    FCDSLog->SetReadOnly(true);
    FCDSLog->SetIndexFieldNames(S("CL_ID"));
    O365utils::AddLogTexts(*FCDSLog);
    // Labels and hidden columns are set on each open, when the fields of the result are there.
    FCDSLog->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CL_TIMESTAMP", "Datum"},
                                  {"RequestType", "Type request"},
                                  {"Brontype", "Bron"},
                                  {"CL_SOURCEID_FK", "Bron ID"},
                                  {"Callstatus", "Status"},
                                  {"CL_STATUSDESCRIPTION", "Foutcode"},
                                  {"CL_VERANDERDDOOR", "Gebruiker"}});
        dataSet.HideFields({"CL_ID", "CL_DATABASENAME", "CL_REQUESTTYPE", "CL_SOURCETYPE", "CL_STATUS"});
        dataSet.FieldByName(S("CL_TIMESTAMP"))->SetDisplayFormat(S("dd/mm/yyyy hh:nn:ss"));
    };
    TDataSource* log = form.CreateDataSource(FCDSLog);
    FCDSLogDet = form.CreateClientDataSet(S(cLogDetProvider), S("CDSLogDet"));
    FCDSLogDet->SetReadOnly(true);
    FCDSLogDet->SetMasterdataSource(log, S("CL_ID"));
    // Runs long after the constructor: LogDetails below supplies both viewers before Show can open
    // this list. Without a row the viewers get an empty text, so they do not keep the previous
    // call.
    FCDSLogDet->AfterOpen = [this](TDataSet& dataSet) {
        FFraRequest->SetJsonData(dataSet.IsEmpty() ? QString() : dataSet.FieldByName(S("CL_REQUEST"))->AsString());
        FFraResponse->SetJsonData(dataSet.IsEmpty() ? QString() : dataSet.FieldByName(S("CL_RESPONSE"))->AsString());
    };

    FPages = Named<QTabWidget>(S("PCLogboek"), this);
    auto* overzicht = new QWidget(FPages);
    auto* grid = Named<TQumoDBgrid>(S("GRLog"), overzicht);
    grid->SetDataSource(log);
    grid->SetReadOnly(true);
    auto* overzichtLayout = new QVBoxLayout(overzicht);
    overzichtLayout->addWidget(grid);
    FPages->addTab(overzicht, S("Overzicht"));

    FTSDetails = Named<QWidget>(S("TSDetails"), FPages);
    O365utils::LogDetails(FTSDetails, FFraRequest, FFraResponse);
    FPages->addTab(FTSDetails, S("Details"));
    // Connected after both tabs are added, because the first addTab already emits currentChanged,
    // when the viewers would still be null.
    connect(FPages, &QTabWidget::currentChanged, this,
            TQumoForm::Guarded([this] { ShowDetails(FPages->currentWidget() == FTSDetails); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages);
}

// Closes the detail list before its master and sets the parameters while the log is closed. The
// tab in front stays as it was, so a new object can appear directly on its details.
void TO365LogboekFrame::Show(qint64 sourceID, int sourceType, const QString& databaseName)
{
    FCDSLogDet->Close();
    FCDSLog->Close();
    FCDSLog->ParamByName(S("CL_SOURCEID_FK"))->SetValue(sourceID);
    FCDSLog->ParamByName(S("CL_SOURCETYPE"))->SetValue(sourceType);
    FCDSLog->ParamByName(S("CL_DATABASENAME"))->SetAsString(databaseName);
    FCDSLog->Open();
    ShowDetails(FPages->currentWidget() == FTSDetails);
}

void TO365LogboekFrame::Hide()
{
    FCDSLogDet->Close();
    FCDSLog->Close();
    FFraRequest->ClearTreeView();
    FFraResponse->ClearTreeView();
}

void TO365LogboekFrame::ShowDetails(bool show)
{
    if (show && FCDSLog->Active()) {
        // Closing first forces a new read for the call that is current in the log now.
        FCDSLogDet->Close();
        FCDSLogDet->Open();
    } else {
        FCDSLogDet->Close();
        FFraRequest->ClearTreeView();
        FFraResponse->ClearTreeView();
    }
}
