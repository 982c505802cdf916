/*
 * Shows the main groups in three forms: an overview and a read-only selection that read the same
 * list provider, and a fiche that edits one record through another. They share the helper that
 * sets captions and hides columns after opening. Group 0 is kept by two layers, a delete action
 * that NotGroupZero switches off and CheckDelete, which raises an error just before the deletion.
 * The type of school decides whether the institution is visible, both as a column and as a lookup.
 */
#include "Frmhoofdgroep.h"

#include "Ficheoverzicht.h"
#include "Veldrijen.h"
#include "Adminprefs.h"
#include "Pricelistconst.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cHoofdgroepenProvider = "DSPMainGroups";
constexpr auto cHoofdgroepProvider = "DSPMainGroup";
constexpr auto cInstellingenProvider = "DSPInstellingen";

// Serves the list as well as the single record, so a field renamed at one provider must still
// exist at the other.
void SetHoofdgroepLabels(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"MG_CODE", "Code"},
                              {"MG_DESCRIPTION", "Omschrijving"},
                              {"MG_REFERENCE_FK", "Beperkt tot instelling"},
                              {"IS_CODE", "Instelling"},
                              {"MG_REFERENCEDEFAULT", "Default hoofdgroep"},
                              {"MG_RESERVED1", "Keuzelijst"}});
    dataSet.HideFields({"MG_ID", "MG_REFERENCE_FK", "MG_CHANGEDBY", "MG_CHANGEDON"});
    // The code of the institution is a column only for tsSocialePromotie. The fiche makes the same
    // test for its lookup, and the two have to change together.
    if (Adminprefs::TypeSchool() != tsSocialePromotie)
        dataSet.HideFields({"IS_CODE"});
}

// False for a closed or empty set, which is tested first because there would be no row to read.
// With a row, MG_ID 0 gives false and MG_ID 5 gives true.
bool NotGroupZero(TQumoClientDataSet* dataSet)
{
    return dataSet->Active() && !dataSet->IsEmpty() && dataSet->FieldByName(S("MG_ID"))->AsInteger() != 0;
}

} // namespace

namespace Frmhoofdgroep {

// Raises instead of returning a result, so that a BeforeDelete hook calling it stops the deletion.
void CheckDelete(TDataSet& dataSet)
{
    if (dataSet.FieldByName(S("MG_ID"))->AsInteger() == 0)
        Qumoutils::RaiseClientError(S("De hoofdgroep 0 kan niet verwijderd worden."));
}

} // namespace Frmhoofdgroep

// --- overview

ToHoofdGroepSCForm::ToHoofdGroepSCForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Organisatie-Hoofdgroepen : overzicht"));
    SetGroup(S(Pricelistconst::Groep));
    CDSHoofdgroepen = CreateClientDataSet(S(cHoofdgroepenProvider), S("CDSHoofdgroepen"));
    CDSHoofdgroepen->SetIDField(S("MG_ID"));
    CDSHoofdgroepen->AfterOpen = [](TDataSet& dataSet) { SetHoofdgroepLabels(dataSet); };
    CDSHoofdgroepen->BeforeDelete = [](TDataSet& dataSet) { Frmhoofdgroep::CheckDelete(dataSet); };
    // New groups and their changes go through the fiche.
    GRHoofdgroepen = Ficheoverzicht::Bouw(*this, CDSHoofdgroepen, TfHoofdGroepFormSC::StaticClassName(),
                                          S("TBHoofdgroepen"), S("GRHoofdgroepen"));
    OnCanDelete = [this](TQumoDBForm&) { return NotGroupZero(CDSHoofdgroepen); };
}

void ToHoofdGroepSCForm::InitDataModule()
{
    CDSHoofdgroepen->Open();
}

// --- fiche

