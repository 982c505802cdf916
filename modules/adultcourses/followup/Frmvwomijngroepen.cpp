#include "Frmvwomijngroepen.h"

#include "Mijnlijst.h"
#include "Adminprefs.h"
#include "Fraselectvworollen.h"
#include "Pickerbasis.h"
#include "Volgrollen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumostatus.h"
#include "widgets/Simplelookupfilter.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cLijstProvider = "DSPMijnVWOGroepenInschool";
constexpr auto cKlassenProvider = "DSPSelectVWOInstellingKlas";
constexpr auto cCursistenProvider = "DSPBrowseVWOLLPerInstelling";
constexpr auto cRollenProvider = "DSPVWORollen";
constexpr auto cRights = "TVWOMijnGroepenForm";
constexpr int cJobMijnGroepen = 300;
// The kinds of group, also the pages of the pick lists.
constexpr int cKlas = 0;
constexpr int cCursist = 1;
constexpr int cGroep = 2;

bool HeeftRijen(TDataSet* dataSet)
{
    return dataSet && dataSet->Active() && !dataSet->IsEmpty();
}

QString Veld(TDataSet* dataSet, const char* name)
{
    TField* field = dataSet->FindField(S(name));
    return field ? field->AsString() : QString();
}

} // namespace

TVWOMijnGroepenFrame::TVWOMijnGroepenFrame(TQumoDBForm* owner) : QFrame(owner), FOwner(owner)
{
    setObjectName(S("FraVWOMijnGroepen"));
}

TVWOMijnGroepenFrame::~TVWOMijnGroepenFrame() = default;

