#include "Frmvwostamgegevens.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dlgsearchpersoneel.h"
#include "Dmqumoadmin.h"
#include "Fraselectgemeente.h"
#include "Iscolor.h"
#include "Vwostamgegevens.h"
#include "comn/Contactvalidation.h"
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
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QColorDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cLesplaatsProvider = "DSPVWOLesplaats";
constexpr auto cVestigingenProvider = "DSPSelectVPPerIS";
constexpr auto cOffLesplaatsProvider = "DSPSelectVWOOffLesplaats";
constexpr auto cMaterialenProvider = "DSPVWOMaterialen";
constexpr auto cCodesProvider = "DSPVWOAfwezigheidsCodes";
constexpr auto cKBIProvider = "DSPKBIContactperoon";
constexpr auto cRapportMap = ":/adultorg/organisation/reports";
constexpr auto cRekeningen = "ALREK";
constexpr auto cStatussen = "VWPA";

// Bits of VWM_FLAGS.
constexpr int cEenmaal = 0;
constexpr int cActief = 3;
// Bit of VAC_FLAGS.
constexpr int cVelmora = 1;
// Bit of KBCP_FLAGS.
constexpr int cNietActief = 0;

bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

void Bewerk(TDataSet& dataSet)
{
    if (!Bewerkt(dataSet))
        dataSet.Edit();
}

TQumoDBCheckFlags* Vlag(QWidget* parent, QFormLayout* form, TDataSource* bron, const char* naam, const char* tekst,
                        const char* veld, int bit)
{
    auto* vlag = Named<TQumoDBCheckFlags>(S(naam), parent);
    vlag->setText(S(tekst));
    vlag->Bind(bron, S(veld), bit);
    form->addRow(vlag);
    return vlag;
}

} // namespace

// --- the base of the lists

TVWOStamgegevensForm::TVWOStamgegevensForm(QWidget* parent, const char* provider, const char* naam,
                                           const char* rechten, const char* instellingVeld)
    : TVWOAanbodForm(parent)
{
    SetRightsKey(S(rechten));
    SetRapportMap(S(cRapportMap));
    FLijst = CreateClientDataSet(S(provider), S(naam));
    const QString veld = S(instellingVeld);
    FLijst->OnNewRecord = [this, veld](TDataSet& dataSet) {
        dataSet.FieldByName(veld)->SetValue(FLijst->ParamByName(S("IS_ID"))->Value());
    };
    FDSLijst = CreateDataSource(FLijst);
    SetMainDataSource(FDSLijst);
    FGrid = Schermdelen::Grid(this, "GRLijst", FDSLijst);
    FGrid->SetReadOnly(true);
}

void TVWOStamgegevensForm::DoSetMasterBrowser(TDataSource* master)
{
    TVWOAanbodForm::DoSetMasterBrowser(master);
    FInstelling = Bron(master, "IS_ID", "Geen ID voor INSTELLING gevonden");
    FLijst->SetMasterdataSource(FInstelling, S("IS_ID"));
    if (!FLijst->Active())
        FLijst->Open();
}

QVariant TVWOStamgegevensForm::InstellingID() const
{
    const QVariant id = FLijst->ParamByName(S("IS_ID"))->Value();
    return id.isNull() ? QVariant(-1) : id;
}

void TVWOStamgegevensForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=") + InstellingID().toString();
    TVWOAanbodForm::DoOnGetPrintParams(params);
}

void TVWOStamgegevensForm::Schik(QWidget* fiche, QWidget* kop)
{
    auto* inhoud = new QWidget(this);
    auto* v = new QVBoxLayout(inhoud);
    v->setContentsMargins(0, 0, 0, 0);
    if (kop)
        v->addWidget(kop);
    v->addWidget(FGrid, 1);
    v->addWidget(fiche);
    TVWOAanbodForm::Schik(inhoud);
}

TQumoDBEdit* TVWOStamgegevensForm::Edit(QWidget* parent, QFormLayout* form, const char* naam, const char* veld)
{
    auto* edit = Named<TQumoDBEdit>(S(naam), parent);
    edit->Bind(FDSLijst, S(veld));
    auto* label = new TQumoFieldLabel(parent);
    label->Bind(FDSLijst, S(veld));
    label->setBuddy(edit);
    form->addRow(label, edit);
    return edit;
}

