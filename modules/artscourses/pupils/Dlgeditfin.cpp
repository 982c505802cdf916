/*
 * Lets the user change the fundability and reason of a set of rows, keeping the edits in the
 * client dataset until the dialog is accepted. The constructor builds the dataset and controls,
 * and Init supplies the connection, the query values and the field bindings. It has to run before
 * the dialog is shown, because showing it opens the rows with those values. Each posted row passes
 * through a hook that records its id and may stamp it. Closing then either applies the edits or
 * drops them together with the recorded ids.
 */
#include "Dlgeditfin.h"

#include "Schermdelen.h"
#include "Newparts.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr auto cRijenProvider = "DSPDKOVerificatieFinancierbaarheid";
constexpr auto cFinancierbaarheid = "FIND";

} // namespace

TEditFinForm::TEditFinForm(QWidget* parent)
    : TQumoDlg(parent)
{
    setWindowTitle(S("Wijziging financierbaarheid"));
    // This code table has two uses: it feeds the lookup field of the rows, and it fills the editor
    // when the caller passes no list.
    FCodes = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cFinancierbaarheid)));
    FRijen = FData.CreateClientDataSet(S(cRijenProvider), S("CDSVerificatieFinancierbaarheid"));
    FRijen->SetIDField(S("DKV_ID"));
    // Nothing is stored until OK.
    FRijen->SetAutoCommit(false);
    // Turns the stored key into a readable code: the key in DKV_FINANCIERBAARHEID_FKP is matched
    // with P_ID and the P_CODE of that record is shown.
    FRijen->AddLookupField(S("DKV_FINANCIERBAARHEID"), TFieldType::ftString, 10, S("DKV_FINANCIERBAARHEID_FKP"), FCodes,
                           S("P_ID"), S("P_CODE"));
    FRijen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AG_OMSCHRIJVING", "Administratieve groep"},
                                  {"DKV_FINANCIERBAARHEID", "Financierbaarheid"},
                                  {"DKV_FINANCIERBAARHEID_FKP", "Financierbaarheid"},
                                  {"DKV_REDENWIJZIGING1_FKP", "Reden wijziging"},
                                  {"DKV_REDENWIJZIGING2_FKP", "Reden wijziging"}});
        dataSet.HideFields({"DKV_ID", "DKV_INUIT_FK", "DKV_FINANCIERBAARHEID_FKP", "DKV_REDENWIJZIGING1_FKP",
                            "DKV_REDENWIJZIGING2_FKP", "DKV_VERIFICATIEDOOR1", "DKV_VERIFICATIEDOOR2",
                            "DKV_VERIFICATIEOP1", "DKV_VERIFICATIEOP2", "DKV_VERANDERDDOOR", "DKV_VERANDERDOP"});
    };
    FRijen->BeforePost = [this](TDataSet& dataSet) { RijBeforePost(dataSet); };
    FDSRijen = FData.CreateDataSource(FRijen);

    auto* layout = new QVBoxLayout(this);
    LLeerling = new QLabel(this);
    LLeerling->setObjectName(S("LLeerling"));
    layout->addWidget(LLeerling);
    GRFinancierbaarheid = Schermdelen::Grid(this, "GRFinancierbaarheid", FDSRijen);
    layout->addWidget(GRFinancierbaarheid);
    auto* form = new QFormLayout;
    LUFinancierbaarheid = new TQumoLookupEdit(this);
    LUFinancierbaarheid->setObjectName(S("LUFinancierbaarheid"));
    form->addRow(S("&Financierbaarheid"), LUFinancierbaarheid);
    LUReden = new TQumoLookupEdit(this);
    LUReden->setObjectName(S("LUReden"));
    LReden = Buddylabel::Label(S("Reden wijziging"), LUReden, this);
    form->addRow(LReden, LUReden);
    layout->addLayout(form);
    AddOkButton(S("&OK"), S("BOK"));
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::Screen);
}

