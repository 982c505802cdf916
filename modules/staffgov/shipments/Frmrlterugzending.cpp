/*
 * Reads returned shipment files from a folder, hands the ticked ones line by line to a server job
 * and shows what that job reported. One base screen serves both variants through FPerSG: a single
 * institution or a school group. The choice on the first tab sets the ids and the folder,
 * Voorbereiden lists the files and ticks those that belong to the choice, and Verwerken runs the
 * ticked rows under one job id, FJobID, which also selects the result lists and the print. The
 * choice has to come before the listing, because Onderzoek compares each file with it.
 */
#include "Frmrlterugzending.h"

#include "Adminprefs.h"
#include "Schermdelen.h"
#include "Terugzending.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cSelectInstellingProvider = "DSPSelectInstellingSchool";
constexpr auto cSGProvider = "DSPOScholenGemeenschap";
constexpr auto cInstellingenProvider = "DSPISOverzichtSG";
constexpr auto cZerozuMapProvider = "DSPSelectZerozuMap";
constexpr auto cTerugZendingProvider = "DSPTerugZending";
constexpr auto cGetTerugzendingsIDProvider = "DSPGetTerugzendingsID";
constexpr auto cGetISfromDocProvider = "DSPTerugzendingGetISfromDoc";
constexpr auto cGetISfromISnrProvider = "DSPTerugzendingGetISfromISnr";
constexpr auto cResultProvider = "DSPTerugZendingResult";
constexpr auto cNietVerwerktProvider = "DSPTerugzendingNietVerwerkt";
constexpr auto cDocumentenProvider = "DSPDocumenten";
// Registers the print in the constructor and recognises it in GetReportFileName, so both places
// must keep using this constant.
constexpr auto cAfdruk = "Afdruk";
constexpr auto cRapport = "psterugz.arf";
constexpr int cHelpContext = 900600;
// A long file name is kept whole so it can be read back.
constexpr int cBestandLengte = 255;

// For fields the data set must have; use FieldInt where a field may be absent.
QString FieldText(TDataSet* dataSet, const char* field)
{
    return dataSet->FieldByName(S(field))->AsString();
}

// A missing field and a null both read as -1, the value this screen uses for "no id". Callers can
// therefore compare ids without a separate null test.
int FieldInt(TDataSet* dataSet, const char* field)
{
    TField* f = dataSet->FindField(S(field));
    return f && !f->IsNull() ? f->AsInteger() : -1;
}

} // namespace

QString TRLTerugzendingBase::NietVerwerktMelding()
{
    return S("Er zijn geselecteerde terugzendingsbestanden die niet verwerkt zijn.\r\nJe kan deze raadplegen op het "
             "tabblad 'Niet verwerkt'");
}

