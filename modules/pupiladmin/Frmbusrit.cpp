#include "Frmbusrit.h"

#include "Adminprefs.h"
#include "Frmleerlingvervoer.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTime>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr const char* cDagen[] = {"Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrijdag", "Zaterdag", "Zondag"};
// The mornings and evenings of Monday to Friday.
constexpr int cWerkdagen = 3999;

int Minuten(const QString& tijd)
{
    const QTime time = QTime::fromString(tijd.trimmed(), S("hh:mm"));
    return time.isValid() ? time.hour() * 60 + time.minute() : -1;
}

} // namespace

QString TBusritForm::Verschuif(const QString& tijd, int minuten)
{
    const int van = Minuten(tijd);
    if (van < 0)
        return QString();
    const int totaal = ((van + minuten) % 1440 + 1440) % 1440;
    return QTime(totaal / 60, totaal % 60).toString(S("hh:mm"));
}

QString TBusritForm::AdresOmschrijving(TDataSet& dataSet)
{
    QString text = S("%1: %2 %3")
                       .arg(dataSet.FieldByName(S("LA_TYPEADRES"))->AsString(),
                            dataSet.FieldByName(S("LA_STRAAT"))->AsString(),
                            dataSet.FieldByName(S("LA_STRAATNR"))->AsString());
    if (!dataSet.FieldByName(S("LA_STRAATBUS"))->AsString().isEmpty())
        text += S("/") + dataSet.FieldByName(S("LA_STRAATBUS"))->AsString();
    return S("%1, %2 %3")
        .arg(text, dataSet.FieldByName(S("GM_POSTNUMMER"))->AsString(),
             dataSet.FieldByName(S("GM_DEELGEMEENTE"))->AsString());
}

