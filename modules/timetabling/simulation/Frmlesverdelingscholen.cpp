/*
 * Shows the schools of one simulation in a grid, with a look-up edit below it that sets the
 * institution of the current row. Opening the institutions fills a private copy, from which the
 * school rows derive their code, name and number. The parameter LT_ID ties the list to its
 * simulation: it is the master key and also supplies the foreign key of new rows. Deleting goes
 * through a check against the institution of the master row.
 */
#include "Frmlesverdelingscholen.h"

#include "Schermdelen.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cScholenProvider = "DSPLesVerdelingScholen";
constexpr auto cInstellingenProvider = "DSPSelectIS";
constexpr auto cRights = "TLesVerdelingScholenForm";

} // namespace

TLesVerdelingScholenForm::TLesVerdelingScholenForm(QWidget* parent)
    : TQumoDBForm(parent), FInstellingenKopie(std::make_unique<TDataSet>())
{
    SetCaption(S("PS Lesverdeling deelnemende scholen"));
    SetTabCaption(S("Deelnemende scholen"));
    SetGroup(S("Lesverdeling"));
    SetRightsKey(S(cRights));

    CDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    // Runs at every open, so the copy follows the institutions. Because the look-up fields search
    // the copy, they leave the cursor of the dataset behind the look-up edit where it is.
    CDSInstellingen->AfterOpen = [this](TDataSet&) {
        FInstellingenKopie->Close();
        FInstellingenKopie->LoadFromPacket(CDSInstellingen->ToPacket());
    };

    CDSScholen = CreateClientDataSet(S(cScholenProvider), S("CDSScholen"));
    CDSScholen->SetIDField(S("LVS_ID"));
    // The three look-up fields share the key LVS_INSTELLING_FK, so one choice of institution
    // determines code, name and number together. They are derived values; the row itself stores
    // just the key.
    CDSScholen->AddLookupField(S("LVS_INSTELLINGCODE"), TFieldType::ftString, 10, S("LVS_INSTELLING_FK"),
                               FInstellingenKopie.get(), S("IS_ID"), S("IS_CODE"));
    CDSScholen->AddLookupField(S("LVS_INSTELLINGNAAM"), TFieldType::ftString, 80, S("LVS_INSTELLING_FK"),
                               FInstellingenKopie.get(), S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    CDSScholen->AddLookupField(S("LVS_INSTELLINGSNUMMER"), TFieldType::ftString, 20, S("LVS_INSTELLING_FK"),
                               FInstellingenKopie.get(), S("IS_ID"), S("SC_INSTELLINGSNUMMER"));
    CDSScholen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LVS_INSTELLING_FK", "Instelling"},
                                  {"LVS_INSTELLINGCODE", "Code"},
                                  {"LVS_INSTELLINGNAAM", "Naam"},
                                  {"LVS_INSTELLINGSNUMMER", "Instellingsnummer"}});
        dataSet.HideFields({"LVS_ID", "LVS_INSTELLING_FK", "LVS_LESVERDELING_FK", "LVS_VERANDERDDOOR",
                            "LVS_VERANDERDOP"});
        dataSet.FieldByName(S("LVS_INSTELLING_FK"))->SetRequired(true);
    };
    // A new row takes its simulation from the parameter the list was opened with, as the key is
    // hidden and the user has no column to enter it in.
    CDSScholen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("LVS_LESVERDELING_FK"))->SetValue(CDSScholen->ParamByName(S("LT_ID"))->Value());
    };
    DSScholen = CreateDataSource(CDSScholen);
    SetMainDataSource(DSScholen);
    SetMasterKey(CDSScholen, S("LT_ID"));

    // The simulation's own institution stays among its schools.
    OnCanDelete = [this](TQumoDBForm&) { return !EigenInstelling(); };

    auto* layout = new QVBoxLayout(this);
    auto* tools = CreateRecordToolBar(S("TBScholen"));
    layout->addWidget(tools);
    GScholen = Schermdelen::Grid(this, "GScholen", DSScholen);
    GScholen->SetColumnOrder({S("LVS_INSTELLINGCODE"), S("LVS_INSTELLINGNAAM"), S("LVS_INSTELLINGSNUMMER")});
    layout->addWidget(GScholen, 1);
    auto* form = new QFormLayout();
    LUInstelling = Schermdelen::Keuze(this, "LUInstelling", CDSInstellingen, "IS_ID", "IS_NAAMGEBRUIKER");
    LUInstelling->Bind(DSScholen, S("LVS_INSTELLING_FK"));
    form->addRow(S("&Instelling"), LUInstelling);
    layout->addLayout(form);
}

void TLesVerdelingScholenForm::InitDataModule()
{
    CDSInstellingen->Open();
}

// Compares the current school with the institution of the master row: with 12 in LT_INSTELLING_FK,
// a school row with 12 gives true and one with 15 gives false. Without a school row, a master or a
// value in the master there is nothing to compare, and the answer is false, which lets OnCanDelete
// agree.
bool TLesVerdelingScholenForm::EigenInstelling() const
{
    if (!CDSScholen->Active() || CDSScholen->IsEmpty())
        return false;
    if (!MasterBrowserSource())
        return false;
    TDataSource* master = FindDataSourceWithField(MasterBrowserSource(), S("LT_INSTELLING_FK"));
    if (!master || !master->DataSet())
        return false;
    const TField* eigen = master->DataSet()->FindField(S("LT_INSTELLING_FK"));
    return eigen && !eigen->IsNull()
           && eigen->AsInteger() == CDSScholen->FieldByName(S("LVS_INSTELLING_FK"))->AsInteger();
}
