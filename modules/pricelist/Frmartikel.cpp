/*
 * Builds an overview and a fiche for rubrics, and the same pair for articles, on client datasets.
 * The constructors create the datasets, attach their events and lay out the controls;
 * InitDataModule then opens the data of the overviews and, on the fiches, shows or hides the
 * analytic fields by database option. An overview hands the class name of its fiche to
 * Ficheoverzicht::Bouw. New rubrics, the rubric choice and the printed article list take their
 * main group from the master through MasterMainGroupID. On the article fiche, dataset events drive
 * SetFieldsReadOnly, so the record's state decides when its fields are locked.
 */
#include "Frmartikel.h"

#include "Ficheoverzicht.h"
#include "Dmqumoadmin.h"
#include "Pricelistconst.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

constexpr auto cRubriekenProvider = "DSPRubrieken";
constexpr auto cRubriekProvider = "DSPRubriek";
constexpr auto cArtikelenProvider = "DSPArtikelen";
constexpr auto cArtikelProvider = "DSPArtikel";
constexpr auto cDoelgroepenForm = "TfARDoelgroepForm";

// FindField answers null for a column the dataset lacks, so a name in the list may be missing
// without harm.
void HideIfPresent(TDataSet& dataSet, std::initializer_list<const char*> fields)
{
    for (const char* field : fields)
        if (TField* f = dataSet.FindField(S(field)))
            f->SetVisible(false);
}

// The database options of the session the screen runs in.
const TQumoadminDBParams* DBParams()
{
    // The cast gives null when the current data module is of another type. Callers must test the
    // result, and they do not own it.
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    return session ? &session->GetDBParams() : nullptr;
}

// Adds one captioned row and returns the edit, so that the caller can still put a validator on it.
// The label is bound to the same field as the edit, and as its buddy passes the focus on to it.
TQumoDBEdit* AddEdit(TQumoDBForm* form, QFormLayout* layout, TDataSource* source, const char* field, const char* name,
                     QList<QWidget*>* group = nullptr)
{
    auto* edit = Named<TQumoDBEdit>(S(name), form);
    edit->Bind(source, S(field));
    auto* label = new TQumoFieldLabel(form);
    label->Bind(source, S(field));
    label->setBuddy(edit);
    layout->addRow(label, edit);
    // The label goes into the group with its edit; hiding the edit alone would leave a caption
    // beside an empty place.
    if (group)
        *group << label << edit;
    return edit;
}

// True while a record is being changed or added. A closed dataset counts as not editing.
bool Editing(TDataSet& dataSet)
{
    return dataSet.Active() && (dataSet.State() == dsEdit || dataSet.State() == dsInsert);
}

} // namespace

namespace Frmartikel {

QString SpellCharacteristic(const QString& characteristic)
{
    // Trimming comes before the length test, so " A " counts as one letter and gives nothing,
    // while " AB " gives "A-B". Spaces inside stay and are spelled too: "A B" becomes "A- -B".
    const QString letters = characteristic.trimmed();
    if (letters.size() < 2)
        return QString();
    QStringList parts;
    for (const QChar c : letters)
        parts << QString(c);
    return parts.join(QLatin1Char('-'));
}

} // namespace Frmartikel

// --- rubrics

ToRubriekSCForm::ToRubriekSCForm(QWidget* parent)
    : THoofdGroepOverzichtForm(parent)
{
    SetCaption(S("Fact : Basisgegevens-Rubrieken : overzicht"));
    SetGroup(S(Pricelistconst::Groep));
    CDSRubrieken = CreateClientDataSet(S(cRubriekenProvider), S("CDSRubrieken"));
    CDSRubrieken->SetIDField(S("AG_ID"));
    // Captions and visibility belong to the fields, so they are set once the dataset is open and
    // set again after a reopening.
    CDSRubrieken->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AG_CODE", "Code"}, {"AG_DESCRIPTION", "Benaming"}, {"GROEPOMSCHRIJVING", "Benaming"}});
        dataSet.HideFields({"AG_ID", "AG_MAINGROUP_FK", "GROEPOMSCHRIJVING"});
    };
    SetHoofdGroepDataSet(CDSRubrieken, S("AG_CODE;Groepomschrijving"));
    // The fiche is passed by class name, so the overview never creates a TfRubriekSCForm itself.
    GRRubrieken = Ficheoverzicht::Bouw(*this, CDSRubrieken, TfRubriekSCForm::StaticClassName(),
                                       S("TBRubrieken"), S("GRRubrieken"));
}