// --- lesson places

TVWOLesplaatsenForm::TVWOLesplaatsenForm(QWidget* parent)
    : TVWOStamgegevensForm(parent, cLesplaatsProvider, "CDSLesplaatsen", "TVWOLesplaatsenForm", "VLP_INSTELLING_FK")
{
    SetCaption(S("Struc VWO: Lesplaatsen"));
    SetTabCaption(S("Lesplaatsen"));
    FLijst->SetIDField(S("VLP_ID"));
    FLijst->SetChangedByField(S("VLP_VERANDERDDOOR"));
    FLijst->SetChangedOnField(S("VLP_VERANDERDOP"));
    FLijst->Sort(S("VLP_NUMMER"));
    FLijst->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VLP_NUMMER", "Nummer"}, {"VLP_OMSCHRIJVING", "Omschrijving"},
                                {"VLP_STRAAT", "Straat"}, {"VLP_STRAATNR", "Nummer straat"},
                                {"VLP_STRAATBUS", "Busnummer"}, {"GM_POSTNUMMER", "Postnummer"},
                                {"GM_DEELGEMEENTE", "Gemeente"}, {"VLP_CRABCODE", "Code CRAB"}});
        dataSet.SetDisplayLabels({{"VLP_VESTIGINGSPLAATS_FK", "Vestigings&plaats"},
                                  {"VLP_VWOOFFLESPLAATS_FK", "Off. lesplaats"}});
        dataSet.FieldByName(S("VLP_VWOOFFLESPLAATS_FK"))->OnChange = [this](TField&) { BijwerkenOvername(); };
        dataSet.FieldByName(S("VLP_VESTIGINGSPLAATS_FK"))->OnChange = [this](TField&) { VolgVestiging(); };
        dataSet.FieldByName(S("VLP_CRABCODE"))->OnValidate = [](TField& field) {
            const QString code = field.AsString();
            for (const QChar c : code)
                if (!c.isDigit())
                    Qumoutils::RaiseClientError(S("De code CRAB bestaat enkel uit cijfers."));
        };
    };
    FLijst->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VLP_INSTELLING_FK"))->SetValue(FLijst->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("VLP_TYPERECORD"))->SetAsString(S("U"));
    };
    FLijst->AfterScroll = [this](TDataSet&) { VolgVestiging(); };
    FLijst->BeforePost = [this](TDataSet& dataSet) {
        const QVariant officieel = dataSet.FieldByName(S("VLP_VWOOFFLESPLAATS_FK"))->Value();
        QString code;
        if (!officieel.isNull() && FOffLesplaatsen->Active() && FOffLesplaatsen->Locate(S("VOLP_ID"), officieel))
            code = FOffLesplaatsen->FieldByName(S("VOLP_CODE"))->AsString();
        Vwostamgegevens::CheckLesplaats(officieel, dataSet.FieldByName(S("VLP_NUMMER"))->Value(), code);
    };
    AddReportDef(S("Overzichtslijst"), S("VWOolesplaats.arf"), true);

    FVestigingen = CreateClientDataSet(S(cVestigingenProvider), S("CDSVestigingen"));
    FVestigingen->SetReadOnly(true);
    FVestigingen->SetIDField(S("VP_ID"));
    FOffLesplaatsen = CreateClientDataSet(S(cOffLesplaatsProvider), S("CDSOffLesplaatsen"));
    FOffLesplaatsen->SetReadOnly(true);
    FOffLesplaatsen->SetIDField(S("VOLP_ID"));
    FOffLesplaatsen->BeforeOpen = [this](TDataSet&) {
        FOffLesplaatsen->ParamByName(S("VVP_ID"))->SetValue(FDavinciVestiging.isNull() ? QVariant(-1)
                                                                                     : FDavinciVestiging);
    };

    auto* kop = Named<QToolBar>(S("TBLesplaats"), this);
    FOvername = kop->addAction(S("&Overname gegevens van officiële lesplaats"));
    FOvername->setObjectName(S("AOvername"));
    FOvername->setToolTip(S("Neem alle gegevens over van de officiële lesplaats"));
    connect(FOvername, &QAction::triggered, this, Guarded([this] { Overname(); }));
    FOvername->setEnabled(false);

    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    Edit(fiche, form, "EDNummer", "VLP_NUMMER");
    Edit(fiche, form, "EDOmschrijving", "VLP_OMSCHRIJVING");
    Edit(fiche, form, "EDStraat", "VLP_STRAAT");
    Edit(fiche, form, "EDStraatNr", "VLP_STRAATNR");
    Edit(fiche, form, "EDStraatBus", "VLP_STRAATBUS");
    auto* gemeente = Named<TSelectGemeenteFrame>(S("FRGemeente"), fiche);
    gemeente->Bind(FDSLijst, S("VLP_GEMEENTE_FK"));
    // The frame carries its own caption.
    form->addRow(gemeente);
    Edit(fiche, form, "EDCrab", "VLP_CRABCODE");
    auto* vestiging = Schermdelen::Keuze(fiche, "LEVestiging", FVestigingen, "VP_ID", "VP_NAAM");
    vestiging->Bind(FDSLijst, S("VLP_VESTIGINGSPLAATS_FK"));
    form->addRow(S("Vestigings&plaats"), vestiging);
    auto* officieel = Schermdelen::Keuze(fiche, "LEOffLesplaats", FOffLesplaatsen, "VOLP_ID", "VOLP_CODE");
    officieel->Bind(FDSLijst, S("VLP_VWOOFFLESPLAATS_FK"));
    form->addRow(S("Off. lesplaats"), officieel);
    Schik(fiche, kop);
}