TBusritForm::TBusritForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Busvervoer"));
    SetTabCaption(S("Busrit"));
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));

    CDSBusrit = CreateClientDataSet(S("DSPSelectBusrit"), S("CDSBusrit"));
    CDSBusrit->SetReadOnly(true);
    CDSSelectInstelling = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectInstelling"));
    CDSSelectInstelling->SetReadOnly(true);
    CDSLeerlingen = CreateClientDataSet(S("DSPSelectLeerlingInInst"), S("CDSLeerlingen"));
    CDSLeerlingen->SetReadOnly(true);
    CDSLeerlingen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"}});
        dataSet.HideFields({"LL_ID", "LL_OMSCHRIJVING"});
        CDSLeerlingen->Sort(S("LL_NAAM;LL_VOORNAAM"));
    };

    CDSBusritLeerlingen = CreateClientDataSet(S("DSPBusritLeerlingen"), S("CDSBusritLeerlingen"));
    CDSBusritLeerlingen->SetIDField(S("VR_ID"));
    CDSBusritLeerlingen->SetChangedByField(S("VR_VERANDERDDOOR"));
    CDSBusritLeerlingen->SetChangedOnField(S("VR_VERANDERDOP"));
    CDSBusritLeerlingen->AddCalcField(S("Ochtend"), TFieldType::ftString, 21);
    CDSBusritLeerlingen->AddCalcField(S("Avond"), TFieldType::ftString, 21);
    CDSBusritLeerlingen->OnCalcFields = [](TDataSet& dataSet) {
        const int tijdstippen = dataSet.FieldByName(S("VR_TIJDSTIPPEN"))->AsInteger();
        dataSet.FieldByName(S("Ochtend"))->SetAsString(TLeerlingVervoerForm::Dagen(tijdstippen, 0));
        dataSet.FieldByName(S("Avond"))->SetAsString(TLeerlingVervoerForm::Dagen(tijdstippen, 7));
    };
    CDSBusritLeerlingen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VR_VOLGNNUMMER", "Volgnummer"},
                                  {"VR_ACTIEF", "Actief"},
                                  {"VR_VAN", "Van"},
                                  {"VR_TOT", "Tot"},
                                  {"VR_OPSTAPUUR", "Opstapuur"},
                                  {"VR_AFSTAPUUR", "Afstapuur"},
                                  {"VR_AFSTAPUURWOENSDAG", "Afstapuur woensdag"},
                                  {"VR_BUSRITCODE", "Busrit"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"}});
        dataSet.HideFields({"VR_ID", "VR_BUSRIT_FK", "VR_LEERLING_FK", "VR_OPSTAPPLAATS_FK", "VR_AFSTAPPLAATS_FK",
                            "VR_AFSTAPPLAATSAFWEZIG_FK", "VR_TIJDSTIPPEN", "VR_VERANDERDDOOR", "VR_VERANDERDOP", "LL_ID",
                            "LL_NAAMSORT", "LL_VOORNAAMSORT"});
        CDSBusritLeerlingen->Sort(S("VR_VOLGNNUMMER"));
        OpenPlaatsen();
    };
    CDSBusritLeerlingen->AfterScroll = [this](TDataSet&) { OpenPlaatsen(); };
    CDSBusritLeerlingen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VR_BUSRIT_FK"))->SetValue(CDSBusritLeerlingen->ParamByName(S("VR_BUSRIT_FK"))->Value());
    };
    CDSBusritLeerlingen->BeforePost = [](TDataSet& dataSet) {
        for (const char* veld : {"VR_OPSTAPUUR", "VR_AFSTAPUUR", "VR_AFSTAPUURWOENSDAG"}) {
            const QString tijd = dataSet.FieldByName(S(veld))->AsString().trimmed();
            if (!tijd.isEmpty() && Minuten(tijd) < 0)
                Qumoutils::RaiseClientError(S("Geef een uur in als uu:mm (%1).").arg(tijd));
        }
    };
    TDataSource* source = CreateDataSource(CDSBusritLeerlingen);
    source->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(source);
    // Rows come only with "Toevoegen vanaf".
    OnCanInsert = [](TQumoDBForm&) { return false; };
    AddFormLink(S("Vervoer fiche"), S("Vervoer fiche"), S("TLeerlingVervoerForm"));

    CDSPlaatsen = CreateClientDataSet(S("DSPSelectAdressenExtra"), S("CDSPlaatsen"));
    CDSPlaatsen->SetIDField(S("LA_ID"));
    CDSPlaatsen->SetReadOnly(true);
    CDSPlaatsen->AddCalcField(S("omschrijving"), TFieldType::ftString, 250);
    CDSPlaatsen->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("omschrijving"))->SetAsString(AdresOmschrijving(dataSet));
    };

    auto* selectie = Named<QWidget>(S("PSelectie"), this);
    LEBusrit = new TQumoLookupEdit(selectie);
    LEBusrit->setObjectName(S("LEBusrit"));
    LEBusrit->SetLookupDataSet(CDSBusrit, S("BR_ID"), S("BR_CODE"));
    LEBusrit->SetSearchTitle(S("Selecteer een busrit"));
    LEBusrit->OnChange = [this] { RunUserAction([this] { BusritChange(); }); };
    LEInstelling = new TQumoLookupEdit(selectie);
    LEInstelling->setObjectName(S("LEInstelling"));
    LEInstelling->SetLookupDataSet(CDSSelectInstelling, S("IS_ID"), S("IS_CODE"));
    LEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    LEInstelling->OnChange = [this] { RunUserAction([this] { InstellingChange(); }); };
    DEToevoegenVanaf = Basescreens::DateBox(selectie, S("DEToevoegenVanaf"));
    AToevoegen = Basescreens::NewAction(this, S("&Toevoegen vanaf"), S("AToevoegen"), [this] { AToevoegenExecute(); });
    auto* toevoegen = new QHBoxLayout();
    toevoegen->addWidget(Basescreens::ActionButton(selectie, AToevoegen, S("BToevoegen")));
    toevoegen->addWidget(DEToevoegenVanaf);
    toevoegen->addStretch(1);
    auto* form = new QFormLayout(selectie);
    form->addRow(S("Busrit"), LEBusrit);
    form->addRow(S("Instelling"), LEInstelling);
    form->addRow(QString(), toevoegen);

    DBGLeerlingen = new TQumoDBgrid(this);
    DBGLeerlingen->setObjectName(S("DBGLeerlingen"));
    DBGLeerlingen->SetDataSource(CreateDataSource(CDSLeerlingen));
    DBGLeerlingen->SetReadOnly(true);
    DBGBusrit = new TQumoDBgrid(this);
    DBGBusrit->setObjectName(S("DBGBusrit"));
    DBGBusrit->SetDataSource(source);

    // The row's details: places, times and days.
    auto* tabs = Named<QTabWidget>(S("PCDetail"), this);
    const auto tijd = [&](QFormLayout* layout, const char* caption, const char* field, const char* name) {
        auto* edit = Named<TQumoDBEdit>(S(name), this);
        edit->Bind(source, S(field));
        layout->addRow(S(caption), edit);
    };
    const auto plaats = [&](QFormLayout* layout, const char* caption, const char* field, const char* name) {
        auto* lookup = Named<TQumoLookupEdit>(S(name), this);
        lookup->SetLookupDataSet(CDSPlaatsen, S("LA_ID"), S("omschrijving"));
        lookup->Bind(source, S(field));
        lookup->SetRecordForm(S("TLeerlingAdresForm"), {S("IS_ID"), S("LL_ID")});
        layout->addRow(S(caption), lookup);
    };
    const auto schuif = [&](QFormLayout* layout, QAction* action, const char* name) {
        layout->addRow(QString(), Basescreens::ActionButton(this, action, S(name)));
    };
    ASchuivenOpstap = Basescreens::NewAction(this, S("Schuiven"), S("ASchuivenOpstap"), [this] { Schuiven(S("VR_OPSTAPUUR")); });
    ASchuivenAfstap = Basescreens::NewAction(this, S("Schuiven"), S("ASchuivenAfstap"), [this] { Schuiven(S("VR_AFSTAPUUR")); });
    ASchuivenAfstapWO =
        Basescreens::NewAction(this, S("Schuiven"), S("ASchuivenAfstapWO"), [this] { Schuiven(S("VR_AFSTAPUURWOENSDAG")); });
    auto* opstap = new QWidget(tabs);
    auto* opstapLayout = new QFormLayout(opstap);
    plaats(opstapLayout, "Opstapplaats", "VR_OPSTAPPLAATS_FK", "LEOpstapplaats");
    tijd(opstapLayout, "Opstapuur", "VR_OPSTAPUUR", "EDOpstapuur");
    schuif(opstapLayout, ASchuivenOpstap, "BSchuivenOpstap");
    tabs->addTab(opstap, S("Opstap"));
    auto* afstap = new QWidget(tabs);
    auto* afstapLayout = new QFormLayout(afstap);
    plaats(afstapLayout, "Afstapplaats", "VR_AFSTAPPLAATS_FK", "LEAfstapplaats");
    plaats(afstapLayout, "Afstapplaats bij afwezigheid", "VR_AFSTAPPLAATSAFWEZIG_FK", "LEAfstapplaatsAfwezig");
    tijd(afstapLayout, "Afstapuur", "VR_AFSTAPUUR", "EDAfstapuur");
    schuif(afstapLayout, ASchuivenAfstap, "BSchuivenAfstap");
    tijd(afstapLayout, "Afstapuur woensdag", "VR_AFSTAPUURWOENSDAG", "EDAfstapuurWoensdag");
    schuif(afstapLayout, ASchuivenAfstapWO, "BSchuivenAfstapWO");
    tabs->addTab(afstap, S("Afstap"));
    auto* dagen = new QWidget(tabs);
    auto* dagenLayout = new QGridLayout(dagen);
    for (int dag = 0; dag < 7; ++dag)
        for (int avond = 0; avond < 2; ++avond) {
            auto* box = Named<TQumoDBCheckFlags>(S("CBDag%1").arg(dag + 7 * avond), dagen);
            box->setText(S(cDagen[dag]) + (avond ? S(" avond") : S(" morgen")));
            box->Bind(source, S("VR_TIJDSTIPPEN"), dag + 7 * avond);
            dagenLayout->addWidget(box, dag, avond);
        }
    tabs->addTab(dagen, S("Dagen"));
    auto* algemeen = new QWidget(tabs);
    auto* algemeenLayout = new QFormLayout(algemeen);
    tijd(algemeenLayout, "Volgnummer", "VR_VOLGNNUMMER", "EDVolgnummer");
    auto* actief = Named<TQumoDBCheckBox>(S("CBActief"), algemeen);
    actief->setText(S("Actief"));
    actief->SetValueChecked(S("+"));
    actief->SetValueUnchecked(S("-"));
    actief->Bind(source, S("VR_ACTIEF"));
    algemeenLayout->addRow(QString(), actief);
    auto* van = Named<TQumoDBDateEdit>(S("EDVan"), algemeen);
    van->Bind(source, S("VR_VAN"));
    algemeenLayout->addRow(S("Van"), van);
    auto* tot = Named<TQumoDBDateEdit>(S("EDTot"), algemeen);
    tot->Bind(source, S("VR_TOT"));
    algemeenLayout->addRow(S("Tot"), tot);
    tabs->insertTab(0, algemeen, S("Algemeen"));
    tabs->setCurrentIndex(0);

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    auto* rechts = new QSplitter(Qt::Vertical, this);
    rechts->addWidget(DBGBusrit);
    rechts->addWidget(tabs);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(DBGLeerlingen);
    splitter->addWidget(rechts);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectie);
    layout->addWidget(tools);
    layout->addWidget(splitter, 1);
    resize(1000, 680);
    UpdateActions();
}

