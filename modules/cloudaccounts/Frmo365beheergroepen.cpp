#include "Frmo365beheergroepen.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "CommunicatieEntiteit.h"
#include "Frmo365standaardgroepen.h"
#include "Instellingkeuze.h"
#include "O365utils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

using O365utils::GroeptypeTekst;

namespace {

constexpr int cJobBeheerGroepen = 431;
constexpr auto cEntiteitenProvider = "DSPO365SelectOCEFromIS";
constexpr auto cBeheerProvider = "DSPO365GroepBeheer";
constexpr auto cModeratorsProvider = "DSPO365GetCreatedPSInstelling";
constexpr int cActieDiscrepanties = 4;
constexpr int cActieModerator = 6;

// What each action fetches and does, line by line.
const std::array<const char*, 8> cInformatie{
    "Wat wordt opgehaald?\nAlle groepen waarvoor: \n  -nog geen communicatie geweest is\n"
    "  -de status op creatie mislukt staat\n  -de status op verwijderd staat\n\nWat wordt uitgevoerd?\n"
    "Voor alle geselecteerde groepen wordt een creatie actieklaargezet in de wachtrij.",
    "Wat wordt opgehaald?\nAlle groepen waarvoor: \n  -de status op gecreëerd staat\n"
    "  -de status op verwijdering mislukt staat\n  -de status op wijziging mislukt staat\n\nWat wordt uitgevoerd?\n"
    "Voor alle geselecteerde groepen wordt een verwijder actieklaargezet in de wachtrij.",
    "Wat wordt opgehaald?\nAlle groepen waarvoor: \n  -de status op gecreëerd staat\n\nWat wordt uitgevoerd?\n"
    "Voor alle geselecteerde groepen wordt een synchronisatie groepsleden actieklaargezet in de wachtrij.",
    "Wat wordt opgehaald?\nAlle office groepen van het type klasgroep, met status \n"
    "gecreëerd, verwijdering mislukt of laatste wijziging mislukt,\n"
    "waarvoor er in Qumo voor de bijhorende klas slechts 1 klasgroep bestaat.\n"
    "In dit geval is de inhoud van de klasleden vermoedelijk dezelfde als deze van de klasgroep.\n\n"
    "Wat wordt uitgevoerd?\nVoor alle geselecteerde groepen wordt een verwijder actieklaargezet in de wachtrij.",
    "Wat wordt opgehaald?\nAlle office groepen met de bijhorende details, waarvoor de naam van de officegroep \n"
    "niet overeenstemt met de groepdetails.\n"
    "Dit kan bijvoorbeeld voorkomen als het office groeprecord aangemaakt werd\n"
    "en nadien de klascode nog gewijzigd werd. De naam van de office groep zal hierdoor niet veranderen\n"
    "maar deze zal dan wel details bevatten dat niet meer tot de groep behoren.\n\nWat wordt uitgevoerd?\n"
    "Voor alle geselecteerde records wordt het detail (qumo groep) uit de office groep verwijderd. \n"
    "Er zal ook automatisch  een synchronisatie van leden in de wachtrij geplaatst worden voor de groep.",
    "Wat wordt opgehaald?\nAlle groepen waarvoor: \n  -de status op gecreëerd staat\n"
    "  -de status op verwijdering mislukt staat\n  -de status op wijziging mislukt staat\n"
    "en dat geen groepdetails (qumo groepen) bevatten\n\nWat wordt uitgevoerd?\n"
    "Voor alle geselecteerde groepen wordt een verwijder actieklaargezet in de wachtrij.",
    "Wat wordt opgehaald?\nAlle gecreëerde office groepen van het type distributielijst of beveiligingsgroep\n\n"
    "Wat wordt uitgevoerd?\nIndien de moderator ingevuld wordt, wordt deze aan de geselecteerde groepen gekoppeld.\n"
    "Indien de moderator leeg gelaten wordt, zal het modereren van een groep afgezet worden.\n"
    "Beide bewerking zullen opgenomen worden in de powershell dump\n\n"
    "Welke personeelsleden worden getoond als mogelijk moderator:\n"
    "Personeelsleden met een dienstverband in de instelling op de werkdatum\n"
    "dat een gecreëerde office login hebben met een actieve licentie",
    "Wat wordt opgehaald?\nAlle groepen waarvoor: \n  -nog geen communicatie geweest is\n"
    "  -de status op verwijderd staat\n\nWat wordt uitgevoerd?\nDe geselecteerde groepen worden verwijderd uit Qumo.",
};

} // namespace