TfHoofdGroepFormSC::TfHoofdGroepFormSC(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Organisatie-Hoofdgroepen : fiche"));
    SetGroup(S(Pricelistconst::Groep));
    CDSHoofdgroep = CreateClientDataSet(S(cHoofdgroepProvider), S("CDSHoofdgroep"));
    CDSHoofdgroep->SetIDField(S("MG_ID"));
    CDSHoofdgroep->AfterOpen = [](TDataSet& dataSet) { SetHoofdgroepLabels(dataSet); };
    // Both flags start as "-", the same value an unchecked box writes, so a box nobody touches
    // does not leave its field null.
    CDSHoofdgroep->OnNewRecord = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("MG_REFERENCEDEFAULT"))->SetAsString(S("-"));
        dataSet.FieldByName(S("MG_RESERVED1"))->SetAsString(S("-"));
    };
    // A code of only blanks is refused too. The description may stay empty.
    CDSHoofdgroep->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("MG_CODE"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De code van de hoofdgroep is verplicht."));
    };
    CDSHoofdgroep->BeforeDelete = [](TDataSet& dataSet) { Frmhoofdgroep::CheckDelete(dataSet); };
    // Here the parameter that selects the record and the record's ID field are the same, MG_ID.
    auto* source = Ficheoverzicht::FicheBron(*this, CDSHoofdgroep, S("MG_ID"));
    OnCanDelete = [this](TQumoDBForm&) { return NotGroupZero(CDSHoofdgroep); };

    CDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    CDSInstellingen->SetReadOnly(true);
    // Set before InitDataModule opens the lookup; it keeps rows with the code "?" out of the
    // choices.
    CDSInstellingen->MaybeApplyFilter(S("IS_CODE <> '?'"));

    auto* tools = Named<QToolBar>(S("TBHoofdgroep"), this);
    tools->addActions(RecordActions());
    auto* form = new QFormLayout;
    // Binds an edit to its field and passes both on to be placed as a form row, so the order of
    // the calls is the order on the screen.
    const auto edit = [&](const char* field, const char* name) {
        auto* control = Named<TQumoDBEdit>(S(name), this);
        control->Bind(source, S(field));
        Veldrijen::Rij(*form, this, source, field, control);
    };
    edit("MG_CODE", "EDCode");
    edit("MG_DESCRIPTION", "EDOmschrijving");
    LBInstelling = new QLabel(S("Beperkt tot instelling"), this);
    LBInstelling->setObjectName(S("LBInstelling"));
    LEInstelling = new TQumoLookupEdit(this);
    LEInstelling->setObjectName(S("LEInstelling"));
    // The user sees IS_CODE, while MG_REFERENCE_FK receives the IS_ID of the chosen row.
    LEInstelling->SetLookupDataSet(CDSInstellingen, S("IS_ID"), S("IS_CODE"));
    LEInstelling->Bind(source, S("MG_REFERENCE_FK"));
    form->addRow(LBInstelling, LEInstelling);
    // Only adult education limits a main group to one institution.
    const bool beperkt = Adminprefs::TypeSchool() == tsSocialePromotie;
    // Label and lookup are separate widgets and are hidden together. The lookup stays bound when
    // hidden, so hiding it does not clear a stored institution.
    LBInstelling->setVisible(beperkt);
    LEInstelling->setVisible(beperkt);
    // The box carries its own caption, hence the empty label of its row. It stores "+" or "-".
    const auto vink = [&](const char* field, const char* name, const char* caption) {
        auto* box = Named<TQumoDBCheckBox>(S(name), this);
        box->setText(S(caption));
        box->SetValueChecked(S("+"));
        box->SetValueUnchecked(S("-"));
        box->Bind(source, S(field));
        form->addRow(QString(), box);
    };
    vink("MG_REFERENCEDEFAULT", "CBDefault", "Default hoofdgroep");
    vink("MG_RESERVED1", "CBKeuzelijst", "Keuzelijst");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(form);
    layout->addStretch(1);
}

// Opens the lookup and not CDSHoofdgroep, which needs the MG_ID of the group to show.
void TfHoofdGroepFormSC::InitDataModule()
{
    CDSInstellingen->Open();
}

// --- selection

ToHoofdGroepSelForm::ToHoofdGroepSelForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Overzicht hoofdgroepen"));
    SetGroup(S(Pricelistconst::Groep));
    CDSHoofdgroepen = CreateClientDataSet(S(cHoofdgroepenProvider), S("CDSHoofdgroepen"));
    CDSHoofdgroepen->SetIDField(S("MG_ID"));
    // Data set and grid are both read-only: this list serves to choose a group, not to maintain
    // it.
    CDSHoofdgroepen->SetReadOnly(true);
    CDSHoofdgroepen->AfterOpen = [](TDataSet& dataSet) { SetHoofdgroepLabels(dataSet); };
    auto* source = CreateDataSource(CDSHoofdgroepen);
    SetMainDataSource(source);
    GRHoofdgroepen = new TQumoDBgrid(this);
    GRHoofdgroepen->setObjectName(S("GRHoofdgroepen"));
    GRHoofdgroepen->SetDataSource(source);
    GRHoofdgroepen->SetReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GRHoofdgroepen, 1);
}

void ToHoofdGroepSelForm::InitDataModule()
{
    // Locate searches the opened rows, so the opening comes first. Its result is not used: a list
    // without a default group is no error.
    CDSHoofdgroepen->Open();
    // The screens below it start on the main group marked as the default.
    CDSHoofdgroepen->Locate(S("MG_REFERENCEDEFAULT"), QVariant(S("+")));
}
