#include "Frmleerlingjaaroverdracht.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Admtypes.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

TQumoLookupEdit* Keuze(QWidget* owner, const char* naam, TDataSet* lijst, const char* sleutel, const char* tekst)
{
    auto* edit = new TQumoLookupEdit(owner);
    edit->setObjectName(S(naam));
    edit->SetLookupDataSet(lijst, S(sleutel), S(tekst));
    return edit;
}

QVariant Veld(TDataSet* lijst, const char* sleutel, qint64 id, const char* veld)
{
    if (id < 0 || !lijst->Active())
        return QVariant();
    return lijst->Lookup(S(sleutel), QVariant(id), S(veld));
}

} // namespace

namespace Jaaroverdracht {

void KlasgroepVelden(TQumoClientDataSet* dataSet)
{
    dataSet->AddCalcField(S("KG_KGKLCODE"), TFieldType::ftString, 100);
    dataSet->AddCalcField(S("KG_KGKLOmschrijving"), TFieldType::ftString, 100);
    dataSet->OnCalcFields = [](TDataSet& ds) {
        const QString klas = ds.FieldByName(S("KL_CODE"))->AsString();
        if (Adminprefs::ToonKlasGroepen()) {
            ds.FieldByName(S("KG_KGKLCODE"))->SetValue(klas + S(" ") + ds.FieldByName(S("KG_CODE"))->AsString());
            ds.FieldByName(S("KG_KGKLOmschrijving"))
                ->SetValue(klas + S(" ") + ds.FieldByName(S("KG_OMSCHRIJVING"))->AsString());
        } else {
            ds.FieldByName(S("KG_KGKLCODE"))->SetValue(klas);
            ds.FieldByName(S("KG_KGKLOmschrijving"))->SetValue(ds.FieldByName(S("KL_OMSCHRIJVING"))->AsString());
        }
    };
}

bool NaarEersteLeerjaar(const QString& vanHS, const QString& naarHS, const QString& naarLJ)
{
    return Admtypes::HSIsKleuter(vanHS) && Admtypes::HSIsLager(naarHS) && naarLJ == QLatin1String("1");
}

bool IsFout(const QString& opmerking)
{
    return !opmerking.isEmpty() && opmerking != QLatin1String("was AN/GAN leerling");
}

void ZetParam(TQumoClientDataSet* dataSet, const QString& naam, const QVariant& waarde)
{
    if (TParam* p = dataSet->FindParam(naam)) {
        if (waarde.isNull())
            p->Clear();
        else
            p->SetValue(waarde);
    }
}

} // namespace Jaaroverdracht

using namespace Jaaroverdracht;

