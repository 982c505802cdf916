/*
 * Sets up the report form screen for web reports and builds the template screen, which has a
 * template grid above a tab with the template's fields and a tab with its columns. The master
 * browser supplies the entity; opening the templates reopens the form and style sheet look-ups for
 * that same entity. The column set is linked to the current template and open only while its tab
 * is shown, which WisselTab arranges. ToonKolomVelden then fits the column editors to the current
 * row, and KolomBeforePost refuses type changes and flags that do not go together.
 */
#include "Frmwebraprapportformulieren.h"

#include "Webrapdialogs.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QFormLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cGroep = "Web rapporten";
constexpr auto cBrowseEntiteiten = "TBrowseWebRapInstellingsgroepForm";
constexpr auto cFormulieren = "DSPWebRapRapportFormulieren";
constexpr auto cSjablonen = "DSPWebRapAfdrukSjabloon";
constexpr auto cKolomSjablonen = "DSPWebRapRapportKolomSjabloon";
constexpr auto cStyleSheets = "DSPWebRapStyleSheet";

// These two are bit numbers in RKS_FLAGS, not masks: bit 0 has mask 1 and bit 1 has mask 2.
// KolomBeforePost shifts before it tests.
constexpr int cVermenigvuldig = 0;
constexpr int cWegingen = 1;
constexpr int cOpmerking = int(TWebRapKOLOMSJABLOONType::rksOpmerking);

bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

} // namespace

// ------------------------------------------------------------------ report forms

TWebRapRapportFormulierenForm::TWebRapRapportFormulierenForm(QWidget* parent)
    : TRapportFormulierenForm(parent, {cFormulieren, "IG_ID", "RF_INSTELLINGGROEP_FK", "Web rapporten: Rapportformulieren",
                                       cGroep, "Rapportformulieren", cBrowseEntiteiten, true, ":/onlinereports/reports"})
{
}

// The base asks for its column screen through this override, so the web variant is used without a
// change in the base.
std::unique_ptr<TKolomBeschrijvingenForm> TWebRapRapportFormulierenForm::MaakKolomBeschrijvingen()
{
    return std::make_unique<TWebRapKolomBeschrijvingenForm>(this);
}

// ------------------------------------------------------------------ print templates

