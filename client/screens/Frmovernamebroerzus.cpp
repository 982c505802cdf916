/*
 * Shows a modal list of pupils and hands the chosen row back to the caller as plain values.
 * SetLLID and the check box both lead to OpenList, which closes the dataset, picks its provider
 * and opens it again. A double click and the confirm button share BOverNameClick, which copies the
 * current row into fields before the dialog closes. SetLLID has to run first, because the
 * constructor does not open the list.
 */
#include "Frmovernamebroerzus.h"

#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cBroerZusProvider = "DSPSelectBroerZus";
constexpr auto cLeerlingProvider = "DSPSelectLeerling";

} // namespace

TOvernameBroerZusForm::TOvernameBroerZusForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart Gezin overname broer/zus"));
    FList = CreateClientDataSet(S(cBroerZusProvider), S("CDSSelectBroerZus"));
    FList->SetIDField(S("LL_ID"));
    FList->SetReadOnly(true);
    // Runs again after each Open, so labels, hidden columns and sort order are applied afresh
    // whichever of the two providers delivered the rows.
    FList->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_ID", "ID"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GESLACHT", "Geslacht"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"}});
        // Hidden fields stay readable: BOverNameClick still takes LL_ID and the two sort names
        // from the row.
        dataSet.HideFields({"LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "LL_VERANDERDDOOR", "LL_VERANDERDOP"});
        dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.SetIndexFieldNames(S("LL_NAAMSORT"));
    };
    TDataSource* source = CreateDataSource(FList);
    SetMainDataSource(source);

    FGrid = Named<TQumoDBgrid>(S("DBGBroerZus"), this);
    FGrid->SetDataSource(source);
    FGrid->OnDblClick = Guarded([this] { BOverNameClick(); });
    FAlle = Named<QCheckBox>(S("CBBroerZus"), S("&Toon alle leerlingen"), this);
    connect(FAlle, &QCheckBox::toggled, this, Guarded([this] { OpenList(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGrid, 1);
    layout->addWidget(FAlle);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FOverName = Basescreens::AddButton(this, buttons, S("&Overname Broer/Zus"), S("BOverName"), true);
    FAnnuleren = Basescreens::AddButton(this, buttons, S("&Annuleren"), S("BAnnuleren"));
    layout->addLayout(buttons);
    connect(FOverName, &QPushButton::clicked, this, Guarded([this] { BOverNameClick(); }));
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    resize(560, 420);
}

TOvernameBroerZusForm::~TOvernameBroerZusForm() = default;

void TOvernameBroerZusForm::SetLLID(int llID)
{
    FLLID = llID;
    OpenList();
}

void TOvernameBroerZusForm::OpenList()
{
    // The set is closed before its provider changes. LL_ID is filled only on the sibling path,
    // after SetProvName, and again at each switch back from the full list.
    FList->Close();
    if (FAlle->isChecked()) {
        FList->SetProvName(S(cLeerlingProvider));
    } else {
        FList->SetProvName(S(cBroerZusProvider));
        FList->ParamByName(S("LL_ID"))->SetValue(FLLID);
    }
    FList->Open();
}

void TOvernameBroerZusForm::BOverNameClick()
{
    // Without a row the dialog still ends with mrOk and only the id becomes -1; the other result
    // fields keep their previous values, so a caller tests the id first.
    if (!FList->Active() || FList->IsEmpty()) {
        FBroerZusID = -1;
    } else {
        const auto text = [this](const char* field) { return FList->FieldByName(S(field))->AsString(); };
        FBroerZusID = FList->FieldByName(S("LL_ID"))->AsInteger();
        FNaam = text("LL_NAAM");
        Fvoornaam = text("LL_VOORNAAM");
        fgeslacht = text("LL_GESLACHT");
        FVoornaamSort = text("LL_VOORNAAMSORT");
        FNaamSort = text("LL_NAAMSORT");
        FGeboorteDatum = FList->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate();
    }
    SetModalResult(mrOk);
}