// Creates the data sets first, then the data sources on them, then the layout, because the grids
// and lookups built in BuildLayout are bound to these objects. The choice of perSG is fixed here
// and decides which lookup data sets exist at all.
TRLTerugzendingBase::TRLTerugzendingBase(bool perSG, QWidget* parent) : TQumoDBForm(parent), FPerSG(perSG)
{
    SetTabCaption(S("Terugzending "));
    SetGroup(S("Zerozu"));
    SetHelpContext(cHelpContext);

    // This list has no provider: its fields are defined here, MaakLijst creates it in memory and
    // Onderzoek fills it from the files on disk.
    FCDSBestanden = AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    FCDSBestanden->SetName(S("CDSBestanden"));
    FCDSBestanden->FieldDefs().Add(S("Selected"), TFieldType::ftBoolean);
    FCDSBestanden->FieldDefs().Add(S("Bestand"), TFieldType::ftString, cBestandLengte);
    FCDSBestanden->FieldDefs().Add(S("Zending"), TFieldType::ftString, 20);
    FCDSBestanden->FieldDefs().Add(S("Datum"), TFieldType::ftDateTime);
    FCDSBestanden->FieldDefs().Add(S("Instellingsnummer"), TFieldType::ftString, 20);
    FCDSBestanden->FieldDefs().Add(S("Instellingcode"), TFieldType::ftString, 20);
    FCDSBestanden->FieldDefs().Add(S("Instellingomschrijving"), TFieldType::ftString, 80);
    FCDSBestanden->FieldDefs().Add(S("Instellingsid"), TFieldType::ftInteger);
    FCDSBestanden->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"Selected", " "},
                             {"Bestand", "Bestand"},
                             {"Zending", "Oorspronkelijke zending"},
                             {"Datum", "Datum bestand"},
                             {"Instellingsnummer", "Instellingsnummer"},
                             {"Instellingcode", "Code Instelling"},
                             {"Instellingomschrijving", "Omschrijving instelling"}});
        ds.HideFields({"Instellingsid"});
    };

    // Only the data sets of the chosen variant are created. Code that touches FCDSSG,
    // FCDSInstellingen or FCDSSelectInstelling must first know which variant it runs in.
    if (FPerSG) {
        FCDSSG = CreateClientDataSet(S(cSGProvider), S("CDSSG"));
        FCDSSG->SetIDField(S("SG_ID"));
        FCDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    } else {
        FCDSSelectInstelling = CreateClientDataSet(S(cSelectInstellingProvider), S("CDSSelectInstelling"));
        FCDSSelectInstelling->SetIDField(S("IS_ID"));
    }
    FCDSSelectZerozuMap = CreateClientDataSet(S(cZerozuMapProvider), S("CDSSelectZerozuMap"));
    FCDSTerugZending = CreateClientDataSet(S(cTerugZendingProvider), S("CDSTerugZending"));
    FCDSTerugZending->SetIDField(S("EZ_ID"));
    FCDSGetTerugzendingsID = CreateClientDataSet(S(cGetTerugzendingsIDProvider), S("CDSGetTerugzendingsID"));
    FCDSGetISfromDoc = CreateClientDataSet(S(cGetISfromDocProvider), S("CDSGetISfromDoc"));
    FCDSGetISfromISnr = CreateClientDataSet(S(cGetISfromISnrProvider), S("CDSGetISfromISnr"));
    FCDSTerugZendingResult = CreateClientDataSet(S(cResultProvider), S("CDSTerugZendingResult"));
    FCDSTerugZendingResult->SetReadOnly(true);
    // The server delivers long texts in two parts; these calculated fields join them for the grid.
    // The sizes given here are the limits that OnCalcFields cuts the description and the event
    // text to.
    FCDSTerugZendingResult->AddCalcField(S("J_FOUTINHOUD"), TFieldType::ftString, 160);
    FCDSTerugZendingResult->AddCalcField(S("J_FOUTOMSCHRIJVING"), TFieldType::ftString, 125);
    FCDSTerugZendingResult->AddCalcField(S("J_GEBEURTENISOMSCHRIJVING"), TFieldType::ftString, 120);
    FCDSTerugZendingResult->AddCalcField(S("PS_ID"), TFieldType::ftInteger);
    FCDSTerugZendingResult->AddCalcField(S("RL_ID"), TFieldType::ftInteger);
    FCDSTerugZendingResult->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("J_FOUTINHOUD"))->SetAsString(FieldText(&ds, "J_LONGTEXT1") + FieldText(&ds, "J_LONGTEXT2"));
        ds.FieldByName(S("J_FOUTOMSCHRIJVING"))
            ->SetAsString((FieldText(&ds, "J_LONGTEXT3") + FieldText(&ds, "J_LONGTEXT4")).left(125));
        // An empty event code goes in as -1, and the text that comes back is cut to the 120
        // characters of the field.
        ds.FieldByName(S("J_GEBEURTENISOMSCHRIJVING"))
            ->SetAsString(Zerozuzending::GebeurtenisOmschrijving(FieldInt(&ds, "J_INTEGER8")).left(120));
        // Repeats the ids of the staff member and the RL under the names PS_ID and RL_ID, which
        // SetFieldsToParams passes on to the linked screens. An empty source gives -1.
        ds.FieldByName(S("PS_ID"))->SetAsInteger(FieldInt(&ds, "J_INTEGER7"));
        ds.FieldByName(S("RL_ID"))->SetAsInteger(FieldInt(&ds, "J_INTEGER6"));
    };
    // Uses FGVerwerkt, which BuildLayout makes later in the constructor. That works because this
    // data set is first opened by ToonResultaat, so it must not be opened before the layout
    // exists.
    FCDSTerugZendingResult->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_TYPERECORD", "Type record"},
                             {"J_INTEGER1", "Volgnummer terugzending lijn"},
                             {"J_INTEGER2", "ID terugzending lijn"},
                             {"J_INTEGER3", "Bericht volgnummer"},
                             {"J_INTEGER4", "ID zending lijn"},
                             {"J_INTEGER5", "ID originele document"},
                             {"J_INTEGER6", "ID originele RL"},
                             {"J_INTEGER7", "ID personeelslid"},
                             {"J_INTEGER8", "Gebeurteniscode bericht"},
                             {"J_INTEGER9", "Foutcode"},
                             {"J_INTEGER10", "ID foute lijn"},
                             {"J_INTEGER11", "ID foute veld in lijn"},
                             {"J_LONGTEXT1", "Fout Deel A"},
                             {"J_LONGTEXT2", "Fout Deel B"},
                             {"J_LONGTEXT3", "Foutomschrijving deel A"},
                             {"J_LONGTEXT4", "Foutomschrijving deel B"},
                             {"J_LONGTEXT5", "Opmerking"},
                             {"J_TEXT1", "Referentie personeelslid"},
                             {"J_TEXT2", "Naam personeelslid"},
                             {"J_TEXT3", "Voornaam personeelslid"},
                             {"J_TEXT4", "Naam veld"},
                             {"J_TEXT5", "Bestand"},
                             {"J_FOUTINHOUD", "Inhoud foute veld"},
                             {"J_FOUTOMSCHRIJVING", "Fout omschrijving"},
                             {"J_GEBEURTENISOMSCHRIJVING", "Gebeurtenis"},
                             {"PS_ID", "ID personeelslid"},
                             {"RL_ID", "ID RL"}});
        // Hidden columns stay in the data set: the calculated fields above still read their parts
        // and ids from them.
        ds.HideFields({"J_ID", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2", "J_INTEGER4", "J_INTEGER5", "J_INTEGER6",
                       "J_INTEGER7", "J_LONGTEXT1", "J_LONGTEXT2", "J_LONGTEXT3", "J_LONGTEXT4", "PS_ID", "RL_ID"});
        FGVerwerkt->SetColumnOrder({S("J_TEXT5"), S("J_INTEGER3"), S("J_INTEGER8"), S("J_GEBEURTENISOMSCHRIJVING"),
                                    S("J_TEXT1"), S("J_TEXT2"), S("J_TEXT3"), S("J_INTEGER10"), S("J_INTEGER11"),
                                    S("J_TEXT4"), S("J_INTEGER9"), S("J_FOUTOMSCHRIJVING"), S("J_FOUTINHOUD"),
                                    S("J_LONGTEXT5")});
    };
    FCDSNietVerwerkt = CreateClientDataSet(S(cNietVerwerktProvider), S("CDSNietVerwerkt"));
    FCDSNietVerwerkt->SetReadOnly(true);
    FCDSNietVerwerkt->AddCalcField(S("J_NIETVERWERKTFOUT"), TFieldType::ftString, 160);
    FCDSNietVerwerkt->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("J_NIETVERWERKTFOUT"))
            ->SetAsString(FieldText(&ds, "J_LONGTEXT1") + FieldText(&ds, "J_LONGTEXT2"));
    };
    FCDSNietVerwerkt->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_TEXT5", "Bestand"}, {"J_NIETVERWERKTFOUT", "Reden niet verwerkt"}});
        ds.HideFields({"J_ID", "J_TYPERECORD", "J_LONGTEXT1", "J_LONGTEXT2"});
    };
    FDSBestanden = CreateDataSource(FCDSBestanden);
    FDSResult = CreateDataSource(FCDSTerugZendingResult);
    FDSNietVerwerkt = CreateDataSource(FCDSNietVerwerkt);
    SetMainDataSource(FDSResult);

    AddReportDef(S(cAfdruk), S(cRapport), true);
    AddFormLink(S("Personeelsfiche"), S("Personeelsfiche"), S("TPersoneelFicheForm"));
    AddFormLink(S("Opdrachten"), S("Opdrachten"), S("TPersoneelOpdrachtenForm"));
    AddFormLink(S("Overzicht RLs"), S("Overzicht RLs"), S("TRLPerPersoneelForm"));
    AddFormLink(S("Details RL"), S("Details RL"), S("TRLDetailsForm"));
    AddFormLink(S("Cumul"), S("Cumul"), S("TPersoneelCumulForm"));
    AddFormLink(S("Adressen"), S("Adressen"), S("TPersoneelAdresForm"));
    AddFormLink(S("Gezin"), S("Gezin"), S("TPersoneelGezinForm"));
    // These names are the calculated fields of the result list, so a linked screen gets the staff
    // member and the RL of a result row.
    SetFieldsToParams({S("PS_ID"), S("RL_ID")});

    // The date can be set only after this call, since it creates the date edit.
    BuildLayout();
    // The working date is the starting value; DoRestoreQumoFormSettings replaces it when the
    // settings are read back.
    FLaatste = Adminprefs::WerkDatum();
    FDEVanaf->SetDate(FLaatste.date());
    UpdateActions();
}