TLeerlingJaarOverdrachtForm::TLeerlingJaarOverdrachtForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Leerling jaaroverdracht"));
    SetTabCaption(S("Leerling jaaroverdracht"));
    SetGroup(S("Hulpschermen"));
    SetHelpContext(600140);
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));
    SetSaveOnPrint(true);
    AddReportDef(S("Verslag Jaaroverdracht"), S("lljaarov.arf"), true);

    CDSSelectIS = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectIS"));
    CDSSelectIS->SetReadOnly(true);
    CDSSelectIS->SetIndexFieldNames(S("IS_CODE"));
    CDSSelectVanJaar = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSelectVanJaar"));
    CDSSelectVanJaar->SetReadOnly(true);
    CDSSelectVanJaar->SetIndexFieldNames(S("SJ_CODE"));
    // The to side's copy of the school years.
    CDSSelectNaarJaar = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSelectNaarJaar"));
    CDSSelectNaarJaar->SetReadOnly(true);
    CDSSelectNaarJaar->SetIndexFieldNames(S("SJ_CODE"));
    CDSSelectVanJaar->AfterOpen = [this](TDataSet&) {
        if (!CDSSelectNaarJaar->Active())
            CDSSelectNaarJaar->Open();
    };
    for (auto** ds : {&CDSSelectVanKlasGroep, &CDSSelectNaarKlasgroep}) {
        *ds = CreateClientDataSet(S("DSPSelectKlasGroep"),
                                  ds == &CDSSelectVanKlasGroep ? S("CDSSelectVanKlasGroep") : S("CDSSelectNaarKlasgroep"));
        (*ds)->SetReadOnly(true);
        (*ds)->SetIndexFieldNames(S("KL_CODE"));
        KlasgroepVelden(*ds);
    }
    const auto leerlingLabels = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LL_SELECTED", "Overzetten"},
                                  {"LB_KLASNUMMER", "Nr."},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"}});
    };
    CDSSelectLeerlingVanKlasGroep = CreateClientDataSet(S("DSPSelectLeerlingInKlasGroep"), S("CDSSelectLeerlingVanKlasGroep"));
    // The ticks stay on the screen.
    CDSSelectLeerlingVanKlasGroep->SetAutoCommit(false);
    CDSSelectLeerlingVanKlasGroep->SetCheckField(S("LL_SELECTED"));
    CDSSelectLeerlingVanKlasGroep->SetIndexFieldNames(S("LB_KLASNUMMER;LL_NAAM;LL_VOORNAAM"));
    CDSSelectLeerlingVanKlasGroep->AfterOpen = leerlingLabels;
    // Only the pupils whose enrolment runs past 1 September of the work year.
    CDSSelectLeerlingVanKlasGroep->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
        accept = dataSet.FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate() > QDate(Adminprefs::WerkJaar(), 9, 1);
    };
    CDSSelectLeerlingNaarKlasGroep = CreateClientDataSet(S("DSPSelectLeerlingInKlasGroep"), S("CDSSelectLeerlingNaarKlasGroep"));
    CDSSelectLeerlingNaarKlasGroep->SetReadOnly(true);
    CDSSelectLeerlingNaarKlasGroep->SetIndexFieldNames(S("LB_KLASNUMMER;LL_NAAM;LL_VOORNAAM"));
    CDSSelectLeerlingNaarKlasGroep->AfterOpen = leerlingLabels;
    CDSLevensBeschouwing = CreateClientDataSet(S("ParmDropDown"), S("CDSLevensBeschouwing"));
    CDSLevensBeschouwing->SetReadOnly(true);
    CDSLevensBeschouwing->SetIndexFieldNames(S("P_CODE"));
    ZetParam(CDSLevensBeschouwing, S("P_TYPE"), S("LVBS"));

    CDSTempInKlas = CreateClientDataSet(S("DSPTempInKlas"), S("CDSTempInKlas"));
    CDSTempInKlas->SetIDField(S("J_ID"));
    CDSTempInKlas->SetIndexFieldNames(S("J_ID"));
    CDSTempInKlas->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_TEXT1", "Naam"},
                                  {"J_TEXT2", "Voornaam"},
                                  {"J_TEXT3", "Huidige Klas/Groep"},
                                  {"J_TEXT4", "Nieuwe Klas/Groep"},
                                  {"J_DATE1", "Vanaf"},
                                  {"J_DATE2", "Tot"},
                                  {"J_LONGTEXT4", "Opmerking"}});
        for (const char* datum : {"J_DATE1", "J_DATE2"})
            dataSet.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    FDSTempInKlas = CreateDataSource(CDSTempInKlas);
    FDSTempInKlas->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSTempInKlas);
    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanEdit = [](TQumoDBForm&) { return false; };

    // --- controls
    FLEInstelling = Keuze(this, "LEinstelling", CDSSelectIS, "IS_ID", "IS_CODE");
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingGekozen(); }); };
    CDSSelectIS->AfterOpen = [this](TDataSet&) { RunUserAction([this] { InstellingGekozen(); }); };
    FLEVanJaar = Keuze(this, "LEVanJaar", CDSSelectVanJaar, "SJ_ID", "SJ_CODE");
    FLEVanJaar->OnChange = [this] { RunUserAction([this] { JaarGewijzigd(true); }); };
    FLENaarJaar = Keuze(this, "LENaarJaar", CDSSelectNaarJaar, "SJ_ID", "SJ_CODE");
    FLENaarJaar->OnChange = [this] { RunUserAction([this] { JaarGewijzigd(false); }); };
    FLEVanKlasgroep = Keuze(this, "LEVanKlasgroep", CDSSelectVanKlasGroep, "KG_ID", "KG_KGKLCODE");
    FLEVanKlasgroep->OnChange = [this] { RunUserAction([this] { KlasgroepGekozen(true); }); };
    FLENaarKlasGroep = Keuze(this, "LENaarKlasGroep", CDSSelectNaarKlasgroep, "KG_ID", "KG_KGKLCODE");
    FLENaarKlasGroep->OnChange = [this] { RunUserAction([this] { KlasgroepGekozen(false); }); };
    FELevensbeschouwing = Keuze(this, "ELevensbeschouwing", CDSLevensBeschouwing, "P_ID", "P_CODE");
    FLVanJaar = new QLabel(this);
    FLVanJaar->setObjectName(S("LVanJaarOmschrijving"));
    FLNaarJaar = new QLabel(this);
    FLNaarJaar->setObjectName(S("LNaarJaarOmschrijving"));
    FLLevensbeschouwing = new QLabel(S("Levensbeschouwing"), this);
    FLLevensbeschouwing->setBuddy(FELevensbeschouwing);
    FCBKeepVK = new QCheckBox(S("Behouden vorige vakkenpakket"), this);
    FCBKeepVK->setObjectName(S("cbKeepVK"));

    FDSVan = CreateDataSource(CDSSelectLeerlingVanKlasGroep);
    FDSVan->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    FDSVan->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    FGRVan = new TQumoDBgrid(this);
    FGRVan->setObjectName(S("GRVan"));
    FGRVan->SetDataSource(FDSVan);
    FGRVan->SetCheckField(S("LL_SELECTED"));
    FGRVan->SetColumnOrder({S("LL_SELECTED"), S("LB_KLASNUMMER"), S("LL_NAAM"), S("LL_VOORNAAM")});
    auto* grNaar = new TQumoDBgrid(this);
    grNaar->setObjectName(S("GRNaar"));
    grNaar->SetDataSource(CreateDataSource(CDSSelectLeerlingNaarKlasGroep));
    grNaar->SetReadOnly(true);
    FGRJob = new TQumoDBgrid(this);
    FGRJob->setObjectName(S("GRJob"));
    FGRJob->SetDataSource(FDSTempInKlas);
    FGRJob->SetReadOnly(true);

    // --- actions
    FAPlaatsInKlas = Basescreens::NewAction(this, S("&Plaats In Klas"), S("APlaatsInKlas"), [this] { Verzamelen(); });
    FAServerJob = Basescreens::NewAction(this, S("Verwerken"), S("AServerJob"), [this] { Verwerken(); });
    FAServerJob->setIcon(Basescreens::AdminIcon(abmCheck));
    FAAlleKlassen = Basescreens::NewAction(this, S("Selecteer &alles"), S("AAlleKlassen"), [this] { SelecteerAlles(1); });
    FAGeenKlassen = Basescreens::NewAction(this, S("Selecteer &niets"), S("AGeenKlassen"), [this] { SelecteerAlles(0); });
    FAOmkeren = Basescreens::NewAction(this, S("Selectie &omkeren"), S("AOmkeren"), [this] { SelecteerAlles(2); });
    FAVerwijderUitKlas = new QAction(S("Verwijder &Uit Klas"), this);
    FAVerwijderUitKlas->setObjectName(S("AVerwijderUitKlas"));

    // --- layout
    FPages = new QTabWidget(this);
    FPages->setObjectName(S("PCMain"));
    FTSDetails = new QWidget(FPages);
    FTSDetails->setObjectName(S("TSDetails"));
    FTSExtra = new QWidget(FPages);
    FTSExtra->setObjectName(S("TSExtra"));
    FPages->addTab(FTSDetails, S("Details"));
    FPages->addTab(FTSExtra, S("Extra"));
    connect(FPages, &QTabWidget::currentChanged, this, [this](int index) {
        if (FWissel)
            return;
        if (FPages->widget(index) != FTSDetails) {
            // No page change while there are no rows.
            if (!CDSTempInKlas->Active() || CDSTempInKlas->IsEmpty()) {
                FWissel = true;
                FPages->setCurrentWidget(FTSDetails);
                FWissel = false;
            }
            UpdateActions();
            return;
        }
        if (!FExecuted)
            return;
        RunUserAction([this] {
            CleanHeldJob();
            VernieuwLeerlingen(true);
            VernieuwLeerlingen(false);
        });
    });

    const bool groepen = Adminprefs::ToonKlasGroepen();
    auto* boven = new QFormLayout();
    boven->addRow(new QLabel(S("&Instelling"), this), FLEInstelling);
    boven->addRow(FLLevensbeschouwing, FELevensbeschouwing);
    auto* van = new QGroupBox(S("Van"), FTSDetails);
    auto* vanVorm = new QFormLayout();
    auto* vanJaarLabel = new QLabel(S("&Van jaar"), this);
    vanJaarLabel->setBuddy(FLEVanJaar);
    vanVorm->addRow(vanJaarLabel, FLEVanJaar);
    vanVorm->addRow(QString(), FLVanJaar);
    auto* vanKgLabel = new QLabel(groepen ? S("en &Klasgroep") : S("en &Klas"), this);
    vanKgLabel->setBuddy(FLEVanKlasgroep);
    vanVorm->addRow(vanKgLabel, FLEVanKlasgroep);
    auto* vanLayout = new QVBoxLayout(van);
    vanLayout->addLayout(vanVorm);
    vanLayout->addWidget(FGRVan, 1);
    auto* vanKnoppen = new QHBoxLayout();
    vanKnoppen->addWidget(Basescreens::ActionButton(this, FAAlleKlassen, S("BAlleKlassen")));
    vanKnoppen->addWidget(Basescreens::ActionButton(this, FAGeenKlassen, S("BGeenKlassen")));
    vanKnoppen->addWidget(Basescreens::ActionButton(this, FAOmkeren, S("BOmkeren")));
    vanKnoppen->addStretch(1);
    vanLayout->addLayout(vanKnoppen);
    vanLayout->addWidget(FCBKeepVK);
    auto* naar = new QGroupBox(S("Naar"), FTSDetails);
    auto* naarVorm = new QFormLayout();
    auto* naarJaarLabel = new QLabel(S("&Naar jaar"), this);
    naarJaarLabel->setBuddy(FLENaarJaar);
    naarVorm->addRow(naarJaarLabel, FLENaarJaar);
    naarVorm->addRow(QString(), FLNaarJaar);
    auto* naarKgLabel = new QLabel(groepen ? S("en K&lasgroep") : S("en K&las"), this);
    naarKgLabel->setBuddy(FLENaarKlasGroep);
    naarVorm->addRow(naarKgLabel, FLENaarKlasGroep);
    auto* naarLayout = new QVBoxLayout(naar);
    naarLayout->addLayout(naarVorm);
    naarLayout->addWidget(grNaar, 1);
    auto* naarKnoppen = new QHBoxLayout();
    naarKnoppen->addStretch(1);
    naarKnoppen->addWidget(Basescreens::ActionButton(this, FAPlaatsInKlas, S("BPlaatsInKlas")));
    naarLayout->addLayout(naarKnoppen);
    auto* splitter = new QSplitter(FTSDetails);
    splitter->addWidget(van);
    splitter->addWidget(naar);
    auto* details = new QVBoxLayout(FTSDetails);
    details->addLayout(boven);
    details->addWidget(splitter, 1);
    auto* extra = new QVBoxLayout(FTSExtra);
    extra->addWidget(FGRJob, 1);
    auto* knoppen = new QHBoxLayout();
    knoppen->addStretch(1);
    knoppen->addWidget(Basescreens::ActionButton(this, FAServerJob, S("BServerJob")));
    extra->addLayout(knoppen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
    resize(980, 640);
    Levensbeschouwing();
    UpdateActions();
}