void TVWOLesplaatsenForm::DoSetMasterBrowser(TDataSource* master)
{
    TVWOStamgegevensForm::DoSetMasterBrowser(master);
    FVestigingen->SetMasterdataSource(FInstelling, S("IS_ID"));
    if (!FVestigingen->Active())
        FVestigingen->Open();
    VolgVestiging();
}

void TVWOLesplaatsenForm::VolgVestiging()
{
    // The official lesson places of the Davinci location of the lesson
    // place's location.
    QVariant davinci;
    if (FLijst->Active() && !FLijst->IsEmpty() && FVestigingen->Active()) {
        const QVariant vestiging = FLijst->FieldByName(S("VLP_VESTIGINGSPLAATS_FK"))->Value();
        if (!vestiging.isNull() && FVestigingen->Locate(S("VP_ID"), vestiging))
            davinci = FVestigingen->FieldByName(S("VP_VWOVESTIGINGSPLAATS_FK"))->Value();
    }
    if (!FOffLesplaatsen->Active() || davinci != FDavinciVestiging) {
        FDavinciVestiging = davinci;
        if (FOffLesplaatsen->Active())
            FOffLesplaatsen->Close();
        FOffLesplaatsen->Open();
    }
    BijwerkenOvername();
}

void TVWOLesplaatsenForm::BijwerkenOvername()
{
    FOvername->setEnabled(FLijst->Active() && !FLijst->IsEmpty()
                          && !FLijst->FieldByName(S("VLP_VWOOFFLESPLAATS_FK"))->IsNull());
}