void TVWOMijnGroepenFrame::InitFrame()
{
    FCDSRollen = FOwner->CreateClientDataSet(S(cRollenProvider), S("CDSVWORollen"));
    FCDSRollen->SetReadOnly(true);

    CDSMijnGroepen = FOwner->CreateClientDataSet(S(cLijstProvider), S("CDSMijnGroepen"));
    CDSMijnGroepen->SetIDField(S("VLF_ID"));
    CDSMijnGroepen->SetChangedByField(S("VLF_VERANDERDDOOR"));
    CDSMijnGroepen->SetChangedOnField(S("VLF_VERANDERDOP"));
    CDSMijnGroepen->SetAutoCommit(false);
    CDSMijnGroepen->AddCalcField(S("VLF_TYPEOmschrijving"), TFieldType::ftString, 20);
    CDSMijnGroepen->OnCalcFields = [](TDataSet& dataSet) {
        const int soort = dataSet.FieldByName(S("VLF_SOURCE3_FK"))->AsInteger();
        dataSet.FieldByName(S("VLF_TYPEOmschrijving"))
            ->SetValue(soort == cKlas ? S("VWOKlas") : soort == cCursist ? S("VWOCursist") : QString());
    };
    Volgrollen::AddFields(*CDSMijnGroepen, S("VLF_ROL"), S("VLF_ROLLEN"));
    // Every kind reads the login and institution of its own pair.
    CDSMijnGroepen->BeforeOpen = [this](TDataSet&) {
        QVariant instelling = -1;
        if (FDSSCID && HeeftRijen(FDSSCID->DataSet()))
            instelling = FDSSCID->DataSet()->FieldByName(S("IS_ID"))->Value();
        // The login as the master row has it now: the pairs all read it.
        if (FDSLogin && HeeftRijen(FDSLogin->DataSet()))
            CDSMijnGroepen->ParamByName(S("U_ID"))->SetValue(FDSLogin->DataSet()->FieldByName(S("U_ID"))->Value());
        const QVariant user = CDSMijnGroepen->ParamByName(S("U_ID"))->Value();
        CDSMijnGroepen->ParamByName(S("IS_ID"))->SetValue(instelling);
        for (int i = 2; i <= 5; ++i) {
            CDSMijnGroepen->ParamByName(S("U%1_ID").arg(i))->SetValue(user);
            CDSMijnGroepen->ParamByName(S("IS%1_ID").arg(i))->SetValue(instelling);
        }
    };
    CDSMijnGroepen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VLF_ID", "Id"},
                                  {"VLF_TYPE", "Mijn Groepen"},
                                  {"VLF_SOURCE_FK", "Source ID"},
                                  {"VLF_SOURCE2_FK", "Instelling"},
                                  {"VLF_SOURCE3_FK", "Type"},
                                  {"VLF_ROLLEN", "Rollen"},
                                  {"VWK_CODE", "Klas"},
                                  {"OMSCHRIJVING", "Omschrijving"},
                                  {"VLF_TYPEOmschrijving", "Type"}});
        dataSet.HideFields({"VLF_ID", "VLF_USER_FK", "VLF_TYPE", "VLF_SOURCE_FK", "VLF_SOURCE2_FK", "VLF_SOURCE3_FK",
                            "VLF_ROLLEN", "VLF_VERANDERDDOOR", "VLF_VERANDERDOP"});
        FVerwijderd.Clear();
        RenewFilter();
    };
    CDSMijnGroepen->BeforeClose = [this](TDataSet&) { SaveData(); };
    CDSMijnGroepen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VLF_USER_FK"))->SetValue(CDSMijnGroepen->ParamByName(S("U_ID"))->Value());
        dataSet.FieldByName(S("VLF_TYPE"))->SetValue(cGroep);
        dataSet.FieldByName(S("VLF_ROLLEN"))->SetValue(0);
    };
    FDSMijnGroepen = FOwner->CreateDataSource(CDSMijnGroepen);
    FDSMijnGroepen->OnStateChange = [this](TDataSource&) { UpdateActions(); };

    const QDate werkdatum = Adminprefs::WerkDatum().date();
    CDSKlassen = FOwner->CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    CDSKlassen->SetReadOnly(true);
    CDSKlassen->SetIndexFieldNames(S("VWK_CODE"));
    CDSKlassen->BeforeOpen = [this, werkdatum](TDataSet&) {
        CDSKlassen->ParamByName(S("STARTDAT"))->SetValue(werkdatum);
    };
    CDSKlassen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VWK_CODE", "Klas"}, {"VWK_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"VWK_ID", "VWK_INSTELLING_FK", "VWK_VAN", "VWK_TOT"});
    };
    CDSCursisten = FOwner->CreateClientDataSet(S(cCursistenProvider), S("CDSCursisten"));
    CDSCursisten->SetReadOnly(true);
    CDSCursisten->SetIndexFieldNames(S("LL_NAAMSORT;LL_VOORNAAMSORT"));
    CDSCursisten->AddCalcField(S("LL_Omschrijving"), TFieldType::ftString, 81);
    CDSCursisten->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("LL_Omschrijving"))
            ->SetValue(Veld(&dataSet, "LL_VOORNAAM") + S(" ") + Veld(&dataSet, "LL_NAAM"));
    };
    CDSCursisten->BeforeOpen = [this, werkdatum](TDataSet&) {
        CDSCursisten->ParamByName(S("WerkDatum"))->SetValue(werkdatum);
        CDSCursisten->ParamByName(S("Werkdatum2"))->SetValue(werkdatum);
    };
    CDSCursisten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"VWK_CODE", "Klas"},
                                  {"IS_CODE", "Instelling"},
                                  {"IMV_AFKORTING", "Module Afkorting"},
                                  {"IU_DATUMINSCHRIJVING", "Datum inschrijving"},
                                  {"IU_DATUMUITSCHRIJVING", "Datum uitschrijving"}});
        dataSet.HideFields({"IU_ID", "LL_ID", "VL_ID", "IS_ID", "SC_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT",
                            "IU_STAMBOEKNUMMER", "VL_VAN", "VL_TOT", "LL_Omschrijving"});
    };

    FAAdd = Basescreens::NewAction(this, QString(), S("AAdd"), [this] { FOwner->RunUserAction([this] { AddSelected(); }); });
    FAAdd->setToolTip(S("Geselecteerde groep toevoegen"));
    FAAdd->setIcon(Basescreens::AdminIcon(ABMLEFTARROW));
    FADelete = Basescreens::NewAction(this, QString(), S("ADelete"), [this] { FOwner->RunUserAction([this] { DeleteSelected(); }); });
    FADelete->setToolTip(S("Geselecteerde groep verwijderen"));
    FADelete->setIcon(Basescreens::AdminIcon(ABMRIGHTARROW));
    FAAddAll = Basescreens::NewAction(this, QString(), S("AAddAll"), [this] { FOwner->RunUserAction([this] { AddAll(); }); });
    FAAddAll->setToolTip(S("Alle groepen toevoegen"));
    FAAddAll->setIcon(Basescreens::AdminIcon(ABMDOUBLELEFTARROW));
    FADeleteAll = Basescreens::NewAction(this, QString(), S("ADeleteAll"), [this] { FOwner->RunUserAction([this] { DeleteAll(); }); });
    FADeleteAll->setToolTip(S("Alle groepen verwijderen"));
    FADeleteAll->setIcon(Basescreens::AdminIcon(ABMDOUBLERIGHTARROW));
    FAModify = Basescreens::NewAction(this, S("..."), S("AModify"),
                                      [this] { FOwner->RunUserAction([this] { GeneratemijnLeerlingen(); }); });
    FAModify->setToolTip(S("Genereren via roosterinformatie"));

    FGRMijnGroepen = new TQumoDBgrid(this);
    FGRMijnGroepen->setObjectName(S("GRMijnGroepen"));
    FGRMijnGroepen->SetDataSource(FDSMijnGroepen);
    FGRMijnGroepen->SetReadOnly(true);
    FGRMijnGroepen->SetCheckList(&FTickLijst, S("VLF_ID"));

    FraRollen = new TSelectVWORollenFrame(this);
    FPanelRollen = new QWidget(this);
    FPanelRollen->setObjectName(S("PNRollen"));
    auto* rolLayout = new QGridLayout(FPanelRollen);
    FOmschrijving = new QLabel(FPanelRollen);
    FOmschrijving->setObjectName(S("LBOmschrijving"));
    rolLayout->addWidget(new QLabel(S("Rollen voor"), FPanelRollen), 0, 0);
    rolLayout->addWidget(FOmschrijving, 0, 1);
    FRolBoxes = Volgrollen::AddBoxes(FPanelRollen, rolLayout, 1, FDSMijnGroepen, S("VLF_ROLLEN"));
    FDSMijnGroepen->OnDataChange = [this](TDataSource&, TField*) {
        const bool rijen = HeeftRijen(CDSMijnGroepen);
        FPanelRollen->setEnabled(rijen);
        FOmschrijving->setText(rijen ? Veld(CDSMijnGroepen, "OMSCHRIJVING") : QString());
        UpdateActions();
    };
    auto* rolTabs = new QTabWidget(this);
    rolTabs->setObjectName(S("PCRollen"));
    rolTabs->addTab(FraRollen, S("Rollen bij toewijzing groep"));
    rolTabs->addTab(FPanelRollen, S("Rollen geselecteerde groep"));

    FZoek = new TSimpleLookupFilterFrame(this);
    FZoek->SetCaption(S("&Zoeken:"));
    PCGroepen = new QTabWidget(this);
    PCGroepen->setObjectName(S("PCGroepen"));
    const auto pagina = [this](TQumoClientDataSet* lijst, TIDList* ticks, const char* idVeld, const char* naam,
                               const char* tab) {
        auto* grid = new TQumoDBgrid(this);
        grid->setObjectName(S(naam));
        grid->SetReadOnly(true);
        TDataSource* source = FOwner->CreateDataSource(lijst);
        source->OnStateChange = [this](TDataSource&) { UpdateActions(); };
        grid->SetDataSource(source);
        grid->SetCheckList(ticks, S(idVeld));
        grid->OnDblClick = [this] {
            if (FAAdd->isEnabled())
                FAAdd->trigger();
        };
        PCGroepen->addTab(grid, S(tab));
        return grid;
    };
    FGRKlassen = pagina(CDSKlassen, &FTickKlassen, "VWK_ID", "GRKlassen", "&Klassen");
    FGRCursisten = pagina(CDSCursisten, &FTickCursisten, "VL_ID", "GRCursisten", "Individuele cursisten");
    connect(PCGroepen, &QTabWidget::currentChanged, this, [this] {
        ZoekVelden();
        UpdateActions();
    });

    auto* links = new QWidget(this);
    auto* linksLayout = new QVBoxLayout(links);
    linksLayout->addWidget(new QLabel(S("Toegewezen groepen ('Mijn groepen'):"), links));
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(this, FAAdd, S("BAdd")));
    knoppen->addWidget(Basescreens::ActionButton(this, FADelete, S("BDelete")));
    knoppen->addWidget(Basescreens::ActionButton(this, FAAddAll, S("BAddAll")));
    knoppen->addWidget(Basescreens::ActionButton(this, FADeleteAll, S("BDeleteAll")));
    // The generate button is made but not offered.
    QToolButton* genereren = Basescreens::ActionButton(this, FAModify, S("BModify"));
    genereren->setVisible(false);
    knoppen->addWidget(genereren);
    knoppen->addStretch(1);
    linksLayout->addLayout(knoppen);
    linksLayout->addWidget(FGRMijnGroepen, 2);
    linksLayout->addWidget(rolTabs, 1);
    auto* rechts = new QWidget(this);
    auto* rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->addWidget(new QLabel(S("Beschikbare groepen in de instelling:"), rechts));
    rechtsLayout->addWidget(FZoek);
    rechtsLayout->addWidget(PCGroepen, 1);
    FSplitter = new QSplitter(this);
    FSplitter->setObjectName(S("Splitter"));
    FSplitter->addWidget(links);
    FSplitter->addWidget(rechts);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FSplitter);

    FVerwijderd.Clear();
    PCGroepen->setCurrentIndex(cKlas);
    ZoekVelden();
    FPanelRollen->setEnabled(false);
    UpdateActions();
}