// Only stores values and binds the editors; the rows themselves are read later by OpenRijen.
void TEditFinForm::Init(const std::shared_ptr<TCustomQumoConnection>& connection, int dkvID, int domeinID, int iuID,
                        int gebruikerID, int standaardRedenID, const QString& naam, const QString& voornaam,
                        const QString& stamboeknummer, const QString& moment, TDataSource* financierbaarheden,
                        TDataSource* redenen)
{
    FData.SetConnection(connection);
    FDKVID = dkvID;
    FDomeinID = domeinID;
    FIUID = iuID;
    FGebruikerID = gebruikerID;
    FStandaardRedenID = standaardRedenID;
    // Trimmed because the text is compared literally and pasted into field names: " 2 " becomes
    // "2", which gives DKV_REDENWIJZIGING2_FKP.
    FMoment = moment.trimmed();
    LLeerling->setText(QStringList{naam, voornaam, stamboeknummer}.join(QLatin1Char(' ')));
    // The fundability from the caller's list when it gives one, else from
    // the dialog's own code table.
    TDataSet* codes = financierbaarheden != nullptr && financierbaarheden->DataSet() != nullptr
                          ? financierbaarheden->DataSet()
                          : static_cast<TDataSet*>(FCodes);
    LUFinancierbaarheid->SetLookupDataSet(codes, S("P_ID"), S("P_OMSCHRIJVING"));
    LUFinancierbaarheid->Bind(FDSRijen, S("DKV_FINANCIERBAARHEID_FKP"));
    TDataSet* lijst = redenen != nullptr ? redenen->DataSet() : nullptr;
    if (lijst != nullptr && !lijst->Active())
        lijst->Open();
    LUReden->SetLookupDataSet(lijst, S("P_ID"), S("P_OMSCHRIJVING"));
    // The moment chooses the reason the editor edits.
    if (FMoment == QLatin1String("1") || FMoment == QLatin1String("2"))
        LUReden->Bind(FDSRijen, S("DKV_REDENWIJZIGING") + FMoment + S("_FKP"));
    else
        LUReden->Bind(nullptr, QString());
    // The dialog's own table is left closed here, as OpenRijen opens it.
    if (codes != FCodes && !codes->Active())
        codes->Open();
}

// Closes the rows first so that the query runs again with the current parameters. The codes are
// opened before the rows, so the lookup field has its source when the rows arrive.
void TEditFinForm::OpenRijen()
{
    FRijen->Close();
    FRijen->ParamByName(S("IU_ID"))->SetAsInteger(FIUID);
    FRijen->ParamByName(S("Domein_ID"))->SetAsInteger(FDomeinID);
    if (!FCodes->Active())
        FCodes->Open();
    FRijen->Open();
    FRijen->Sort(S("AG_OMSCHRIJVING"));
    // Runs after the sort to put the cursor on the requested row; an id of zero or less requests
    // none.
    if (FDKVID > 0)
        FRijen->Locate(S("DKV_ID"), FDKVID);
}

void TEditFinForm::showEvent(QShowEvent* event)
{
    TQumoDlg::showEvent(event);
    RunUserAction([this] { OpenRijen(); });
}

void TEditFinForm::RijBeforePost(TDataSet& dataSet)
{
    const int id = dataSet.FieldByName(S("DKV_ID"))->AsInteger();
    // The binary search keeps the list sorted and free of duplicates: posting rows 7, 3 and 7
    // again leaves 3, 7.
    const auto plaats = std::lower_bound(FGewijzigd.begin(), FGewijzigd.end(), id);
    if (plaats == FGewijzigd.end() || *plaats != id)
        FGewijzigd.insert(plaats, id);
    // With another moment the id is still recorded, but no verification fields are filled.
    if (FMoment != QLatin1String("1") && FMoment != QLatin1String("2"))
        return;
    // The moment picks the pair of fields: "1" writes DKV_VERIFICATIEDOOR1 and DKV_VERIFICATIEOP1.
    dataSet.FieldByName(S("DKV_VERIFICATIEDOOR") + FMoment)->SetAsString(QString::number(FGebruikerID));
    dataSet.FieldByName(S("DKV_VERIFICATIEOP") + FMoment)->SetValue(QDateTime::currentDateTime());
}

// Returns the ids of the posted rows in ascending order, such as "3,7", or an empty string when no
// row was posted.
QString TEditFinForm::GetIDS() const
{
    QStringList ids;
    for (int id : FGewijzigd)
        ids << QString::number(id);
    return ids.join(QLatin1Char(','));
}

// Both accepting and rejecting a QDialog end here, so this one place decides what happens to the
// edits.
void TEditFinForm::done(int result)
{
    if (result == QDialog::Accepted) {
        // All changes in one go; a refusal keeps the dialog open with them.
        if (FRijen->Active()) {
            // A row still being edited is posted first; otherwise its last change would miss both
            // the update and the hook that records its id.
            if (FRijen->State() != dsBrowse)
                FRijen->Post();
            FRijen->ApplyUpdates(0);
        }
    } else {
        if (FRijen->Active()) {
            // Drops the unfinished edit first, then the changes already posted locally.
            if (FRijen->State() != dsBrowse)
                FRijen->Cancel();
            FRijen->CancelUpdates();
        }
        // Makes GetIDS return nothing after a cancel.
        FGewijzigd.clear();
    }
    // Comes last because it closes the dialog; an exception thrown above skips it.
    TQumoDlg::done(result);
}
