/*
 * Shows a code table in a grid with tick boxes and returns the ticked codes as one text. The ticks
 * live in FGekozen as P_ID values, apart from the data set; the grid works on that list and
 * getDerdeBetalerRegelingen matches it against the rows. SetDataModule must run first, since the
 * table is closed until then and the result would be empty.
 */
#include "Dlgderdebetalerregelingen.h"

#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

#include <QStringList>
#include <QVBoxLayout>

namespace {

const char* const cParamsProvider = "DSPSelectVWOParamsForCDS";
const char* const cCodeType = "VWDB";

} // namespace

TDerdeBetalerRegelingenForm::TDerdeBetalerRegelingenForm(QWidget* parent)
    : TQumoDlg(parent)
    , FGekozen(std::make_unique<TIDList>())
{
    setObjectName(S("DerdeBetalerRegelingenForm"));
    setWindowTitle(S("Regelingen derde betaler"));
    FDerdeBetaler = FData.CreateClientDataSet(S(cParamsProvider), S("CDSDerdeBetaler"));
    FDerdeBetaler->SetIDField(S("P_ID"));
    FDerdeBetaler->SetAutoCommit(false);
    FDerdeBetaler->SetIndexFieldNames(S("P_CODE"));
    // Hides the row with code "?", which therefore can't be ticked or end up in the result.
    FDerdeBetaler->SetFilter(S("(P_CODE <> '?')"));
    FDerdeBetaler->SetFiltered(true);
    FDerdeBetaler->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"P_ID", "P_TYPE", "P_AANVANGSDATUM", "P_EINDDATUM"});
    };
    DSDerdeBetaler = FData.CreateDataSource(FDerdeBetaler);

    auto* layout = new QVBoxLayout(this);
    GRDerdeBetaler = new TQumoDBgrid(this);
    GRDerdeBetaler->setObjectName(S("GRDerdeBetaler"));
    GRDerdeBetaler->SetReadOnly(true);
    GRDerdeBetaler->SetDataSource(DSDerdeBetaler);
    GRDerdeBetaler->SetCheckList(FGekozen.get(), S("P_ID"));
    layout->addWidget(GRDerdeBetaler, 1);
    AddOkButton(S("&Ok"), S("BOK"));
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

// Owns: the list of ticked code ids; the grid lets go of it first.
TDerdeBetalerRegelingenForm::~TDerdeBetalerRegelingenForm()
{
    FData.Silence();
    // FGekozen is destroyed with the members, but the grid is a child widget that the base class
    // deletes later. Without this call the grid would still point to a list that is gone.
    GRDerdeBetaler->SetCheckList(nullptr, QString());
}

void TDerdeBetalerRegelingenForm::SetDataModule(const std::shared_ptr<TCustomQumoConnection>& connection)
{
    FData.SetConnection(connection);
    // Ticks from an earlier connection are dropped before the new rows arrive.
    FGekozen->Clear();
    FDerdeBetaler->RefreshParam(S("P_TYPE"), S(cCodeType));
}

QString TDerdeBetalerRegelingenForm::getDerdeBetalerRegelingen() const
{
    QStringList codes;
    if (!FDerdeBetaler->Active())
        return QString();
    // The walk moves the cursor of the very data set the grid shows. The bookmark brings the
    // user's row back, and disabled controls keep the grid from following along.
    const TBookmark plek = FDerdeBetaler->GetBookmark();
    FDerdeBetaler->DisableControls();
    // Walking the rows instead of FGekozen gives the order of P_CODE: ticking C first and then A
    // still yields "A, C".
    for (FDerdeBetaler->First(); !FDerdeBetaler->Eof(); FDerdeBetaler->Next())
        if (FGekozen->IndexOf(FDerdeBetaler->FieldByName(S("P_ID"))->AsInteger()) >= 0)
            codes << FDerdeBetaler->FieldByName(S("P_CODE"))->AsString();
    FDerdeBetaler->GotoBookmark(plek);
    FDerdeBetaler->EnableControls();
    return codes.join(S(", "));
}