void TVWOMijnGroepenFrame::DoneFrame()
{
    FVerwijderd.Clear();
}

void TVWOMijnGroepenFrame::SetDSSCID(TDataSource* source)
{
    FDSSCID = source;
    for (TQumoClientDataSet* lijst : {CDSKlassen, CDSCursisten})
        lijst->SetMasterdataSource(source, source ? S("IS_ID") : QString());
}

void TVWOMijnGroepenFrame::SetLoginSource(TDataSource* source)
{
    FDSLogin = source;
    CDSMijnGroepen->SetMasterdataSource(source, source ? S("U_ID") : QString());
}

void TVWOMijnGroepenFrame::SetRechten(bool insert, bool del)
{
    FInsert = insert;
    FDelete = del;
    UpdateActions();
}

void TVWOMijnGroepenFrame::OpenDatasets()
{
    for (TQumoClientDataSet* lijst : {CDSKlassen, CDSCursisten})
        if (!lijst->Active())
            lijst->Open();
    if (!CDSMijnGroepen->Active())
        CDSMijnGroepen->Open();
    ZoekVelden();
    UpdateActions();
}

// The roles are read once; the fields, columns and boxes of each role take
// its names and the picker its descriptions.
void TVWOMijnGroepenFrame::SetRolCaptions()
{
    if (!FRollenGeladen) {
        FCDSRollen->Open();
        FCDSRollen->First();
        FRollen.LoadFromDataset(FCDSRollen);
        FCDSRollen->Close();
        FRollenGeladen = true;
    }
    Volgrollen::SetCaptions(*CDSMijnGroepen, S("VLF_ROL"), &FRollen);
    Volgrollen::SetBoxCaptions(FRolBoxes, &FRollen);
    FraRollen->InitRollen(&FRollen);
}

