/*
 * Lets the user pick an exemption and writes it, with the amount it leads to, into every
 * curriculum of one enrolment moment. Two lists share the work: the exemptions are opened by
 * InitDataModule and stay open for the grid, while the curricula are open only during
 * PasCurriculaAan. SetOIID supplies the parameter that decides which curricula are loaded. OK and
 * a double click both go through Kies, which changes the curricula unless told to skip that, and
 * then accepts.
 */
#include "Dlgselectvrijstellingig.h"

#include "types/Dbchecks.h"
#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"

#include <QVBoxLayout>

namespace {

constexpr auto cVrijstellingenProvider = "DSPSelectOSPVrijstellingIG";
constexpr auto cCurriculaProvider = "DSPUpdateVrijstellingIG";

} // namespace

TSelectVrijstellingIGForm::TSelectVrijstellingIGForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("SelectVrijstellingIGForm"));
    setWindowTitle(S("Selecteer reden vrijstelling inschrijvingsgeld"));
    FVrijstellingen = FData.AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cVrijstellingenProvider)));
    FVrijstellingen->SetName(S("CDSVrijstellingen"));
    FVrijstellingen->SetIDField(S("OVI_ID"));
    FVrijstellingen->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"OVI_CODE", "Code"},
                            {"OVI_OMSCHRIJVING", "Omschrijving"},
                            {"OVI_BEDRAGCURSIST", "Bedrag cursist"},
                            {"OVI_BEDRAGFONDS", "Bedrag fonds"}});
        d.HideFields({"OVI_ID"});
    };
    FCurricula = FData.CreateClientDataSet(S(cCurriculaProvider), S("CDSCurricula"));
    FCurricula->SetIDField(S("CU_ID"));
    // Posted rows wait in the dataset until PasCurriculaAan calls ApplyUpdates, so the curricula
    // are sent together and not row by row.
    FCurricula->SetAutoCommit(false);
    FCurricula->SetChangedByField(S("CU_VERANDERDDOOR"));
    FCurricula->SetChangedOnField(S("CU_VERANDERDOP"));
    FCurricula->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"CU_OSPVRIJSTELLINGIG_FK", "Vrijstelling inschrijvingsgeld"},
                            {"EE_BEDRAGTOEGEVOEGD", "Extra bedrag"},
                            {"EE_INSCHRIJVINGSGELDLESTIJDEN", "Lestijden inschrijvingsgeld"}});
    };

    auto* layout = new QVBoxLayout(this);
    FGrid = Named<TQumoDBgrid>(S("GRVrijstellingen"), this);
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(FData.CreateDataSource(FVrijstellingen));
    FGrid->OnDblClick = Guarded([this] { Kies(); });
    layout->addWidget(FGrid, 1);
    AddOkButton(S("&OK"), S("BOK"), [this] { Kies(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

// Has to come before SetOIID, which sets a fetched parameter by name, and before SetSelectedID,
// which does nothing while the exemptions are closed.
void TSelectVrijstellingIGForm::InitDataModule(TDMQumo& session)
{
    FData.SetConnection(session.GetConnection());
    for (TQumoClientDataSet* dataSet : FData.ClientDataSets())
        dataSet->FetchParams();
    FVrijstellingen->Close();
    FVrijstellingen->Open();
    FGrid->SetColumnOrder({S("OVI_CODE"), S("OVI_OMSCHRIJVING"), S("OVI_BEDRAGCURSIST"), S("OVI_BEDRAGFONDS")});
}

// Closing drops the rows of an earlier moment; PasCurriculaAan opens the list again with the new
// value.
void TSelectVrijstellingIGForm::SetOIID(int oiID)
{
    FOIID = oiID;
    FCurricula->Close();
    FCurricula->ParamByName(S("OI_ID"))->SetValue(oiID);
}

int TSelectVrijstellingIGForm::SelectedID() const
{
    if (!FVrijstellingen->Active() || FVrijstellingen->IsEmpty())
        return -1;
    return FVrijstellingen->FieldByName(S("OVI_ID"))->AsInteger();
}

void TSelectVrijstellingIGForm::SetSelectedID(int id)
{
    if (FVrijstellingen->Active())
        FVrijstellingen->Locate(S("OVI_ID"), id);
}

Currency TSelectVrijstellingIGForm::SelectedAmount() const
{
    if (!FVrijstellingen->Active() || FVrijstellingen->IsEmpty())
        return Currency();
    return FVrijstellingen->FieldByName(S("OVI_BEDRAGCURSIST"))->AsCurrency();
}

void TSelectVrijstellingIGForm::Kies()
{
    // When skipping, no curriculum is loaded and FHasCorrection keeps its earlier value, false at
    // the start.
    if (!FSkipCorrection)
        PasCurriculaAan();
    accept();
}

void TSelectVrijstellingIGForm::PasCurriculaAan()
{
    // Reset at each run, so that an earlier OK leaves no trace in the answer.
    FHasCorrection = false;
    const int vrijstelling = SelectedID();
    const Currency perLestijd = SelectedAmount();
    // The list goes whatever happens; a refused apply leaves the dialog open.
    struct TSluit
    {
        TQumoClientDataSet* Lijst;
        // Runs on a normal return and on an exception alike. Edits that were not applied are
        // dropped, and the next OK starts from freshly loaded rows.
        ~TSluit()
        {
            if (Lijst->Active()) {
                Lijst->CancelUpdates();
                Lijst->Close();
            }
        }
    } sluit{FCurricula};
    FCurricula->Close();
    FCurricula->Open();
    // The ids are gathered before the first edit, so the loop does not lean on the cursor while
    // rows are edited and posted; Locate finds each row anew.
    TIDList ids;
    Dbchecks::FillIDList(ids, FCurricula, QString(), false);
    for (int id : ids.IDs()) {
        if (!FCurricula->Locate(S("CU_ID"), id))
            continue;
        FCurricula->Edit();
        // Without a current exemption the id is -1, and the reference becomes null instead of
        // pointing to a row that does not exist.
        if (vrijstelling > 0)
            FCurricula->FieldByName(S("CU_OSPVRIJSTELLINGIG_FK"))->SetAsInteger(vrijstelling);
        else
            FCurricula->FieldByName(S("CU_OSPVRIJSTELLINGIG_FK"))->Clear();
        // An added amount of 10.00, 40 periods and 1.50 per period give 10.00 + 40 x 1.50 = 70.00.
        const Currency toegevoegd = FCurricula->FieldByName(S("EE_BEDRAGTOEGEVOEGD"))->AsCurrency();
        const int lestijden = FCurricula->FieldByName(S("EE_INSCHRIJVINGSGELDLESTIJDEN"))->AsInteger();
        FCurricula->FieldByName(S("CU_ZEROZUBEDRAG"))->SetAsCurrency(toegevoegd + Currency(lestijden) * perLestijd);
        // One flagged curriculum is enough, as nothing in the loop sets the result back to false.
        // The flag itself is only read.
        if ((FCurricula->FieldByName(S("CU_FLAGS"))->AsInteger() & VlagMaximumfactuur) != 0)
            FHasCorrection = true;
        FCurricula->Post();
    }
    FCurricula->ApplyUpdates(0);
}