TBusritForm::~TBusritForm() = default;

void TBusritForm::InitDataModule()
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    CDSBusritLeerlingen->ParamByName(S("werkdatum"))->SetValue(werkdatum);
    CDSLeerlingen->ParamByName(S("Werkdatum"))->SetValue(werkdatum);
    if (!CDSBusrit->Active())
        CDSBusrit->Open();
    if (!CDSSelectInstelling->Active())
        CDSSelectInstelling->Open();
}

void TBusritForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(LEInstelling, master);
    else
        LEInstelling->SetLookupID(-1);
}

void TBusritForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (!DEToevoegenVanaf->Date().isValid())
        DEToevoegenVanaf->SetDate(Adminprefs::WerkDatum().date());
}

void TBusritForm::InstellingChange()
{
    CDSLeerlingen->Close();
    CDSLeerlingen->ParamByName(S("IS_ID"))->SetValue(LEInstelling->GetLookupID());
    CDSLeerlingen->ParamByName(S("Werkdatum"))->SetValue(Adminprefs::WerkDatum().date());
    if (LEInstelling->GetLookupID() > 0)
        CDSLeerlingen->Open();
    UpdateActions();
}

void TBusritForm::BusritChange()
{
    CDSBusritLeerlingen->Close();
    CDSBusritLeerlingen->ParamByName(S("VR_BUSRIT_FK"))->SetValue(LEBusrit->GetLookupID());
    CDSBusritLeerlingen->ParamByName(S("werkdatum"))->SetValue(Adminprefs::WerkDatum().date());
    if (LEBusrit->GetLookupID() > 0)
        CDSBusritLeerlingen->Open();
    UpdateActions();
}