void ToRubriekSCForm::InitDataModule()
{
    CDSRubrieken->Open();
}

TfRubriekSCForm::TfRubriekSCForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Basisgegevens-Rubrieken : fiche"));
    SetGroup(S(Pricelistconst::Groep));
    CDSRubriek = CreateClientDataSet(S(cRubriekProvider), S("CDSRubriek"));
    CDSRubriek->SetIDField(S("AG_ID"));
    CDSRubriek->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AG_CODE", "Code"},
                                  {"AG_DESCRIPTION", "Benaming"},
                                  {"AG_LEDGERSALES", "7-rekening"},
                                  {"AG_ANALYTICAL", "Analytische code"},
                                  {"AG_ACTIE", "Actie"},
                                  {"AG_BELEIDSITEM", "Beleidsitem"},
                                  {"AG_BUDGETTAIREENTITEIT", "Budgettaire entiteit"},
                                  {"AG_BUDGETHOUDER", "Budgethouder"},
                                  {"AG_INVESTERINGSENVELOPPE", "Investeringsenveloppe"},
                                  {"AG_KOSTENPLAATS", "Kostenplaats"}});
        // The main group key is hidden and has no control on this fiche; OnNewRecord below gives
        // it its value.
        HideIfPresent(dataSet, {"AG_ID", "AG_MAINGROUP_FK", "AG_CHANGEDBY", "AG_CHANGEDON"});
    };
    CDSRubriek->OnNewRecord = [this](TDataSet& dataSet) {
        // A new rubric falls under the main group that the master stands on at that moment, not
        // the one from when the screen was built.
        dataSet.FieldByName(S("AG_MAINGROUP_FK"))->SetValue(Hoofdgroepbasis::MasterMainGroupID(*this));
    };
    // The texts are trimmed before the test, so a code or name of spaces is refused like an empty
    // one. The code is tested first and is therefore the first to be reported.
    CDSRubriek->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("AG_CODE"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De code van de rubriek is verplicht."));
        if (dataSet.FieldByName(S("AG_DESCRIPTION"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De benaming van de rubriek is verplicht."));
    };
    auto* source = Ficheoverzicht::FicheBron(*this, CDSRubriek, S("AG_ID"));

    auto* form = new QFormLayout;
    AddEdit(this, form, source, "AG_CODE", "EDCode");
    AddEdit(this, form, source, "AG_DESCRIPTION", "EDBenaming");
    // The pattern also matches empty text, so the account may stay blank. The value is text, and
    // leading zeros such as "0700" are accepted.
    auto* rekening = AddEdit(this, form, source, "AG_LEDGERSALES", "EDRekening");
    // Only digits.
    rekening->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]*")), rekening));
    // From here on the seven rows share FAnalytisch, which ends up with fourteen widgets: a label
    // and an edit for each. InitDataModule shows or hides them together.
    AddEdit(this, form, source, "AG_ANALYTICAL", "EDAnalytisch", &FAnalytisch);
    AddEdit(this, form, source, "AG_ACTIE", "EDActie", &FAnalytisch);
    AddEdit(this, form, source, "AG_BELEIDSITEM", "EDBeleidsitem", &FAnalytisch);
    AddEdit(this, form, source, "AG_BUDGETTAIREENTITEIT", "EDBudgettaireEntiteit", &FAnalytisch);
    AddEdit(this, form, source, "AG_BUDGETHOUDER", "EDBudgethouder", &FAnalytisch);
    AddEdit(this, form, source, "AG_INVESTERINGSENVELOPPE", "EDInvesteringsenveloppe", &FAnalytisch);
    AddEdit(this, form, source, "AG_KOSTENPLAATS", "EDKostenplaats", &FAnalytisch);
    Ficheoverzicht::FicheLayout(*this, S("TBRubriek"), form);
}

void TfRubriekSCForm::InitDataModule()
{
    const TQumoadminDBParams* params = DBParams();
    // Without database options the fields are hidden, just as when the option is off. The
    // constructor has already filled the list, so the loop reaches all of the rows.
    const bool analytisch = params && params->AnalytischeCodeInRubriek();
    for (QWidget* widget : std::as_const(FAnalytisch))
        widget->setVisible(analytisch);
}

// --- articles

ToArtikelSCForm::ToArtikelSCForm(QWidget* parent)
    : THoofdGroepOverzichtForm(parent)
{
    SetCaption(S("Fact : Basisgegevens-Artikelen : overzicht"));
    SetGroup(S(Pricelistconst::Groep));
    CDSArtikelen = CreateClientDataSet(S(cArtikelenProvider), S("CDSArtikelen"));
    CDSArtikelen->SetIDField(S("AR_ID"));
    CDSArtikelen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AR_CODE", "Code"},
                                  {"AR_DESCRIPTION", "Benaming"},
                                  {"AG_CODE", "Rubriek"},
                                  {"AG_DESCRIPTION", "Benaming rubriek"},
                                  {"MG_CODE", "Hoofdgroep"},
                                  {"MG_DESCRIPTION", "Omschrijving hoofdgroep"}});
        // The hidden AR_ID stays in the dataset, and it has to: the linked sales screens name it
        // as their master key.
        dataSet.HideFields({"AR_ID", "AR_ARTICLEGROUP_FK"});
    };
    SetHoofdGroepDataSet(CDSArtikelen, S("AR_CODE;Benaming"));
    GRArtikelen = Ficheoverzicht::Bouw(*this, CDSArtikelen, TfArtikelForm::StaticClassName(),
                                       S("TBArtikelen"), S("GRArtikelen"));
    // The linked screens are named by text, so renaming one of their classes means changing the
    // name here as well. The three ToSumYear forms show the same yearly totals for different
    // document types.
    AddFormLink(S("Doelgroepen"), S("&Doelgroepen"), S(cDoelgroepenForm));
    AddFormLink(S("Leveringen"), S("&Leveringen"), S("ToSumYearSCv3Form"));
    AddFormLink(S("Facturen"), S("F&acturen"), S("ToSumYearSCv5Form"));
    AddFormLink(S("Creditnota's"), S("&Creditnota's"), S("ToSumYearSCv6Form"));
    AddReportDef(S("Overzicht artikelen"), S("Overzicht_Artikelen.arf"), true);
}