// Owns: the return-shipment model and job 68.
TRLTerugzendingBase::~TRLTerugzendingBase()
{
    SilenceData();
    FZending.reset();
    // Verwerken asks for a job id the first time it runs, so without an id there are no job rows
    // to remove.
    if (FJobID <= 0)
        return;
    // An exception may not leave a destructor, so a failing clean-up is swallowed here.
    try {
        CleanJob(JobTerugzending, FJobID, QVariant());
    } catch (...) {
        // The server drops the job's rows with the session in any case.
    }
}

// Builds the four tabs in the order of the work: choices, file list, processed, not processed. The
// signals are connected at the end, when every control their handlers touch exists.
void TRLTerugzendingBase::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    FPages = Named<QTabWidget>(S("PCTerugzending"), this);
    layout->addWidget(FPages);

    FTSKeuzes = Named<QWidget>(S("TSKeuzes"), FPages);
    auto* form = new QFormLayout(FTSKeuzes);
    // One edit serves both variants; only its name, its lookup list and its handler differ. FISID
    // or FSGID holds its id, depending on FPerSG.
    FLEInstelling = Named<TQumoLookupEdit>(FPerSG ? S("LEScholengemeenschap") : S("LEInstelling"), FTSKeuzes);
    if (FPerSG) {
        FLEInstelling->SetLookupDataSet(FCDSSG, S("SG_ID"), S("SG_NUMMER"));
        FLEInstelling->SetSearchTitle(S("Scholengemeenschap"));
    } else {
        FLEInstelling->SetLookupDataSet(FCDSSelectInstelling, S("IS_ID"), S("IS_CODE"));
        FLEInstelling->SetSearchTitle(S("Instelling"));
    }
    FLInstelling = Named<QLabel>(S("LInstellingNaam"), FTSKeuzes);
    auto* isRow = new QHBoxLayout;
    isRow->addWidget(FLEInstelling, 1);
    isRow->addWidget(FLInstelling, 2);
    auto* isCaption = new QLabel(FPerSG ? S("&Scholengemeenschap") : S("&Instelling"), FTSKeuzes);
    isCaption->setBuddy(FLEInstelling->Editor());
    form->addRow(isCaption, isRow);

    FDEVanaf = Named<TQumoDBDateEdit>(S("DEVanaf"), FTSKeuzes);
    FBLeeg = Named<QPushButton>(S("BVanafLeeg"), S("Leeg"), FTSKeuzes);
    FBVandaag = Named<QPushButton>(S("BVanafVandaag"), S("Vandaag"), FTSKeuzes);
    auto* vanafRow = new QHBoxLayout;
    vanafRow->addWidget(FDEVanaf, 1);
    vanafRow->addWidget(FBLeeg);
    vanafRow->addWidget(FBVandaag);
    auto* vanafCaption = new QLabel(S("&Vanaf"), FTSKeuzes);
    vanafCaption->setBuddy(FDEVanaf);
    form->addRow(vanafCaption, vanafRow);

    FDEMap = Named<QLineEdit>(S("DEMap"), FTSKeuzes);
    auto* mapCaption = new QLabel(S("&Map"), FTSKeuzes);
    mapCaption->setBuddy(FDEMap);
    form->addRow(mapCaption, FDEMap);
    FBVoorbereiden = Named<QPushButton>(S("BVoorbereiden"), S("V&oorbereiden"), FTSKeuzes);
    form->addRow(QString(), FBVoorbereiden);
    FPages->addTab(FTSKeuzes, S("Keuzes"));

    FTSTerugzendingen = Named<QWidget>(S("TSTerugzendingen"), FPages);
    auto* lijst = new QVBoxLayout(FTSTerugzendingen);
    FGBestanden = Schermdelen::Grid(FTSTerugzendingen, "GBestanden", FDSBestanden);
    // The Selected field is shown as a tick box. The grid has to be writable for the user to
    // change it, and Verwerken reads the ticks back from the data set.
    FGBestanden->SetCheckField(S("Selected"));
    FGBestanden->SetReadOnly(false);
    lijst->addWidget(FGBestanden, 1);
    auto* knoppen = new QHBoxLayout;
    FBVerwerken = Named<QPushButton>(S("BVerwerken"), S("V&erwerken"), FTSTerugzendingen);
    FBSelectNiets = Named<QPushButton>(S("BSelectNiets"), S("Selecteer &niets"), FTSTerugzendingen);
    FBSelectAlles = Named<QPushButton>(S("BSelectAlles"), S("Selecteer &alles"), FTSTerugzendingen);
    for (QPushButton* b : {FBVerwerken, FBSelectNiets, FBSelectAlles})
        knoppen->addWidget(b);
    knoppen->addStretch(1);
    lijst->addLayout(knoppen);
    FPages->addTab(FTSTerugzendingen, S("Terugzendingen"));

    FTSVerwerkt = Named<QWidget>(S("TSVerwerkt"), FPages);
    auto* verwerkt = new QVBoxLayout(FTSVerwerkt);
    FGVerwerkt = Schermdelen::Grid(FTSVerwerkt, "GVerwerkt", FDSResult);
    verwerkt->addWidget(FGVerwerkt);
    FPages->addTab(FTSVerwerkt, S("Verwerkt"));

    FTSNietVerwerkt = Named<QWidget>(S("TSNietVerwerkt"), FPages);
    auto* niet = new QVBoxLayout(FTSNietVerwerkt);
    FGNietVerwerkt = Schermdelen::Grid(FTSNietVerwerkt, "GNietVerwerkt", FDSNietVerwerkt);
    niet->addWidget(FGNietVerwerkt);
    FPages->addTab(FTSNietVerwerkt, S("Niet Verwerkt"));

    // A second way to start Verwerken; UpdateActions enables it together with the button.
    FALezen = Named<QAction>(S("ALezen"), S("&Lezen"), this);
    addAction(FALezen);

    // DoSetMasterBrowser also calls this handler directly, so it must be set before a browser is
    // attached.
    FLEInstelling->OnChange = [this] {
        if (FPerSG)
            SGChange();
        else
            InstellingChange();
    };
    connect(FDEVanaf, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    // FTheMap is the folder as the file code uses it, ending in a separator so that a file name
    // can be put right behind it. It follows the edit on each change, whether the user typed it or
    // ZetMap filled it in.
    connect(FDEMap, &QLineEdit::textChanged, this, [this](const QString& text) {
        FTheMap = text.isEmpty() ? QString() : Adminprefs::WithTrailingSeparator(text);
        UpdateActions();
    });
    // Emptying the date also disables the prepare button, through the textChanged signal.
    connect(FBLeeg, &QPushButton::clicked, this, [this] { FDEVanaf->clear(); });
    connect(FBVandaag, &QPushButton::clicked, this, Guarded([this] { FDEVanaf->SetDate(QDate::currentDate()); }));
    connect(FBVoorbereiden, &QPushButton::clicked, this, Guarded([this] { Voorbereiden(); }));
    connect(FBVerwerken, &QPushButton::clicked, this, Guarded([this] { Verwerken(); }));
    connect(FALezen, &QAction::triggered, this, Guarded([this] { Verwerken(); }));
    connect(FBSelectAlles, &QPushButton::clicked, this, Guarded([this] { SelectAll(true); }));
    connect(FBSelectNiets, &QPushButton::clicked, this, Guarded([this] { SelectAll(false); }));
    resize(950, 600);
}