TLeerlingJaarOverdrachtForm::~TLeerlingJaarOverdrachtForm() = default;

void TLeerlingJaarOverdrachtForm::UpdateActions()
{
    if (!FAServerJob)
        return;
    const bool details = FPages->currentWidget() == FTSDetails;
    const bool van = CDSSelectLeerlingVanKlasGroep->Active() && !CDSSelectLeerlingVanKlasGroep->IsEmpty();
    FAPlaatsInKlas->setEnabled(details && FNaarKlasgroepID >= 0 && CDSSelectNaarKlasgroep->Active()
                               && !CDSSelectNaarKlasgroep->IsEmpty() && van
                               && CDSSelectLeerlingVanKlasGroep->GetCheckedCount() > 0);
    FAServerJob->setEnabled(CDSTempInKlas->Active() && !CDSTempInKlas->IsEmpty() && !FExecuted);
    FAAlleKlassen->setEnabled(van);
    FAGeenKlassen->setEnabled(van);
    FAOmkeren->setEnabled(van);
}

void TLeerlingJaarOverdrachtForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    ZetBeginjaren();
    // The institutions with their main structure.
    if (!CDSSelectIS->Active())
        CDSSelectIS->Open();
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    else
        FLEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    if (!CDSLevensBeschouwing->Active())
        CDSLevensBeschouwing->Open();
    UpdateActions();
}