void TVWOLesplaatsenForm::Overname()
{
    const QVariant id = FLijst->FieldByName(S("VLP_VWOOFFLESPLAATS_FK"))->Value();
    if (id.isNull() || !FOffLesplaatsen->Locate(S("VOLP_ID"), id))
        return;
    const auto veld = [this](const char* naam) { return FOffLesplaatsen->FieldByName(S(naam))->AsString(); };
    Vwostamgegevens::TOfficieleLesplaats officieel;
    officieel.Code = veld("VOLP_CODE");
    officieel.Naam = veld("VOLP_NAAM");
    officieel.Straat = veld("VOLP_STRAAT");
    officieel.Huisnummer = veld("VOLP_HUISNUMMER");
    officieel.Busnummer = veld("VOLP_BUSNUMMER");
    officieel.CrabHuisnummer = veld("VOLP_CRABHUISNUMMER");
    officieel.Gemeente = FOffLesplaatsen->FieldByName(S("VOLP_GEMEENTE_FK"))->Value();
    const Vwostamgegevens::TOvername overname =
        Vwostamgegevens::Overname(FLijst->FieldByName(S("VLP_NUMMER"))->Value(), officieel);
    Bewerk(*FLijst);
    if (!overname.CrabCode.isNull())
        FLijst->FieldByName(S("VLP_CRABCODE"))->SetValue(overname.CrabCode);
    FLijst->FieldByName(S("VLP_GEMEENTE_FK"))->SetValue(overname.Gemeente);
    if (!overname.Omschrijving.isNull())
        FLijst->FieldByName(S("VLP_OMSCHRIJVING"))->SetValue(overname.Omschrijving);
    FLijst->FieldByName(S("VLP_STRAAT"))->SetAsString(overname.Straat);
    FLijst->FieldByName(S("VLP_STRAATBUS"))->SetAsString(overname.Bus);
    FLijst->FieldByName(S("VLP_STRAATNR"))->SetAsString(overname.Huisnummer);
    FLijst->FieldByName(S("VLP_NUMMER"))->SetAsInteger(overname.Nummer);
}

// --- materials

TVWOMaterialenForm::TVWOMaterialenForm(QWidget* parent)
    : TVWOStamgegevensForm(parent, cMaterialenProvider, "CDSMaterialen", "TVWOMaterialenForm", "VWM_INSTELLING_FK")
{
    SetCaption(S("Struc VWO: Materialen"));
    SetTabCaption(S("Materialen"));
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    FExport = session && session->AdminDBParams().DoExportTallix();

    FRekeningen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cRekeningen)));
    FRekeningen->SetName(S("CDSRekeningen"));
    FRekeningen->SetReadOnly(true);

    FLijst->SetIDField(S("VWM_ID"));
    FLijst->SetChangedByField(S("VWM_VERANDERDDOOR"));
    FLijst->SetChangedOnField(S("VWM_VERANDERDOP"));
    FLijst->Sort(S("VWM_CODE"));
    FLijst->AddCalcField(S("EENMAAL"), TFieldType::ftBoolean);
    FLijst->AddCalcField(S("VWM_REKENING"), TFieldType::ftString, 80);
    FLijst->OnCalcFields = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("EENMAAL"))->SetAsBoolean((dataSet.FieldByName(S("VWM_FLAGS"))->AsInteger() & 1) != 0);
        const QVariant rekening = dataSet.FieldByName(S("VWM_ZEVENREKENING_FK"))->Value();
        dataSet.FieldByName(S("VWM_REKENING"))
            ->SetValue(!rekening.isNull() && FRekeningen->Active() && FRekeningen->Locate(S("P_ID"), rekening)
                           ? FRekeningen->FieldByName(S("P_OMSCHRIJVING"))->Value()
                           : QVariant());
    };
    FLijst->BeforeOpen = [this](TDataSet&) {
        if (!FRekeningen->Active())
            FRekeningen->Open();
    };
    FLijst->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VWM_CODE", "Code"}, {"VWM_OMSCHRIJVING", "Omschrijving"}, {"VWM_PRIJS", "Prijs"},
                                {"EENMAAL", "Eenmaal aanrekenen"}, {"VWM_REKENING", "Algemene rekening"}});
        dataSet.SetDisplayLabels({{"VWM_CODE", "&Code"}, {"VWM_OMSCHRIJVING", "&Omschrijving"},
                                  {"VWM_PRIJS", "&Prijs"}, {"VWM_WEBTEKST", "&Webtekst"},
                                  {"VWM_ZEVENREKENING_FK", "Algemene rekening"}});
        dataSet.SetGridCaptions({{"VWM_CODE", "Code"}, {"VWM_OMSCHRIJVING", "Omschrijving"}, {"VWM_PRIJS", "Prijs"}});
        dataSet.FieldByName(S("VWM_PRIJS"))->SetDisplayFormat(S("#,##0.00"));
        dataSet.FieldByName(S("VWM_REKENING"))->SetVisible(FExport);
    };
    FLijst->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VWM_INSTELLING_FK"))->SetValue(FLijst->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("VWM_FLAGS"))->SetAsInteger(1 << cActief);
        if (FRekeningen->Active() && FRekeningen->Locate(S("P_CODE"), QVariant(S("?"))))
            dataSet.FieldByName(S("VWM_ZEVENREKENING_FK"))->SetValue(FRekeningen->FieldByName(S("P_ID"))->Value());
    };
    FLijst->BeforePost = [this](TDataSet& dataSet) {
        if (FExport && dataSet.FieldByName(S("VWM_ZEVENREKENING_FK"))->IsNull()) {
            FRekening->setFocus();
            Qumoutils::RaiseClientError(S("Gelieve een 'Algemene Rekening' te selecteren a.u.b.."));
        }
    };
    AddReportDef(S("Overzicht cursisten met geselecteerd materiaal"), S("VWOMaterialen.arf"), true);

    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    Edit(fiche, form, "EDCode", "VWM_CODE");
    Edit(fiche, form, "EDOmschrijving", "VWM_OMSCHRIJVING");
    Edit(fiche, form, "EDPrijs", "VWM_PRIJS");
    auto* webtekst = Schermdelen::Veld<TQumoDBMemo>(fiche, "MWebtekst", FDSLijst, "VWM_WEBTEKST");
    webtekst->setMaximumHeight(80);
    form->addRow(S("&Webtekst"), webtekst);
    Vlag(fiche, form, FDSLijst, "CBEenmaal", "Slechts 1 maal aanrekenen bij inschrijving", "VWM_FLAGS", cEenmaal);
    Vlag(fiche, form, FDSLijst, "CBActief", "Actief", "VWM_FLAGS", cActief);
    FRekening = Named<TQumoParamLookupCombo>(S("CBRekening"), fiche);
    FRekening->Bind(FDSLijst, S("VWM_ZEVENREKENING_FK"));
    FRekening->SetParamType(S(cRekeningen));
    auto* rekeningLabel = Named<QLabel>(S("LRekening"), S("Algemene rekening"), fiche);
    rekeningLabel->setBuddy(FRekening);
    form->addRow(rekeningLabel, FRekening);
    // Without the export link the account plays no part.
    FRekening->setVisible(FExport);
    rekeningLabel->setVisible(FExport);
    Schik(fiche);
}

