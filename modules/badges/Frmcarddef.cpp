#include "Frmcarddef.h"

#include "Kaartregels.h"
#include "Regbadges.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Vingerafdruklezer.h"
#include "comn/Cliconf.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Mifare.h"
#include "devices/Scandllinvk.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cTypesProvider = "ParmDropDown";
constexpr auto cMiFareRapport = "MiFare kaart";
constexpr int cTypeChip = 0;
constexpr int cTypeMiFare = 1;

} // namespace

TCardDefBaseForm::TCardDefBaseForm(QWidget* parent, const TCardDefSoort& soort) : TQumoDBForm(parent), FSoort(soort)
{
    Regbadges::Toepassen(*this, S(soort.ClassName));
    FScannerID = Adminprefs::FingerScannerID();
    {
        TIniFile ini(Cliconf::GetSettingsIniFileName());
        FEditID = ini.ReadBool(S("CSQumoAdmin"), S("EditChipIDField"), false);
    }
    if (soort.MiFare)
        AddReportDef(S(cMiFareRapport), S("mifare.arf"));

    FTypes = CreateClientDataSet(S(cTypesProvider), S("CDSTypes"));
    FTypes->SetReadOnly(true);
    FTypes->ParamByName(S("P_TYPE"))->SetValue(S("TPKL"));
    FTypes->AfterOpen = [this](TDataSet& dataSet) { TypesOpened(dataSet); };

    FSjablonen = CreateClientDataSet(S(soort.BioProvider), S("CDSBioMetrie"));
    FSjablonen->SetIDField(S("BMT_ID"));
    FSjablonen->SetChangedByField(S("BMT_VERANDERDDOOR"));
    FSjablonen->SetChangedOnField(S("BMT_VERANDERDOP"));
    // The two templates are applied together.
    FSjablonen->SetAutoCommit(false);
    FSjablonen->AfterOpen = [this](TDataSet&) { ToonAantal(); };

    FKaarten = CreateClientDataSet(S(soort.CardDefProvider), S("CDSCardDef"));
    FKaarten->SetIDField(S("CE_ID"));
    FKaarten->SetChangedByField(S("CE_VERANDERDDOOR"));
    FKaarten->SetChangedOnField(S("CE_VERANDERDOP"));
    FKaarten->ParamByName(S("CardType"))->SetValue(-1);
    FKaarten->AddCalcField(S("CE_CARDTYPEOMSCHRIJVING"), TFieldType::ftString, 50);
    FKaarten->OnCalcFields = [this](TDataSet& dataSet) {
        const QString code = dataSet.FieldByName(S("CE_CARDTYPE"))->AsString();
        dataSet.FieldByName(S("CE_CARDTYPEOMSCHRIJVING"))
            ->SetAsString(FTypes->Active() && !code.isEmpty()
                              ? FTypes->Lookup(S("P_CODE"), code, S("P_OMSCHRIJVING")).toString()
                              : QString());
    };
    FKaarten->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"CE_CARDTYPE", "Type kaart"},
                                {"CE_CARDTYPEOMSCHRIJVING", "Omschrijving"},
                                {"CE_CARDID", "ID kaart"}});
        dataSet.SetDisplayLabels({{"CE_CARDTYPE", "&Type kaart"}, {"CE_CARDID", "&ID kaart"}});
        dataSet.SetGridCaptions({{"CE_CARDTYPE", "Type kaart"}, {"CE_CARDID", "ID kaart"}});
        for (const char* veld : {"CE_CARDTYPE", "CE_CARDID", "CE_SOURCETYPE", "CE_SOURCE_FK"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
        // A chip is registered by the identity-card screens only.
        dataSet.FieldByName(S("CE_CARDTYPE"))->OnValidate = [](TField& field) {
            if (!field.IsNull() && field.AsInteger() == cTypeChip)
                Qumoutils::RaiseClientError(S("Toevoegen van kaart type=0 niet toegeleaten"));
        };
        KaartenOpened();
    };
    FKaarten->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("CE_SOURCETYPE"))->SetAsInteger(FSoort.SourceType);
        dataSet.FieldByName(S("CE_SOURCE_FK"))->SetAsInteger(Persoon());
    };
    FKaarten->BeforePost = [](TDataSet& dataSet) {
        const QString id = dataSet.FieldByName(S("CE_CARDID"))->AsString();
        for (const QChar teken : id)
            if (!((teken >= QLatin1Char('0') && teken <= QLatin1Char('9'))
                  || (teken >= QLatin1Char('A') && teken <= QLatin1Char('F'))))
                Qumoutils::RaiseClientError(S("ID Kaart moet hexadecimale waarde zijn"));
    };
    FBron = CreateDataSource(FKaarten);
    SetMainDataSource(FBron);
    SetMasterKey(FKaarten, S(soort.PersoonVeld));
    SetStatusFields({S("CE_CARDID")});
    // An eID chip changes only with the setting; other rows always.
    OnCanEdit = [this](TQumoDBForm&) {
        return FEditID || !FKaarten->Active() || FKaarten->IsEmpty()
            || FKaarten->FieldByName(S("CE_CARDTYPE"))->IsNull()
            || FKaarten->FieldByName(S("CE_CARDTYPE"))->AsInteger() != cTypeChip;
    };
    FKaarten->BeforeEdit = [this](TDataSet& dataSet) {
        if (!FEditID && !dataSet.FieldByName(S("CE_CARDTYPE"))->IsNull()
            && dataSet.FieldByName(S("CE_CARDTYPE"))->AsInteger() == cTypeChip)
            throw EAbort();
    };

    auto* grid = Named<TQumoDBgrid>(S("GRCardDef"), this);
    grid->SetDataSource(FBron);
    grid->SetReadOnly(true);
    auto* fiche = new QFormLayout;
    FType = Named<TQumoDBComboBox>(S("CBType"), this);
    FType->Bind(FBron, S("CE_CARDTYPE"));
    Basescreens::FieldRow(fiche, this, FBron, "CE_CARDTYPE", FType);
    FCardID = Basescreens::FieldEdit(fiche, this, FBron, "CE_CARDID", "EDCardID");

    FLabel = Named<QLabel>(S("LBVingerafdrukken"), S("Geen biometrische gegevens beschikbaar"), this);
    FScan = Named<QPushButton>(S("BVingerafdrukken"), S("Vingerafdrukken"), this);
    FScan->setEnabled(Scandllinvk::HaveScanDLL());
    connect(FScan, &QPushButton::clicked, this, Guarded([this] { LeesVingerafdrukken(); }));
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(FLabel, 1);
    knoppen->addWidget(FScan);
    if (soort.MiFare) {
        FMiFareKnop = Named<QPushButton>(S("BMiFare"), S("MiFare kaart"), this);
        FMiFareKnop->setEnabled(TMiFareCard::MiFareAvailable());
        connect(FMiFareKnop, &QPushButton::clicked, this, Guarded([this] { LeesMiFare(); }));
        knoppen->addWidget(FMiFareKnop);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBCardDef")));
    layout->addWidget(grid, 1);
    layout->addLayout(fiche);
    layout->addLayout(knoppen);
    resize(640, 420);
}

void TCardDefBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    FMaster = master;
    if (!FTypes->Active())
        FTypes->Open();
    TQumoDBForm::DoSetMasterBrowser(master);
}

int TCardDefBaseForm::Persoon() const
{
    return FKaarten->ParamByName(S(FSoort.PersoonVeld))->Value().toInt();
}

void TCardDefBaseForm::TypesOpened(TDataSet& dataSet)
{
    // Every type of the table but the chip, which is never chosen by hand.
    QStringList teksten;
    QStringList codes;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
        codes << dataSet.FieldByName(S("P_CODE"))->AsString();
        teksten << dataSet.FieldByName(S("P_OMSCHRIJVING"))->AsString();
    }
    FType->SetItems(teksten, codes);
}

void TCardDefBaseForm::KaartenOpened()
{
    FSjablonen->Close();
    FSjablonen->ParamByName(S(FSoort.PersoonVeld))->SetValue(Persoon());
    FSjablonen->Open();
}

void TCardDefBaseForm::ToonAantal()
{
    const int aantal = FSjablonen->Active() ? FSjablonen->RecordCount() : 0;
    FLabel->setText(aantal == 0 ? S("Geen vingerafdrukken beschikbaar.")
                                : S("%1 vingerafdrukken gevonden.").arg(aantal));
}

void TCardDefBaseForm::LeesVingerafdrukken()
{
    if (!Vingerafdruklezer::KiesScanner(this, FScannerID, FScanners))
        return;
    if (!FSjablonen->Active())
        KaartenOpened();
    Vingerafdruklezer::LeesVingerafdrukken(FScannerID, *FSjablonen, Persoon());
    FSjablonen->Reopen();
}