void TBusritForm::OpenPlaatsen()
{
    const QVariant leerling = CDSBusritLeerlingen->Active() && !CDSBusritLeerlingen->IsEmpty()
                                  ? CDSBusritLeerlingen->FieldByName(S("VR_LEERLING_FK"))->Value()
                                  : QVariant(-1);
    if (CDSPlaatsen->Active() && CDSPlaatsen->ParamByName(S("LL_ID"))->Value() == leerling)
        return;
    CDSPlaatsen->Close();
    CDSPlaatsen->ParamByName(S("LL_ID"))->SetValue(leerling);
    CDSPlaatsen->Open();
}

void TBusritForm::UpdateActions()
{
    if (!AToevoegen)
        return;
    AToevoegen->setEnabled(LEBusrit->GetLookupID() > 0);
    const bool rijen = CDSBusritLeerlingen->Active() && !CDSBusritLeerlingen->IsEmpty();
    for (QAction* action : {ASchuivenOpstap, ASchuivenAfstap, ASchuivenAfstapWO})
        action->setEnabled(rijen);
}

void TBusritForm::AToevoegenExecute()
{
    if (LEBusrit->GetLookupID() <= 0)
        return;
    if (!CDSLeerlingen->Active() || CDSLeerlingen->IsEmpty())
        Qumoutils::RaiseClientError(S("Kies eerst een leerling van de instelling."));
    if (!CDSBusritLeerlingen->Active())
        BusritChange();
    if (CDSBusritLeerlingen->State() == dsEdit || CDSBusritLeerlingen->State() == dsInsert)
        CDSBusritLeerlingen->Post();
    const QDate werkdatum = CDSBusritLeerlingen->ParamByName(S("werkdatum"))->Value().toDate();
    CDSBusritLeerlingen->Append();
    TDataSet& rij = *CDSBusritLeerlingen;
    rij.FieldByName(S("VR_VAN"))->SetValue(DEToevoegenVanaf->Date().isValid() ? DEToevoegenVanaf->Date() : werkdatum);
    rij.FieldByName(S("VR_TOT"))->SetValue(Dbchecks::GetSchooljaarEndFrom(werkdatum));
    rij.FieldByName(S("VR_LEERLING_FK"))->SetValue(CDSLeerlingen->FieldByName(S("LL_ID"))->Value());
    rij.FieldByName(S("LL_ID"))->SetValue(CDSLeerlingen->FieldByName(S("LL_ID"))->Value());
    rij.FieldByName(S("LL_NAAM"))->SetValue(CDSLeerlingen->FieldByName(S("LL_NAAM"))->Value());
    rij.FieldByName(S("LL_VOORNAAM"))->SetValue(CDSLeerlingen->FieldByName(S("LL_VOORNAAM"))->Value());
    rij.FieldByName(S("VR_TIJDSTIPPEN"))->SetAsInteger(cWerkdagen);
    rij.FieldByName(S("VR_ACTIEF"))->SetAsString(S("+"));
    CDSPlaatsen->Close();
    CDSPlaatsen->ParamByName(S("LL_ID"))->SetValue(rij.FieldByName(S("VR_LEERLING_FK"))->Value());
    CDSPlaatsen->Open();
}

