/*
 * Maintains payment terms with an overview and a fiche that share their captions through
 * SetVoorwaardeLabels. The fiche reads two code tables besides the term itself; InitDataModule
 * opens them, and OnNewRecord walks through them for the default codes of a new term. The combos
 * load their choices by parameter type, apart from those two datasets. BeforePost refuses a term
 * without a code, type, calculation or kind of term.
 */
#include "Frmbetaalvoorwaarde.h"

#include "Ficheoverzicht.h"
#include "Pricelistconst.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QFormLayout>

namespace {

constexpr auto cVoorwaardenProvider = "DSPTermPayments";
constexpr auto cVoorwaardeProvider = "DSPTermPayment";
// One provider serves all code tables; the P_TYPE parameter selects which one.
constexpr auto cCodesProvider = "ParmDropDown";
constexpr auto cBerekening = "DSCL";
// Not to be confused with the next constant: this table supplies the default for TO_TYPE_FKP,
// while cTypeTermijn fills the combo for TO_TYPETERM_FKP.
constexpr auto cType = "TRMP";
constexpr auto cTypeTermijn = "TRMD";

void SetVoorwaardeLabels(TDataSet& dataSet)
{
    // The ampersands mark the shortcut letters for the captions on the fiche. A grid header has no
    // use for them, which is why the same names follow without them as grid captions.
    dataSet.SetDisplayLabels({{"TO_CODE", "&Code"},
                              {"TO_DESCRIPTION", "&Omschrijving"},
                              {"TO_CALCUL_FKP", "Bereken&ing"},
                              {"TO_DISCOUNTTOSUBTRACT", "Verrekenin&g in basis"},
                              {"TO_TYPETERM_FKP", "&Type termijn"},
                              {"TO_DUEDATEDAYS", "&Dagen"},
                              {"TO_DUEDATEMONTHS", "Maa&nden"},
                              {"TO_DISCOUNTDAYS", "Kortingsdagen"},
                              {"TO_PERCENT", "Kortingspercentage"},
                              {"TO_DOMICIL", "Via domiciliatie"}});
    dataSet.SetGridCaptions({{"TO_CODE", "Code"},
                             {"TO_DESCRIPTION", "Omschrijving"},
                             {"TO_CALCUL_FKP", "Berekening"},
                             {"TO_DISCOUNTTOSUBTRACT", "Verrekening in basis"},
                             {"TO_TYPETERM_FKP", "Type termijn"},
                             {"TO_DUEDATEDAYS", "Dagen"},
                             {"TO_DUEDATEMONTHS", "Maanden"}});
    // The list reads no change stamps.
    for (const char* field : {"TO_ID", "TO_TYPE_FKP", "TO_CHANGEDBY", "TO_CHANGEDON"})
        if (TField* f = dataSet.FindField(S(field)))
            f->SetVisible(false);
}

// The P_ID of the default row (P_STANDAARD "+") of the code table; null
// when it has none.
QVariant DefaultCode(TQumoClientDataSet* codes)
{
    // The first row marked "+" wins, and the dataset is left standing on it. An empty table goes
    // straight to the invalid QVariant below, which callers recognise with isValid.
    for (codes->First(); !codes->Eof(); codes->Next())
        if (codes->FieldByName(S("P_STANDAARD"))->AsString() == S("+"))
            return codes->FieldByName(S("P_ID"))->Value();
    return QVariant();
}

} // namespace

// --- overview

ToTermPaymentSCForm::ToTermPaymentSCForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Basisgegevens-Betalingsvoorwaarden : overzicht"));
    SetGroup(S(Pricelistconst::Groep));
    CDSVoorwaarden = CreateClientDataSet(S(cVoorwaardenProvider), S("CDSVoorwaarden"));
    CDSVoorwaarden->SetIDField(S("TO_ID"));
    CDSVoorwaarden->AfterOpen = [](TDataSet& dataSet) {
        SetVoorwaardeLabels(dataSet);
        dataSet.SetGridCaptions({{"TO_DISCOUNTDAYS", "Kortingsdagen"}, {"TO_PERCENT", "Kortingspercentage"}});
    };
    // The overview gets its fiche by class name and opens its rows later, in InitDataModule.
    GRVoorwaarden = Ficheoverzicht::Bouw(*this, CDSVoorwaarden, TfTermPaymentSCForm::StaticClassName(),
                                         S("TBVoorwaarden"), S("GRVoorwaarden"));
}

void ToTermPaymentSCForm::InitDataModule()
{
    CDSVoorwaarden->Open();
}

// --- one term

