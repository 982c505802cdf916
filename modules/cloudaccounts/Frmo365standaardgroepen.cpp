#include "Frmo365standaardgroepen.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "CommunicatieEntiteit.h"
#include "Gebruikersbeheerregels.h"
#include "Instellingkeuze.h"
#include "O365utils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using O365utils::GroeptypeTekst;

namespace {

using namespace Gebruikersbeheerregels;

constexpr auto cInstellingenProvider = "DSPSelectIS";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cEntiteitenProvider = "DSPO365SelectOCEFromIS";
constexpr auto cDefGroepenProvider = "DSPO365DefGroups";
constexpr int cTabNieuw = 0;
constexpr int cTabDetails = 1;
constexpr int cTabLeegmaken = 2;
constexpr int cTabWaarschuwingen = 3;

} // namespace

TO365StandaardGroepsDefinitiesForm::TO365StandaardGroepsDefinitiesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Office365: Beheer standaard groepsdefinities"));
    SetTabCaption(S("Standaard groepen"));
    SetGroup(S("Office365"));
    SetDefaultBrowserForm(S("TO365InstellingenEntiteitenForm"));

    FCDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FCDSInstellingen->SetReadOnly(true);
    FCDSInstellingen->SetIndexFieldNames(S("IS_CODE"));
    FCDSSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    FCDSSchooljaren->SetReadOnly(true);
    FCDSSchooljaren->SetIndexFieldNames(S("SJ_CODE"));
    FCDSEntiteiten = CreateClientDataSet(S(cEntiteitenProvider), S("CDSEntiteiten"));
    FCDSEntiteiten->SetReadOnly(true);
    FCDSEntiteiten->AddCalcField(S("OCE_TYPETEKST"), TFieldType::ftString, 20);
    FCDSEntiteiten->OnCalcFields = [](TDataSet& dataSet) {
        const int type = dataSet.FieldByName(S("OCE_TYPE"))->AsInteger();
        dataSet.FieldByName(S("OCE_TYPETEKST"))
            ->SetAsString(type >= 0 && type < int(MSGraphTypes::CCommunicatieEntiteitTypes.size())
                              ? MSGraphTypes::CCommunicatieEntiteitTypes[type].toString()
                              : QString());
    };
    FCDSEntiteiten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields(
            {{"OCE_CODE", "Code"}, {"OCE_NAAM", "Omschrijving"}, {"ES_DOMAIN", "Domein"}, {"OCE_TYPETEKST", "Type"}});
    };

    const auto reviewSet = [this](const char* name) {
        TQumoClientDataSet* ds = CreateClientDataSet(S(cDefGroepenProvider), S(name));
        ds->SetIDField(S("J_ID"));
        ds->SetCheckField(S("J_BOOLEAN1"));
        ds->AddCalcField(S("GROEPTYPE"), TFieldType::ftString, 50);
        ds->OnCalcFields = [](TDataSet& dataSet) {
            dataSet.FieldByName(S("GROEPTYPE"))->SetAsString(GroeptypeTekst(dataSet.FieldByName(S("J_INTEGER1"))->AsInteger()));
        };
        ds->AfterOpen = [](TDataSet& dataSet) {
            dataSet.ShowOnlyFields(
                {{"J_BOOLEAN1", "?"}, {"J_TEXT1", "Omschrijving"}, {"J_TEXT2", "Nickname"}, {"GROEPTYPE", "Groeptype"}});
            for (int i = 0; i < dataSet.FieldCount(); ++i)
                dataSet.Fields(i)->SetReadOnly(dataSet.Fields(i)->FieldName() != QLatin1String("J_BOOLEAN1"));
        };
        TDataSource* source = CreateDataSource(ds);
        source->OnStateChange = [this](TDataSource&) { UpdateButtons(); };
        source->OnDataChange = [this](TDataSource&, TField*) { UpdateButtons(); };
        return ds;
    };
    FCDSNieuw = reviewSet("CDSNieuw");
    FCDSDetails = reviewSet("CDSDetails");
    Screenrights::NoInsertOrDelete(*this);

    BuildLayout();
    ToonPaginas();
    UpdateButtons();
}

// The kind objects of the list's items go with the screen.
TO365StandaardGroepsDefinitiesForm::~TO365StandaardGroepsDefinitiesForm() = default;