TWebRapRapportSjablonenForm::TWebRapRapportSjablonenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Web rapporten: Rapport sjablonen"));
    SetTabCaption(S("Sjablonen"));
    SetGroup(S(cGroep));
    SetDefaultBrowserForm(S(cBrowseEntiteiten));

    CDSRapportFormulieren = CreateClientDataSet(S(cFormulieren), S("CDSRapportFormulieren"));
    CDSRapportFormulieren->SetIDField(S("RF_ID"));
    CDSRapportFormulieren->SetReadOnly(true);
    CDSRapportFormulieren->Sort(S("RF_CODE"));
    CDSStyleSheets = CreateClientDataSet(S(cStyleSheets), S("CDSStyleSheets"));
    CDSStyleSheets->SetIDField(S("RSS_ID"));
    CDSStyleSheets->SetReadOnly(true);
    CDSStyleSheets->Sort(S("RSS_CODE"));

    CDSAfdrukSjabloon = CreateClientDataSet(S(cSjablonen), S("CDSAfdrukSjabloon"));
    CDSAfdrukSjabloon->SetIDField(S("RAS_ID"));
    CDSAfdrukSjabloon->SetChangedByField(S("RAS_VERANDERDDOOR"));
    CDSAfdrukSjabloon->SetChangedOnField(S("RAS_VERANDERDOP"));
    CDSAfdrukSjabloon->Sort(S("RAS_CODE"));
    // Runs ahead of each opening of the templates, so the look-ups already hold the right entity's
    // rows when the templates appear.
    CDSAfdrukSjabloon->BeforeOpen = [this](TDataSet&) {
        // The look-ups offer the forms and style sheets of this entity.
        for (TQumoClientDataSet* lijst : {CDSRapportFormulieren, CDSStyleSheets}) {
            // Closed first, since a set that is already open would keep the rows fetched with the
            // previous parameter value.
            lijst->Close();
            lijst->ParamByName(S("IG_ID"))->SetValue(Entiteit());
            lijst->Open();
        }
    };
    CDSAfdrukSjabloon->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"RAS_CODE", "Code"}, {"RAS_OMSCHRIJVING", "Omschrijving"},
                                  {"RAS_RAPPORTFORMULIER_FK", "Fo&rmulier"}, {"RAS_RAPPORTSTYLESHEET_FK", "Stylesheet"},
                                  {"RF_CODE", "Formulier"}, {"RSS_CODE", "Stylesheet"}});
        dataSet.HideFields({"RAS_ID", "RAS_RAPPORTFORMULIER_FK", "RAS_RAPPORTSTYLESHEET_FK", "RAS_FLAGS",
                            "RAS_INSTELLINGGROEP_FK", "RAS_VERANDERDDOOR", "RAS_VERANDERDOP"});
        for (const char* veld : {"RAS_CODE", "RAS_OMSCHRIJVING", "RAS_RAPPORTFORMULIER_FK", "RAS_RAPPORTSTYLESHEET_FK"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
    };
    CDSAfdrukSjabloon->OnNewRecord = [this](TDataSet& dataSet) {
        // A new template gets the entity whose templates are listed. The field is hidden, so the
        // user could not fill it in.
        dataSet.FieldByName(S("RAS_INSTELLINGGROEP_FK"))->SetValue(CDSAfdrukSjabloon->ParamByName(S("IG_ID"))->Value());
        dataSet.FieldByName(S("RAS_FLAGS"))->SetAsInteger(0);
    };
    DSAfdrukSjabloon = CreateDataSource(CDSAfdrukSjabloon);
    SetMainDataSource(DSAfdrukSjabloon);
    SetMasterKey(CDSAfdrukSjabloon, S("IG_ID"));
    SetStatusFields({S("RAS_CODE"), S("RAS_OMSCHRIJVING")});
    SetRecordDescriptionEvent(CDSAfdrukSjabloon, [](TDataSet&) { return S("Afdruksjablonen"); });

    CDSRapportKolomSjabloon = CreateClientDataSet(S(cKolomSjablonen), S("CDSRapportKolomSjabloon"));
    CDSRapportKolomSjabloon->SetIDField(S("RKS_ID"));
    CDSRapportKolomSjabloon->SetChangedByField(S("RKS_VERANDERDDOOR"));
    CDSRapportKolomSjabloon->SetChangedOnField(S("RKS_VERANDERDOP"));
    CDSRapportKolomSjabloon->Sort(S("RKS_VOLGORDE"));
    CDSRapportKolomSjabloon->AddCalcField(S("_Type"), TFieldType::ftString, 30);
    // The grid shows this text in place of the hidden number in RKS_TYPE. Null is tested first, so
    // a row without a type stays blank instead of being read as a number.
    CDSRapportKolomSjabloon->OnCalcFields = [](TDataSet& dataSet) {
        TField* type = dataSet.FieldByName(S("RKS_TYPE"));
        dataSet.FieldByName(S("_Type"))->SetAsString(type->IsNull() ? QString() : TypeNaam(type->AsInteger()));
    };
    CDSRapportKolomSjabloon->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"RKS_VOLGORDE", "Volgorde"}, {"_Type", "Kolom type"}, {"RKS_TYPE", "Kolom type"},
                                  {"RKS_NOEMER", "Afdruk op"}, {"RKS_DEFAULTCODE", "Default code"},
                                  {"RKS_DEFAULTOMSCHRIJVING", "Default omschrijving"}, {"RKS_PUNTTYPE", "Punt type"}});
        dataSet.HideFields({"RKS_ID", "RKS_RAPPORTAFDRUKSJABLOON_FK", "RKS_TYPE", "RKS_PUNTTYPE", "RKS_FLAGS",
                            "RKS_VERANDERDDOOR", "RKS_VERANDERDOP"});
        for (const char* veld : {"RKS_RAPPORTAFDRUKSJABLOON_FK", "RKS_VOLGORDE", "RKS_TYPE"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
    };
    // The columns follow the report form: they are neither added nor removed here.
    CDSRapportKolomSjabloon->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    // Throwing in the before-event stops the deletion before the row is touched. EAbort carries no
    // message for the user, unlike RaiseClientError.
    CDSRapportKolomSjabloon->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    CDSRapportKolomSjabloon->BeforePost = [this](TDataSet& dataSet) { KolomBeforePost(dataSet); };
    DSRapportKolomSjabloon = CreateDataSource(CDSRapportKolomSjabloon);
    // Fires on a move to another row as well as on a field change, so the point fields follow both
    // the row and a newly chosen type.
    DSRapportKolomSjabloon->OnDataChange = [this](TDataSource&, TField*) { ToonKolomVelden(); };

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    auto* sjablonen = Named<TQumoDBgrid>(S("GSjablonen"), this);
    sjablonen->SetDataSource(DSAfdrukSjabloon);
    sjablonen->SetReadOnly(true);

    PCSjabloon = new QTabWidget(this);
    PCSjabloon->setObjectName(S("PCSjabloon"));
    auto* fiche = new QWidget(PCSjabloon);
    auto* ficheLayout = new QFormLayout(fiche);
    auto* code = Named<TQumoDBEdit>(S("EDCode"), fiche);
    code->setMaxLength(10);
    code->Bind(DSAfdrukSjabloon, S("RAS_CODE"));
    ficheLayout->addRow(S("Code"), code);
    auto* omschrijving = Named<TQumoDBEdit>(S("EDOmschrijving"), fiche);
    omschrijving->setMaxLength(50);
    omschrijving->Bind(DSAfdrukSjabloon, S("RAS_OMSCHRIJVING"));
    ficheLayout->addRow(S("Omschrijving"), omschrijving);
    auto* formulier = Named<TQumoLookupEdit>(S("LUFormulier"), fiche);
    formulier->SetLookupDataSet(CDSRapportFormulieren, S("RF_ID"), S("RF_CODE"));
    formulier->Bind(DSAfdrukSjabloon, S("RAS_RAPPORTFORMULIER_FK"));
    formulier->SetRecordForm(TWebRapRapportFormulierenForm::StaticClassName());
    ficheLayout->addRow(S("Fo&rmulier"), formulier);
    auto* stylesheet = Named<TQumoLookupEdit>(S("LUStylesheet"), fiche);
    stylesheet->SetLookupDataSet(CDSStyleSheets, S("RSS_ID"), S("RSS_CODE"));
    stylesheet->Bind(DSAfdrukSjabloon, S("RAS_RAPPORTSTYLESHEET_FK"));
    ficheLayout->addRow(S("Stylesheet"), stylesheet);
    PCSjabloon->addTab(fiche, S("Fiche"));

    auto* kolommen = new QWidget(PCSjabloon);
    auto* kolommenLayout = new QVBoxLayout(kolommen);
    auto* kolomGrid = Named<TQumoDBgrid>(S("GKolomSjablonen"), kolommen);
    kolomGrid->SetDataSource(DSRapportKolomSjabloon);
    kolomGrid->SetReadOnly(true);
    kolommenLayout->addWidget(kolomGrid, 1);
    auto* kolomVelden = new QFormLayout;
    CBType = new TQumoDBComboBox(kolommen);
    CBType->setObjectName(S("CBType"));
    // The field stores the position of the item, not its text, so the order of the items in
    // showEvent must match the names in TypeNaam. Choosing "Opmerking", the second item, stores 1.
    CBType->SetStoreIndex(true);
    CBType->Bind(DSRapportKolomSjabloon, S("RKS_TYPE"));
    kolomVelden->addRow(S("Kolom type"), CBType);
    auto* code2 = Named<TQumoDBEdit>(S("EDDefaultCode"), kolommen);
    code2->setMaxLength(5);
    code2->Bind(DSRapportKolomSjabloon, S("RKS_DEFAULTCODE"));
    kolomVelden->addRow(S("Default code"), code2);
    auto* omschrijving2 = Named<TQumoDBEdit>(S("EDDefaultOmschrijving"), kolommen);
    omschrijving2->setMaxLength(80);
    omschrijving2->Bind(DSRapportKolomSjabloon, S("RKS_DEFAULTOMSCHRIJVING"));
    kolomVelden->addRow(S("Default omschrijving"), omschrijving2);
    kolommenLayout->addLayout(kolomVelden);

    FPuntVelden = new QWidget(kolommen);
    auto* puntLayout = new QFormLayout(FPuntVelden);
    puntLayout->setContentsMargins(0, 0, 0, 0);
    EDNoemer = new TQumoDBEdit(FPuntVelden);
    EDNoemer->setObjectName(S("EDNoemer"));
    EDNoemer->Bind(DSRapportKolomSjabloon, S("RKS_NOEMER"));
    puntLayout->addRow(S("Afdruk op"), EDNoemer);
    CBVermenigvuldig = new TQumoDBCheckFlags(FPuntVelden);
    CBVermenigvuldig->setObjectName(S("CBVermenigvuldig"));
    CBVermenigvuldig->setText(S("Vermenigvuldig met weging vak"));
    // This check box and CBWegingen share RKS_FLAGS, each bound to its own bit.
    CBVermenigvuldig->Bind(DSRapportKolomSjabloon, S("RKS_FLAGS"), cVermenigvuldig);
    puntLayout->addRow(QString(), CBVermenigvuldig);
    CBPuntType = new TQumoDBComboBox(FPuntVelden);
    CBPuntType->setObjectName(S("CBPuntType"));
    // Stores the position too, here in the list from PuntTypeNamen.
    CBPuntType->SetStoreIndex(true);
    CBPuntType->Bind(DSRapportKolomSjabloon, S("RKS_PUNTTYPE"));
    puntLayout->addRow(S("Punt type"), CBPuntType);
    CBWegingen = new TQumoDBCheckFlags(FPuntVelden);
    CBWegingen->setObjectName(S("CBWegingen"));
    CBWegingen->setText(S("Wegingen periodetotalen a.d.h.v. noemers"));
    CBWegingen->Bind(DSRapportKolomSjabloon, S("RKS_FLAGS"), cWegingen);
    puntLayout->addRow(QString(), CBWegingen);
    kolommenLayout->addWidget(FPuntVelden);
    PCSjabloon->addTab(kolommen, S("Kolommen"));
    // Connected after both tabs are added: adding the first tab already emits currentChanged,
    // which would run WisselTab during construction.
    connect(PCSjabloon, &QTabWidget::currentChanged, this, [this](int index) { Qumodlg::RunAction([this, index] { WisselTab(index); }); });

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(sjablonen);
    splitter->addWidget(PCSjabloon);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(splitter, 1);
    resize(820, 620);
    // The column set is still closed here, so this hides the point fields and disables the type
    // combo until a column row is current.
    ToonKolomVelden();
}