// Derives the state of the buttons from the controls and the file list. Nothing is remembered, so
// it can be called at any moment and must be called after each change of the choice or the list.
void TRLTerugzendingBase::UpdateActions()
{
    // Before the layout is built there are no buttons to set.
    if (!FBVoorbereiden)
        return;
    // An empty date edit can still hold the slashes of its mask, so that text counts as empty as
    // well.
    const QString datum = FDEVanaf->text();
    FBVoorbereiden->setEnabled(!FLEInstelling->Text().trimmed().isEmpty() && !datum.trimmed().isEmpty() &&
                               datum != S("  /  /    ") && !FDEMap->text().isEmpty());
    // One row in the list is enough, ticked or not. With no ticked row Verwerken processes no file
    // and still shows the result lists.
    const bool rows = FCDSBestanden->Active() && !FCDSBestanden->IsEmpty();
    FBVerwerken->setEnabled(rows);
    FALezen->setEnabled(rows);
    FBSelectAlles->setEnabled(rows);
    FBSelectNiets->setEnabled(rows);
}

void TRLTerugzendingBase::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    // This data set exists only in the group variant, so the test also picks the variant. The
    // filter keeps the row with id 0 out of the choice.
    if (FCDSSG) {
        FCDSSG->Open();
        FCDSSG->SetFilter(S("SG_ID <> 0"));
        FCDSSG->SetFiltered(true);
    }
}

// Attaches the lookup to the browser that steers this screen, or releases it when master is null,
// and then makes sure the screen has taken over the current choice.
void TRLTerugzendingBase::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // InstellingChange and Onderzoek look institutions up in this list, so it has to be open with
    // or without a browser.
    if (!FPerSG && !FCDSSelectInstelling->Active())
        FCDSSelectInstelling->Open();
    if (!master) {
        // Without a browser the group lookup loses its list. SGChange therefore has to allow for a
        // null lookup data set.
        if (FPerSG)
            FLEInstelling->SetLookupDataSet(nullptr, S("SG_ID"), S("SG_NUMMER"));
        return;
    }
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    // The handler is called by hand only when the edit shows another id than the one already taken
    // over. An unchanged choice thus does not read the folder again or overwrite one the user
    // typed.
    if (FPerSG ? FLEInstelling->GetLookupID() != FSGID : FLEInstelling->GetLookupID() != FISID)
        FLEInstelling->OnChange();
}