void TCardDefBaseForm::LeesMiFare()
{
    if (!FKaarten->Active())
        return;
    // Whether the pupil has a MiFare card already: one of his definitions
    // is of that type (the one changed when the user asks so).
    bool nieuw = true;
    if (!FKaarten->IsEmpty() && (FKaarten->FieldByName(S("CE_CARDTYPE"))->AsInteger() == cTypeMiFare
                                 || FKaarten->Locate(S("CE_CARDTYPE"), cTypeMiFare))) {
        const TModalResult keuze =
            Qumodlg::QuestionDlg(QString(),
                                 S("Inlezen MiFare ID van kaart.\r\nEr is al een MiFare kaart gekoppeld aan deze "
                                   "leerling. Wat wilt u doen?"),
                                 mtConfirmation,
                                 {{mrYes, S("Nieuwe kaart koppelen")},
                                  {mrNo, S("Bestaande kaart aanpassen")},
                                  {mrCancel, S("Annuleren")}});
        if (keuze != mrYes && keuze != mrNo)
            return;
        nieuw = keuze == mrYes;
    }
    TMiFareCard kaart;
    QString id;
    bool bedrukken = false;
    try {
        kaart.SetActive(true);
        kaart.StartCard();
        id = kaart.GetCardID();
        bedrukken = Qumodlg::QuestionDlg(QString(),
                                         S("Het lezen van de MiFare ID is gelukt.\r\nU kan indien U wenst de kaart "
                                           "bedrukken met de leerlinggegevens."),
                                         mtConfirmation,
                                         {{mrYes, S("Ja, druk leerlingegegevens af")},
                                          {mrNo, S("Neen, de kaart uit het toestel werpen.")}})
            == mrYes;
        kaart.EndCard(!bedrukken);
    } catch (...) {
        kaart.SetActive(false);
        throw;
    }
    kaart.SetActive(false);

    if (nieuw)
        FKaarten->Append();
    else
        FKaarten->Edit();
    try {
        FKaarten->FieldByName(S("CE_CARDTYPE"))->SetAsInteger(cTypeMiFare);
        FKaarten->FieldByName(S("CE_CARDID"))->SetAsString(id);
        FKaarten->Post();
    } catch (...) {
        if (FKaarten->State() != dsBrowse)
            FKaarten->Cancel();
        throw;
    }
    if (!bedrukken)
        return;
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* pm = Printmanager::PrintManager();
    pm->PushPrintOptions(true);
    try {
        pm->Options().ShowPrinterSetup = true;
        if (!kaart.GetPrinterText().isEmpty())
            pm->Options().PrinterName = kaart.GetPrinterText();
        Print(S(cMiFareRapport));
    } catch (...) {
        pm->PopPrintOptions();
        throw;
    }
    pm->PopPrintOptions();
}

void TCardDefBaseForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("LL_ID=") + FKaarten->FieldByName(S("CE_SOURCE_FK"))->AsString();
    TDataSource* instelling = FMaster ? FindDataSourceWithField(FMaster, S("IS_ID")) : nullptr;
    TDataSet* ds = instelling ? instelling->DataSet() : nullptr;
    params << S("IS_ID=") + (ds ? ds->FieldByName(S("IS_ID"))->AsString() : S("-1"));
    params << S("SC_ID=") + (ds && ds->FindField(S("SC_ID")) ? ds->FieldByName(S("SC_ID"))->AsString() : S("-1"));
    TQumoDBForm::DoOnGetPrintParams(params);
}

TLeerlingCardDefForm::TLeerlingCardDefForm(QWidget* parent) : TLeerlingCardDefForm(parent, "TLeerlingCardDefForm") {}

TLeerlingCardDefForm::TLeerlingCardDefForm(QWidget* parent, const char* className)
    : TCardDefBaseForm(parent, {className, "DSPCardDefLL", "DSPLeerlingBioMetrie", "LL_ID", 1, true})
{
}

TSearchLLCardDefForm::TSearchLLCardDefForm(QWidget* parent) : TLeerlingCardDefForm(parent, "TSearchLLCardDefForm") {}

TPersoneelCardDefForm::TPersoneelCardDefForm(QWidget* parent)
    : TCardDefBaseForm(parent, {"TPersoneelCardDefForm", "DSPCardDefPS", "DSPPersoneelBioMetrie", "PS_ID", 2, false})
{
}