// Gives the display name by dropping the three-letter prefix: 1 finds "rksOpmerking" and returns
// "Opmerking". A number outside 0 to 2 gives an empty text, so an unknown stored type does not
// read past the array.
QString TWebRapRapportSjablonenForm::TypeNaam(int type)
{
    static const char* const namen[] = {"rksPunt", "rksOpmerking", "rksAttitude"};
    if (type < 0 || type >= int(std::size(namen)))
        return QString();
    return S(namen[type]).mid(3);
}

// The position in this list is the value stored in RKS_PUNTTYPE: "ptSom" becomes "Som" at position
// 1. Add new names at the end, because inserting one earlier would give stored rows another
// meaning.
QStringList TWebRapRapportSjablonenForm::PuntTypeNamen()
{
    QStringList namen;
    for (const char* naam : {"ptPunt", "ptSom", "ptKlasgemiddelde", "ptMediaan", "ptGroeicijfer", "ptDWtotaal", "ptEXtotaal"})
        namen << S(naam).mid(2);
    return namen;
}

void TWebRapRapportSjablonenForm::DoSetMasterBrowser(TDataSource* master)
{
    // Set before the base links the master, so Entiteit can already read the entity if linking
    // opens the templates. A master without IG_ID is refused before anything is linked.
    FMaster = FindDataSourceWithField(master, S("IG_ID"));
    if (!FMaster)
        Qumoutils::RaiseClientError(S("Interne fout: veld IG_ID niet gevonden"));
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Prefers the current row of the master. Without an open master it falls back on the parameter of
// the template set.
QVariant TWebRapRapportSjablonenForm::Entiteit() const
{
    if (FMaster && FMaster->DataSet() && FMaster->DataSet()->Active())
        return FMaster->DataSet()->FieldByName(S("IG_ID"))->Value();
    return CDSAfdrukSjabloon->ParamByName(S("IG_ID"))->Value();
}

void TWebRapRapportSjablonenForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The show event can come many times, so the count makes sure the combos are filled once. The
    // blocker keeps CBType from signalling a choice the user did not make while its items are set.
    if (CBType->count() == 0) {
        const QSignalBlocker stil(CBType);
        CBType->SetItems({S("Punt"), S("Opmerking"), S("Attitude")});
        CBPuntType->SetItems(PuntTypeNamen());
    }
}