TO365BeheerGroepenPerInstellingForm::TO365BeheerGroepenPerInstellingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Office365: Beheer groepen per instelling"));
    SetTabCaption(S("Beheer office 365 groepen"));
    SetGroup(S("Office365"));
    SetDefaultBrowserForm(S("TO365InstellingenEntiteitenForm"));
    Screenrights::NoInsertOrDelete(*this);

    FCDSInstellingen = O365utils::InstellingenMetEntiteit(*this);

    FCDSEntiteiten = CreateClientDataSet(S(cEntiteitenProvider), S("CDSEntiteiten"));
    FCDSEntiteiten->SetReadOnly(true);

    FCDSBeheer = CreateClientDataSet(S(cBeheerProvider), S("CDSBeheer"));
    FCDSBeheer->SetIDField(S("J_ID"));
    FCDSBeheer->SetCheckField(S("J_BOOLEAN1"));
    FCDSBeheer->SetIndexFieldNames(S("OMSCHRIJVING"));
    // Field names are not case-sensitive: the caption must not take the name
    // the kind filter compares.
    FCDSBeheer->AddCalcField(S("GroeptypeTekst"), TFieldType::ftString, 50);
    FCDSBeheer->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("GroeptypeTekst"))
            ->SetAsString(GroeptypeTekst(dataSet.FieldByName(S("GROEPTYPE"))->AsInteger()));
    };
    FCDSBeheer->AfterOpen = [this](TDataSet& dataSet) {
        // The detail and the moderator columns belong to their action.
        const int actie = FCBActie->currentIndex();
        if (actie == cActieDiscrepanties)
            dataSet.ShowOnlyFields({{"J_BOOLEAN1", "?"},
                                    {"OMSCHRIJVING", "Omschrijving"},
                                    {"GroeptypeTekst", "Groeptype"},
                                    {"QUMOGROEP", "Qumo groep"}});
        else if (actie == cActieModerator)
            dataSet.ShowOnlyFields({{"J_BOOLEAN1", "?"},
                                    {"OMSCHRIJVING", "Omschrijving"},
                                    {"GroeptypeTekst", "Groeptype"},
                                    {"MODERATOR", "Huidige moderator in Qumo"}});
        else
            dataSet.ShowOnlyFields({{"J_BOOLEAN1", "?"}, {"OMSCHRIJVING", "Omschrijving"}, {"GroeptypeTekst", "Groeptype"}});
        dataSet.SetDisplayLabels({{"OGRID", "Groep ID"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetReadOnly(dataSet.Fields(i)->FieldName() != QLatin1String("J_BOOLEAN1"));
    };
    TDataSource* beheer = CreateDataSource(FCDSBeheer);
    beheer->OnStateChange = [this](TDataSource&) { UpdateButtons(); };
    beheer->OnDataChange = [this](TDataSource&, TField*) { UpdateButtons(); };

    FCDSModerators = CreateClientDataSet(S(cModeratorsProvider), S("CDSModerators"));
    FCDSModerators->SetReadOnly(true);
    FCDSModerators->SetIDField(S("OFF_ID"));
    FCDSModerators->SetIndexFieldNames(S("PS_NAAM;PS_VOORNAAM"));
    FCDSModerators->AddCalcField(S("Personeelslid"), TFieldType::ftString, 101);
    FCDSModerators->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("Personeelslid"))
            ->SetAsString(dataSet.FieldByName(S("PS_VOORNAAM"))->AsString() + QLatin1Char(' ')
                          + dataSet.FieldByName(S("PS_NAAM"))->AsString());
    };
    FCDSModerators->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"Personeelslid", "Personeelslid"}, {"EMAIL", "Office Login"}});
    };
    FCDSModerators->AfterClose = [this](TDataSet&) {
        // Without candidates there is no moderator to choose.
        if (FLUModerator) {
            FLUModerator->SetLookupID(-1);
            FLModerator->setVisible(false);
            FLUModerator->setVisible(false);
            FLModeratorLogin->setVisible(false);
        }
    };

    // Closing cleans the review rows, also when no job id was taken.
    OnClose = [this](TQumoForm&) {
        try {
            CleanJob(cJobBeheerGroepen, FJobID, QVariant());
        } catch (const EQumoError&) {
        }
    };

    BuildLayout();
    UpdateButtons();
}