void TLeerlingJaarOverdrachtForm::ZetBeginjaren()
{
    // Before 30 September the year that ended goes to the running one;
    // from then on the running one goes to the next.
    const int jaar = Adminprefs::WerkJaar();
    const QDate werk = Adminprefs::WerkDatum().date();
    const int basis = (werk.isValid() && werk < QDate(jaar, 9, 30)) ? jaar : jaar + 1;
    FVanDatum = QDate(basis, 6, 30);
    FNaarDatum = QDate(basis, 9, 1);
    if (!CDSSelectVanJaar->Active())
        CDSSelectVanJaar->Open();
    // The years are those holding the dates (ids need not be consecutive).
    const auto jaarVan = [this](const QDate& datum) -> qint64 {
        for (CDSSelectVanJaar->First(); !CDSSelectVanJaar->Eof(); CDSSelectVanJaar->Next()) {
            const QDate begin = CDSSelectVanJaar->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
            const QDate einde = CDSSelectVanJaar->FieldByName(S("SJ_GELDIGTOT"))->AsDate();
            if (begin <= datum && datum <= einde)
                return CDSSelectVanJaar->FieldByName(S("SJ_ID"))->AsLargeInt();
        }
        return -1;
    };
    const qint64 vanJaar = jaarVan(FVanDatum);
    const qint64 naarJaar = jaarVan(FNaarDatum);
    FBezig = true;
    FLEVanJaar->SetLookupID(vanJaar);
    FLENaarJaar->SetLookupID(naarJaar);
    FBezig = false;
    FLVanJaar->setText(Veld(CDSSelectVanJaar, "SJ_ID", vanJaar, "SJ_OMSCHRIJVING").toString());
    FLNaarJaar->setText(Veld(CDSSelectNaarJaar, "SJ_ID", naarJaar, "SJ_OMSCHRIJVING").toString());
}