// --- institution or school group

void TRLTerugzendingBase::ZetMap(TDataSet* mappen)
{
    // A receive folder of its own goes before the general one and may be given relative to it.
    // Without one the general folder is used, less one trailing separator: "/data/zerozu/" is
    // shown as "/data/zerozu".
    const QString ontvang = FieldText(mappen, "IS_ZEROZURECEIVEG");
    QString map = Adminprefs::ZerozuMap();
    if (!ontvang.isEmpty())
        map = Qumoutils::ExpandFilenameBaseDir(ontvang, Adminprefs::ZerozuMap());
    else if (map.endsWith(QLatin1Char('/')) || map.endsWith(QDir::separator()))
        map.chop(1);
    // Setting the text raises textChanged, and that handler fills FTheMap and updates the buttons.
    FDEMap->setText(map);
}

// Takes over the chosen institution: its id and number, by which Onderzoek recognises its files,
// its name for the label and its folder. An id of -1 means that nothing is chosen.
void TRLTerugzendingBase::InstellingChange()
{
    FISID = int(FLEInstelling->GetLookupID());
    // The cursor is moved only when it is not on the chosen row yet. Since Locate may find
    // nothing, the row is compared once more before its fields are used.
    if (FISID != -1 && FieldInt(FCDSSelectInstelling, "IS_ID") != FISID)
        FCDSSelectInstelling->Locate(S("IS_ID"), FISID);
    const bool gevonden = FISID != -1 && FieldInt(FCDSSelectInstelling, "IS_ID") == FISID;
    // An institution that is not found leaves the number empty. The six characters read from a
    // file then never equal it, so no RLZ file is ticked.
    FISNR = gevonden ? FieldText(FCDSSelectInstelling, "SC_INSTELLINGSNUMMER") : QString();
    FLInstelling->setText(gevonden ? FieldText(FCDSSelectInstelling, "IS_NAAMGEBRUIKER") : QString());
    FCDSSelectZerozuMap->Close();
    // One query finds the folder for both variants; the id that does not apply is passed as -1.
    FCDSSelectZerozuMap->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
    FCDSSelectZerozuMap->ParamByName(S("SG_ID"))->SetAsInteger(-1);
    FCDSSelectZerozuMap->Open();
    // When no row comes back, the folder already in the edit stays.
    if (!FCDSSelectZerozuMap->IsEmpty())
        ZetMap(FCDSSelectZerozuMap);
    UpdateActions();
}

// Takes over the chosen school group: its name, its folder and the list of its institutions,
// against which Onderzoek checks each file.
void TRLTerugzendingBase::SGChange()
{
    const int id = int(FLEInstelling->GetLookupID());
    // Cleared before anything can fail, so that the members of the previous group never remain
    // under a new choice.
    FScholengemeenschap.clear();
    if (id == -1) {
        FSGID = -1;
        FLInstelling->clear();
        UpdateActions();
        return;
    }
    FSGID = id;
    // The list is null when no browser is attached, and a list from elsewhere may lack the name
    // field. In both cases the label stays empty.
    TDataSet* list = FLEInstelling->LookupDataSet();
    FLInstelling->setText(list && list->FindField(S("SG_NAAMOFFICIEEL")) && list->Locate(S("SG_ID"), id)
                              ? FieldText(list, "SG_NAAMOFFICIEEL")
                              : QString());
    FCDSSelectZerozuMap->Close();
    FCDSSelectZerozuMap->ParamByName(S("IS_ID"))->SetAsInteger(-1);
    FCDSSelectZerozuMap->ParamByName(S("SG_ID"))->SetAsInteger(FSGID);
    FCDSSelectZerozuMap->Open();
    // Unlike the single institution, a group must have a row here. The error leaves the handler
    // before the institutions are read, so the group then has no members.
    if (FCDSSelectZerozuMap->IsEmpty())
        Qumoutils::RaiseClientError(S("Kon geen zerozumap bepalen voor scholengemeenschap %d"), {FSGID});
    ZetMap(FCDSSelectZerozuMap);
    FCDSInstellingen->Close();
    FCDSInstellingen->ParamByName(S("SG_ID"))->SetAsInteger(FSGID);
    FCDSInstellingen->Open();
    // Copies what the file list needs into memory, so that Onderzoek can test and describe a file
    // without moving a cursor or asking the server.
    for (FCDSInstellingen->First(); !FCDSInstellingen->Eof(); FCDSInstellingen->Next())
        FScholengemeenschap.append({FieldInt(FCDSInstellingen, "IS_ID"), FieldText(FCDSInstellingen, "SC_INSTELLINGSNUMMER"),
                                    FieldText(FCDSInstellingen, "IS_NAAMGEBRUIKER"), FieldText(FCDSInstellingen, "IS_CODE")});
    UpdateActions();
}

// Returns a pointer into FScholengemeenschap, or null when the institution is not a member. The
// pointer holds only until SGChange clears or extends the list, so don't keep it.
const TRLTerugzendingBase::TGroepInstelling* TRLTerugzendingBase::InGroep(int isID) const
{
    for (const TGroepInstelling& instelling : FScholengemeenschap)
        if (instelling.ISID == isID)
            return &instelling;
    return nullptr;
}

// --- the file list

void TRLTerugzendingBase::Voorbereiden()
{
    MaakLijst();
    FPages->setCurrentWidget(FTSTerugzendingen);
}