TQumoClientDataSet* TVWOMijnGroepenFrame::PaginaLijst() const
{
    switch (PCGroepen->currentIndex()) {
    case cKlas:
        return CDSKlassen;
    case cCursist:
        return CDSCursisten;
    default:
        Qumoutils::RaiseClientError(S("Interne fout: Kon de huidige dataset niet bepalen."));
    }
}

TQumoDBgrid* TVWOMijnGroepenFrame::PaginaGrid() const
{
    switch (PCGroepen->currentIndex()) {
    case cKlas:
        return FGRKlassen;
    case cCursist:
        return FGRCursisten;
    default:
        Qumoutils::RaiseClientError(S("Interne fout: Kon de huidige grid niet bepalen."));
    }
}

TIDList& TVWOMijnGroepenFrame::PaginaTicks()
{
    return PaginaGrid() == FGRKlassen ? FTickKlassen : FTickCursisten;
}

void TVWOMijnGroepenFrame::UpdateActions()
{
    if (!FAModify)
        return;
    const int pagina = PCGroepen ? PCGroepen->currentIndex() : cKlas;
    TQumoClientDataSet* lijst = pagina == cKlas ? CDSKlassen : pagina == cCursist ? CDSCursisten : nullptr;
    const bool keuze = HeeftRijen(lijst) && CDSMijnGroepen->Active();
    const bool rijen = HeeftRijen(CDSMijnGroepen);
    FAAdd->setEnabled(keuze && FInsert);
    FAAddAll->setEnabled(keuze && FInsert);
    FADelete->setEnabled(rijen && FDelete);
    FADeleteAll->setEnabled(rijen && FDelete);
    FAModify->setEnabled(CDSMijnGroepen->Active());
}