void TLeerlingJaarOverdrachtForm::JaarGewijzigd(bool van)
{
    if (FBezig || !CDSSelectVanJaar->Active())
        return;
    TQumoLookupEdit* edit = van ? FLEVanJaar : FLENaarJaar;
    TQumoClientDataSet* lijst = van ? CDSSelectVanJaar : CDSSelectNaarJaar;
    const QDate nieuw = Veld(lijst, "SJ_ID", edit->GetLookupID(), van ? "SJ_GELDIGTOT" : "SJ_GELDIGVAN").toDate();
    (van ? FLVanJaar : FLNaarJaar)->setText(Veld(lijst, "SJ_ID", edit->GetLookupID(), "SJ_OMSCHRIJVING").toString());
    QDate& datum = van ? FVanDatum : FNaarDatum;
    if (nieuw == datum)
        return;
    datum = QDate();
    const QDate vanDatum = van ? nieuw : FVanDatum;
    const QDate naarDatum = van ? FNaarDatum : nieuw;
    const bool zelfde = vanDatum.isValid() && naarDatum.isValid() && vanDatum.year() == naarDatum.year() + 1;
    if (!zelfde)
        datum = nieuw;
    (van ? FLEVanKlasgroep : FLENaarKlasGroep)->SetLookupID(-1);
    (van ? FVanKlasgroepID : FNaarKlasgroepID) = -1;
    (van ? CDSSelectLeerlingVanKlasGroep : CDSSelectLeerlingNaarKlasGroep)->Close();
    VernieuwKlasgroepen(van);
    UpdateActions();
    if (zelfde)
        Qumoutils::RaiseClientError(S("De van en naar schooljaren moeten verschillend zijn."));
}