void TWebRapRapportSjablonenForm::WisselTab(int index)
{
    // Nothing to do when the tab is already the current one; reopening the columns would be
    // wasted.
    if (index == FTab)
        return;
    if (index == 1) {
        // A template half edited keeps its own tab.
        if (Bewerkt(*CDSAfdrukSjabloon)) {
            // FTab still holds the tab the user came from. The blocker keeps setCurrentIndex from
            // emitting currentChanged and entering this method again.
            const QSignalBlocker stil(PCSjabloon);
            PCSjabloon->setCurrentIndex(FTab);
            return;
        }
        // The link is made before opening, so the first fetch is already for the current template.
        // From then on the columns follow the template chosen in the upper grid.
        CDSRapportKolomSjabloon->SetMasterdataSource(DSAfdrukSjabloon, S("RAS_ID"));
        if (!CDSRapportKolomSjabloon->Active())
            CDSRapportKolomSjabloon->Open();
    } else {
        // Closed before the link goes, so the set is not left open without a master to limit it to
        // one template.
        CDSRapportKolomSjabloon->Close();
        CDSRapportKolomSjabloon->SetMasterdataSource(nullptr, QString());
    }
    // Reached only after a completed switch; the early return for a template being edited leaves
    // FTab on the tab that is shown.
    FTab = index;
    ToonKolomVelden();
}

