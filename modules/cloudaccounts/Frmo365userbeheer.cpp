#include "Frmo365userbeheer.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "CommunicatieEntiteit.h"
#include "Instellingkeuze.h"
#include "MSGraphTypes.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "O365utils.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Format.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using namespace Gebruikersbeheerregels;

constexpr auto cInstellingenProvider = "DSPO365SelectISMetOCE";
constexpr auto cEntiteitProvider = "DSPO365SelectOCEFiche";
constexpr auto cProfielenProvider = "DSPO365LicProf";
constexpr auto cReportName = "Office 365 aanmeld gegevens";
constexpr int cLicentieBit = 4;
constexpr int cGeenExtraGebruikerBit = 32;
constexpr auto cOphalen = "&Ophalen";
constexpr auto cLeegMaken = "&Leeg maken";

TQumoDBgrid* Grid(QWidget* parent, const char* name, TDataSource* source)
{
    auto* grid = Named<TQumoDBgrid>(S(name), parent);
    grid->SetDataSource(source);
    return grid;
}

} // namespace

TO365UserBeheerBaseForm::TO365UserBeheerBaseForm(const TUserBeheerVariant& variant, QWidget* parent)
    : TQumoDBForm(parent), FVariant(variant)
{
    SetCaption(FVariant.Caption);
    SetTabCaption(FVariant.TabCaption);
    SetGroup(S("Office365"));
    SetDefaultBrowserForm(FVariant.DefaultMaster);

    FCDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FCDSInstellingen->SetReadOnly(true);
    FCDSInstellingen->AddNamedFilter(S("CommEntLL"), S("IS_OFFICECOMMENTITEITLL_FK IS NOT NULL"), false);
    FCDSInstellingen->AddNamedFilter(S("CommEntPS"), S("IS_OFFICECOMMENTITEITPS_FK IS NOT NULL"), false);
    FCDSInstellingen->SetNamedFilterActive(FVariant.InstellingFilter, true);
    if (FVariant.Leerlingen)
        FCDSEntiteit = CreateClientDataSet(S(cEntiteitProvider), S("CDSEntiteit"));

    FCDSProfielen = CreateClientDataSet(S(cProfielenProvider), S("CDSProfielen"));
    FCDSProfielen->SetReadOnly(true);
    FCDSProfielen->SetIndexFieldNames(S("OLP_CODE"));

    const auto reviewSet = [this](const char* name, const QString& filter, bool toekomst) {
        TQumoClientDataSet* ds = CreateClientDataSet(FVariant.Provider, S(name));
        ds->SetIDField(S("J_ID"));
        ds->SetCheckField(S("J_BOOLEAN1"));
        ds->SetIndexFieldNames(FVariant.Sortering);
        ds->AddNamedFilter(FVariant.FilterGeenToekomst, S("J_BOOLEAN2 IS NULL OR J_BOOLEAN2 <> '+'"), false);
        ds->AddNamedFilter(FVariant.FilterToekomst, S("J_BOOLEAN2 = '+'"), false);
        ds->SetNamedFilterActive(filter, true);
        ds->AddCalcField(S("OFF_LICENTIE"), TFieldType::ftBoolean, 0);
        ds->OnCalcFields = [](TDataSet& dataSet) {
            dataSet.FieldByName(S("OFF_LICENTIE"))
                ->SetValue((dataSet.FieldByName(S("OFF_FLAGS"))->AsInteger() & cLicentieBit) != 0);
        };
        ds->AfterOpen = [this, toekomst](TDataSet& dataSet) {
            ToonVelden(dataSet, toekomst);
            for (int i = 0; i < dataSet.FieldCount(); ++i)
                dataSet.Fields(i)->SetReadOnly(toekomst || dataSet.Fields(i)->FieldName() != QLatin1String("J_BOOLEAN1"));
        };
        if (toekomst)
            ds->SetReadOnly(true);
        return ds;
    };
    FCDSOverzicht = reviewSet("CDSOverzicht", FVariant.FilterGeenToekomst, false);
    FCDSToekomst = reviewSet("CDSToekomst", FVariant.FilterToekomst, true);
    FDSOverzicht = CreateDataSource(FCDSOverzicht);
    FDSToekomst = CreateDataSource(FCDSToekomst);
    FDSOverzicht->OnStateChange = [this](TDataSource&) { UpdateButtons(); };
    FDSOverzicht->OnDataChange = [this](TDataSource&, TField*) { UpdateButtons(); };
    SetMainDataSource(FDSOverzicht);
    Screenrights::NoInsertOrDelete(*this);

    AddReportDef(S(cReportName), FVariant.Sjabloon, true);
    OnEnableReportDataset = [this](TQumoForm&, const QString& name) {
        return name.compare(FVariant.DataNaam, Qt::CaseInsensitive) == 0;
    };
    OnGetReportDataFile = [this](TQumoForm&, const QString& name, QString& fileName) {
        SchrijfAfdruk(name, fileName);
    };
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("IS_ID=%1").arg(Instelling());
    };

    BuildLayout();
    FLProfiel->setVisible(false);
    FLUProfiel->setVisible(false);
    UpdateToekomst();
    UpdateButtons();
}