void TO365StandaardGroepsDefinitiesForm::BuildLayout()
{
    QFormLayout* form = O365utils::InstellingPaneel(this, FCDSInstellingen, FLUInstelling, FLInstellingNaam,
                                                   [this] { InstellingChange(); });
    auto* top = form->parentWidget();

    FLUSchooljaar = O365utils::SchooljaarKeuze(top, FCDSSchooljaren, [this] { UpdateButtons(); });
    form->addRow(S("&Structuur uit schooljaar"), FLUSchooljaar);

    FLUEntiteit = Named<TQumoLookupEdit>(S("LUEntiteit"), top);
    FLUEntiteit->SetLookupDataSet(FCDSEntiteiten, S("OCE_ID"), S("OCE_CODE"));
    FLUEntiteit->SetSearchTitle(S("Selecteer een communicatie entiteit"));
    FLUEntiteit->OnChange = [this] { EntiteitChange(); };
    form->addRow(S("&Comm. entiteit"), FLUEntiteit);

    FCBGroeptype = Named<QComboBox>(S("CBGroeptype"), top);
    form->addRow(S("Enkel voor groeptype:"), FCBGroeptype);

    FCBActie = Named<QComboBox>(S("CBActie"), top);
    FCBActie->addItems({S("Nieuwe groepen aanmaken"), S("Details bestaande groepen opvullen"),
                        S("Details bestaande groepen leegmaken")});
    FCBActie->setCurrentIndex(-1);
    connect(FCBActie, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { ActieChange(); }); });
    form->addRow(S("Wat wil je doen"), FCBActie);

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

    FPages = Named<QTabWidget>(S("PCGroepen"), this);
    const auto page = [this](TQumoClientDataSet* ds, const char* gridName, const char* alles, const char* niets,
                             QPushButton*& bAlles, QPushButton*& bNiets) {
        auto* widget = new QWidget(FPages);
        auto* grid = Named<TQumoDBgrid>(S(gridName), widget);
        grid->SetDataSource(CreateDataSource(ds));
        grid->SetCheckField(S("J_BOOLEAN1"));
        grid->SetReadOnly(false);
        bAlles = Named<QPushButton>(S(alles), S("Selectie alles"), widget);
        bNiets = Named<QPushButton>(S(niets), S("Selectie niets"), widget);
        connect(bAlles, &QPushButton::clicked, this, Guarded([this, ds] { Selecteer(ds, true); }));
        connect(bNiets, &QPushButton::clicked, this, Guarded([this, ds] { Selecteer(ds, false); }));
        auto* knoppen = new QHBoxLayout;
        knoppen->addWidget(bAlles);
        knoppen->addWidget(bNiets);
        knoppen->addStretch(1);
        auto* layout = new QVBoxLayout(widget);
        layout->addWidget(grid, 1);
        layout->addLayout(knoppen);
        return widget;
    };
    FPages->addTab(page(FCDSNieuw, "GRNieuw", "BAllesNieuw", "BNietsNieuw", FBAllesNieuw, FBNietsNieuw),
                   S("Aanmaken nieuwe groepen"));
    FPages->addTab(page(FCDSDetails, "GRDetails", "BAllesDetails", "BNietsDetails", FBAllesDetails, FBNietsDetails),
                   S("Groepdetails opvullen"));
    FPages->addTab(new QWidget(FPages), S("Groepdetails leegmaken"));
    FMEWaarschuwingen = Named<QPlainTextEdit>(S("MEWaarschuwingen"), FPages);
    FMEWaarschuwingen->setReadOnly(true);
    FPages->addTab(FMEWaarschuwingen, S("Waarschuwingen"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(FPages, 1);
    resize(850, 600);
}

void TO365StandaardGroepsDefinitiesForm::InitDataModule()
{
    FCDSSchooljaren->Open();
    const int code = Dbchecks::GetSchooljaarFrom(Adminprefs::WerkDatum().date());
    if (FCDSSchooljaren->Locate(S("SJ_CODE"), code))
        FLUSchooljaar->SetLookupID(FCDSSchooljaren->FieldByName(S("SJ_ID"))->AsInteger());
}

void TO365StandaardGroepsDefinitiesForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FJobID = -1;
    O365utils::KoppelInstelling(*FLUInstelling, master, *FCDSInstellingen);
    ToonPaginas();
    UpdateButtons();
}

