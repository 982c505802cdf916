/*
 * Builds two master-detail screens that hang under a class, one for its contact persons and one
 * for its memos. Each constructor creates the datasets, attaches the rules as event handlers and
 * puts a read-only grid above the bound editors, so editing happens in those editors. Choosing a
 * master passes the class key VWK_ID to the main dataset, and new records take their class from
 * that same parameter. Field handlers then fill dependent fields, and BeforePost refuses
 * incomplete records. The contact screen also keeps a staff list that opens and closes together
 * with the contacts.
 */
#include "Frmvwoklascp.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Iscolor.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace {

constexpr auto cKlasCPProvider = "DSPVWOKLASCP";
constexpr auto cKlasCPRights = "TVWOKlasCPForm";
constexpr auto cPersoneelProvider = "DSPSelectVWOPSperISviaDV";
constexpr auto cKlasMemoProvider = "DSPVWOKlasMemo";
constexpr auto cKlasMemoRights = "TVWOKlasMemoForm";
constexpr auto cContactTypes = "TPKP";
constexpr auto cMemoTypes = "VWKM";
constexpr auto cKlasForm = "TVWOKlasForm";
constexpr auto cRapportMap = ":/adultorg/classes/reports";

// The code of the parameter `id` of the code table, empty when unknown.
QVariant Code(TQumoClientDataSet* types, const QVariant& id)
{
    // Locate moves the cursor of the code table, so a caller must not count on its current row
    // afterwards. A null id, a closed table and an unknown id all give an invalid QVariant, which
    // empties the field it is written to.
    if (id.isNull() || !types->Active() || !types->Locate(S("P_ID"), id))
        return {};
    return types->FieldByName(S("P_CODE"))->Value();
}

// Stacks the grid above the edit panel. The grid has the stretch factor and so takes the spare
// height, while the panel keeps the height its editors need. Adding both to the layout makes them
// children of the returned widget.
QWidget* Paneel(QWidget* parent, QWidget* grid, QWidget* fiche)
{
    auto* inhoud = new QWidget(parent);
    auto* v = new QVBoxLayout(inhoud);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(grid, 1);
    v->addWidget(fiche);
    return inhoud;
}

} // namespace

// --- the contact persons of a class

