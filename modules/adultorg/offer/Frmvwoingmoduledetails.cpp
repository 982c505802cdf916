/*
 * Builds the screens for the detail lines of one organised module variant. All of them get their
 * dataset from MaakDetails, which ties the lines to a record type and to the variant in parameter
 * IMV_ID, on reading as well as on adding. The text screens differ only in provider, type, rights
 * and captions. The materials screen has a second dataset that follows the institution instead of
 * the variant, and its selection manager copies a chosen material into a new detail line. Its
 * splitter width has its own settings code, apart from that of the base.
 */
#include "Frmvwoingmoduledetails.h"

#include "Schermdelen.h"
#include "Iscolor.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

constexpr auto cDetailsProvider = "DSPIngModuleVariantDetails";
constexpr auto cCompetentiesProvider = "DSPVWOIngModuleVariantDetails";
constexpr auto cMateriaalProvider = "DSPSelectVWOMateriaal";
constexpr auto cMaterialenRights = "TVWOIngModuleMaterialenForm";
constexpr auto cCompetentiesRights = "TVWOIngModuleCompetentiesForm";
constexpr auto cEindtermenRights = "TVWOIngModuleVarEindtermenForm";
constexpr auto cMasterForm = "TVWOIngModuleVariantForm";
constexpr auto cBedragFormaat = "#,##0.00";

// Bits of IMD_FLAGS.
constexpr int cAankoopVerplicht = 0;
constexpr int cNietAutomatisch = 1;

// The detail lines of one record type of the master's organised module
// variant; a new line belongs to it, with number 1 and flags 0.
TQumoClientDataSet* MaakDetails(TQumoDBForm& form, const char* provider, const char* recordType)
{
    TQumoClientDataSet* details = form.CreateClientDataSet(S(provider), S("CDSDetails"));
    details->SetIDField(S("IMD_ID"));
    details->SetChangedByField(S("IMD_VERANDERDDOOR"));
    details->SetChangedOnField(S("IMD_VERANDERDOP"));
    details->Sort(S("IMD_OMSCHRIJVING"));
    const QString type = S(recordType);
    // The type is set before each open, so a reopened list keeps its record type. The handlers
    // hold their own copy of the text, as they run long after this function has returned.
    details->BeforeOpen = [details, type](TDataSet&) { details->ParamByName(S("RecordType"))->SetAsString(type); };
    details->OnNewRecord = [details, type](TDataSet& dataSet) {
        // The variant comes from the parameter the list was opened with, so a new line belongs to
        // the list it is added to, even when that list is still empty.
        dataSet.FieldByName(S("IMD_INGMODULEVARIANT_FK"))->SetValue(details->ParamByName(S("IMV_ID"))->Value());
        dataSet.FieldByName(S("IMD_RECORDTYPE"))->SetAsString(type);
        dataSet.FieldByName(S("IMD_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("IMD_AANTAL"))->SetAsInteger(1);
    };
    return details;
}

} // namespace

// --- competences and end terms

TVWOIngModuleTekstForm::TVWOIngModuleTekstForm(QWidget* parent, const char* provider, const char* recordType,
                                               const char* rightsKey)
    : TVWOAanbodForm(parent)
{
    SetRightsKey(S(rightsKey));
    SetDefaultBrowserForm(S(cMasterForm));
    FDetails = MaakDetails(*this, provider, recordType);
    FDetails->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"IMD_OMSCHRIJVING", "Omschrijving"}});
        // The display label carries the & that gives the field label its Alt shortcut; the grid
        // caption is set separately, without it.
        dataSet.SetDisplayLabels({{"IMD_OMSCHRIJVING", "&Omschrijving"}});
        dataSet.SetGridCaptions({{"IMD_OMSCHRIJVING", "Omschrijving"}});
    };
    TDataSource* details = CreateDataSource(FDetails);
    SetMainDataSource(details);
    SetMasterKey(FDetails, S("IMV_ID"));

    auto* grid = Schermdelen::Grid(this, "GRDetails", details);
    // The grid only selects the line. The memo below is bound to the same data source and edits
    // that line's description.
    grid->SetReadOnly(true);
    auto* label = new TQumoFieldLabel(this);
    label->Bind(details, S("IMD_OMSCHRIJVING"));
    auto* memo = Schermdelen::Veld<TQumoDBMemo>(this, "MOmschrijving", details, "IMD_OMSCHRIJVING");
    memo->setMaximumHeight(90);
    label->setBuddy(memo);
    auto* inhoud = new QWidget(this);
    auto* v = new QVBoxLayout(inhoud);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(grid, 1);
    v->addWidget(label);
    v->addWidget(memo);
    Schik(inhoud);
}

// Competences have a provider of their own, yet the record type is passed to it all the same.
TVWOIngModuleCompetentiesForm::TVWOIngModuleCompetentiesForm(QWidget* parent)
    : TVWOIngModuleTekstForm(parent, cCompetentiesProvider, "C", cCompetentiesRights)
{
    SetCaption(S("Struc VWO: Ingerichte modulevariant competenties"));
    SetTabCaption(S("Competenties"));
}