void TVWOMaterialenForm::DoSetMasterBrowser(TDataSource* master)
{
    if (!FRekeningen->Active())
        FRekeningen->Open();
    TVWOStamgegevensForm::DoSetMasterBrowser(master);
}

// --- absence codes

TVWOAfwezigheidsCodesForm::TVWOAfwezigheidsCodesForm(QWidget* parent)
    : TVWOStamgegevensForm(parent, cCodesProvider, "CDSCodes", "TVWOAfwezigheidsCodesForm", "VAC_INSTELLING_FK")
{
    SetCaption(S("Struc VWO: overzicht afwezigheidscodes"));
    SetTabCaption(S("VWO afwezigheidscodes"));

    FStatussen = AdoptClientDataSet(std::make_unique<TVWOParamsClientDataset>(S(cStatussen)));
    FStatussen->SetName(S("CDSStatussen"));
    FStatussen->SetReadOnly(true);

    FLijst->SetIDField(S("VAC_ID"));
    FLijst->SetChangedByField(S("VAC_VERANDERDDOOR"));
    FLijst->SetChangedOnField(S("VAC_VERANDERDOP"));
    FLijst->Sort(S("VAC_CODE"));
    FLijst->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VAC_CODE", "Code"}, {"VAC_OMSCHRIJVING", "Omschrijving"},
                                {"VWA_OMSCHRIJVING", "Status participatie Davinci"}});
        dataSet.SetDisplayLabels({{"VAC_CODE", "&Eigen code"}, {"VAC_OMSCHRIJVING", "&Omschrijving"},
                                  {"VAC_KLEUR", "K&leur"}, {"VAC_PARTICIPATIESTATUS_FK", "Status &participatie Davinci"},
                                  {"VAC_PARTICIPATIESTATUSBEV_FK", "Status &participatie BEV"}});
        dataSet.SetGridCaptions({{"VAC_CODE", "Code"}, {"VAC_OMSCHRIJVING", "Omschrijving"}});
        // The standard codes are offered at every opening of an empty list.
        NaOpenen();
    };
    FLijst->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VAC_INSTELLING_FK"))->SetValue(FLijst->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("VAC_KLEUR"))->SetValue(qint64(Adminprefs::clWindow));
        dataSet.FieldByName(S("VAC_FLAGS"))->SetAsInteger(0);
    };
    FLijst->AfterScroll = [this](TDataSet&) { ToonKleur(); };
    FDSLijst->OnDataChange = [this](TDataSource&, TField*) { ToonKleur(); };
    FGrid->SetOnGetRowColor([](const TGridRow& row) {
        const QVariant kleur = row.Value(S("VAC_KLEUR"));
        return kleur.isNull() ? QColor() : Iscolor::ColorToQColor(TColor(kleur.toLongLong()));
    });

    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    Edit(fiche, form, "EDCode", "VAC_CODE");
    Edit(fiche, form, "EDOmschrijving", "VAC_OMSCHRIJVING");
    FKleur = Schermdelen::Knop(fiche, S("K&leur"), "BKleur", [this] { KiesKleur(); });
    form->addRow(S("K&leur"), FKleur);
    Vlag(fiche, form, FDSLijst, "CBVelmora", "Invulbaar via velmora", "VAC_FLAGS", cVelmora);
    auto* davinci = Named<TVWOQumoParamLookupCombo>(S("CBStatusDavinci"), fiche);
    davinci->Bind(FDSLijst, S("VAC_PARTICIPATIESTATUS_FK"));
    davinci->SetParamType(S(cStatussen));
    QPalette palette = davinci->palette();
    palette.setColor(QPalette::Base, Iscolor::ColorToQColor(Adminprefs::DavinciKleur()));
    palette.setColor(QPalette::Button, Iscolor::ColorToQColor(Adminprefs::DavinciKleur()));
    davinci->setPalette(palette);
    form->addRow(S("Status &participatie Davinci"), davinci);
    auto* bev = Named<TVWOQumoParamLookupCombo>(S("CBStatusBEV"), fiche);
    bev->Bind(FDSLijst, S("VAC_PARTICIPATIESTATUSBEV_FK"));
    bev->SetParamType(S(cStatussen));
    form->addRow(S("Status &participatie BEV"), bev);
    Schik(fiche);
}