TO365UserBeheerBaseForm::~TO365UserBeheerBaseForm() = default;

void TO365UserBeheerBaseForm::BuildLayout()
{
    QFormLayout* form = O365utils::InstellingPaneel(this, FCDSInstellingen, FLUInstelling, FLInstellingNaam,
                                                   [this] { InstellingChange(); });
    auto* top = form->parentWidget();

    FCBActie = Named<QComboBox>(S("CBActie"), top);
    const QList<TActie> acties = Acties();
    for (const TActie& actie : acties) {
        if (actie.Waarde == ActieAfdrukken)
            FPrintIndex = FCBActie->count();
        FCBActie->addItem(actie.Tekst, actie.Waarde);
    }
    FCBActie->setMaxVisibleItems(FCBActie->count());
    FCBActie->setCurrentIndex(-1);
    connect(FCBActie, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { ActieChange(); }); });
    form->addRow(S("Wat wil je doen?"), FCBActie);

    FCBSelectie = Named<QComboBox>(S("CBSelectie"), top);
    FCBSelectie->addItems(FVariant.Selecties);
    FCBSelectie->setCurrentIndex(-1);
    connect(FCBSelectie, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { SelectieChange(); }); });
    form->addRow(S("Wie wil je ophalen?"), FCBSelectie);

    FEDDatum = Named<TQumoDBDateEdit>(S("EDDatum"), top);
    FEDDatum->SetDate(Adminprefs::WerkDatum().date());
    connect(FEDDatum, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    form->addRow(S("Datum"), FEDDatum);

    FCBToekomst = Named<QCheckBox>(S("CBToekomst"), top);
    FCBToekomst->setText(FVariant.ToekomstTekst + QLatin1Char('\n') + S("ook ophalen als te verwijderen (niet aan te raden)"));
    form->addRow(FCBToekomst);

    FLUProfiel = Named<TQumoLookupEdit>(S("LUProfiel"), top);
    FLUProfiel->SetLookupDataSet(FCDSProfielen, S("OLP_ID"), S("OLP_CODE"));
    FLUProfiel->SetSearchTitle(S("Selecteer een licentieprofiel"));
    FLUProfiel->OnChange = [this] { UpdateButtons(); };
    FLProfiel = new QLabel(S("Licentieprofiel"), top);
    form->addRow(FLProfiel, FLUProfiel);

    FLMelding = Named<QLabel>(S("LMelding"), top);
    FLMelding->setWordWrap(true);
    FLMelding->setText(S("Zie je een leerling niet staan? Dan heeft deze leerling waarschijnlijk al één of meerdere "
                         "gekoppelde O365 gebruiker(s). Gelieve hiervoor het scherm ‘Domein switch’ in de O365 module "
                         "te gebruiken"));
    FLMelding->setVisible(false);
    form->addRow(FLMelding);

    const auto button = [this, top](const char* name, const QString& caption) {
        auto* b = Named<QPushButton>(S(name), caption, top);
        return b;
    };
    FBOphalen = button("BOphalen", S(cOphalen));
    FBUitvoeren = button("BUitvoeren", S("&Uitvoeren"));
    FBAlles = button("BSelecteerAlles", S("Selecteer &alles"));
    FBNiets = button("BSelecteerNiets", S("Selecteer &niets"));
    connect(FBOphalen, &QPushButton::clicked, this, Guarded([this] {
        if (FVoorbereid)
            LeegMaken();
        else
            Ophalen();
    }));
    connect(FBUitvoeren, &QPushButton::clicked, this, Guarded([this] {
        if (FCBActie->currentIndex() == FPrintIndex)
            PrintFiches();
        else
            Uitvoeren();
    }));
    connect(FBAlles, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(true); }));
    connect(FBNiets, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(false); }));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {FBOphalen, FBUitvoeren, FBAlles, FBNiets})
        buttons->addWidget(b);
    buttons->addStretch(1);
    form->addRow(buttons);

    FEDFilter = Named<QLineEdit>(S("EDFilter"), this);
    FEDFilter->setToolTip(S("Geef hier een filterwaarde in (bijvoorbeeld 1A)"));
    connect(FEDFilter, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { SnelFilter(); }); });
    FCBFilterVeld = Named<QComboBox>(S("CBFilterVeld"), this);
    FCBFilterVeld->addItem(QString(), QString());
    O365utils::EscapeWistKeuze(FCBFilterVeld);
    connect(FCBFilterVeld, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { SnelFilter(); }); });
    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(S("Filteren op:"), this));
    filter->addWidget(FEDFilter, 1);
    filter->addWidget(new QLabel(S("Enkel op veld:"), this));
    filter->addWidget(FCBFilterVeld);

    FPages = Named<QTabWidget>(S("PCOverzicht"), this);
    FGROverzicht = Grid(FPages, "GROverzicht", FDSOverzicht);
    FGROverzicht->SetCheckField(S("J_BOOLEAN1"));
    FGROverzicht->Model().SetCheckBoxField(S("OFF_LICENTIE"));
    FGROverzicht->SetReadOnly(false);
    FGRToekomst = Grid(FPages, "GRToekomst", FDSToekomst);
    FGRToekomst->SetReadOnly(true);
    FPages->addTab(FGROverzicht, S("Overzicht"));
    FPages->addTab(FGRToekomst, FVariant.ToekomstTab);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addLayout(filter);
    layout->addWidget(FPages, 1);
    resize(950, 650);
}