// End terms and materials share one provider; only the record type, E here and M there, keeps
// their lines apart.
TVWOIngModuleVarEindtermenForm::TVWOIngModuleVarEindtermenForm(QWidget* parent)
    : TVWOIngModuleTekstForm(parent, cDetailsProvider, "E", cEindtermenRights)
{
    SetCaption(S("Struc VWO: Eindtermen ingerichte modulevariant"));
    SetTabCaption(S("Eindtermen"));
}

// --- materials

TVWOIngModuleMaterialenForm::TVWOIngModuleMaterialenForm(QWidget* parent) : TVWOSelectieForm(parent)
{
    SetCaption(S("Struc VWO: Ingerichte module - benodigde materialen"));
    SetTabCaption(S("Benodigde materialen"));
    SetRightsKey(S(cMaterialenRights));
    SetDefaultBrowserForm(S(cMasterForm));

    FDetails = MaakDetails(*this, cDetailsProvider, "M");
    FDetails->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"IMD_KOSTPRIJS", "Kostprijs"}, {"IMD_OMSCHRIJVING", "Omschrijving"}});
        dataSet.SetDisplayLabels({{"IMD_AANTAL", "&Aantal"}, {"IMD_MATERIAALGROEP_FKP", "Betaling - g&roep"}});
        dataSet.FieldByName(S("IMD_KOSTPRIJS"))->SetDisplayFormat(S(cBedragFormaat));
        BijwerkenKnoppen();
    };
    // Runs for each post, of a new line as well as a changed one, and touches the price only when
    // it is null.
    FDetails->BeforePost = [](TDataSet& dataSet) {
        TField* prijs = dataSet.FieldByName(S("IMD_KOSTPRIJS"));
        if (prijs->IsNull())
            prijs->SetAsFloat(0);
    };
    // What may be added or removed depends on the current rows and on the state of the detail
    // lines, so scrolling in either list, opening either list and a change of state all refresh
    // the buttons.
    FDetails->AfterScroll = [this](TDataSet&) { BijwerkenKnoppen(); };
    TDataSource* details = CreateDataSource(FDetails);
    details->OnStateChange = [this](TDataSource&) { BijwerkenKnoppen(); };
    SetMainDataSource(details);
    SetMasterKey(FDetails, S("IMV_ID"));

    FMaterialen = CreateClientDataSet(S(cMateriaalProvider), S("CDSMaterialen"));
    FMaterialen->SetReadOnly(true);
    FMaterialen->SetIDField(S("VWM_ID"));
    FMaterialen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VWM_CODE", "Code"}, {"VWM_PRIJS", "Prijs"}, {"VWM_OMSCHRIJVING", "Omschrijving"}});
        dataSet.FieldByName(S("VWM_PRIJS"))->SetDisplayFormat(S(cBedragFormaat));
        BijwerkenKnoppen();
    };
    FMaterialen->AfterScroll = [this](TDataSet&) { BijwerkenKnoppen(); };
    TDataSource* materialen = CreateDataSource(FMaterialen);

    FSelectie->SetListDatasource(materialen);
    FSelectie->SetSelectionDatasource(details);
    // Each pair goes from the material list to the detail line. Price and description are stored
    // in the line as values of its own, next to the material's id.
    FSelectie->AddCopyField(S("VWM_PRIJS"), S("IMD_KOSTPRIJS"));
    FSelectie->AddCopyField(S("VWM_OMSCHRIJVING"), S("IMD_OMSCHRIJVING"));
    FSelectie->AddCopyField(S("VWM_ID"), S("IMD_MATERIAAL_FK"));

    AddReportDef(S("Overzicht materialen voor ingerichte module"), S("VWOMaterialenVoorIngModule.arf"), true);

    auto* links = new QWidget(this);
    auto* lv = new QVBoxLayout(links);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->addWidget(new QLabel(S("Beschikbare materialen"), links));
    auto* beschikbaar = Schermdelen::Grid(links, "GRBeschikbaar", materialen);
    beschikbaar->SetReadOnly(true);
    lv->addWidget(beschikbaar, 1);

    QWidget* knoppen = MaakKnoppen("Voeg toe aan lijst benodigde materialen", "Verwijder uit lijst benodigde materialen");
    // The buttons exist only after MaakKnoppen; before that call both getters return null.
    BToevoegen()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    BVerwijderen()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));

    auto* rechts = Named<QWidget>(S("PNBenodigd"), this);
    auto* rv = new QVBoxLayout(rechts);
    rv->setContentsMargins(0, 0, 0, 0);
    rv->addWidget(new QLabel(S("Materialen benodigd voor ingerichte module"), rechts));
    auto* benodigd = Schermdelen::Grid(rechts, "GRBenodigd", details);
    benodigd->SetReadOnly(true);
    rv->addWidget(benodigd, 1);
    auto* form = new QFormLayout;
    auto* aantal = Schermdelen::Veld<TQumoDBEdit>(rechts, "EDAantal", details, "IMD_AANTAL");
    auto* aantalLabel = new TQumoFieldLabel(rechts);
    aantalLabel->Bind(details, S("IMD_AANTAL"));
    aantalLabel->setBuddy(aantal);
    form->addRow(aantalLabel, aantal);
    // Both check boxes work on the one field IMD_FLAGS, each on its own bit: 1 means only the
    // first is ticked, 2 only the second, 3 both. A new line starts at 0, with neither ticked.
    auto* verplicht = Schermdelen::Vlag(rechts, "CBAankoopVerplicht", S("Aankoop verp&licht"), details,
                                        "IMD_FLAGS", cAankoopVerplicht);
    form->addRow(verplicht);
    auto* nietAutomatisch = Schermdelen::Vlag(rechts, "CBNietAutomatisch", S("&Niet automatisch toekennen"),
                                              details, "IMD_FLAGS", cNietAutomatisch);
    form->addRow(nietAutomatisch);
    FGroep = Named<TVWOQumoParamLookupCombo>(S("CBMateriaalGroep"), rechts);
    FGroep->Bind(details, S("IMD_MATERIAALGROEP_FKP"));
    FGroep->SetParamType(S("OEMG"));
    auto* groepLabel = new QLabel(S("Betaling - g&roep"), rechts);
    groepLabel->setBuddy(FGroep);
    form->addRow(groepLabel, FGroep);
    // The payment group is not chosen here (yet).
    FGroep->setVisible(false);
    // Hiding the combo does not hide its label, so that is done separately. The combo stays bound
    // to its field and can still be reached through CBGroep.
    groepLabel->setVisible(false);
    rv->addLayout(form);

    // This FSplitter is the member of this class, not the private one of TVWOAanbodForm.
    // SetLinkerDeel is not called, so the base saves no left width here, and Breedte and
    // SetBreedte look after the right part instead.
    FSplitter = Naast(this, links, knoppen, rechts);
    FSplitter->setObjectName(S("SPMaterialen"));
    Schik(FSplitter);
}