void TVWOAfwezigheidsCodesForm::NaOpenen()
{
    if (!FLijst->IsEmpty() || InstellingID().toInt() == 0 || InstellingID().toInt() == -1)
        return;
    if (Qumodlg::MessageDlg(Vwostamgegevens::VraagStandaardCodes(), mtConfirmation, mbYesNo) != mrYes)
        return;
    if (!FStatussen->Active())
        FStatussen->Open();
    for (const Vwostamgegevens::TStandaardCode& code :
         Vwostamgegevens::StandaardCodes(qint64(Adminprefs::clWindow))) {
        FLijst->Append();
        FLijst->FieldByName(S("VAC_CODE"))->SetAsString(code.Code);
        FLijst->FieldByName(S("VAC_OMSCHRIJVING"))->SetAsString(code.Omschrijving);
        FLijst->FieldByName(S("VAC_KLEUR"))->SetValue(code.Kleur);
        FLijst->FieldByName(S("VAC_FLAGS"))->SetAsInteger(0);
        if (FStatussen->Locate(S("P_CODE"), code.Status)) {
            const QVariant status = FStatussen->FieldByName(S("P_ID"))->Value();
            FLijst->FieldByName(S("VAC_PARTICIPATIESTATUS_FK"))->SetValue(status);
            FLijst->FieldByName(S("VAC_PARTICIPATIESTATUSBEV_FK"))->SetValue(status);
        }
        FLijst->Post();
    }
    FLijst->First();
}