TfTermPaymentSCForm::TfTermPaymentSCForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Basisgegevens-Betalingsvoorwaarden : fiche"));
    SetGroup(S(Pricelistconst::Groep));
    // This dataset and CDSType serve to find default codes for a new term; no control on the fiche
    // is bound to them.
    CDSBerekening = CreateClientDataSet(S(cCodesProvider), S("CDSBerekening"));
    CDSBerekening->SetReadOnly(true);
    CDSBerekening->ParamByName(S("P_TYPE"))->SetValue(S(cBerekening));
    CDSType = CreateClientDataSet(S(cCodesProvider), S("CDSType"));
    CDSType->SetReadOnly(true);
    CDSType->ParamByName(S("P_TYPE"))->SetValue(S(cType));
    CDSVoorwaarde = CreateClientDataSet(S(cVoorwaardeProvider), S("CDSVoorwaarde"));
    CDSVoorwaarde->SetIDField(S("TO_ID"));
    CDSVoorwaarde->AfterOpen = [](TDataSet& dataSet) { SetVoorwaardeLabels(dataSet); };
    CDSVoorwaarde->OnNewRecord = [this](TDataSet& dataSet) {
        // "-" is the stored mark for no, so both check boxes start with a definite value instead
        // of null.
        dataSet.FieldByName(S("TO_DISCOUNTTOSUBTRACT"))->SetValue(S("-"));
        dataSet.FieldByName(S("TO_DOMICIL"))->SetValue(S("-"));
        // Without a default row the field stays null, the combo stays empty and BeforePost asks
        // for a choice.
        if (const QVariant berekening = DefaultCode(CDSBerekening); berekening.isValid())
            dataSet.FieldByName(S("TO_CALCUL_FKP"))->SetValue(berekening);
        // The fiche has no control for this field and its column is hidden, so a new term gets its
        // type here.
        if (const QVariant type = DefaultCode(CDSType); type.isValid())
            dataSet.FieldByName(S("TO_TYPE_FKP"))->SetValue(type);
    };
    CDSVoorwaarde->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("TO_CODE"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De code van de betalingsvoorwaarde is verplicht."));
        // Keys are tested for null, while the code above is trimmed first so that spaces alone do
        // not pass.
        if (dataSet.FieldByName(S("TO_TYPE_FKP"))->IsNull())
            Qumoutils::RaiseClientError(S("Het type van de betalingsvoorwaarde is verplicht."));
        if (dataSet.FieldByName(S("TO_CALCUL_FKP"))->IsNull())
            Qumoutils::RaiseClientError(S("Kies de berekening van de betalingsvoorwaarde."));
        // OnNewRecord sets no default for the kind of term, so the user has to choose it for every
        // new record.
        if (dataSet.FieldByName(S("TO_TYPETERM_FKP"))->IsNull())
            Qumoutils::RaiseClientError(S("Kies het type termijn van de betalingsvoorwaarde."));
    };
    auto* source = Ficheoverzicht::FicheBron(*this, CDSVoorwaarde, S("TO_ID"));

    auto* form = new QFormLayout;
    // The label takes its caption from the bound field, and setBuddy makes the shortcut letter in
    // that caption move the focus to the edit.
    const auto addEdit = [this, source, form](const char* field, const char* name) {
        auto* edit = Named<TQumoDBEdit>(S(name), this);
        edit->Bind(source, S(field));
        auto* label = new TQumoFieldLabel(this);
        label->Bind(source, S(field));
        label->setBuddy(edit);
        form->addRow(label, edit);
    };
    // Same row layout as addEdit, but with a list of codes. The parameter type is set before the
    // combo is bound, and the combo is returned because the form keeps it in a member.
    const auto addCombo = [this, source, form](const char* field, const char* name, const char* type) {
        auto* combo = Named<TQumoParamLookupCombo>(S(name), this);
        combo->SetParamType(S(type));
        combo->Bind(source, S(field));
        auto* label = new TQumoFieldLabel(this);
        label->Bind(source, S(field));
        label->setBuddy(combo);
        form->addRow(label, combo);
        return combo;
    };
    addEdit("TO_CODE", "EDCode");
    addEdit("TO_DESCRIPTION", "EDOmschrijving");
    CBBerekening = addCombo("TO_CALCUL_FKP", "CBBerekening", cBerekening);
    auto* verrekening = Named<TQumoDBCheckBox>(S("CBVerrekening"), this);
    // The caption is repeated here with its shortcut letter because a check box has no label of
    // its own beside it.
    verrekening->setText(S("Verrekenin&g in basis"));
    verrekening->Bind(source, S("TO_DISCOUNTTOSUBTRACT"));
    form->addRow(QString(), verrekening);
    CBTypeTermijn = addCombo("TO_TYPETERM_FKP", "CBTypeTermijn", cTypeTermijn);
    addEdit("TO_DUEDATEDAYS", "EDDagen");
    addEdit("TO_DUEDATEMONTHS", "EDMaanden");
    auto* domiciliatie = Named<TQumoDBCheckBox>(S("CBDomiciliatie"), this);
    domiciliatie->setText(S("Via domiciliatie"));
    domiciliatie->Bind(source, S("TO_DOMICIL"));
    form->addRow(QString(), domiciliatie);
    Ficheoverzicht::FicheLayout(*this, S("TBVoorwaarde"), form);
}

void TfTermPaymentSCForm::InitDataModule()
{
    // Both tables must be open before a new term is started, because DefaultCode walks through
    // their rows.
    CDSBerekening->Open();
    CDSType->Open();
}