int TVWOIngModuleMaterialenForm::Breedte() const
{
    // The real width counts as soon as there is one. While the right part has no width, for
    // instance because it is collapsed, the last width set is returned, or 0 when none was set.
    // The right part includes the column of buttons.
    const QList<int> maten = FSplitter->sizes();
    if (maten.size() == 2 && maten.at(1) > 0)
        return maten.at(1);
    return FBreedte;
}

void TVWOIngModuleMaterialenForm::SetBreedte(int width)
{
    if (width <= 0)
        return;
    FBreedte = width;
    QList<int> maten = FSplitter->sizes();
    // The left part gives or takes the difference: with parts of 500 and 300, a width of 350 gives
    // 450 and 350. A width of 800 or more does not fit in that total of 800, so it is only
    // remembered in FBreedte and the parts stay as they are.
    if (maten.size() == 2 && maten.at(0) + maten.at(1) > width) {
        const int totaal = maten.at(0) + maten.at(1);
        FSplitter->setSizes({totaal - width, width});
    }
}

void TVWOIngModuleMaterialenForm::DoSetMasterBrowser(TDataSource* master)
{
    TVWOSelectieForm::DoSetMasterBrowser(master);
    // The materials belong to the institution, not to the variant, so their source is looked up by
    // IS_ID. When there is none, Bron raises its error before the material list is touched.
    TDataSource* instelling = Bron(master, "IS_ID", "Geen ID voor INSTELLING gevonden");
    FMaterialen->SetMasterdataSource(instelling, S("IS_ID"));
    // An open list still holds the rows of the earlier institution; closing it first makes the
    // open below fetch them again.
    if (FMaterialen->Active())
        FMaterialen->Close();
    FMaterialen->Open();
}

void TVWOIngModuleMaterialenForm::DoOnGetPrintParams(QStringList& params)
{
    // With no detail line to read the variant from, the parameter supplies it, so the report can
    // also be printed for an empty list.
    const QString imv = FDetails->Active() && !FDetails->IsEmpty()
                            ? FDetails->FieldByName(S("IMD_INGMODULEVARIANT_FK"))->AsString()
                            : FDetails->ParamByName(S("IMV_ID"))->Value().toString();
    params << S("IMV_ID=") + imv;
    TVWOSelectieForm::DoOnGetPrintParams(params);
}

void TVWOIngModuleMaterialenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TVWOSelectieForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section + S(".Prefs"), S("Width"), Breedte());
}

void TVWOIngModuleMaterialenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TVWOSelectieForm::DoRestoreQumoFormSettings(ini, section);
    // This has to come before the read, which looks only in the screen's own section. When no
    // width is stored there, the current one is the default, and SetBreedte ignores it if it is 0.
    MoveOldSettings(ini, S("Prefs"), section + S(".Prefs"), {S("Width")});
    SetBreedte(ini.ReadInteger(section + S(".Prefs"), S("Width"), Breedte()));
}