void TLeerlingJaarOverdrachtForm::InstellingGekozen()
{
    const qint64 id = FLEInstelling->GetLookupID();
    const QString hs = Veld(CDSSelectIS, "IS_ID", id, "SC_HOOFDSTRUCTUUR").toString();
    FCBKeepVK->setEnabled(Admtypes::HSIsBuitengewoonLager(hs));
    FCBKeepVK->setChecked(false);
    Levensbeschouwing();
    if (id == FInstellingID)
        return;
    FInstellingID = id;
    FBezig = true;
    FLEVanKlasgroep->SetLookupID(-1);
    FLENaarKlasGroep->SetLookupID(-1);
    FBezig = false;
    FVanKlasgroepID = -1;
    FNaarKlasgroepID = -1;
    VernieuwKlasgroepen(true);
    VernieuwKlasgroepen(false);
    VernieuwLeerlingen(true);
    VernieuwLeerlingen(false);
    Levensbeschouwing();
    UpdateActions();
}

void TLeerlingJaarOverdrachtForm::KlasgroepGekozen(bool van)
{
    if (FBezig)
        return;
    const qint64 id = (van ? FLEVanKlasgroep : FLENaarKlasGroep)->GetLookupID();
    qint64& huidig = van ? FVanKlasgroepID : FNaarKlasgroepID;
    if (id != huidig) {
        huidig = id;
        VernieuwLeerlingen(van);
    }
    Levensbeschouwing();
    UpdateActions();
}

void TLeerlingJaarOverdrachtForm::VernieuwKlasgroepen(bool van)
{
    TQumoClientDataSet* lijst = van ? CDSSelectVanKlasGroep : CDSSelectNaarKlasgroep;
    const QDate datum = van ? FVanDatum : FNaarDatum;
    lijst->Close();
    ZetParam(lijst, S("WerkDatum"), datum.isValid() ? QVariant(datum) : QVariant());
    ZetParam(lijst, S("IS_ID"), FInstellingID >= 0 ? QVariant(FInstellingID) : QVariant());
    if (datum.isValid() && FInstellingID >= 0)
        lijst->Open();
}

void TLeerlingJaarOverdrachtForm::VernieuwLeerlingen(bool van)
{
    TQumoClientDataSet* lijst = van ? CDSSelectLeerlingVanKlasGroep : CDSSelectLeerlingNaarKlasGroep;
    const QDate datum = van ? FVanDatum : FNaarDatum;
    const qint64 klasgroep = van ? FVanKlasgroepID : FNaarKlasgroepID;
    lijst->Close();
    ZetParam(lijst, S("WerkDatum"), datum.isValid() ? QVariant(datum) : QVariant());
    ZetParam(lijst, S("KG_ID"), klasgroep >= 0 ? QVariant(klasgroep) : QVariant());
    if (van)
        lijst->SetFiltered(datum.isValid());
    if (datum.isValid() && klasgroep >= 0)
        lijst->Open();
    UpdateActions();
}