// The kind objects of the kind list go with the screen.
TO365BeheerGroepenPerInstellingForm::~TO365BeheerGroepenPerInstellingForm() = default;

QString TO365BeheerGroepenPerInstellingForm::InformatieTekst(int actie)
{
    return actie >= 0 && actie < int(cInformatie.size()) ? S(cInformatie[actie]) : QString();
}

void TO365BeheerGroepenPerInstellingForm::BuildLayout()
{
    QFormLayout* form = O365utils::InstellingPaneel(this, FCDSInstellingen, FLUInstelling, FLInstellingNaam,
                                                   [this] { InstellingChange(); });
    auto* top = form->parentWidget();

    FLUEntiteit = Named<TQumoLookupEdit>(S("LUEntiteit"), top);
    FLUEntiteit->SetLookupDataSet(FCDSEntiteiten, S("OCE_ID"), S("OCE_CODE"));
    FLUEntiteit->SetSearchTitle(S("Selecteer een communicatie entiteit"));
    FLUEntiteit->OnChange = [this] { EntiteitChange(); };
    auto* entiteitLabel = new QLabel(S("&Comm. entiteit"), top);
    entiteitLabel->setBuddy(FLUEntiteit->Editor());
    form->addRow(entiteitLabel, FLUEntiteit);

    FCBActie = Named<QComboBox>(S("CBActie"), top);
    for (const QStringView actie : MSGraphTypes::cGroupBeheeerActionDescriptions)
        FCBActie->addItem(actie.toString());
    FCBActie->setCurrentIndex(-1);
    connect(FCBActie, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { UpdateButtons(); }); });
    FBInfo = Named<QPushButton>(S("BInfo"), QString(), top);
    FBInfo->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmInformation))));
    FBInfo->setToolTip(S("Informatie"));
    connect(FBInfo, &QPushButton::clicked, this, Guarded([this] {
                const QString tekst = InformatieTekst(FCBActie->currentIndex());
                if (!tekst.isEmpty())
                    Qumodlg::MessageDlg(tekst, mtInformation, mbOK);
            }));
    auto* actie = new QHBoxLayout;
    actie->addWidget(FCBActie, 1);
    actie->addWidget(FBInfo);
    form->addRow(S("Wat wil je doen?"), actie);

    FLModerator = new QLabel(S("&Moderator"), top);
    FLUModerator = Named<TQumoLookupEdit>(S("LUModerator"), top);
    FLUModerator->SetLookupDataSet(FCDSModerators, S("OFF_ID"), S("Personeelslid"));
    FLUModerator->SetSearchTitle(S("Selecteer een personeelslid"));
    FLModerator->setBuddy(FLUModerator->Editor());
    FLModeratorLogin = Named<QLabel>(S("LModeratorLogin"), top);
    FLUModerator->OnChange = [this] {
        const qint64 id = FLUModerator->GetLookupID();
        FLModeratorLogin->setText(id >= 0 && FCDSModerators->Active()
                                      ? FCDSModerators->Lookup(S("OFF_ID"), id, S("EMAIL")).toString()
                                      : QString());
    };
    auto* moderator = new QHBoxLayout;
    moderator->addWidget(FLUModerator);
    moderator->addWidget(FLModeratorLogin, 1);
    form->addRow(FLModerator, moderator);
    FLModerator->setVisible(false);
    FLUModerator->setVisible(false);
    FLModeratorLogin->setVisible(false);

    FBVoorbereiden = Named<QPushButton>(S("BVoorbereiden"), S("&Voorbereiden"), top);
    connect(FBVoorbereiden, &QPushButton::clicked, this, Guarded([this] {
                if (FVoorbereid)
                    Leegmaken();
                else
                    Voorbereiden();
            }));
    FBUitvoeren = Named<QPushButton>(S("BUitvoeren"), S("&Uitvoeren"), top);
    connect(FBUitvoeren, &QPushButton::clicked, this, Guarded([this] { Uitvoeren(); }));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FBVoorbereiden);
    buttons->addWidget(FBUitvoeren);
    buttons->addStretch(1);
    form->addRow(buttons);

    auto* grid = new QWidget(this);
    FCBGroeptype = Named<QComboBox>(S("CBGroeptype"), grid);
    O365utils::EscapeWistKeuze(FCBGroeptype);
    connect(FCBGroeptype, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { GroeptypeChange(); }); });
    FGRBeheer = Named<TQumoDBgrid>(S("GRBeheer"), grid);
    FGRBeheer->SetDataSource(CreateDataSource(FCDSBeheer));
    FGRBeheer->SetCheckField(S("J_BOOLEAN1"));
    FGRBeheer->SetReadOnly(false);
    FBAlles = Named<QPushButton>(S("BSelecteerAlles"), S("Selecteer &alles"), grid);
    FBNiets = Named<QPushButton>(S("BSelecteerNiets"), S("Selecteer &niets"), grid);
    connect(FBAlles, &QPushButton::clicked, this,
            Guarded([this] { FCDSBeheer->SetSelectedField(S("J_BOOLEAN1"), true); }));
    connect(FBNiets, &QPushButton::clicked, this,
            Guarded([this] { FCDSBeheer->SetSelectedField(S("J_BOOLEAN1"), false); }));
    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(S("Toon enkel groeptype:"), grid));
    filter->addWidget(FCBGroeptype, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(FBAlles);
    knoppen->addWidget(FBNiets);
    knoppen->addStretch(1);
    auto* gridLayout = new QVBoxLayout(grid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addLayout(filter);
    gridLayout->addWidget(FGRBeheer, 1);
    gridLayout->addLayout(knoppen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(grid, 1);
    resize(850, 600);
}

void TO365BeheerGroepenPerInstellingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    O365utils::KoppelInstelling(*FLUInstelling, master, *FCDSInstellingen);
    UpdateButtons();
}

void TO365BeheerGroepenPerInstellingForm::InstellingChange()
{
    const qint64 id = FLUInstelling->GetLookupID();
    FLInstellingNaam->setText(Instellingkeuze::Naam(*FLUInstelling));
    FLUEntiteit->SetLookupID(-1);
    FCDSEntiteiten->RefreshParam(S("IS_ID"), int(id));
    EntiteitChange();
}

void TO365BeheerGroepenPerInstellingForm::EntiteitChange()
{
    VulGroeptypes();
    FCBActie->setCurrentIndex(-1);
    UpdateButtons();
}

void TO365BeheerGroepenPerInstellingForm::VulGroeptypes()
{
    FCBGroeptype->clear();
    FGroeptypes.clear();
    FCBGroeptype->addItem(QString());
    const qint64 entiteit = FLUEntiteit->GetLookupID();
    if (entiteit >= 0 && FCDSEntiteiten->Active() && FCDSEntiteiten->Locate(S("OCE_ID"), entiteit)) {
        const auto type = FCDSEntiteiten->FieldByName(S("OCE_TYPE"))->AsInteger() == 1
                              ? TCommunicatieEntiteitType::cetPersoneel
                              : TCommunicatieEntiteitType::cetLeerling;
        for (TOfficeGroeptype kind : CommunicatieEntiteit::ToegelatenGroeptypes(
                 type, FCDSEntiteiten->FieldByName(S("OCE_FLAGS"))->AsInteger())) {
            FGroeptypes.push_back(std::make_unique<TGroepTypeObject>(kind));
            FCBGroeptype->addItem(GroeptypeTekst(int(kind)));
        }
    }
    FCBGroeptype->setCurrentIndex(0);
}

void TO365BeheerGroepenPerInstellingForm::GroeptypeChange()
{
    const int index = FCBGroeptype->currentIndex() - 1;
    if (index < 0 || index >= int(FGroeptypes.size())) {
        FCDSBeheer->SetFiltered(false);
        FCDSBeheer->SetFilter(QString());
    } else {
        FCDSBeheer->SetFilter(QString(S("GROEPTYPE = %1")).arg(int(FGroeptypes.at(index)->GroepType())));
        FCDSBeheer->SetFiltered(true);
    }
    UpdateButtons();
}

void TO365BeheerGroepenPerInstellingForm::UpdateButtons()
{
    if (!FBVoorbereiden)
        return;
    const bool gekozen =
        FLUInstelling->GetLookupID() >= 0 && FLUEntiteit->GetLookupID() >= 0 && FCBActie->currentIndex() >= 0;
    FBVoorbereiden->setText(FVoorbereid ? S("&Leeg maken") : S("&Voorbereiden"));
    FBVoorbereiden->setEnabled(FVoorbereid || gekozen);
    FBInfo->setEnabled(FCBActie->currentIndex() >= 0);
    const bool rijen = FCDSBeheer->Active() && !FCDSBeheer->IsEmpty();
    FBUitvoeren->setEnabled(rijen);
    FBAlles->setEnabled(rijen);
    FBNiets->setEnabled(rijen);
}

void TO365BeheerGroepenPerInstellingForm::ZetKeuzes(bool enabled)
{
    for (QWidget* control : QList<QWidget*>{FLUInstelling, FLUEntiteit, FCBActie})
        control->setEnabled(enabled);
}

void TO365BeheerGroepenPerInstellingForm::SluitModerators()
{
    FCDSModerators->Close();
}

QVariant TO365BeheerGroepenPerInstellingForm::JobData() const
{
    const qint64 moderator = FCBActie->currentIndex() == cActieModerator ? FLUModerator->GetLookupID() : -1;
    return CreateJobData({int(FLUInstelling->GetLookupID()), FCBActie->currentIndex(), int(FLUEntiteit->GetLookupID()),
                          moderator < 0 ? QVariant(-1) : QVariant(moderator)});
}

void TO365BeheerGroepenPerInstellingForm::Voorbereiden()
{
    if (!FBVoorbereiden->isEnabled() || FVoorbereid)
        return;
    ZetKeuzes(false);
    FVoorbereid = true;
    try {
        if (FJobID == -1)
            FJobID = GetJobID();
        else
            CleanJob(cJobBeheerGroepen, FJobID, QVariant());
        PrepareJob(cJobBeheerGroepen, FJobID, JobData());
        FCDSBeheer->Close();
        FCDSBeheer->RefreshParamPair(S("J_JOBID"), FJobID, S("J_JOBTYPE"), cJobBeheerGroepen);
        GroeptypeChange();
        if (FCBActie->currentIndex() == cActieModerator) {
            FCDSModerators->Close();
            FCDSModerators->ParamByName(S("IS_ID"))->SetValue(int(FLUInstelling->GetLookupID()));
            FCDSModerators->ParamByName(S("Werkdatum"))->SetValue(Adminprefs::WerkDatum().date());
            FCDSModerators->Open();
            FLModerator->setVisible(true);
            FLUModerator->setVisible(true);
            FLModeratorLogin->setVisible(true);
        } else {
            SluitModerators();
        }
    } catch (...) {
        // Nothing was prepared: the choices are the user's again.
        FVoorbereid = false;
        ZetKeuzes(true);
        UpdateButtons();
        throw;
    }
    UpdateButtons();
}

void TO365BeheerGroepenPerInstellingForm::Uitvoeren()
{
    if (!FBUitvoeren->isEnabled())
        return;
    if (FCDSBeheer->State() == dsEdit || FCDSBeheer->State() == dsInsert)
        FCDSBeheer->Post();
    FCDSBeheer->ApplyUpdates(0);
    const QString actie = FCBActie->currentText();
    const TJobResult result = ExecuteJobWithResult(cJobBeheerGroepen, FJobID, JobData());
    if (!result.Text.isEmpty())
        Qumodlg::MessageDlg(QString(S("%1 uitgevoerd met waarschuwingen.\n%2")).arg(actie, result.Text), mtWarning, mbOK);
    else
        Qumodlg::QumoMessage(QString(S("%1 met succes uitgevoerd.")).arg(actie));
    FCDSBeheer->Close();
    FLUEntiteit->SetLookupID(-1);
    FVoorbereid = false;
    ZetKeuzes(true);
    SluitModerators();
    CleanJob(cJobBeheerGroepen, FJobID, QVariant());
    UpdateButtons();
}

void TO365BeheerGroepenPerInstellingForm::Leegmaken()
{
    FCDSBeheer->Close();
    SluitModerators();
    FLUEntiteit->SetLookupID(-1);
    FVoorbereid = false;
    ZetKeuzes(true);
    UpdateButtons();
}