void TBusritForm::Schuiven(const QString& field)
{
    if (!CDSBusritLeerlingen->Active() || CDSBusritLeerlingen->IsEmpty())
        return;
    QString waarde;
    if (!Qumodlg::InputQuery(S("Tijdsverschil"), S("Geef het aantal minuten om te verschuiven:"), waarde))
        return;
    bool ok = false;
    const int minuten = waarde.trimmed().toInt(&ok);
    if (!ok || minuten == 0)
        Qumoutils::RaiseClientError(S("Opgegeven waarde bevat geen getal."));
    TQumoClientDataSet& rijen = *CDSBusritLeerlingen;
    if (rijen.State() == dsEdit || rijen.State() == dsInsert)
        rijen.Post();
    const int referentie = Minuten(rijen.FieldByName(field)->AsString());
    if (referentie < 0)
        Qumoutils::RaiseClientError(S("De huidige rij heeft geen uur om van te verschuiven."));
    const QString sortering = rijen.IndexFieldNames();
    const bool herschikken = sortering.split(QLatin1Char(';')).contains(field, Qt::CaseInsensitive);
    const TBookmark bookmark = rijen.GetBookmark();
    rijen.DisableControls();
    const struct TEinde
    {
        TQumoClientDataSet& Rijen;
        TBookmark Bookmark;
        QString Sortering;
        bool Herschikken;
        ~TEinde()
        {
            if (Rijen.State() == dsEdit)
                Rijen.Cancel();
            if (Herschikken)
                Rijen.Sort(Sortering);
            if (Rijen.BookmarkValid(Bookmark))
                Rijen.GotoBookmark(Bookmark);
            Rijen.EnableControls();
        }
    } einde{rijen, bookmark, sortering, herschikken};
    // Moving the times must not reorder the rows under the walk.
    if (herschikken)
        rijen.Sort(S("VR_VOLGNNUMMER"));
    for (rijen.First(); !rijen.Eof(); rijen.Next()) {
        const int tijd = Minuten(rijen.FieldByName(field)->AsString());
        if (tijd < 0 || tijd < referentie)
            continue;
        rijen.Edit();
        rijen.FieldByName(field)->SetAsString(Verschuif(rijen.FieldByName(field)->AsString(), minuten));
        rijen.Post();
    }
}