void TLeerlingJaarOverdrachtForm::Levensbeschouwing()
{
    const bool tonen = FInstellingID >= 0 && CDSSelectIS->Active() && CDSSelectIS->Locate(S("IS_ID"), FInstellingID)
                       && NaarEersteLeerjaar(Veld(CDSSelectVanKlasGroep, "KG_ID", FVanKlasgroepID, "HSCODE").toString(),
                                             Veld(CDSSelectNaarKlasgroep, "KG_ID", FNaarKlasgroepID, "HSCODE").toString(),
                                             Veld(CDSSelectNaarKlasgroep, "KG_ID", FNaarKlasgroepID, "LJCODE").toString());
    FELevensbeschouwing->setVisible(tonen);
    FLLevensbeschouwing->setVisible(tonen);
    if (!tonen)
        FELevensbeschouwing->SetLookupID(-1);
}

void TLeerlingJaarOverdrachtForm::SelecteerAlles(int hoe)
{
    TQumoClientDataSet* lijst = CDSSelectLeerlingVanKlasGroep;
    if (!lijst->Active())
        return;
    if (hoe < 2) {
        lijst->SetSelectedField(S("LL_SELECTED"), hoe == 1);
    } else {
        const int rij = lijst->RecNo();
        lijst->DisableControls();
        for (lijst->First(); !lijst->Eof(); lijst->Next()) {
            lijst->Edit();
            TField* veld = lijst->FieldByName(S("LL_SELECTED"));
            veld->SetAsString(veld->AsString() == QLatin1String("+") ? S("-") : S("+"));
            lijst->Post();
        }
        if (rij > 0)
            lijst->SetRecNo(rij);
        lijst->EnableControls();
    }
    UpdateActions();
}

void TLeerlingJaarOverdrachtForm::Verzamelen()
{
    const bool tonen = !FELevensbeschouwing->isHidden();
    const qint64 levensbeschouwing = tonen ? FELevensbeschouwing->GetLookupID() : -1;
    if (tonen && levensbeschouwing >= 0) {
        const QString omschrijving = Veld(CDSLevensBeschouwing, "P_ID", levensbeschouwing, "P_OMSCHRIJVING").toString();
        if (Qumodlg::QuestionDlg(S("Overdracht leerlingen"),
                                 S("Alle geselecteerde leerlingen voor de jaaroverdracht krijgen '%1' als levensbeschouwing.")
                                     .arg(omschrijving),
                                 mtInformation, {{mrOk, S("OK")}, {mrCancel, S("Annuleren")}})
            != mrOk)
            return;
    } else if (tonen) {
        if (Qumodlg::QuestionDlg(S("Overdracht leerlingen"),
                                 S("Opgelet, in de lagere school is een levensbeschouwelijk vak verplicht.\r\n"
                                   "Vergeet dit later niet in te vullen in de loopbanen. Toch in klas plaatsen?"),
                                 mtWarning, {{mrYes, S("Ja")}, {mrNo, S("Nee")}})
            != mrYes)
            return;
    }
    TCursorGuard wacht;
    TQumoClientDataSet* van = CDSSelectLeerlingVanKlasGroep;
    const QString huidig = Veld(CDSSelectVanKlasGroep, "KG_ID", FVanKlasgroepID, "KG_KGKLOmschrijving").toString();
    const QString nieuw = Veld(CDSSelectNaarKlasgroep, "KG_ID", FNaarKlasgroepID, "KG_KGKLOmschrijving").toString();
    const int positie = van->RecNo();
    van->DisableControls();
    const auto herstel = [&] {
        if (positie > 0 && van->Active())
            van->SetRecNo(positie);
        van->EnableControls();
    };
    try {
        for (van->First(); !van->Eof(); van->Next()) {
            if (van->FieldByName(S("LL_SELECTED"))->AsString() != QLatin1String("+"))
                continue;
            if (FJobID == -1) {
                FJobID = GetJobID();
                FExecuted = false;
                CleanJob(JobLeerlingInKlas, FJobID, QVariant());
                CDSTempInKlas->Close();
                ZetParam(CDSTempInKlas, S("J_JOBID"), FJobID);
                CDSTempInKlas->Open();
            }
            const qint64 leerling = van->FieldByName(S("LL_ID"))->AsLargeInt();
            const qint64 inschrijving = van->FieldByName(S("IU_ID"))->AsLargeInt();
            // The same pupil and enrolment once: the last choice holds.
            for (CDSTempInKlas->First(); !CDSTempInKlas->Eof();) {
                if (CDSTempInKlas->FieldByName(S("J_INTEGER1"))->AsLargeInt() == leerling
                    && CDSTempInKlas->FieldByName(S("J_INTEGER6"))->AsLargeInt() == inschrijving)
                    CDSTempInKlas->Delete();
                else
                    CDSTempInKlas->Next();
            }
            const bool behouden = FCBKeepVK->isChecked();
            CDSTempInKlas->Append();
            const auto zet = [this](const char* veld, const QVariant& waarde) {
                CDSTempInKlas->FieldByName(S(veld))->SetValue(waarde);
            };
            zet("J_JOBID", FJobID);
            zet("J_JOBTYPE", JobLeerlingInKlas);
            zet("J_TYPERECORD", 0);
            zet("J_INTEGER1", leerling);
            zet("J_INTEGER2", van->FieldByName(S("LB_ID"))->Value());
            zet("J_INTEGER3", FInstellingID);
            zet("J_INTEGER4", FNaarKlasgroepID);
            zet("J_INTEGER5", 0);
            zet("J_INTEGER6", inschrijving);
            if (behouden)
                zet("J_INTEGER7", van->FieldByName(S("LB_VAKKENPAKKET_FK"))->Value());
            zet("J_INTEGER8", levensbeschouwing >= 0 ? QVariant(levensbeschouwing) : QVariant());
            zet("J_BOOLEAN1", behouden ? S("-") : S("+"));
            zet("J_TEXT1", van->FieldByName(S("LL_NAAM"))->Value());
            zet("J_TEXT2", van->FieldByName(S("LL_VOORNAAM"))->Value());
            zet("J_TEXT3", huidig);
            zet("J_TEXT4", nieuw);
            zet("J_DATE1", FNaarDatum);
            CDSTempInKlas->Post();
        }
    } catch (...) {
        herstel();
        throw;
    }
    herstel();
    UpdateActions();
}