// Fills the list afresh from the folder. Earlier rows and their ticks are lost, and each file that
// passes the name and date tests goes to Onderzoek, which decides whether it gets a row.
void TRLTerugzendingBase::MaakLijst()
{
    if (!FCDSBestanden->Active())
        FCDSBestanden->CreateDataSet();
    FCDSBestanden->EmptyDataSet();
    FHaveData = true;
    const QDate vanaf = FDEVanaf->Date();
    // The limit is the start of the chosen day and belongs to it: for 10 March a file of 9 March
    // 23:59 is skipped and one of 10 March 00:00 is listed. A text that is no valid date gives no
    // limit.
    const QDateTime grens = vanaf.isValid() ? vanaf.startOfDay() : QDateTime();
    const QDir map(FTheMap);
    // Hidden files are asked for explicitly, as QDir leaves them out otherwise. Subfolders are not
    // searched.
    const QFileInfoList entries = map.entryInfoList({S("*.*"), S("*")}, QDir::Files | QDir::Hidden, QDir::Unsorted);
    QSet<QString> gezien;
    for (const QFileInfo& info : entries) {
        // Keeps a file name from getting a second row, whatever the two overlapping patterns
        // return.
        if (gezien.contains(info.fileName()))
            continue;
        gezien.insert(info.fileName());
        if (!info.isFile() || (grens.isValid() && info.lastModified() < grens))
            continue;
        Onderzoek(info.fileName(), info.lastModified());
    }
    FCDSBestanden->First();
    UpdateActions();
}