void TVWOAfwezigheidsCodesForm::ToonKleur()
{
    if (!FKleur)
        return;
    QColor kleur;
    if (FLijst->Active() && !FLijst->IsEmpty() && !FLijst->FieldByName(S("VAC_KLEUR"))->IsNull())
        kleur = Iscolor::ColorToQColor(TColor(FLijst->FieldByName(S("VAC_KLEUR"))->AsLargeInt()));
    QPalette palette = FKleur->palette();
    palette.setColor(QPalette::Button, kleur.isValid() ? kleur : QPalette().color(QPalette::Button));
    FKleur->setPalette(palette);
    FKleur->setAutoFillBackground(kleur.isValid());
}

void TVWOAfwezigheidsCodesForm::ZetKleur(const QColor& kleur)
{
    if (!kleur.isValid() || !FLijst->Active() || FLijst->IsEmpty() || !CanEdit()) {
        ToonKleur();
        return;
    }
    try {
        Bewerk(*FLijst);
    } catch (...) {
        ToonKleur();
        throw;
    }
    FLijst->FieldByName(S("VAC_KLEUR"))->SetValue(qint64(Iscolor::QColorToColor(kleur)));
    ToonKleur();
}

void TVWOAfwezigheidsCodesForm::KiesKleur()
{
    QColor huidig;
    if (FLijst->Active() && !FLijst->IsEmpty())
        huidig = Iscolor::ColorToQColor(TColor(FLijst->FieldByName(S("VAC_KLEUR"))->AsLargeInt()));
    ZetKleur(QColorDialog::getColor(huidig, this));
}

// --- KBI contact persons

TVWOKBIContactpersonenForm::TVWOKBIContactpersonenForm(QWidget* parent)
    : TVWOStamgegevensForm(parent, cKBIProvider, "CDSKBIContactpersonen", "TVWOKBIContactpersonenForm",
                           "KBCP_INSTELLING_FK")
{
    SetCaption(S("Struc VWO: KBI contactpersonen"));
    SetTabCaption(S("KBI Contactpersonen"));
    FLijst->SetIDField(S("KBCP_ID"));
    FLijst->SetChangedByField(S("KBCP_VERANDERDDOOR"));
    FLijst->SetChangedOnField(S("KBCP_VERANDERDOP"));
    FLijst->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"KBCP_NAAM", "Naam"}, {"KBCP_VOORNAAM", "Voornaam"}, {"KBCP_INSZ", "INSZ"},
                                {"KBCP_TELEFOON", "Telefoon"}, {"KBCP_EMAIL", "E-mail"}});
        dataSet.SetDisplayLabels({{"KBCP_NAAM", "&Naam"}, {"KBCP_VOORNAAM", "&Voornaam"}, {"KBCP_INSZ", "&INSZ"},
                                  {"KBCP_TELEFOON", "&Telefoon"}, {"KBCP_EMAIL", "&E-&mail"}});
        dataSet.SetGridCaptions({{"KBCP_NAAM", "Naam"}, {"KBCP_VOORNAAM", "Voornaam"}, {"KBCP_INSZ", "INSZ"},
                                 {"KBCP_TELEFOON", "Telefoon"}, {"KBCP_EMAIL", "E-mail"}});
        dataSet.FieldByName(S("KBCP_EMAIL"))->OnValidate = [](TField& field) {
            const QString email = field.AsString();
            if (email.isEmpty())
                return;
            const QString fout = TQumoEmail::CheckEmail(email);
            if (!fout.isEmpty())
                Qumoutils::RaiseClientError(fout);
        };
        ZetAlleenLezen();
        BijwerkenZoek();
    };
    FLijst->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("KBCP_INSTELLING_FK"))->SetValue(FLijst->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("KBCP_FLAGS"))->SetAsInteger(0);
    };
    FLijst->AfterScroll = [this](TDataSet&) {
        ZetAlleenLezen();
        BijwerkenZoek();
    };
    FLijst->AfterPost = [this](TDataSet&) { ZetAlleenLezen(); };
    FDSLijst->OnStateChange = [this](TDataSource&) { BijwerkenZoek(); };

    auto* kop = Named<QToolBar>(S("TBKBI"), this);
    FZoek = Named<QToolButton>(S("BZoek"), kop);
    FZoek->setText(S("Zoek personeelslid"));
    FZoek->setToolTip(S("Neem de gegevens over van een personeelslid"));
    connect(FZoek, &QToolButton::clicked, this, Guarded([this] { Zoek(); }));
    kop->addWidget(FZoek);

    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    FNaamEdits << Edit(fiche, form, "EDNaam", "KBCP_NAAM") << Edit(fiche, form, "EDVoornaam", "KBCP_VOORNAAM")
               << Edit(fiche, form, "EDINSZ", "KBCP_INSZ");
    Edit(fiche, form, "EDTelefoon", "KBCP_TELEFOON");
    Edit(fiche, form, "EDEmail", "KBCP_EMAIL");
    Vlag(fiche, form, FDSLijst, "CBNietActief", "Niet meer actief", "KBCP_FLAGS", cNietActief);
    Schik(fiche, kop);
}

