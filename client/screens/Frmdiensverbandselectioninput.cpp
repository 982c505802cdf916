/*
 * Offers the contracts of the current staff member in a look-up that derived screens bind to their
 * own field. The constructor prepares the data set and the page but opens nothing;
 * DoSetMasterBrowser finds the staff source, collects the allowed institutions and only then opens
 * the contracts. From there the record filter checks each contract against that collected set,
 * which is not refreshed when the institution list changes later.
 */
#include "Frmdiensverbandselectioninput.h"

#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "staff/Dmperschecks.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cDienstVerbandProvider = "DSPSelectDienstVerband";
constexpr auto cDienstVerbandForm = "TDienstVerbandForm";

} // namespace

TDiensverbandSelectionInputForm::TDiensverbandSelectionInputForm(QWidget* parent)
    : TQumoDBForm(parent)
    , FAllowedISIds(std::make_unique<TIDList>())
{
    FDienstVerband = CreateClientDataSet(S(cDienstVerbandProvider), S("CDSDienstVerband"));
    FDienstVerband->SetIDField(S("DV_ID"));
    FDienstVerband->SetReadOnly(true);
    FDienstVerband->AddCalcField(S("School"), TFieldType::ftString, 125);
    // The look-up shows this text while it stores DV_ID, so the description is calculated from
    // each contract row.
    FDienstVerband->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("School"))->SetAsString(Dmperschecks::GetSchoolDescription(dataSet, true));
    };
    FDienstVerband->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        CDSDienstVerbandFilterRecord(dataSet, accept);
    };
    FDienstVerband->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IS_CODE", "Instelling"},
                                  {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                  {"DV_VAN", "Van"},
                                  {"DV_TOT", "Tot"}});
        // Filtering is on only while the data set is open; AfterClose turns it off again.
        dataSet.SetFiltered(true);
    };
    FDienstVerband->AfterClose = [](TDataSet& dataSet) { dataSet.SetFiltered(false); };
    FDienstVerbandSource = CreateDataSource(FDienstVerband);

    FPages = Named<QTabWidget>(S("PageControl"), this);
    FFiche = Named<QWidget>(S("TSFiche"), FPages);
    FPages->addTab(FFiche, S("Fiche"));
    FFicheLayout = new QVBoxLayout(FFiche);

    FLookup = Named<TQumoLookupEdit>(S("LCDienstVerband"), FFiche);
    FLookup->SetLookupDataSet(FDienstVerband, S("DV_ID"), S("School"));
    FLookup->SetRecordForm(S(cDienstVerbandForm), {S("PS_ID")});
    FLookupLabel = Named<QLabel>(S("LDienstVerband"), S("School"), FFiche);
    FLookupLabel->setBuddy(FLookup->Editor());
    FFicheButton = Named<QPushButton>(S("BDienstVerband"), S("Dienstverbanden..."), FFiche);
    connect(FFicheButton, &QPushButton::clicked, this, Guarded([this] { OpenDienstVerbandForm(); }));
    auto* row = new QHBoxLayout();
    row->addWidget(FLookupLabel);
    row->addWidget(FLookup, 1);
    row->addWidget(FFicheButton);
    FFicheLayout->addLayout(row);
    FFicheLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
}

TDiensverbandSelectionInputForm::~TDiensverbandSelectionInputForm() = default;

void TDiensverbandSelectionInputForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FPSDS = FindDataSourceWithField(master, S("PS_ID"));
    if (!FPSDS)
        Qumoutils::RaiseClientError(S("Interne fout: Kon datasource voor veld PS_ID niet vinden"));
    // Must come before Open, because the filter consults the collected ids for each contract.
    GetAllowedISIDS();
    FDienstVerband->SetMasterdataSource(FPSDS, S("PS_ID"));
    if (!FDienstVerband->Active())
        FDienstVerband->Open();
}

void TDiensverbandSelectionInputForm::GetAllowedISIDS()
{
    // Cleared before the early return: with an institution source whose data set is closed the set
    // stays empty, and the filter then rejects every contract.
    FAllowedISIds->Clear();
    FISDS = FindDataSourceWithField(MasterBrowserSource(), S("IS_ID"));
    TDataSet* instellingen = FISDS ? FISDS->DataSet() : nullptr;
    if (!instellingen || !instellingen->Active())
        return;
    TDataSet* personeel = FPSDS->DataSet();
    // Walking the institutions can move a staff list that follows them, so the current staff
    // member is remembered by key.
    const bool withStaff = personeel && personeel->Active() && !personeel->IsEmpty();
    const QVariant psID = withStaff ? personeel->FieldByName(S("PS_ID"))->Value() : QVariant();
    const TBookmark mark = instellingen->GetBookmark();
    instellingen->DisableControls();
    // Both sources may share one data set, which must then be disabled and enabled once, not
    // twice.
    if (personeel && personeel != instellingen)
        personeel->DisableControls();
    // The institution goes back first, so that a staff list depending on it has its rows again
    // before PS_ID is looked up.
    const auto restore = [&] {
        if (mark && instellingen->BookmarkValid(mark))
            instellingen->GotoBookmark(mark);
        if (withStaff && personeel->Active())
            personeel->Locate(S("PS_ID"), psID);
        if (personeel && personeel != instellingen)
            personeel->EnableControls();
        instellingen->EnableControls();
    };
    try {
        for (instellingen->First(); !instellingen->Eof(); instellingen->Next())
            FAllowedISIds->Add(instellingen->FieldByName(S("IS_ID"))->AsInteger());
    } catch (...) {
        // A failing read must not leave the lists disabled or on another row.
        restore();
        throw;
    }
    restore();
}

void TDiensverbandSelectionInputForm::CDSDienstVerbandFilterRecord(TDataSet& dataSet, bool& accept) const
{
    // Without an institution source there is nothing to restrict by, so every contract passes.
    accept = !FISDS || FAllowedISIds->Contains(dataSet.FieldByName(S("IS_ID"))->AsInteger());
}

void TDiensverbandSelectionInputForm::OpenDienstVerbandForm()
{
    // The staff source becomes the master of the new screen, which ties it to the same staff
    // member.
    TQumoForm* form = Mgrdock::NewQumoForm(this, S(cDienstVerbandForm), FPSDS);
    Mgrdock::ShowQumoForm(*form);
}