// Reads the start of one file, works out which institution it belongs to and adds a row for it.
// The row is ticked only when the file fits the current choice; other files are listed unticked so
// that the user can still see them.
void TRLTerugzendingBase::Onderzoek(const QString& fileName, const QDateTime& datum)
{
    QFile file(FTheMap + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The first 26 bytes hold the institution number (bytes 0 to 5) and the reference of the
    // original shipment (bytes 6 to 25). For "123456" followed by "RLZ" and 17 more characters,
    // the number is 123456 and the reference starts with RLZ.
    const QByteArray kop = file.read(26);
    // A file too short for this header gets no row, just like one that can't be opened.
    if (kop.size() < 26)
        return;
    const QString instellingsNr = QString::fromLatin1(kop.left(6));
    FsFilename = QString::fromLatin1(kop.mid(6, 20));
    // Only the test for the kind ignores case; the query and the list get the reference as it was
    // read.
    const QString referentie = FsFilename.toUpper();
    // A file whose reference names neither kind belongs to no institution.
    FFileIS = -1;
    bool selected = false;
    // An RLZ reference is looked up among the documents, which gives the institution that the
    // original shipment belongs to. No document found means -1.
    if (referentie.contains(S("RLZ"))) {
        FCDSGetISfromDoc->Close();
        FCDSGetISfromDoc->ParamByName(S("bestand"))->SetValue(FsFilename);
        FCDSGetISfromDoc->Open();
        FFileIS = FCDSGetISfromDoc->IsEmpty() ? -1 : FieldInt(FCDSGetISfromDoc, "DC_INSTELLING_FK");
        FCDSGetISfromDoc->Close();
        // Both must agree: the institution of the document and the number in the file itself. If
        // the document is of a member but the number is another one, the row stays unticked.
        if (FPerSG) {
            const TGroepInstelling* lid = InGroep(FFileIS);
            selected = lid && lid->Nummer == instellingsNr;
        } else {
            selected = instellingsNr == FISNR && FFileIS == FISID;
        }
    } else if (referentie.contains(S("STAMBOEKNUMMER"))) {
        FCDSGetISfromISnr->Close();
        FCDSGetISfromISnr->ParamByName(S("Instellingsnr"))->SetValue(instellingsNr);
        FCDSGetISfromISnr->Open();
        // Several institutions can share one number, so all matches are gathered before one is
        // chosen.
        QList<int> gevonden;
        for (FCDSGetISfromISnr->First(); !FCDSGetISfromISnr->Eof(); FCDSGetISfromISnr->Next())
            gevonden << FieldInt(FCDSGetISfromISnr, "IS_ID");
        FCDSGetISfromISnr->Close();
        if (!gevonden.isEmpty()) {
            if (FPerSG) {
                // The first member in the order of the group's list wins, not the first one the
                // query returned.
                for (const TGroepInstelling& lid : std::as_const(FScholengemeenschap))
                    if (gevonden.contains(lid.ISID)) {
                        FFileIS = lid.ISID;
                        selected = true;
                        break;
                    }
            } else if (gevonden.contains(FISID)) {
                FFileIS = FISID;
                selected = true;
            }
            // None of the matches belongs to the choice. The first one is kept to describe the
            // file and the row stays unticked.
            if (!selected)
                FFileIS = gevonden.first();
        }
    }
    FCDSBestanden->Append();
    FCDSBestanden->FieldByName(S("Bestand"))->SetAsString(fileName);
    FCDSBestanden->FieldByName(S("Datum"))->SetValue(datum);
    FCDSBestanden->FieldByName(S("Selected"))->SetValue(selected);
    FCDSBestanden->FieldByName(S("Zending"))->SetAsString(FsFilename);
    // Stays false when no institution was found and also when the one found is not in the list at
    // hand. Such a row gets id -1 and question marks, even if FFileIS holds a real id.
    bool bekend = false;
    if (FFileIS != -1) {
        if (FPerSG) {
            if (const TGroepInstelling* lid = InGroep(FFileIS)) {
                bekend = true;
                FCDSBestanden->FieldByName(S("Instellingcode"))->SetAsString(lid->Code);
                FCDSBestanden->FieldByName(S("Instellingomschrijving"))->SetAsString(lid->Naam);
                FCDSBestanden->FieldByName(S("Instellingsnummer"))->SetAsString(lid->Nummer);
            }
        } else if (FCDSSelectInstelling->Locate(S("IS_ID"), FFileIS)) {
            bekend = true;
            FCDSBestanden->FieldByName(S("Instellingcode"))->SetAsString(FieldText(FCDSSelectInstelling, "IS_CODE"));
            FCDSBestanden->FieldByName(S("Instellingomschrijving"))
                ->SetAsString(FieldText(FCDSSelectInstelling, "IS_NAAMGEBRUIKER"));
            FCDSBestanden->FieldByName(S("Instellingsnummer"))
                ->SetAsString(FieldText(FCDSSelectInstelling, "SC_INSTELLINGSNUMMER"));
        }
    }
    if (bekend) {
        FCDSBestanden->FieldByName(S("Instellingsid"))->SetAsInteger(FFileIS);
    } else {
        FCDSBestanden->FieldByName(S("Instellingsid"))->SetAsInteger(-1);
        FCDSBestanden->FieldByName(S("Instellingcode"))->SetAsString(S("?"));
        FCDSBestanden->FieldByName(S("Instellingomschrijving"))->SetAsString(S("ongekende instelling"));
        // The number from the file is the one thing known here, so it is shown to help the user
        // recognise the file.
        FCDSBestanden->FieldByName(S("Instellingsnummer"))->SetAsString(instellingsNr);
    }
    FCDSBestanden->Post();
    // The Locate above may have moved the cursor of the list that the institution edit looks up
    // in. It goes back to the chosen institution, as InstellingChange reads its fields from the
    // current row.
    if (!FPerSG && FISID != -1)
        FCDSSelectInstelling->Locate(S("IS_ID"), FISID);
}

// Sets the tick of each row and returns to the row the user was on.
void TRLTerugzendingBase::SelectAll(bool ticked)
{
    if (!FCDSBestanden->Active())
        return;
    const int rij = FCDSBestanden->RecNo();
    for (FCDSBestanden->First(); !FCDSBestanden->Eof(); FCDSBestanden->Next()) {
        // Rows that already have the wanted state are not edited again.
        if (FCDSBestanden->FieldByName(S("Selected"))->AsBoolean() == ticked)
            continue;
        FCDSBestanden->Edit();
        FCDSBestanden->FieldByName(S("Selected"))->SetValue(ticked);
        FCDSBestanden->Post();
    }
    // An empty list has no row to return to.
    if (rij > 0)
        FCDSBestanden->SetRecNo(rij);
}

// --- processing

void TRLTerugzendingBase::Verwerken()
{
    if (!FCDSBestanden->Active())
        return;
    TCursorGuard cursor;
    TStatusGuard status(S("Inlezen zendingsbestanden"));
    // The old results are closed before their job rows are removed below; ToonResultaat opens both
    // lists again.
    FCDSTerugZendingResult->Close();
    FCDSNietVerwerkt->Close();
    // A tick the user has just set may still be in an open edit. It is posted first, so that the
    // loop below sees it.
    if (FCDSBestanden->State() == dsEdit || FCDSBestanden->State() == dsInsert)
        FCDSBestanden->Post();
    const int rij = FCDSBestanden->RecNo();
    // The results gathered so far are shown also when a step fails.
    struct TResultaat
    {
        TRLTerugzendingBase* Form;
        int Rij;
        // Runs when Verwerken ends normally and also when VerwerkBestand throws, so the files done
        // before the failure are still shown. Its own exceptions are caught, because one that
        // escapes during unwinding would end the program.
        ~TResultaat()
        {
            try {
                Form->ToonResultaat();
                if (Rij > 0)
                    Form->FCDSBestanden->SetRecNo(Rij);
            } catch (...) {
            }
        }
    };
    // The screen keeps one job id as long as it lives. A second run removes the rows of the first,
    // so the result lists show the last run only.
    if (FJobID <= 0)
        FJobID = GetJobID();
    else
        CleanJob(JobTerugzending, FJobID, QVariant());
    // Made only after the job id is known, because ToonResultaat opens its lists with that id. A
    // failure while getting the id therefore shows no results.
    TResultaat resultaat{this, rij};
    for (FCDSBestanden->First(); !FCDSBestanden->Eof(); FCDSBestanden->Next())
        if (FCDSBestanden->FieldByName(S("Selected"))->AsBoolean())
            VerwerkBestand();
}

// Handles the current row of the file list in a fixed order: read the file, determine the document
// id, prepare the job, store the lines, execute the job. It runs once for each ticked row, all
// under the same FJobID, so the results of the files add up.
void TRLTerugzendingBase::VerwerkBestand()
{
    const QString bestand = FieldText(FCDSBestanden, "Bestand");
    const QString pad = FTheMap + bestand;
    const int isID = FieldInt(FCDSBestanden, "Instellingsid");
    // Replaces the model of the previous file; the last one stays in memory until the next run or
    // the destructor.
    FZending = std::make_unique<TTerugzending>();
    FZending->LoadFromFile(pad);
    if (FZending->GetErrorCount() > 0) {
        // All read errors of the file go into one message, one per line below its path.
        QStringList fouten;
        for (int i = 0; i < FZending->GetErrorCount(); ++i)
            fouten << FZending->GetError(i);
        Qumodlg::QumoError(S("Er zijn fouten opgetreden bij inlezen van terugzendingsbestand ") + S("\"") + pad +
                           S("\"\n") + fouten.join(S("\n")));
    }
    TStatusGuard status(S("Overbrengen zending naar server"));
    FCDSGetTerugzendingsID->Close();
    FCDSGetTerugzendingsID->ParamByName(S("bestand"))->SetValue(bestand);
    FCDSGetTerugzendingsID->ParamByName(S("IS_ID"))->SetValue(isID);
    FCDSGetTerugzendingsID->Open();
    // A file name already known for this institution keeps its document id; a new id is drawn only
    // when there is none. Processing the same file twice thus works on one document.
    FDocID = FCDSGetTerugzendingsID->IsEmpty() ? int(GetConnection()->GetNewID(S(cDocumentenProvider)))
                                               : FieldInt(FCDSGetTerugzendingsID, "DC_ID");
    FCDSGetTerugzendingsID->Close();
    // The same values go to PrepareJob and ExecuteJob. They are passed by position, so their order
    // is part of the agreement with the job.
    const QVariant data = CreateJobData({isID, FDocID, FieldText(FCDSBestanden, "Zending"), bestand,
                                         FCDSBestanden->FieldByName(S("Datum"))->Value()});
    PrepareJob(JobTerugzending, FJobID, data);
    FCDSTerugZending->Close();
    FCDSTerugZending->ParamByName(S("DC_ID"))->SetValue(FDocID);
    FCDSTerugZending->Open();
    // Numbers the lines through the whole file, not per message. With a header and messages of 3
    // and 2 lines, the header gets 0, the first message 1 to 3 and the second 4 and 5.
    int volgnummer = 0;
    const auto append = [&](const QString& line) {
        FCDSTerugZending->Append();
        FCDSTerugZending->FieldByName(S("EZ_DOCUMENT_FK"))->SetAsInteger(FDocID);
        FCDSTerugZending->FieldByName(S("EZ_VOLGNUMMER"))->SetAsInteger(volgnummer++);
        FCDSTerugZending->FieldByName(S("EZ_LIJN"))->SetAsString(line);
        FCDSTerugZending->Post();
    };
    append(FZending->ZendingHeader()->GetLine());
    for (int b = 0; b < FZending->GetBerichtCount(); ++b) {
        TBericht* bericht = FZending->GetBericht(b);
        for (int l = 0; l < bericht->GetLineCount(); ++l)
            append(bericht->GetLine(l)->GetLine());
    }
    // The lines are posted and the data set is closed before the job is executed on them.
    FCDSTerugZending->Close();
    ExecuteJob(JobTerugzending, FJobID, data);
}

// Opens both result lists for the current job and brings forward the tab that needs attention.
// Verwerken calls it once after the whole loop, so the message appears at most once per run,
// however many files failed.
void TRLTerugzendingBase::ToonResultaat()
{
    FCDSTerugZendingResult->Close();
    FCDSTerugZendingResult->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    FCDSTerugZendingResult->Open();
    FCDSNietVerwerkt->Close();
    FCDSNietVerwerkt->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    FCDSNietVerwerkt->Open();
    // A single unprocessed file is enough to show the message and its tab, even when other files
    // went well.
    if (FCDSNietVerwerkt->IsEmpty()) {
        FPages->setCurrentWidget(FTSVerwerkt);
    } else {
        Qumodlg::ShowMessage(NietVerwerktMelding());
        FPages->setCurrentWidget(FTSNietVerwerkt);
    }
}

// --- settings and prints

void TRLTerugzendingBase::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QDate vanaf = FDEVanaf->Date();
    // The day after the chosen one is stored: with 14 March in the edit, the settings get 15 March
    // 00:00 and the next restore shows 15 March. An empty or invalid date writes nothing, so the
    // value stored earlier remains.
    if (vanaf.isValid())
        ini.WriteDateTime(section + S(".Datum"), S("Laatste"),
                          Sysutils::QDateTimeToDateTime(vanaf.addDays(1).startOfDay()));
}