void TVWOKBIContactpersonenForm::DoSetMasterBrowser(TDataSource* master)
{
    // Opened from a look-up, the institution comes as the list's parameter.
    FInstelling = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    TVWOAanbodForm::DoSetMasterBrowser(master);
    if (FInstelling) {
        FLijst->SetMasterdataSource(FInstelling, S("IS_ID"));
        if (!FLijst->Active())
            FLijst->Open();
    }
}

void TVWOKBIContactpersonenForm::ZetAlleenLezen()
{
    const bool gekoppeld = FLijst->Active() && !FLijst->IsEmpty()
                           && !FLijst->FieldByName(S("KBCP_PERSONEEL_FK"))->IsNull();
    for (const char* veld : {"KBCP_NAAM", "KBCP_VOORNAAM", "KBCP_INSZ"})
        if (FLijst->Active())
            FLijst->FieldByName(S(veld))->SetReadOnly(gekoppeld);
    for (TQumoDBEdit* edit : std::as_const(FNaamEdits))
        edit->setEnabled(!gekoppeld);
}

void TVWOKBIContactpersonenForm::BijwerkenZoek()
{
    if (FZoek)
        FZoek->setEnabled(FLijst->Active() && (!FLijst->IsEmpty() || Bewerkt(*FLijst)));
}

void TVWOKBIContactpersonenForm::Zoek()
{
    if (!FLijst->Active() || (FLijst->IsEmpty() && !Bewerkt(*FLijst)))
        return;
    if (FLijst->State() != dsInsert) {
        const TModalResult keuze =
            Qumodlg::QuestionDlg(QString(), S("Huidge persoon vervangen of nieuwe invoegen?"), mtConfirmation,
                                 {{mrYes, S("Nieuwe invoegen")}, {mrNo, S("Vervangen")}});
        if (keuze == mrYes)
            FLijst->Append();
    }
    const QVariant huidig = FLijst->FieldByName(S("KBCP_PERSONEEL_FK"))->Value();
    TSearchPersoneelDialog dialoog(this, stInstelling, InstellingID().toInt(), huidig.isNull() ? -1 : huidig.toInt(),
                                   Adminprefs::WerkDatum().date(), GetConnection());
    dialoog.SetHideSearchIM(true);
    if (dialoog.ShowModal() == mrOk && dialoog.PSID() > 0) {
        Bewerk(*FLijst);
        for (const char* veld : {"KBCP_NAAM", "KBCP_VOORNAAM", "KBCP_INSZ"})
            FLijst->FieldByName(S(veld))->SetReadOnly(false);
        FLijst->FieldByName(S("KBCP_PERSONEEL_FK"))->SetAsInteger(dialoog.PSID());
        FLijst->FieldByName(S("KBCP_NAAM"))->SetAsString(dialoog.PersoneelNaam());
        FLijst->FieldByName(S("KBCP_VOORNAAM"))->SetAsString(dialoog.PersoneelVoorNaam());
        FLijst->FieldByName(S("KBCP_INSZ"))->SetAsString(dialoog.RijsksregisterNr());
        FLijst->FieldByName(S("KBCP_EMAIL"))->SetAsString(dialoog.PersoneelEMail());
    }
    ZetAlleenLezen();
}