void TVWOMijnGroepenFrame::RenewFilter()
{
    if (FVerwijderd.IsEmpty()) {
        CDSMijnGroepen->SetFiltered(false);
        CDSMijnGroepen->SetFilter(QString());
    } else {
        CDSMijnGroepen->SetFilter(S("NOT ( VLF_ID IN (%1))").arg(FVerwijderd.GetAsString()));
        CDSMijnGroepen->SetFiltered(true);
    }
    UpdateActions();
}

// The current row of page `soort` joins the list with the picker's roles,
// unless the list has it already.
void TVWOMijnGroepenFrame::AddCurrent(int soort)
{
    TQumoClientDataSet* lijst = CDSMijnGroepen;
    TQumoClientDataSet* bron = soort == cKlas ? CDSKlassen : CDSCursisten;
    const int id = bron->FieldByName(S(soort == cKlas ? "VWK_ID" : "VL_ID"))->AsInteger();
    const QString code = Veld(bron, "VWK_CODE");
    const QString omschrijving = Veld(bron, soort == cKlas ? "VWK_OMSCHRIJVING" : "LL_Omschrijving");
    for (lijst->First(); !lijst->Eof(); lijst->Next())
        if (lijst->FieldByName(S("VLF_SOURCE_FK"))->AsInteger() == id
            && lijst->FieldByName(S("VLF_SOURCE3_FK"))->AsInteger() == soort)
            return;
    if (!FVerwijderd.IsEmpty()) {
        const int hergebruik = FVerwijderd.GetID(FVerwijderd.Count() - 1);
        FVerwijderd.Delete(FVerwijderd.Count() - 1);
        RenewFilter();
        if (!lijst->Locate(S("VLF_ID"), hergebruik))
            Qumoutils::RaiseClientError(S("Kon ID %1 niet vinden").arg(hergebruik));
        lijst->Edit();
    } else {
        lijst->Append();
        lijst->FieldByName(S("VLF_TYPE"))->SetValue(cGroep);
    }
    try {
        lijst->FieldByName(S("VLF_SOURCE_FK"))->SetValue(id);
        lijst->FieldByName(S("VLF_SOURCE2_FK"))->SetValue(FDSSCID->DataSet()->FieldByName(S("IS_ID"))->Value());
        lijst->FieldByName(S("VLF_SOURCE3_FK"))->SetValue(soort);
        lijst->FieldByName(S("VLF_ROLLEN"))->SetValue(FraRollen->GetSelected());
        lijst->FieldByName(S("VWK_CODE"))->SetValue(code);
        lijst->FieldByName(S("OMSCHRIJVING"))->SetValue(omschrijving.left(80));
        lijst->Post();
    } catch (...) {
        lijst->Cancel();
        throw;
    }
}