// Shows the denominator, flags and point type only for a row of a point type. The type combo is
// enabled under the same condition, so the type of a remark column cannot be changed on screen, in
// line with the check in KolomBeforePost. The test for an open, filled set comes first because the
// type is read from the current row.
void TWebRapRapportSjablonenForm::ToonKolomVelden()
{
    const bool rij = CDSRapportKolomSjabloon->Active() && !CDSRapportKolomSjabloon->IsEmpty();
    const bool punt = rij && Webrapdialogs::IsPuntenType(CDSRapportKolomSjabloon->FieldByName(S("RKS_TYPE"))->AsInteger());
    FPuntVelden->setVisible(punt);
    CBType->setEnabled(punt);
}

void TWebRapRapportSjablonenForm::KolomBeforePost(TDataSet& dataSet)
{
    TField* type = dataSet.FieldByName(S("RKS_TYPE"));
    // Only an edited row has an earlier type to compare with. An old type that was null, or one
    // that did not change, passes without further checks.
    if (dataSet.State() == dsEdit) {
        const QVariant oud = type->OldValue();
        if (!oud.isNull() && oud.toInt() != type->AsInteger()) {
            // A remark column may not become anything else, whatever the new type is.
            if (oud.toInt() == cOpmerking)
                Qumoutils::RaiseClientError(
                    S("Je mag niet wijzigen van opmerking naar punt. Dit komt in conflict met het rapportformulier"));
            // The other direction: leaving the point types is refused, while a change from one
            // point type to another passes.
            if (Webrapdialogs::IsPuntenType(oud.toInt()) && !Webrapdialogs::IsPuntenType(type->AsInteger()))
                Qumoutils::RaiseClientError(
                    S("Je mag niet wijzigen van punt naar opmerking. Dit komt in conflict met het rapportformulier"));
        }
    }
    // Also checked when the type did not change. With flags 3 both bits are set, 3 & 1 gives 1,
    // and a denominator of 0 is refused; with flags 2 the multiply bit is off and 0 is accepted.
    if ((dataSet.FieldByName(S("RKS_FLAGS"))->AsInteger() & (1 << cVermenigvuldig)) != 0
        && dataSet.FieldByName(S("RKS_NOEMER"))->AsInteger() == 0)
        Qumoutils::RaiseClientError(S("Bij 'vermenigvuldigen met weging' moet er een 'afdruk op' zijn"));
}