void TLeerlingJaarOverdrachtForm::Verwerken()
{
    if (FJobID == -1)
        return;
    TCursorGuard wacht;
    FWissel = true;
    FPages->setCurrentWidget(FTSExtra);
    FWissel = false;
    FDSTempInKlas->SetEnabled(false);
    const auto klaar = [this] {
        CDSTempInKlas->Close();
        CDSTempInKlas->Open();
        FDSTempInKlas->SetEnabled(true);
        FExecuted = true;
        UpdateActions();
    };
    try {
        ExecuteJob(JobLeerlingInKlas, FJobID, CreateJobData({3}));
    } catch (...) {
        klaar();
        throw;
    }
    klaar();
    for (CDSTempInKlas->First(); !CDSTempInKlas->Eof(); CDSTempInKlas->Next())
        if (IsFout(CDSTempInKlas->FieldByName(S("J_LONGTEXT4"))->AsString())) {
            Qumodlg::MessageDlg(S("Er zijn fouten opgetreden bij het leerlingen in klas plaatsen"), mtError, {mbOK}, 0);
            return;
        }
    CDSTempInKlas->First();
}

void TLeerlingJaarOverdrachtForm::CleanHeldJob()
{
    if (FJobID == -1)
        return;
    const int job = FJobID;
    FJobID = -1;
    FExecuted = false;
    CDSTempInKlas->Close();
    FWissel = true;
    FPages->setCurrentWidget(FTSDetails);
    FWissel = false;
    CleanJob(JobLeerlingInKlas, job, QVariant());
    UpdateActions();
}

bool TLeerlingJaarOverdrachtForm::AllowsPrint() const
{
    return FJobID != -1 && TQumoDBForm::AllowsPrint();
}

void TLeerlingJaarOverdrachtForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("JobID=%1").arg(FJobID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

bool TLeerlingJaarOverdrachtForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    RunUserAction([this] { CleanHeldJob(); });
    return true;
}