void TO365UserBeheerBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FJobID = -1;
    if (master) {
        Adminprefs::InitInstellingLookup(FLUInstelling, master);
        if (FVariant.Leerlingen) {
            FMasterEntiteit = FindDataSourceWithField(master, FVariant.EntiteitVeld);
            if (!FMasterEntiteit || !FMasterEntiteit->DataSet())
                Qumoutils::RaiseClientError(S("Interne fout: veld %s niet gevonden"), {FVariant.EntiteitVeld});
        }
    }
    if (FLUInstelling->LookupDataSet() == FCDSInstellingen && !FCDSInstellingen->Active())
        FCDSInstellingen->Open();
    InstellingChange();
}

QString TO365UserBeheerBaseForm::GetReportFileName(const QString& reportName)
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    if (reportName.compare(S(cReportName), Qt::CaseInsensitive) == 0)
        return manager ? manager->ReportFileOrShipped(FVariant.Sjabloon, S(":/cloudaccounts/reports")) : FVariant.Sjabloon;
    return TQumoDBForm::GetReportFileName(reportName);
}

int TO365UserBeheerBaseForm::Actie() const
{
    return FCBActie->currentIndex() < 0 ? -1 : FCBActie->currentData().toInt();
}

int TO365UserBeheerBaseForm::Selectie() const
{
    return FCBSelectie->currentIndex();
}

int TO365UserBeheerBaseForm::Instelling() const
{
    return int(FLUInstelling->GetLookupID());
}

