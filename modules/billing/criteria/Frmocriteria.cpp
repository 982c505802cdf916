/*
 * Sets up two linked screens over the billing criteria, each with its own client dataset: a
 * read-only list with a grid, and a form that edits one row. The constructors do nearly all the
 * work: they create the dataset, attach its event handlers, then build the controls and the link
 * to the next screen. The list opens its rows later, in InitDataModule, when the handlers that
 * label and hide columns are in place. The form finds its record by CI_ID and takes the main group
 * for a new row from the list it was opened from.
 */
#include "criteria/Frmocriteria.h"

#include "Ficheoverzicht.h"
#include "Veldrijen.h"
#include "criteria/Frmfcriteriadetail.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"

#include <QFormLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cCriteriasProvider = "DSPCriterias";
constexpr auto cCriteriaProvider = "DSPCriteria";

} // namespace

ToCriteriaForm::ToCriteriaForm(QWidget* parent)
    : THoofdGroepOverzichtForm(parent)
{
    SetCaption(S("Fact : Extra-Criteria groepsgewijze verwerking : overzicht"));
    SetTabCaption(S("Overzicht"));
    SetGroup(S("Criteria groepsgewijze verwerking"));
    CDSCriterias = CreateClientDataSet(S(cCriteriasProvider), S("CDSCriterias"));
    CDSCriterias->SetIDField(S("CI_ID"));
    CDSCriterias->SetReadOnly(true);
    CDSCriterias->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CI_CODE", "Code"},
                                  {"CI_OMSCHRIJVING", "Omschrijving"},
                                  {"MG_CODE", "Hoofdgroep"},
                                  {"MG_DESCRIPTION", "Omschrijving hoofdgroep"}});
        dataSet.HideFields({"CI_ID", "CI_MAINGROUP_FK", "CI_TYPE", "CI_CHANGEDBY", "CI_CHANGEDON"});
    };
    SetHoofdGroepDataSet(CDSCriterias, S("MG_CODE;CI_CODE;CI_ID"));
    GRCriterias = Ficheoverzicht::Lijst(*this, CDSCriterias, S("GRCriterias"));
    SetStatusFields({S("CI_CODE"), S("CI_OMSCHRIJVING")});
    AddFormLink(S("Fiche"), S("&Fiche"), TfCriteriaForm::StaticClassName(), true);
}

// The rows are read here and not in the constructor, so the AfterOpen handler is already attached
// and the grid gets its labels.
void ToCriteriaForm::InitDataModule()
{
    CDSCriterias->Open();
}

TfCriteriaForm::TfCriteriaForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Extra-Criteria groepsgewijze verwerking : fiche"));
    SetTabCaption(S("Fiche"));
    SetGroup(S("Criteria groepsgewijze verwerking"));
    SetDefaultBrowserForm(ToCriteriaForm::StaticClassName());
    CDSCriteria = CreateClientDataSet(S(cCriteriaProvider), S("CDSCriteria"));
    CDSCriteria->SetIDField(S("CI_ID"));
    CDSCriteria->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CI_CODE", "Code"}, {"CI_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"CI_ID", "CI_MAINGROUP_FK", "CI_TYPE", "CI_CHANGEDBY", "CI_CHANGEDON"});
        // Set after each opening, because the field objects are looked up in the dataset that has
        // just been opened.
        dataSet.FieldByName(S("CI_CODE"))->SetRequired(true);
        // The server fills who changed the row and when.
        for (const char* audit : {"CI_CHANGEDBY", "CI_CHANGEDON"})
            dataSet.FieldByName(S(audit))->SetRequired(false);
    };
    // Fills the two hidden columns the user cannot type in. With a master list the row gets that
    // list's main group; opened on its own, the form stores main group 0. CI_TYPE is 1 for each
    // row made here.
    CDSCriteria->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("CI_MAINGROUP_FK"))
            ->SetValue(MasterBrowserSource() ? Hoofdgroepbasis::MasterMainGroupID(*this) : 0);
        dataSet.FieldByName(S("CI_TYPE"))->SetValue(1);
    };
    auto* source = Ficheoverzicht::FicheBron(*this, CDSCriteria, S("CI_ID"));
    AddFormLink(S("Detail"), S("&Detail"), TfCriteriaDetailForm::StaticClassName(), true);

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    EDCode = new TQumoDBEdit(this);
    EDCode->setObjectName(S("EDCode"));
    EDCode->Bind(source, S("CI_CODE"));
    EDOmschrijving = new TQumoDBEdit(this);
    EDOmschrijving->setObjectName(S("EDOmschrijving"));
    EDOmschrijving->Bind(source, S("CI_OMSCHRIJVING"));
    // The handler reads EDCode when a row is inserted, so the edit has to exist by then; here it
    // has just been made.
    CDSCriteria->AfterInsert = [this](TDataSet&) { EDCode->setFocus(); };
    auto* form = new QFormLayout;
    for (const auto& [edit, field] : {std::pair{EDCode, "CI_CODE"}, std::pair{EDOmschrijving, "CI_OMSCHRIJVING"}}) {
        Veldrijen::Rij(*form, this, source, field, edit);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(form);
    layout->addStretch(1);
}