void TVWOMijnGroepenFrame::AddSelected()
{
    if (!FAAdd->isEnabled())
        return;
    TCursorGuard wacht;
    const int soort = PCGroepen->currentIndex();
    TQumoClientDataSet* bron = PaginaLijst();
    TIDList& ticks = PaginaTicks();
    const TBookmark plaats = bron->GetBookmark();
    const QList<int> aangevinkt = ticks.IDs();
    if (aangevinkt.isEmpty()) {
        AddCurrent(soort);
    } else {
        for (int id : aangevinkt)
            if (bron->Locate(S(soort == cKlas ? "VWK_ID" : "VL_ID"), id))
                AddCurrent(soort);
        ticks.Clear();
    }
    if (bron->BookmarkValid(plaats))
        bron->GotoBookmark(plaats);
    UpdateActions();
}

void TVWOMijnGroepenFrame::AddAll()
{
    if (!FAAddAll->isEnabled())
        return;
    TCursorGuard wacht;
    const int soort = PCGroepen->currentIndex();
    TQumoClientDataSet* bron = PaginaLijst();
    const TBookmark plaats = bron->GetBookmark();
    for (bron->First(); !bron->Eof(); bron->Next())
        AddCurrent(soort);
    if (bron->BookmarkValid(plaats))
        bron->GotoBookmark(plaats);
    UpdateActions();
}

void TVWOMijnGroepenFrame::Verwijder()
{
    if (!HeeftRijen(CDSMijnGroepen))
        return;
    const int id = CDSMijnGroepen->FieldByName(S("VLF_ID"))->AsInteger();
    if (!FVerwijderd.Contains(id))
        FVerwijderd.Add(id);
}

void TVWOMijnGroepenFrame::DeleteSelected()
{
    if (!FADelete->isEnabled())
        return;
    Mijnlijst::VerwijderGekozen(*CDSMijnGroepen, FTickLijst, S("VLF_ID"), false, [this] { Verwijder(); });
    RenewFilter();
}

void TVWOMijnGroepenFrame::DeleteAll()
{
    if (!FADeleteAll->isEnabled())
        return;
    for (CDSMijnGroepen->First(); !CDSMijnGroepen->Eof(); CDSMijnGroepen->Next())
        Verwijder();
    FTickLijst.Clear();
    RenewFilter();
}

// Removed rows are deleted from the last removed one back, then every
// change goes to the server at once.
void TVWOMijnGroepenFrame::SaveData()
{
    TQumoClientDataSet* lijst = CDSMijnGroepen;
    if (!lijst || !lijst->Active())
        return;
    if (lijst->State() == dsEdit || lijst->State() == dsInsert)
        lijst->Post();
    lijst->SetFiltered(false);
    for (int i = FVerwijderd.Count() - 1; i >= 0; --i) {
        if (lijst->Locate(S("VLF_ID"), FVerwijderd.GetID(i)))
            lijst->Delete();
        FVerwijderd.Delete(i);
    }
    lijst->SetFilter(QString());
    if (lijst->ChangeCount() > 0)
        lijst->ApplyUpdates(0);
}

QVariant TVWOMijnGroepenFrame::JobData() const
{
    TDataSource* personeel = FOwner->FindDataSourceWithField(FOwner->MasterBrowserSource(), S("PS_ID"));
    if (!personeel || !HeeftRijen(personeel->DataSet()))
        Qumoutils::RaiseClientError(S("Geen overzicht met personeelsleden gevonden, waarschuw QUMO."));
    TDataSet* ps = personeel->DataSet();
    TDataSet* school = FDSSCID ? FDSSCID->DataSet() : nullptr;
    const auto schoolVeld = [school](const char* veld) {
        return HeeftRijen(school) ? school->FieldByName(S(veld))->Value() : QVariant(-1);
    };
    return TQumoForm::CreateJobData({CDSMijnGroepen->ParamByName(S("U_ID"))->Value(), schoolVeld("IS_ID"),
                                     schoolVeld("SC_ID"), ps->FieldByName(S("PS_ID"))->Value(),
                                     ps->FindField(S("DV_ID")) ? ps->FieldByName(S("DV_ID"))->Value() : QVariant(-1),
                                     FOperatie, Adminprefs::WerkDatum(), QString()});
}

