/*
 * Three forms that follow each other: a list of invoice texts, the fiche of one text, and the
 * lines of that text, opened from the fiche through the "Detail" link. Each sets up its dataset,
 * labels and checks in its constructor and leaves the rest to dataset events. TX_ID ties the
 * levels together, as the lines are read for one text and new lines take its id. The lines form
 * also keeps a counter that proposes the next serial number.
 */
#include "Frmtekst.h"

#include "Ficheoverzicht.h"
#include "Veldrijen.h"
#include "Pricelistconst.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QFormLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cTekstenProvider = "DSPTextInvoices";
constexpr auto cTekstProvider = "DSPTextInvoice";
constexpr auto cLijnenProvider = "DSPTextInvoiceDetail";
constexpr auto cTypeTekst = "TINV";

// Serves both the list and the fiche; a hidden field that one of them does not have is skipped
// through FindField.
void SetTekstLabels(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"TX_CODE", "Code"}, {"TX_DESCRIPTION", "Omschrijving"}});
    // The list has the kind's code instead of its id, and no change stamps.
    for (const char* field : {"TX_ID", "TX_MAINGROUP_FK", "TX_CHANGEDBY", "TX_CHANGEDON"})
        if (TField* f = dataSet.FindField(S(field)))
            f->SetVisible(false);
}

} // namespace

// --- overview

ToTextInvoiceForm::ToTextInvoiceForm(QWidget* parent)
    : THoofdGroepOverzichtForm(parent)
{
    SetCaption(S("Fact : Basisgegevens-Teksten : overzicht"));
    SetGroup(S(Pricelistconst::Groep));
    CDSTeksten = CreateClientDataSet(S(cTekstenProvider), S("CDSTeksten"));
    CDSTeksten->SetIDField(S("TX_ID"));
    CDSTeksten->AfterOpen = [](TDataSet& dataSet) {
        SetTekstLabels(dataSet);
        dataSet.SetDisplayLabels({{"TYPETEKST", "Type tekst"},
                                  {"MG_CODE", "Hoofdgroep"},
                                  {"MG_DESCRIPTION", "Omschrijving hoofdgroep"}});
    };
    SetHoofdGroepDataSet(CDSTeksten, S("TX_CODE;TX_Description"));
    GRTeksten = Ficheoverzicht::Bouw(*this, CDSTeksten, TfTextInvoiceForm::StaticClassName(), S("TBTeksten"),
                                     S("GRTeksten"));
}

void ToTextInvoiceForm::InitDataModule()
{
    CDSTeksten->Open();
}

// --- one text