int TO365UserBeheerBaseForm::Profiel() const
{
    return Actie() == ActieLicentieToekennen ? int(FLUProfiel->GetLookupID()) : -1;
}

int TO365UserBeheerBaseForm::Entiteit() const
{
    if (FVariant.Leerlingen && FMasterEntiteit && FMasterEntiteit->DataSet()
        && FMasterEntiteit->DataSet()->FieldByName(S("IS_ID"))->AsInteger() == Instelling()) {
        const TField* field = FMasterEntiteit->DataSet()->FieldByName(FVariant.EntiteitVeld);
        return field->IsNull() ? -1 : field->AsInteger();
    }
    TDataSet* list = FLUInstelling->LookupDataSet();
    if (!list || !list->Active() || Instelling() < 0)
        return -1;
    const QVariant value = list->Lookup(S("IS_ID"), Instelling(), FVariant.EntiteitVeld);
    return value.isNull() ? -1 : value.toInt();
}

void TO365UserBeheerBaseForm::InstellingChange()
{
    FLInstellingNaam->setText(Instellingkeuze::Naam(*FLUInstelling));
    if (Actie() == ActieLicentieToekennen)
        VernieuwProfielen();
    UpdateButtons();
}

void TO365UserBeheerBaseForm::ActieChange()
{
    const bool licentie = Actie() == ActieLicentieToekennen;
    FLProfiel->setVisible(licentie);
    FLUProfiel->setVisible(licentie);
    if (licentie)
        VernieuwProfielen();
    UpdateToekomst();
    UpdateButtons();
}

void TO365UserBeheerBaseForm::SelectieChange()
{
    UpdateToekomst();
    UpdateButtons();
}

void TO365UserBeheerBaseForm::VernieuwProfielen()
{
    int entiteit = -1;
    if (FVariant.Leerlingen) {
        entiteit = Entiteit();
    } else {
        TDataSet* list = FLUInstelling->LookupDataSet();
        if (!list || !list->Active() || list->Lookup(S("IS_ID"), Instelling(), S("IS_ID")).isNull())
            Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen"));
        entiteit = Entiteit();
    }
    if (!FCDSProfielen->Active() || FCDSProfielen->ParamByName(S("OCE_ID"))->Value().toInt() != entiteit) {
        FCDSProfielen->Close();
        FCDSProfielen->ParamByName(S("OCE_ID"))->SetValue(entiteit);
        FCDSProfielen->Open();
    } else if (FVariant.Leerlingen) {
        FCDSProfielen->Refresh();
    }
    FCDSProfielen->Last();
    FCDSProfielen->First();
    FLUProfiel->SetLookupID(FCDSProfielen->RecordCount() == 1 ? FCDSProfielen->FieldByName(S("OLP_ID"))->AsInteger()
                                                                : -1);
}

void TO365UserBeheerBaseForm::UpdateToekomst()
{
    const bool toon = ToonToekomst(FCBActie->currentIndex() >= 0, Actie(), Selectie());
    FPages->setTabVisible(1, toon);
    FCBToekomst->setVisible(toon);
    if (!toon)
        FCBToekomst->setChecked(false);
}

void TO365UserBeheerBaseForm::UpdateButtons()
{
    if (!FBOphalen)
        return;
    const bool kan = Instelling() >= 0 && FCBActie->currentIndex() >= 0 && Selectie() >= 0 && FEDDatum->Date().isValid()
                     && (Actie() != ActieLicentieToekennen || FLUProfiel->GetLookupID() >= 0);
    FBOphalen->setText(S(FVoorbereid ? cLeegMaken : cOphalen));
    FBOphalen->setEnabled(FVoorbereid || kan);
    FBUitvoeren->setText(FCBActie->currentIndex() == FPrintIndex && FPrintIndex >= 0 ? S("Print fiches")
                                                                                     : S("&Uitvoeren"));
    const bool rijen = FCDSOverzicht->Active() && !FCDSOverzicht->IsEmpty();
    FBUitvoeren->setEnabled(rijen);
    FBAlles->setEnabled(rijen);
    FBNiets->setEnabled(rijen);
}