int TO365StandaardGroepsDefinitiesForm::Groeptype() const
{
    const int index = FCBGroeptype->currentIndex();
    if (index < 0 || index >= int(FGroeptypes.size()))
        return -1;
    return int(FGroeptypes.at(index)->GroepType());
}

void TO365StandaardGroepsDefinitiesForm::InstellingChange()
{
    const qint64 id = FLUInstelling->GetLookupID();
    FLInstellingNaam->setText(Instellingkeuze::Naam(*FLUInstelling));
    FLUEntiteit->SetLookupID(-1);
    FCDSEntiteiten->RefreshParam(S("IS_ID"), int(id));
    EntiteitChange();
}

void TO365StandaardGroepsDefinitiesForm::EntiteitChange()
{
    VulGroeptypes();
    FCBActie->setCurrentIndex(-1);
    UpdateButtons();
}

void TO365StandaardGroepsDefinitiesForm::VulGroeptypes()
{
    FCBGroeptype->clear();
    FGroeptypes.clear();
    const qint64 entiteit = FLUEntiteit->GetLookupID();
    if (entiteit < 0 || !FCDSEntiteiten->Active() || !FCDSEntiteiten->Locate(S("OCE_ID"), entiteit))
        return;
    const auto type = FCDSEntiteiten->FieldByName(S("OCE_TYPE"))->AsInteger() == 1 ? TCommunicatieEntiteitType::cetPersoneel
                                                                                  : TCommunicatieEntiteitType::cetLeerling;
    for (TOfficeGroeptype kind :
         CommunicatieEntiteit::ToegelatenGroeptypes(type, FCDSEntiteiten->FieldByName(S("OCE_FLAGS"))->AsInteger())) {
        FGroeptypes.push_back(std::make_unique<TGroepTypeObject>(kind));
        FCBGroeptype->addItem(GroeptypeTekst(int(kind)));
    }
    FCBGroeptype->setCurrentIndex(-1);
}

void TO365StandaardGroepsDefinitiesForm::ActieChange()
{
    const int actie = FCBActie->currentIndex();
    ToonPaginas();
    if (actie == cTabNieuw || actie == cTabDetails)
        FPages->setCurrentIndex(actie);
    UpdateButtons();
}

void TO365StandaardGroepsDefinitiesForm::ToonPaginas()
{
    const int actie = FCBActie->currentIndex();
    FPages->setTabVisible(cTabNieuw, actie == cTabNieuw);
    FPages->setTabVisible(cTabDetails, actie == cTabDetails);
    FPages->setTabVisible(cTabLeegmaken, false);
    FPages->setTabVisible(cTabWaarschuwingen, !FMEWaarschuwingen->toPlainText().isEmpty());
}

void TO365StandaardGroepsDefinitiesForm::UpdateButtons()
{
    if (!FBVoorbereiden)
        return;
    const bool gekozen =
        FLUInstelling->GetLookupID() >= 0 && FLUSchooljaar->GetLookupID() >= 0 && FLUEntiteit->GetLookupID() >= 0;
    const int actie = FCBActie->currentIndex();
    FBVoorbereiden->setText(FVoorbereid ? S("&Leegmaken") : S("&Voorbereiden"));
    FBVoorbereiden->setEnabled(FVoorbereid || (gekozen && actie != cTabLeegmaken));
    const bool nieuw = FCDSNieuw->Active() && !FCDSNieuw->IsEmpty();
    const bool details = FCDSDetails->Active() && !FCDSDetails->IsEmpty();
    FBUitvoeren->setEnabled((actie == cTabNieuw && nieuw) || (actie == cTabDetails && details)
                            || (actie == cTabLeegmaken && gekozen));
    FBAllesNieuw->setEnabled(nieuw);
    FBNietsNieuw->setEnabled(nieuw);
    FBAllesDetails->setEnabled(details);
    FBNietsDetails->setEnabled(details);
}

void TO365StandaardGroepsDefinitiesForm::ZetPaneel(bool enabled)
{
    for (QWidget* control : QList<QWidget*>{FLUInstelling, FLUSchooljaar, FLUEntiteit, FCBGroeptype, FCBActie})
        control->setEnabled(enabled);
}