TfTextInvoiceForm::TfTextInvoiceForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Basisgegevens-Teksten : fiche"));
    SetGroup(S(Pricelistconst::Groep));
    CDSTekst = CreateClientDataSet(S(cTekstProvider), S("CDSTekst"));
    CDSTekst->SetIDField(S("TX_ID"));
    CDSTekst->AfterOpen = [](TDataSet& dataSet) {
        SetTekstLabels(dataSet);
        dataSet.FieldByName(S("TX_TYPETEXT_FKP"))->SetDisplayLabel(S("Type tekst"));
    };
    // A new text goes to the main group of the form this fiche was opened from. The field is
    // hidden, so the user does not see or choose it here.
    CDSTekst->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("TX_MAINGROUP_FK"))->SetValue(Hoofdgroepbasis::MasterMainGroupID(*this));
    };
    // The checks run in order and the first that fails stops the post. A code or description of
    // blanks only counts as empty, though the text is stored untrimmed.
    CDSTekst->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("TX_CODE"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De code van de tekst is verplicht."));
        if (dataSet.FieldByName(S("TX_DESCRIPTION"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De omschrijving van de tekst is verplicht."));
        if (dataSet.FieldByName(S("TX_TYPETEXT_FKP"))->IsNull())
            Qumoutils::RaiseClientError(S("Kies het type tekst."));
    };
    auto* source = Ficheoverzicht::FicheBron(*this, CDSTekst, S("TX_ID"));
    AddFormLink(S("Detail"), S("&Detail"), TfTextInvoiceDetailForm::StaticClassName(), true);

    auto* form = new QFormLayout;
    Veldrijen::Edits(*form, this, source, {{"TX_CODE", "EDCode"}, {"TX_DESCRIPTION", "EDOmschrijving"}});
    CBTypeTekst = new TQumoParamLookupCombo(this);
    CBTypeTekst->setObjectName(S("CBTypeTekst"));
    // The combo offers the values of this one parameter type, while the record keeps the key of
    // the chosen value in TX_TYPETEXT_FKP.
    CBTypeTekst->SetParamType(S(cTypeTekst));
    CBTypeTekst->Bind(source, S("TX_TYPETEXT_FKP"));
    Veldrijen::Rij(*form, this, source, "TX_TYPETEXT_FKP", CBTypeTekst);
    Ficheoverzicht::FicheLayout(*this, S("TBTekst"), form);
}

// --- its lines

TfTextInvoiceDetailForm::TfTextInvoiceDetailForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Basisgegevens-Teksten : detail"));
    SetGroup(S(Pricelistconst::Groep));
    CDSLijnen = CreateClientDataSet(S(cLijnenProvider), S("CDSLijnen"));
    CDSLijnen->SetIDField(S("TID_ID"));
    CDSLijnen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"TID_SERIAL", "Volgorde"}, {"TID_DESCRIPTION", "Tekst"}});
        dataSet.HideFields({"TID_ID", "TID_TEXTINVOICE_FK", "TID_LANGUAGE_FKP", "TID_CHANGEDBY", "TID_CHANGEDON"});
        dataSet.FieldByName(S("TID_SERIAL"))->OnChange = [this](TField& field) {
            if (!field.IsNull())
                FNextSerial = field.AsInteger() + 1;
        };
        // The counter starts after the last line.
        dataSet.Last();
        FNextSerial = dataSet.IsEmpty() ? 1 : dataSet.FieldByName(S("TID_SERIAL"))->AsInteger() + 1;
    };
    CDSLijnen->OnNewRecord = [this](TDataSet& dataSet) {
        // The owner is read from the parameter the lines were opened with, so a new line belongs
        // to the text on display.
        dataSet.FieldByName(S("TID_TEXTINVOICE_FK"))->SetValue(CDSLijnen->ParamByName(S("TX_ID"))->Value());
        // SetValue fires the OnChange handler above, which itself changes FNextSerial, so the
        // number is copied first. With the counter at 8, the line gets 8 and the counter moves to
        // 9. A line that is then cancelled has still used its number.
        const int serial = FNextSerial;
        dataSet.FieldByName(S("TID_SERIAL"))->SetValue(serial);
    };
    // Only the serial is required; a line without text is accepted and can serve as an empty line.
    CDSLijnen->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("TID_SERIAL"))->IsNull())
            Qumoutils::RaiseClientError(S("De volgorde van de lijn is verplicht."));
    };
    // The key named here is the text's TX_ID and not the line's own TID_ID, since this form holds
    // all lines of one text.
    auto* source = Ficheoverzicht::FicheBron(*this, CDSLijnen, S("TX_ID"));

    GRLijnen = new TQumoDBgrid(this);
    GRLijnen->setObjectName(S("GRLijnen"));
    GRLijnen->SetDataSource(source);
    auto* form = new QFormLayout;
    // These edits share the data source of the grid, so they show and change the line selected
    // there.
    Veldrijen::Edits(*form, this, source, {{"TID_SERIAL", "EDVolgorde"}, {"TID_DESCRIPTION", "EDTekst"}});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBLijnen")));
    layout->addWidget(GRLijnen, 1);
    layout->addLayout(form);
}