void TVWOMijnGroepenFrame::GeneratemijnLeerlingen()
{
    SaveData();
    const QVariant data = JobData();
    FOwner->ExecuteJob(cJobMijnGroepen, -1, data);
    CDSMijnGroepen->Close();
    CDSMijnGroepen->Open();
}

// The search follows the current page's list.
void TVWOMijnGroepenFrame::ZoekVelden()
{
    const int pagina = PCGroepen->currentIndex();
    TQumoClientDataSet* lijst = pagina == cKlas ? CDSKlassen : pagina == cCursist ? CDSCursisten : nullptr;
    FZoek->SetDataSet(lijst);
    if (!lijst)
        return;
    QStringList velden;
    if (lijst->FindField(S("VWK_CODE"))) {
        velden << S("VWK_CODE");
        if (lijst->FindField(S("VWK_OMSCHRIJVING")))
            velden << S("VWK_OMSCHRIJVING");
    }
    if (lijst->FindField(S("LL_NAAM")))
        velden << S("LL_NAAM") << S("LL_VOORNAAM");
    if (velden.isEmpty())
        return;
    FZoek->SetLocateFieldName(velden.takeFirst());
    FZoek->SetSearchFieldNames(velden);
}

// ---------------------------------------------------------------------------

TVWOMijnGroepenForm::TVWOMijnGroepenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Pers Toegewezen groepen"));
    SetTabCaption(S("Toegewezen groepen"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelMetLoginForm"));
    SetRightsKey(S(cRights));
    FG = new TVWOMijnGroepenFrame(this);
    FG->InitFrame();
    SetMainDataSource(FG->DSMijnGroepen());
    OnCanInsert = [](TQumoDBForm&) { return false; };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FG);
    resize(1100, 640);
}

// Owns: the frame's list of removed rows, emptied with it.
TVWOMijnGroepenForm::~TVWOMijnGroepenForm()
{
    SilenceData();
    FG->DoneFrame();
}

void TVWOMijnGroepenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSource* school = FindDataSourceWithField(master, S("SC_ID"));
    if (!school)
        Qumoutils::RaiseClientError(S("Interne fout: Geen datasource met school ID gevonden."));
    FG->SetDSSCID(school);
    FG->SetRechten((RightsMask() & RightInsert) != 0, (RightsMask() & RightDelete) != 0);
    if (TDataSource* login = FindDataSourceWithField(master, S("U_ID"))) {
        FG->SetLoginSource(login);
        if (HeeftRijen(login->DataSet()))
            FG->CDSMijnGroepen->ParamByName(S("U_ID"))->SetValue(login->DataSet()->FieldByName(S("U_ID"))->Value());
    }
    FG->SetRolCaptions();
    SetDateParams();
    if (HeeftRijen(school->DataSet()))
        FG->OpenDatasets();
}

TCloseQueryResult TVWOMijnGroepenForm::CloseQuery()
{
    // The list saves as it closes; a refusal keeps the screen open with it.
    bool bewaard = false;
    RunUserAction([this, &bewaard] {
        FG->CDSMijnGroepen->Close();
        bewaard = true;
    });
    return bewaard ? TCloseQueryResult::cqDiscard : TCloseQueryResult::cqCancel;
}

void TVWOMijnGroepenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section + S(".Prefs"), S("Operation"), FG->Operatie());
    ini.WriteInteger(section + S(".Prefs"), S("Splitter"), FG->Splitter()->sizes().value(0));
}

void TVWOMijnGroepenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    MoveOldSettings(ini, S("Prefs"), section + S(".Prefs"), {S("Operation"), S("Splitter")});
    FG->SetOperatie(ini.ReadInteger(section + S(".Prefs"), S("Operation"), FG->Operatie()));
    const int breedte = ini.ReadInteger(section + S(".Prefs"), S("Splitter"), 600);
    FG->Splitter()->setSizes({breedte, qMax(100, width() - breedte)});
}
