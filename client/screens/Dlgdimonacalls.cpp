/*
 * Shows the calls of one declaration as a master and detail view: a grid of calls, the response of
 * the current call and a grid of that response's details. Initialize loads the calls and shows the
 * first; after that each scroll in the upper dataset runs ShowCall, which refills the text and
 * reopens the detail dataset. FLoading holds that reaction back while the overview is being
 * opened. Both datasets are read-only and are closed once the dialog accepts its close event.
 */
#include "Dlgdimonacalls.h"

#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "rtl/Named.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTextCursor>
#include <QVBoxLayout>

TDimonaCallsDialog::TDimonaCallsDialog(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(QStringLiteral("Overzicht communicatie dimona"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    FCDSWSCallOverview = CreateClientDataSet(QStringLiteral("DSPDimonaCommunicationOVerview"),
                                             QStringLiteral("CDSWSCallOverview"));
    FCDSWSCallOverview->SetReadOnly(true);
    // The labels and widths are set in AfterOpen, when the dataset has its fields, and so again
    // after each reopening.
    FCDSWSCallOverview->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"DWC_AANMAAKOP", "Tijdstip"},
                             {"CALLTYPE", "Call type"},
                             {"DWC_CALLSTATUS", "Status"},
                             {"DWC_CALLSTATUSMESSAGE", "Status message"}});
        // Hidden from the grid but still needed: ShowCall reads the response and the key of the
        // current call from these fields.
        ds.HideFields({"DWC_ID", "DWC_RESPONSE"});
        ds.FieldByName(QStringLiteral("CALLTYPE"))->SetDisplayWidth(17);
        ds.FieldByName(QStringLiteral("DWC_CALLSTATUS"))->SetDisplayWidth(6);
        ds.FieldByName(QStringLiteral("DWC_AANMAAKOP"))->SetDisplayWidth(18);
        ds.FieldByName(QStringLiteral("DWC_CALLSTATUSMESSAGE"))->SetDisplayWidth(40);
    };
    // Without the FLoading test, a scroll raised while the overview opens would already query the
    // details, before Initialize has put the cursor on the first call.
    FCDSWSCallOverview->AfterScroll = [this](TDataSet&) {
        if (!FLoading)
            ShowCall();
    };
    FCDSWSCallDetail = CreateClientDataSet(QStringLiteral("DSPDimonaCommunicationDetails"),
                                           QStringLiteral("CDSWSCallDetail"));
    FCDSWSCallDetail->SetReadOnly(true);
    FCDSWSCallDetail->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"DWD_ERRORID", "Error ID"},
                             {"DWD_ERRORMESSAGE", "Error message"},
                             {"DWD_INFORMATIETYPE", "Information type"},
                             {"DWD_INFORMATIEDETAIL", "Information detail"},
                             {"DWD_RESPONSEMESSAGE", "Message"}});
        ds.HideFields({"DWD_ID"});
        ds.FieldByName(QStringLiteral("DWD_ERRORMESSAGE"))->SetDisplayWidth(35);
        ds.FieldByName(QStringLiteral("DWD_INFORMATIEDETAIL"))->SetDisplayWidth(30);
    };

    auto* splitter = new QSplitter(Qt::Vertical, this);
    auto* calls = new QGroupBox(QStringLiteral("Overzicht webservicecalls"), splitter);
    FGRCalls = Named<TQumoDBgrid>(QStringLiteral("GRCalls"), calls);
    FGRCalls->SetDataSource(CreateDataSource(FCDSWSCallOverview));
    (new QVBoxLayout(calls))->addWidget(FGRCalls);
    auto* response = new QGroupBox(QStringLiteral("Response"), splitter);
    FMResponse = Named<QPlainTextEdit>(QStringLiteral("MResponse"), response);
    FMResponse->setReadOnly(true);
    (new QVBoxLayout(response))->addWidget(FMResponse);
    auto* details = new QGroupBox(QStringLiteral("Webservicecall details"), splitter);
    FGRDetails = Named<TQumoDBgrid>(QStringLiteral("GRDetails"), details);
    FGRDetails->SetDataSource(CreateDataSource(FCDSWSCallDetail));
    (new QVBoxLayout(details))->addWidget(FGRDetails);
    (new QVBoxLayout(this))->addWidget(splitter);
    resize(800, 560);
}

TDimonaCallsDialog::~TDimonaCallsDialog() = default;

// The order matters: the connection comes first, then the overview is closed, given its parameter
// and opened. It can be called again for another declaration, because the old result is closed
// first.
void TDimonaCallsDialog::Initialize(TDMQumo* aDataModule, int aDimID)
{
    if (!FindOwnConnection())
        Basescreens::InitDataModule(*this, aDataModule);
    else
        InitializeForm();
    Basescreens::CenterOnMainWindow(*this);
    FLoading = true;
    try {
        FCDSWSCallOverview->Close();
        FCDSWSCallOverview->ParamByName(QStringLiteral("DIMID"))->SetValue(aDimID);
        FCDSWSCallOverview->Open();
    } catch (...) {
        // Reset on failure too; otherwise the dialog would stop reacting to scrolling for good.
        FLoading = false;
        throw;
    }
    FLoading = false;
    FCDSWSCallOverview->First();
    // Called directly, so that the response and details are also filled when there are no calls or
    // when First doesn't move the cursor.
    ShowCall();
}

// Parses the text and writes it out again with indentation: {"a":1} becomes three lines, with "a":
// 1 indented on the middle one. An empty text is no valid JSON and comes back unchanged. The trim
// removes the line break that toJson puts at the end.
QString TDimonaCallsDialog::ResponseText(const QString& response)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(response.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || document.isNull())
        return response;
    return QString::fromUtf8(document.toJson(QJsonDocument::Indented)).trimmed();
}

// Brings the lower two panes in line with the current call. Without a call the response is emptied
// and the details are queried with key -1, so nothing of an earlier call stays on screen.
void TDimonaCallsDialog::ShowCall()
{
    const bool call = FCDSWSCallOverview->Active() && !FCDSWSCallOverview->IsEmpty();
    FMResponse->setPlainText(
        call ? ResponseText(FCDSWSCallOverview->FieldByName(QStringLiteral("DWC_RESPONSE"))->AsString()) : QString());
    // Puts the view back at the top of the new response.
    FMResponse->moveCursor(QTextCursor::Start);
    // Closed before the parameter changes, so that Open runs the query again for the new key.
    FCDSWSCallDetail->Close();
    FCDSWSCallDetail->ParamByName(QStringLiteral("DWCID"))
        ->SetValue(call ? FCDSWSCallOverview->FieldByName(QStringLiteral("DWC_ID"))->Value() : QVariant(-1));
    FCDSWSCallDetail->Open();
}

void TDimonaCallsDialog::closeEvent(QCloseEvent* event)
{
    TQumoDBForm::closeEvent(event);
    // The base class decides first; if it refuses the close, the dialog stays open and keeps its
    // data.
    if (event->isAccepted()) {
        FCDSWSCallOverview->Close();
        FCDSWSCallDetail->Close();
    }
}