QVariant TO365UserBeheerBaseForm::JobData(bool voorbereiden) const
{
    const int actie = voorbereiden ? JobActie(Actie()) : Actie();
    return BeheerJobData(Instelling(), Entiteit(), actie, Selectie(), FEDDatum->Date(), FCBToekomst->isChecked(),
                         Profiel());
}

void TO365UserBeheerBaseForm::Ophalen()
{
    if (!FBOphalen->isEnabled() || FVoorbereid)
        return;
    if (FVariant.Leerlingen && FCDSEntiteit) {
        const int entiteit = Entiteit();
        if (entiteit >= 0)
            FCDSEntiteit->RefreshParam(S("OCE_ID"), entiteit);
    }
    CheckPlausibel(FVariant.Teksten, Actie(), Selectie());
    FVoorbereid = true;
    UpdateButtons();
    if (FVariant.Leerlingen && Actie() == ActieCreatie && FCDSEntiteit && FCDSEntiteit->Active()
        && !FCDSEntiteit->IsEmpty()
        && (FCDSEntiteit->FieldByName(S("OCE_FLAGSBIS"))->AsInteger() & cGeenExtraGebruikerBit) != 0)
        FLMelding->setVisible(true);
    for (QWidget* control : QList<QWidget*>{FLUInstelling, FCBActie, FCBSelectie, FEDDatum, FCBToekomst})
        control->setEnabled(false);
    if (FVariant.Leerlingen)
        FLUProfiel->setEnabled(false);
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(JobGebruikersbeheer, FJobID, QVariant());
    PrepareJob(JobGebruikersbeheer, FJobID, JobData(true));
    OpenGrids();
    UpdateButtons();
}

void TO365UserBeheerBaseForm::OpenGrids()
{
    for (TQumoClientDataSet* ds : {FCDSOverzicht, FCDSToekomst}) {
        ds->Close();
        ds->ParamByName(S("J_JOBID"))->SetValue(FJobID);
        ds->ParamByName(S("J_JOBTYPE"))->SetValue(JobGebruikersbeheer);
        ds->Open();
    }
    if (FCBFilterVeld->count() == 1) {
        for (int i = 0; i < FCDSOverzicht->FieldCount(); ++i) {
            const TField* field = FCDSOverzicht->Fields(i);
            if (field->Visible() && !field->IsCalculated()
                && (field->DataType() == TFieldType::ftString || field->DataType() == TFieldType::ftInteger)
                && field->FieldName() != QLatin1String("J_BOOLEAN1"))
                FCBFilterVeld->addItem(field->DisplayLabel(), field->FieldName());
        }
    }
    SnelFilter();
}

void TO365UserBeheerBaseForm::SluitGrids()
{
    FEDFilter->blockSignals(true);
    FEDFilter->clear();
    FEDFilter->blockSignals(false);
    O365utils::Filter0365DataSet(*FCDSOverzicht, QString(), QString());
    FCDSOverzicht->Close();
    FCDSToekomst->Close();
}

void TO365UserBeheerBaseForm::SnelFilter()
{
    if (!FCDSOverzicht->Active())
        return;
    O365utils::Filter0365DataSet(*FCDSOverzicht, FEDFilter->text(), FCBFilterVeld->currentData().toString());
    UpdateButtons();
}

void TO365UserBeheerBaseForm::Uitvoeren()
{
    if (!FBUitvoeren->isEnabled())
        return;
    if (FCDSOverzicht->State() == dsEdit || FCDSOverzicht->State() == dsInsert)
        FCDSOverzicht->Post();
    if (FCDSOverzicht->ChangeCount() > 0)
        FCDSOverzicht->ApplyUpdates(0);
    const QString tekst = ExecuteJob(JobGebruikersbeheer, FJobID, JobData(false));
    if (!tekst.isEmpty()) {
        // The server said why it queued nothing: the review stays as it is.
        Qumodlg::QumoError(tekst);
        return;
    }
    Qumodlg::QumoMessage(Sysutils::Format(S("De '%s' acties zijn in de wachtrij geplaatst."), {ActieTekst(Actie())}));
    LeegMaken();
}