QVariant TO365StandaardGroepsDefinitiesForm::JobData(bool voorbereiden) const
{
    return GroepenJobData(int(FLUInstelling->GetLookupID()), int(FLUEntiteit->GetLookupID()), Groeptype(),
                          int(FLUSchooljaar->GetLookupID()), FCBActie->currentIndex(), voorbereiden);
}

void TO365StandaardGroepsDefinitiesForm::Voorbereiden()
{
    if (!FBVoorbereiden->isEnabled() || FVoorbereid)
        return;
    FMEWaarschuwingen->clear();
    ZetPaneel(false);
    try {
        const QVariant data = JobData(true);
        if (FJobID == -1)
            FJobID = GetJobID();
        else
            CleanJob(JobStandaardGroepen, FJobID, QVariant());
        QStringList meldingen;
        PrepareJobEx(JobStandaardGroepen, FJobID, data, meldingen);
        FMEWaarschuwingen->setPlainText(meldingen.join(QLatin1Char('\n')));
        FLastJobData = data;
        const int actie = FCBActie->currentIndex();
        if (actie == cTabNieuw)
            FCDSNieuw->RefreshParamPair(S("J_JOBID"), FJobID, S("J_JOBTYPE"), JobStandaardGroepen);
        else if (actie == cTabDetails)
            FCDSDetails->RefreshParamPair(S("J_JOBID"), FJobID, S("J_JOBTYPE"), JobStandaardGroepen);
    } catch (...) {
        // Nothing was prepared: the choices are the user's again.
        ZetPaneel(true);
        throw;
    }
    FVoorbereid = true;
    ToonPaginas();
    UpdateButtons();
}

void TO365StandaardGroepsDefinitiesForm::Uitvoeren()
{
    if (!FBUitvoeren->isEnabled())
        return;
    FMEWaarschuwingen->clear();
    FPages->setTabVisible(cTabWaarschuwingen, false);
    const QVariant data = JobData(false);
    FLastJobData = data;
    const int actie = FCBActie->currentIndex();
    TQumoClientDataSet* grid = actie == cTabNieuw ? FCDSNieuw : actie == cTabDetails ? FCDSDetails : nullptr;
    if (grid && grid->Active() && (grid->State() == dsEdit || grid->State() == dsInsert))
        grid->Post();
    const TJobResult result = ExecuteJobWithResult(JobStandaardGroepen, FJobID, data);
    if (!result.Text.isEmpty() && result.Status != 1) {
        // The server refused: the proposals stay for another try.
        Qumodlg::QumoError(result.Text);
        return;
    }
    SluitGrids();
    const QString info = S("De standaard definities werden met succes aangepast.\n"
                           "Indien er nieuwe groepsdefinities aangemaakt zijn,\n"
                           "worden deze automatische als groep aangemaakt in Office 365 via de scheduler.\n"
                           "\n"
                           "Indien er groepen aan de groepsdefinities toegevoegd of verwijderd werden,\n"
                           "zullen de groepsleden automatisch gesynchroniseerd worden in Office 365 door de scheduler.");
    if (!result.Text.isEmpty()) {
        FPages->setTabVisible(cTabWaarschuwingen, true);
        Qumodlg::QumoMessage(info);
        Qumodlg::MessageDlg(S("Er zijn waarschuwingen bij het aanmaken van de groepsdefinities.\n"
                              "Kijk op het tabblad waarschuwingen"),
                            mtWarning, mbOK);
        FMEWaarschuwingen->setPlainText(result.Text);
        FPages->setCurrentIndex(cTabWaarschuwingen);
    } else {
        Qumodlg::QumoMessage(info);
    }
    UpdateButtons();
}

void TO365StandaardGroepsDefinitiesForm::Leegmaken()
{
    FPages->setTabVisible(cTabWaarschuwingen, false);
    if (FJobID != -1)
        CleanJob(JobStandaardGroepen, FJobID, FLastJobData);
    ZetPaneel(true);
    SluitGrids();
    FVoorbereid = false;
    UpdateButtons();
}

void TO365StandaardGroepsDefinitiesForm::SluitGrids()
{
    FCDSNieuw->Close();
    FCDSDetails->Close();
}

void TO365StandaardGroepsDefinitiesForm::Selecteer(TQumoClientDataSet* dataSet, bool selected)
{
    if (!dataSet->Active())
        return;
    dataSet->SetSelectedField(S("J_BOOLEAN1"), selected);
}