void TRLTerugzendingBase::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Without a stored date the current day is used. The time part is dropped, as the edit holds a
    // date only.
    const TDateTime laatste = ini.ReadDateTime(section + S(".Datum"), S("Laatste"),
                                               Sysutils::QDateTimeToDateTime(QDateTime::currentDateTime()));
    FDEVanaf->SetDate(Sysutils::DateTimeToQDateTime(laatste).date());
}

void TRLTerugzendingBase::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // A group has no single institution to pass, so its print gets the job id alone.
    if (!FPerSG)
        params << S("IS_ID=%1").arg(FISID);
    // The job id goes under both spellings: job 345 gives JobID=345 and Jobid=345.
    params << S("JobID=%1").arg(FJobID) << S("Jobid=%1").arg(FJobID);
}

// Handles only the print registered in the constructor; other names go to the base class.
QString TRLTerugzendingBase::GetReportFileName(const QString& reportName)
{
    if (reportName == S(cAfdruk)) {
        // The print set-up comes before the manager is asked for. If there is still no manager,
        // the bare file name is returned.
        Appqumoglue::MaybeInitAppPrint();
        TPrintManager* manager = Printmanager::PrintManager();
        return manager ? manager->ReportFileOrShipped(S(cRapport), S(":/staffgov/reports")) : S(cRapport);
    }
    return TQumoDBForm::GetReportFileName(reportName);
}

// --- the two screens

TRLTerugzendingForm::TRLTerugzendingForm(QWidget* parent) : TRLTerugzendingBase(false, parent)
{
    // The variants differ only in the flag passed to the base, the caption and the browser they
    // open with. This one also gives its browser a filter.
    SetCaption(S("PS Zerozu Inlezen en verwerken terugzending"));
    SetDefaultBrowserForm(S("TZerozuBrowseInstellingenForm"));
    SetDefaultBrowserFilters({S("zerozuschool")});
}

TRLTerugzendingForm::~TRLTerugzendingForm() = default;

// Passing true makes the base create the group data sets and compare files with the members of the
// group instead of with one institution.
TRLTerugzendingSGForm::TRLTerugzendingSGForm(QWidget* parent) : TRLTerugzendingBase(true, parent)
{
    SetCaption(S("PS Zerozu Inlezen en verwerken terugzending (scholengemeenschap)"));
    SetDefaultBrowserForm(S("TZerozuBrowseSGForm"));
}

TRLTerugzendingSGForm::~TRLTerugzendingSGForm() = default;