void TO365UserBeheerBaseForm::LeegMaken()
{
    FCBToekomst->setChecked(false);
    SluitGrids();
    FVoorbereid = false;
    FCBActie->setCurrentIndex(-1);
    FCBSelectie->setCurrentIndex(-1);
    for (QWidget* control : QList<QWidget*>{FLUInstelling, FCBActie, FCBSelectie, FEDDatum, FCBToekomst, FLUProfiel})
        control->setEnabled(true);
    FLMelding->setVisible(false);
    UpdateToekomst();
    UpdateButtons();
}

void TO365UserBeheerBaseForm::SelecteerAlles(bool selected)
{
    if (!FCDSOverzicht->Active())
        return;
    FCDSOverzicht->DisableControls();
    try {
        FCDSOverzicht->SetSelectedField(S("J_BOOLEAN1"), selected);
    } catch (...) {
        FCDSOverzicht->EnableControls();
        throw;
    }
    FCDSOverzicht->EnableControls();
}

void TO365UserBeheerBaseForm::PrintFiches()
{
    if (!FBUitvoeren->isEnabled())
        return;
    if (FCDSOverzicht->State() == dsEdit)
        FCDSOverzicht->Post();
    const QString prefix =
        FVariant.Leerlingen ? CommunicatieEntiteit::PaswoordPrefixLL() : CommunicatieEntiteit::PaswoordPrefixPS();
    // Anyone who knows the program knows the shipped prefix: say so before
    // the passwords are printed.
    if (CommunicatieEntiteit::IsShippedPaswoordPrefix(prefix))
        Qumodlg::MessageDlg(CommunicatieEntiteit::ShippedPaswoordPrefixWarning(
                                FVariant.Leerlingen ? TCommunicatieEntiteitType::cetLeerling
                                                    : TCommunicatieEntiteitType::cetPersoneel),
                            mtWarning, mbOK);
    // The sheets' data holds default passwords: it lives in a folder of this
    // user only, for as long as the print takes.
    FAfdrukDir = std::make_unique<QTemporaryDir>();
    if (!FAfdrukDir->isValid())
        Qumoutils::RaiseClientError(S("Kon geen tijdelijke map maken voor de aanmeldgegevens."));
    QFile::setPermissions(FAfdrukDir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    FAfdrukMap = FAfdrukDir->path();
    try {
        Preview(S(cReportName));
    } catch (...) {
        FAfdrukBestand.clear();
        FAfdrukDir.reset();
        throw;
    }
    FAfdrukBestand.clear();
    FAfdrukDir.reset();
}

void TO365UserBeheerBaseForm::SchrijfAfdruk(const QString& dataName, QString& fileName)
{
    if (dataName.compare(FVariant.DataNaam, Qt::CaseInsensitive) != 0 || !FAfdrukDir)
        return;
    const QString bestand = QDir(FAfdrukDir->path()).filePath(FVariant.DataNaam + S(".cds"));
    QFile::remove(bestand);
    TDataSet afdruk;
    afdruk.SetName(FVariant.DataNaam);
    MaakAfdrukVelden(afdruk);
    afdruk.CreateDataSet();
    const QString prefix =
        FVariant.Leerlingen ? CommunicatieEntiteit::PaswoordPrefixLL() : CommunicatieEntiteit::PaswoordPrefixPS();
    const qint64 huidig = FCDSOverzicht->IsEmpty() ? -1 : FCDSOverzicht->FieldByName(S("J_ID"))->AsLargeInt();
    FCDSOverzicht->DisableControls();
    try {
        for (FCDSOverzicht->First(); !FCDSOverzicht->Eof(); FCDSOverzicht->Next()) {
            if (FCDSOverzicht->FieldByName(S("J_BOOLEAN1"))->AsString() != QLatin1String("+"))
                continue;
            const QString paswoord = TMSGraphTypes::GenerateDefaultPassword(
                prefix, FCDSOverzicht->FieldByName(FVariant.UserVeld)->AsInteger());
            afdruk.Append();
            VulAfdrukRij(afdruk, *FCDSOverzicht, paswoord);
            afdruk.Post();
        }
    } catch (...) {
        FCDSOverzicht->EnableControls();
        throw;
    }
    if (huidig >= 0)
        FCDSOverzicht->Locate(S("J_ID"), huidig);
    FCDSOverzicht->EnableControls();
    afdruk.MergeChangeLog();
    afdruk.SaveToFile(bestand);
    QFile::setPermissions(bestand, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    FAfdrukBestand = bestand;
    fileName = bestand;
}

// --- the pupils' screen

namespace {

TUserBeheerVariant LeerlingVariant()
{
    TUserBeheerVariant v;
    v.Leerlingen = true;
    v.Caption = S("Office365: Gebruikersbeheer leerlingen");
    v.TabCaption = S("Gebruikersbeheer leerlingen");
    v.DefaultMaster = S("TO365InstellingenLLEntiteitenForm");
    v.EntiteitVeld = S("IS_OFFICECOMMENTITEITLL_FK");
    v.InstellingFilter = S("CommEntLL");
    v.Provider = S("DSPO365LLUserBeheer");
    v.FilterGeenToekomst = S("NoFutureIU");
    v.FilterToekomst = S("FutureIU");
    v.Sortering = S("LL_NAAM;LL_VOORNAAM");
    v.Selecties = {S("leerlingen met actieve loopbaan OP datum"), S("leerlingen met actieve loopbaan OP of NA datum"),
                   S("leerlingen uitgeschreven VOOR datum")};
    v.ToekomstTekst = S("Gebruikers met inschrijvingen in de toekomst binnen de entiteit");
    v.ToekomstTab = S("Leerlingen met inschrijving in de toekomst binnen de communicatieentiteit");
    v.Teksten = LeerlingTeksten();
    v.Sjabloon = S("O365LLUserFicheGroep.arf");
    v.DataNaam = S("O365LLUsers");
    v.UserVeld = S("LL_USER_FK");
    return v;
}

TUserBeheerVariant PersoneelVariant()
{
    TUserBeheerVariant v;
    v.Leerlingen = false;
    v.Caption = S("Office365: Gebruikersbeheer personeel");
    v.TabCaption = S("Gebruikersbeheer personeel");
    v.DefaultMaster = S("TO365InstellingenPSEntiteitenForm");
    v.EntiteitVeld = S("IS_OFFICECOMMENTITEITPS_FK");
    v.InstellingFilter = S("CommEntPS");
    v.Provider = S("DSPO365PSUserBeheer");
    v.FilterGeenToekomst = S("NoFutureDV");
    v.FilterToekomst = S("FutureDV");
    v.Sortering = S("PS_NAAM;PS_VOORNAAM");
    v.Selecties = {S("personeelsleden met dienstverband OP datum"), S("personeelsleden met dienstverband OP of NA datum"),
                   S("personeelsleden niet meer in dienst vanaf datum")};
    v.ToekomstTekst = S("Gebruikers met dienstverband in de toekomst binnen de entiteit");
    v.ToekomstTab = S("Personeel met dienstverband in de toekomst binnen de communicatieentiteit");
    v.Teksten = PersoneelTeksten();
    v.Sjabloon = S("O365PSUserFicheGroep.arf");
    v.DataNaam = S("O365PSUsers");
    v.UserVeld = S("PS_USER_FK");
    return v;
}

QString GebruikersNaam(TDataSet& rij)
{
    return rij.FieldByName(S("OFF_USERNAME"))->AsString() + QLatin1Char('@') + rij.FieldByName(S("OFF_DOMAIN"))->AsString();
}

} // namespace

TO365LLUserBeheerForm::TO365LLUserBeheerForm(QWidget* parent) : TO365UserBeheerBaseForm(LeerlingVariant(), parent) {}

void TO365LLUserBeheerForm::ToonVelden(TDataSet& dataSet, bool toekomst)
{
    dataSet.ShowOnlyFields({{"J_BOOLEAN1", "Selecteren"},
                            {"LL_NAAM", "Naam"},
                            {"LL_VOORNAAM", "Voornaam"},
                            {"KL_CODE", "Klas"},
                            {"LB_VAN", "Van"},
                            {"LB_TOT", "Tot"},
                            {"GRAAD", "Graad"},
                            {"LEERJAAR", "Leerjaar"},
                            {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                            {"IU_DATUMINSCHRIJVING", "Datuminschrijving"},
                            {"IU_DATUMUITSCHRIJVING", "Datumuitschrijving"},
                            {"AG_CODE", "Adm groep"},
                            {"AG_OMSCHRIJVING", "Adm groep omschrijving"},
                            {"OFF_LICENTIE", "Heeft licentie"}});
    if (toekomst)
        dataSet.HideFields({"J_BOOLEAN1", "OFF_LICENTIE"});
}

void TO365LLUserBeheerForm::MaakAfdrukVelden(TDataSet& afdruk)
{
    afdruk.FieldDefs().Add(S("UserName"), TFieldType::ftString, 201);
    afdruk.FieldDefs().Add(S("Voornaam"), TFieldType::ftString, 30);
    afdruk.FieldDefs().Add(S("Naam"), TFieldType::ftString, 50);
    afdruk.FieldDefs().Add(S("PW"), TFieldType::ftString, 50);
    afdruk.FieldDefs().Add(S("KL_CODE"), TFieldType::ftString, 10);
}

void TO365LLUserBeheerForm::VulAfdrukRij(TDataSet& afdruk, TDataSet& rij, const QString& paswoord)
{
    afdruk.FieldByName(S("UserName"))->SetAsString(GebruikersNaam(rij));
    afdruk.FieldByName(S("Voornaam"))->SetAsString(rij.FieldByName(S("LL_VOORNAAM"))->AsString().left(30));
    afdruk.FieldByName(S("Naam"))->SetAsString(rij.FieldByName(S("LL_NAAM"))->AsString());
    afdruk.FieldByName(S("PW"))->SetAsString(paswoord);
    afdruk.FieldByName(S("KL_CODE"))->SetAsString(rij.FieldByName(S("KL_CODE"))->AsString());
}

// --- the staff screen

TO365PSUserBeheerForm::TO365PSUserBeheerForm(QWidget* parent) : TO365UserBeheerBaseForm(PersoneelVariant(), parent) {}

void TO365PSUserBeheerForm::ToonVelden(TDataSet& dataSet, bool toekomst)
{
    dataSet.ShowOnlyFields({{"J_BOOLEAN1", "Selecteren?"},
                            {"PS_NAAM", "Naam"},
                            {"PS_VOORNAAM", "Voornaam"},
                            {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                            {"DV_VAN", "Van"},
                            {"DV_TOT", "Tot"},
                            {"OFF_LICENTIE", "Heeft licentie"}});
    if (toekomst)
        dataSet.HideFields({"J_BOOLEAN1", "OFF_LICENTIE"});
}

void TO365PSUserBeheerForm::MaakAfdrukVelden(TDataSet& afdruk)
{
    afdruk.FieldDefs().Add(S("UserName"), TFieldType::ftString, 201);
    afdruk.FieldDefs().Add(S("Voornaam"), TFieldType::ftString, 30);
    afdruk.FieldDefs().Add(S("PW"), TFieldType::ftString, 50);
    afdruk.FieldDefs().Add(S("Naam"), TFieldType::ftString, 50);
}

void TO365PSUserBeheerForm::VulAfdrukRij(TDataSet& afdruk, TDataSet& rij, const QString& paswoord)
{
    afdruk.FieldByName(S("UserName"))->SetAsString(GebruikersNaam(rij));
    afdruk.FieldByName(S("Voornaam"))->SetAsString(rij.FieldByName(S("PS_VOORNAAM"))->AsString().left(30));
    afdruk.FieldByName(S("PW"))->SetAsString(paswoord);
    afdruk.FieldByName(S("Naam"))->SetAsString(rij.FieldByName(S("PS_NAAM"))->AsString());
}