TVWOKlasCPForm::TVWOKlasCPForm(QWidget* parent) : TVWOAanbodForm(parent)
{
    SetCaption(S("Struc VWO: Klascontactpersoon"));
    SetTabCaption(S("Contactpersoon"));
    SetGroup(S("VWO structuur"));
    SetRightsKey(S(cKlasCPRights));
    SetDefaultBrowserForm(S(cKlasForm));
    SetRapportMap(S(cRapportMap));

    FTypes = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
    FTypes->SetName(S("CDSTypes"));
    FTypes->ParamByName(S("P_Type"))->SetValue(S(cContactTypes));
    FTypes->SetReadOnly(true);
    FTypes->SetIDField(S("P_ID"));

    FPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneel"));
    FPersoneel->SetReadOnly(true);
    FPersoneel->SetIDField(S("PS_ID"));
    // The parameters are read at the moment of opening, so the staff list follows whichever
    // institution and class are bound then. Without a master the value is -1 instead of a real
    // key.
    FPersoneel->BeforeOpen = [this](TDataSet&) {
        FPersoneel->ParamByName(S("IS_ID"))
            ->SetValue(FInstelling ? FInstelling->DataSet()->FieldByName(S("IS_ID"))->Value() : QVariant(-1));
        FPersoneel->ParamByName(S("VWK_ID"))
            ->SetValue(FKlas ? FKlas->DataSet()->FieldByName(S("VWK_ID"))->Value() : QVariant(-1));
    };

    FKlasCP = CreateClientDataSet(S(cKlasCPProvider), S("CDSKlasCP"));
    FKlasCP->SetIDField(S("VKC_ID"));
    FKlasCP->SetChangedByField(S("VKC_VERANDERDDOOR"));
    FKlasCP->SetChangedOnField(S("VKC_VERANDERDOP"));
    FKlasCP->Sort(S("VKC_PERSOON"));
    // The record stores the key VKC_TYPE_FKP; this calculated field holds the matching code so
    // that the grid can show it. It is not a value to edit or to save.
    FKlasCP->AddCalcField(S("VKC_TYPE"), TFieldType::ftString, 20);
    FKlasCP->OnCalcFields = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VKC_TYPE"))->SetValue(Code(FTypes, dataSet.FieldByName(S("VKC_TYPE_FKP"))->Value()));
    };
    // Captions and the change handler are set again at each opening, because they hang on the
    // fields of the opened dataset. The staff list opens here as well, since PersoneelGewijzigd
    // does nothing while it is closed.
    FKlasCP->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VKC_TYPE", "Type"}, {"VKC_PERSOON", "Persoon"}});
        dataSet.SetDisplayLabels({{"VKC_PERSOON", "&Persoon"}, {"VKC_TYPE_FKP", "&Type"},
                                  {"VKC_PERSONEEL_FK", "Pers&oneelslid"}});
        dataSet.SetGridCaptions({{"VKC_PERSOON", "Persoon"}, {"VKC_TYPE", "Type"}});
        dataSet.FieldByName(S("VKC_PERSONEEL_FK"))->OnChange = [this](TField&) { PersoneelGewijzigd(); };
        if (!FPersoneel->Active())
            FPersoneel->Open();
    };
    // Closing the staff list along with the contacts makes the next opening pass through its
    // BeforeOpen again, which picks up the new institution and class. Left open, it would keep
    // showing the staff of the previous class.
    FKlasCP->BeforeClose = [this](TDataSet&) { FPersoneel->Close(); };
    FKlasCP->OnNewRecord = [this](TDataSet& dataSet) {
        // The class comes from the parameter the contacts were read with, so a new record belongs
        // to the list on screen.
        dataSet.FieldByName(S("VKC_VWOKLAS_FK"))->SetValue(FKlasCP->ParamByName(S("VWK_ID"))->Value());
        // The default type is looked up by its code "?", because its key is not fixed here. When
        // the table is closed or lacks that code the type stays empty, and BeforePost then asks
        // for one.
        if (FTypes->Active() && FTypes->Locate(S("P_CODE"), QVariant(S("?"))))
            dataSet.FieldByName(S("VKC_TYPE_FKP"))->SetValue(FTypes->FieldByName(S("P_ID"))->Value());
    };
    FKlasCP->BeforePost = [](TDataSet& dataSet) {
        // The name is trimmed before the test, so a name of nothing but spaces is refused too.
        if (dataSet.FieldByName(S("VKC_PERSOON"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De naam van de persoon is verplicht."));
        if (dataSet.FieldByName(S("VKC_TYPE_FKP"))->IsNull())
            Qumoutils::RaiseClientError(S("Het type van de contactpersoon is verplicht."));
    };
    TDataSource* klasCP = CreateDataSource(FKlasCP);
    SetMainDataSource(klasCP);
    AddReportDef(S("Overzicht contactpersonen klas"), S("VWOoklcp.arf"), true);

    auto* grid = Schermdelen::Grid(this, "GRKlasCP", klasCP);
    grid->SetReadOnly(true);
    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    auto* type = Schermdelen::Keuze(fiche, "LEType", FTypes, "P_ID", "P_OMSCHRIJVING");
    type->Bind(klasCP, S("VKC_TYPE_FKP"));
    auto* personeel = Schermdelen::Keuze(fiche, "LEPersoneel", FPersoneel, "PS_ID", "PS_NAAM");
    personeel->Bind(klasCP, S("VKC_PERSONEEL_FK"));
    auto* persoon = Schermdelen::Veld<TQumoDBEdit>(fiche, "EDPersoon", klasCP, "VKC_PERSOON");
    // The pairs fix the order of the rows: type, staff member, name. Making each editor the buddy
    // of its label lets the shortcut letter in the label move the focus to that editor.
    for (const auto& [veld, editor] : {std::pair<const char*, QWidget*>{"VKC_TYPE_FKP", type},
                                       std::pair<const char*, QWidget*>{"VKC_PERSONEEL_FK", personeel},
                                       std::pair<const char*, QWidget*>{"VKC_PERSOON", persoon}}) {
        auto* label = new TQumoFieldLabel(fiche);
        label->Bind(klasCP, S(veld));
        label->setBuddy(editor);
        form->addRow(label, editor);
    }
    Schik(Paneel(this, grid, fiche));
}

void TVWOKlasCPForm::DoSetMasterBrowser(TDataSource* master)
{
    // Both sources are set before anything opens, because the BeforeOpen of the staff list and the
    // print parameters read them.
    FInstelling = Bron(master, "IS_ID", "Geen ID voor INSTELLING gevonden");
    FKlas = Bron(master, "VWK_ID", "Geen ID voor VWOKLAS gevonden");
    FTypes->SetMasterdataSource(FInstelling, S("IS_ID"));
    // An open code table still holds the rows of the previous institution, so it is closed and
    // read again under the new one.
    if (FTypes->Active())
        FTypes->Close();
    FTypes->Open();
    SetMasterKey(FKlasCP, S("VWK_ID"));
    TVWOAanbodForm::DoSetMasterBrowser(master);
}

// Runs on a change of VKC_PERSONEEL_FK and overwrites the name with that of the chosen staff
// member. Clearing the staff member leaves the name as it is, so a typed name survives.
void TVWOKlasCPForm::PersoneelGewijzigd()
{
    TField* personeel = FKlasCP->FieldByName(S("VKC_PERSONEEL_FK"));
    if (personeel->IsNull() || !FPersoneel->Active())
        return;
    // The search is skipped when the staff list already stands on the chosen person. When the
    // person is not in the list, the name is left alone instead of being filled from the wrong
    // row.
    if (FPersoneel->FieldByName(S("PS_ID"))->Value() != personeel->Value()
        && !FPersoneel->Locate(S("PS_ID"), personeel->Value()))
        return;
    // Both parts go into one arg call, which replaces the two markers together. With chained calls
    // a "%2" inside the first name part would be taken for a marker.
    FKlasCP->FieldByName(S("VKC_PERSOON"))
        ->SetAsString(S("%1 %2").arg(FPersoneel->FieldByName(S("PS_NAAM"))->AsString(),
                                     FPersoneel->FieldByName(S("PS_VOORNAAM"))->AsString()));
}

void TVWOKlasCPForm::DoOnGetPrintParams(QStringList& params)
{
    const QString klas = FKlas ? FKlas->DataSet()->FieldByName(S("VWK_CODE"))->AsString() : QString();
    // The report takes a range of class codes; giving the same code twice narrows it to this
    // class. For class "A1" the list starts with "Vanklas=A1" and "Totklas=A1". Without a master
    // the values stay empty.
    params << S("Vanklas=") + klas << S("Totklas=") + klas
           << S("IS_ID=") + (FInstelling ? FInstelling->DataSet()->FieldByName(S("IS_ID"))->AsString() : QString())
           << S("Schooljaar=%1").arg(Adminprefs::WerkJaar());
    TVWOAanbodForm::DoOnGetPrintParams(params);
}

// --- the memos of a class

TVWOKlasMemoForm::TVWOKlasMemoForm(QWidget* parent) : TVWOAanbodForm(parent)
{
    SetCaption(S("Struc VWO: Klasmemo"));
    SetTabCaption(S("Klasmemo"));
    SetGroup(S("VWO structuur"));
    SetRightsKey(S(cKlasMemoRights));
    SetDefaultBrowserForm(S(cKlasForm));

    FTypes = AdoptClientDataSet(std::make_unique<TVWOParamsClientDataset>(S(cMemoTypes)));
    FTypes->SetName(S("CDSMemoTypes"));
    FTypes->SetReadOnly(true);

    FMemo = CreateClientDataSet(S(cKlasMemoProvider), S("CDSKlasMemo"));
    FMemo->SetIDField(S("VKM_ID"));
    FMemo->SetChangedByField(S("VKM_VERANDERDDOOR"));
    FMemo->SetChangedOnField(S("VKM_VERANDERDOP"));
    FMemo->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VKM_TYPE", "Type"}, {"VKM_OMSCHRIJVING", "Omschrijving"}});
        dataSet.SetDisplayLabels({{"VKM_TYPE_FKP", "&Type"}, {"VKM_OMSCHRIJVING", "&Omschrijving"}, {"VKM_MEMO", "&Memo"}});
        dataSet.SetGridCaptions({{"VKM_TYPE", "Type"}, {"VKM_OMSCHRIJVING", "Omschrijving"}});
        // The memo keeps the code of its type too.
        dataSet.FieldByName(S("VKM_TYPE_FKP"))->OnChange = [this](TField& field) {
            // The type table is opened when a type is first changed, since the constructor leaves
            // it closed and Code finds nothing in a closed table.
            if (!FTypes->Active())
                FTypes->Open();
            // An unknown type empties VKM_TYPE, and BeforePost then refuses the memo because it
            // tests the code as well as the key.
            FMemo->FieldByName(S("VKM_TYPE"))->SetValue(Code(FTypes, field.Value()));
        };
    };
    FMemo->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VKM_VWOKLAS_FK"))->SetValue(FMemo->ParamByName(S("VWK_ID"))->Value());
    };
    FMemo->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("VKM_TYPE_FKP"))->IsNull() || dataSet.FieldByName(S("VKM_TYPE"))->AsString().isEmpty())
            Qumoutils::RaiseClientError(S("Het type van de klasmemo is verplicht."));
        if (dataSet.FieldByName(S("VKM_OMSCHRIJVING"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De omschrijving van de klasmemo is verplicht."));
    };
    TDataSource* memo = CreateDataSource(FMemo);
    SetMainDataSource(memo);
    SetMasterKey(FMemo, S("VWK_ID"));

    auto* grid = Schermdelen::Grid(this, "GRKlasMemo", memo);
    grid->SetReadOnly(true);
    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    // The combo is given the parameter type itself and does not use FTypes, which serves just to
    // translate the chosen key into its code.
    auto* type = Named<TVWOQumoParamLookupCombo>(S("CBType"), fiche);
    type->Bind(memo, S("VKM_TYPE_FKP"));
    type->SetParamType(S(cMemoTypes));
    auto* omschrijving = Schermdelen::Veld<TQumoDBEdit>(fiche, "EDOmschrijving", memo, "VKM_OMSCHRIJVING");
    auto* tekst = Schermdelen::Veld<TQumoDBMemo>(fiche, "MMemo", memo, "VKM_MEMO");
    for (const auto& [veld, editor] : {std::pair<const char*, QWidget*>{"VKM_TYPE_FKP", type},
                                       std::pair<const char*, QWidget*>{"VKM_OMSCHRIJVING", omschrijving},
                                       std::pair<const char*, QWidget*>{"VKM_MEMO", tekst}}) {
        auto* label = new TQumoFieldLabel(fiche);
        label->Bind(memo, S(veld));
        label->setBuddy(editor);
        form->addRow(label, editor);
    }
    Schik(Paneel(this, grid, fiche));
}