void ToArtikelSCForm::InitDataModule()
{
    CDSArtikelen->Open();
}

void ToArtikelSCForm::DoOnGetPrintParams(QStringList& params)
{
    // The report gets the main group as a name=value line, "MG_ID=4" for group 4, ahead of
    // whatever the base class adds.
    params << S("MG_ID=") + QString::number(Hoofdgroepbasis::MasterMainGroupID(*this));
    THoofdGroepOverzichtForm::DoOnGetPrintParams(params);
}

TfArtikelForm::TfArtikelForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Basisgegevens-Artikelen : fiche"));
    SetGroup(S(Pricelistconst::Groep));
    // The rubrics to choose from come from the same provider as the rubric overview, under another
    // dataset name. They are read only because this fiche just picks from them; DoSetMasterBrowser
    // limits them to the right main group.
    CDSRubrieken = CreateClientDataSet(S(cRubriekenProvider), S("CDSRubriekKeuze"));
    CDSRubrieken->SetReadOnly(true);
    CDSArtikel = CreateClientDataSet(S(cArtikelProvider), S("CDSArtikel"));
    CDSArtikel->SetIDField(S("AR_ID"));
    CDSArtikel->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AR_CODE", "Code"},
                                  {"AR_DESCRIPTION", "Benaming"},
                                  {"AR_ARTICLEGROUP_FK", "Rubriek"},
                                  {"AR_PRICE", "Eenheidsprijs"},
                                  {"AR_VARPRICE", "Variabele prijs"},
                                  {"AR_ACTIVE", "Actief"},
                                  {"AR_CHARACTERISTIC", "Kenmerk"},
                                  {"AR_ANALYTICAL", "Analytische code"},
                                  {"AR_MEMO", "Memo"},
                                  {"AG_CODE", "Rubriek"}});
        HideIfPresent(dataSet, {"AR_ID", "AR_CHANGEDBY", "AR_CHANGEDON"});
        // Shows up to four decimals and leaves out trailing zeros, so a price of 2.5 is not padded
        // to 2.5000.
        dataSet.FieldByName(S("AR_PRICE"))->SetDisplayFormat(S(",0.####"));
        // An article that has just been opened starts locked; BeforeInsert and BeforeEdit lift the
        // lock.
        SetFieldsReadOnly(true);
    };
    // The lock has to go before the record enters its edit or insert state, otherwise the listed
    // fields would still refuse input and the defaults of OnNewRecord.
    CDSArtikel->BeforeInsert = [this](TDataSet&) { SetFieldsReadOnly(false); };
    CDSArtikel->BeforeEdit = [this](TDataSet&) { SetFieldsReadOnly(false); };
    // Saving, cancelling and deleting all end the editing, so the loop goes over the addresses of
    // the three events and gives each the same handler.
    for (TDataSetNotifyEvent* event : {&CDSArtikel->AfterPost, &CDSArtikel->AfterCancel, &CDSArtikel->AfterDelete})
        *event = [this](TDataSet&) { SetFieldsReadOnly(true); };
    CDSArtikel->AfterScroll = [this](TDataSet& dataSet) {
        // Moving to a new record scrolls too. Without the test on browse state, that scroll would
        // lock the fields that BeforeInsert has just released.
        if (dataSet.State() == dsBrowse)
            SetFieldsReadOnly(true);
    };
    // A new article starts active, with a variable price and a unit price of 0. "+" is the stored
    // mark for yes.
    CDSArtikel->OnNewRecord = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("AR_ACTIVE"))->SetValue(S("+"));
        dataSet.FieldByName(S("AR_VARPRICE"))->SetValue(S("+"));
        dataSet.FieldByName(S("AR_PRICE"))->SetValue(0);
    };
    CDSArtikel->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("AR_CODE"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De code van het artikel is verplicht."));
        if (dataSet.FieldByName(S("AR_DESCRIPTION"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De benaming van het artikel is verplicht."));
        // The rubric is a key and not text, so it is tested for null instead of for blanks.
        if (dataSet.FieldByName(S("AR_ARTICLEGROUP_FK"))->IsNull())
            Qumoutils::RaiseClientError(S("Kies de rubriek van het artikel."));
    };
    // All controls below are bound to this one source, so they follow the same article record.
    auto* source = Ficheoverzicht::FicheBron(*this, CDSArtikel, S("AR_ID"));

    auto* form = new QFormLayout;
    AddEdit(this, form, source, "AR_CODE", "EDCode");
    AddEdit(this, form, source, "AR_DESCRIPTION", "EDBenaming");
    LERubriek = new TQumoLookupEdit(this);
    LERubriek->setObjectName(S("LERubriek"));
    // AG_ID is what the article stores, AG_CODE is what the user sees.
    LERubriek->SetLookupDataSet(CDSRubrieken, S("AG_ID"), S("AG_CODE"));
    LERubriek->SetSearchTitle(S("Selecteer een rubriek"));
    LERubriek->Bind(source, S("AR_ARTICLEGROUP_FK"));
    LERubriek->SetRecordForm(TfRubriekSCForm::StaticClassName());
    // Choosing a rubric changes the key; this copies the matching code into the article's own
    // AG_CODE, so that both name the same rubric before the record is saved.
    LERubriek->OnChange = [this] {
        const qint64 id = LERubriek->GetLookupID();
        // The order of the tests matters. A negative id means no choice, Editing keeps a change of
        // record from writing to a row in browse state, and LocateID comes last because it moves
        // CDSRubrieken to the row that the next line reads.
        if (id >= 0 && Editing(*CDSArtikel) && CDSRubrieken->LocateID(id, S("AG_ID")))
            CDSArtikel->FieldByName(S("AG_CODE"))->SetValue(CDSRubrieken->FieldByName(S("AG_CODE"))->Value());
    };
    auto* rubriekLabel = new TQumoFieldLabel(this);
    rubriekLabel->Bind(source, S("AR_ARTICLEGROUP_FK"));
    form->addRow(rubriekLabel, LERubriek);
    AddEdit(this, form, source, "AR_PRICE", "EDPrijs");
    auto* variabel = Named<TQumoDBCheckBox>(S("CBVariabelePrijs"), this);
    variabel->setText(S("Variabele prijs"));
    variabel->Bind(source, S("AR_VARPRICE"));
    // A check box carries its own text, so the caption column stays empty.
    form->addRow(QString(), variabel);
    auto* actief = Named<TQumoDBCheckBox>(S("CBActief"), this);
    actief->setText(S("Actief"));
    actief->Bind(source, S("AR_ACTIVE"));
    form->addRow(QString(), actief);

    // "*" stands for all articles in the reduced tariffs.
    const QRegularExpression geenSter(S("[^*]*"));
    // Built by hand instead of through AddEdit because the row holds two widgets: the edit and,
    // beside it, the characteristic spelled out.
    auto* kenmerk = Named<TQumoDBEdit>(S("EDKenmerk"), this);
    kenmerk->Bind(source, S("AR_CHARACTERISTIC"));
    kenmerk->setValidator(new QRegularExpressionValidator(geenSter, kenmerk));
    LBKenmerk = new QLabel(this);
    LBKenmerk->setObjectName(S("LBKenmerk"));
    // textChanged also fires when the text is set by code, so the spelling follows a move to
    // another article as well as typing. "ABC" shows "A-B-C"; cut back to "A", the label is empty.
    // With the label as context object, the connection ends when the label is destroyed.
    connect(kenmerk, &QLineEdit::textChanged, LBKenmerk,
            [this](const QString& text) { LBKenmerk->setText(Frmartikel::SpellCharacteristic(text)); });
    auto* kenmerkRij = new QHBoxLayout;
    kenmerkRij->addWidget(kenmerk);
    kenmerkRij->addWidget(LBKenmerk, 1);
    auto* kenmerkLabel = new TQumoFieldLabel(this);
    kenmerkLabel->Bind(source, S("AR_CHARACTERISTIC"));
    kenmerkLabel->setBuddy(kenmerk);
    form->addRow(kenmerkLabel, kenmerkRij);
    // The one row here that depends on a database option. It goes into this form's own FAnalytisch
    // and refuses "*" with the same pattern as the characteristic.
    auto* analytisch = AddEdit(this, form, source, "AR_ANALYTICAL", "EDAnalytisch", &FAnalytisch);
    analytisch->setValidator(new QRegularExpressionValidator(geenSter, analytisch));
    auto* memo = Named<TQumoDBMemo>(S("MEMemo"), this);
    memo->Bind(source, S("AR_MEMO"));
    auto* memoLabel = new TQumoFieldLabel(this);
    memoLabel->Bind(source, S("AR_MEMO"));
    form->addRow(memoLabel, memo);
    Ficheoverzicht::FicheLayout(*this, S("TBArtikel"), form);
}

void TfArtikelForm::InitDataModule()
{
    const TQumoadminDBParams* params = DBParams();
    // Articles have an option of their own, apart from the one for rubrics, so the analytic code
    // can show on one fiche and not on the other.
    const bool analytisch = params && params->AnalyischeCodeInArtikels();
    for (QWidget* widget : std::as_const(FAnalytisch))
        widget->setVisible(analytisch);
}

void TfArtikelForm::DoSetMasterBrowser(TDataSource* master)
{
    // The base class goes first, because MasterMainGroupID looks up the main group through the
    // master that is being set here.
    TQumoDBForm::DoSetMasterBrowser(master);
    // The rubrics of the master's main group.
    CDSRubrieken->RefreshParam(S("MG_ID"), Hoofdgroepbasis::MasterMainGroupID(*this));
    // A change of master during an edit or insert leaves the fields open, so that typing can go
    // on.
    if (CDSArtikel->Active() && CDSArtikel->State() == dsBrowse)
        SetFieldsReadOnly(true);
}

// Sets the lock on the dataset fields and not on the controls, so it holds for whatever is bound
// to them. The events of CDSArtikel and DoSetMasterBrowser call it.
void TfArtikelForm::SetFieldsReadOnly(bool readOnly)
{
    // A closed dataset has no fields to look up. AfterOpen sets the lock once it is open.
    if (!CDSArtikel->Active())
        return;
    for (const char* field : {"AR_CODE", "AR_DESCRIPTION", "AR_PRICE", "AR_CHARACTERISTIC", "AR_ANALYTICAL", "AR_MEMO",
                              "AR_ARTICLEGROUP_FK", "AR_ACTIVE"})
        CDSArtikel->FieldByName(S(field))->SetReadOnly(readOnly);
}
