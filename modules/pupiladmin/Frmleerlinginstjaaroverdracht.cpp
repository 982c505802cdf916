#include "Frmleerlinginstjaaroverdracht.h"

#include "Adminprefs.h"
#include "Frmleerlingjaaroverdracht.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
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

using namespace Jaaroverdracht;

namespace {

TQumoLookupEdit* Keuze(QWidget* owner, const char* naam, TDataSet* lijst, const char* sleutel, const char* tekst)
{
    auto* edit = new TQumoLookupEdit(owner);
    edit->setObjectName(S(naam));
    edit->SetLookupDataSet(lijst, S(sleutel), S(tekst));
    return edit;
}

QVariant Veld(TDataSet* lijst, const char* sleutel, const QVariant& id, const char* veld)
{
    if (id.isNull() || !lijst->Active())
        return QVariant();
    return lijst->Lookup(S(sleutel), id, S(veld));
}

} // namespace

TLeerlingInstJaarOverdrachtForm::TLeerlingInstJaarOverdrachtForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Leerling jaaroverdracht tussen instellingen"));
    SetTabCaption(S("Leerling jaaroverdracht"));
    SetGroup(S("Hulpschermen"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));
    SetSaveOnPrint(true);
    AddReportDef(S("Verslag Jaaroverdracht"), S("lljaarov.arf"), true);

    CDSSelectVanIS = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectVanIS"));
    CDSSelectNaarIS = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectNaarIS"));
    for (TQumoClientDataSet* ds : {CDSSelectVanIS, CDSSelectNaarIS}) {
        ds->SetReadOnly(true);
        ds->SetIndexFieldNames(S("IS_CODE"));
    }
    CDSSelectVanJaar = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSelectVanJaar"));
    CDSSelectNaarJaar = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSelectNaarJaar"));
    for (TQumoClientDataSet* ds : {CDSSelectVanJaar, CDSSelectNaarJaar}) {
        ds->SetReadOnly(true);
        ds->SetIndexFieldNames(S("SJ_CODE"));
    }
    CDSSelectVanJaar->AfterOpen = [this](TDataSet&) {
        if (!CDSSelectNaarJaar->Active())
            CDSSelectNaarJaar->Open();
    };
    CDSSelectVanKlasGroep = CreateClientDataSet(S("DSPSelectKlasGroep"), S("CDSSelectVanKlasGroep"));
    CDSSelectNaarKlasgroep = CreateClientDataSet(S("DSPSelectKlasGroep"), S("CDSSelectNaarKlasgroep"));
    for (TQumoClientDataSet* ds : {CDSSelectVanKlasGroep, CDSSelectNaarKlasgroep}) {
        ds->SetReadOnly(true);
        ds->SetIndexFieldNames(S("KL_CODE"));
        KlasgroepVelden(ds);
    }
    const auto leerlingLabels = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LL_SELECTED", "Plaatsen"},
                                  {"LB_KLASNUMMER", "Nr."},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"}});
    };
    CDSSelectLeerlingVanKlasGroep = CreateClientDataSet(S("DSPSelectLeerlingInKlasGroep"), S("CDSSelectLeerlingVanKlasGroep"));
    CDSSelectLeerlingVanKlasGroep->SetAutoCommit(false);
    CDSSelectLeerlingVanKlasGroep->SetCheckField(S("LL_SELECTED"));
    CDSSelectLeerlingVanKlasGroep->SetIndexFieldNames(S("LB_KLASNUMMER;LL_NAAM;LL_VOORNAAM"));
    CDSSelectLeerlingVanKlasGroep->AfterOpen = leerlingLabels;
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
                                  {"J_TEXT3", "Huidige Klas"},
                                  {"J_TEXT4", "Nieuwe Klas"},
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

    FLEInstellingVan = Keuze(this, "LEinstellingVan", CDSSelectVanIS, "IS_ID", "IS_CODE");
    FLEInstellingVan->OnChange = [this] { RunUserAction([this] { InstellingGekozen(true); }); };
    FLEInstellingNaar = Keuze(this, "LEInstellingNaar", CDSSelectNaarIS, "IS_ID", "IS_CODE");
    FLEInstellingNaar->OnChange = [this] { RunUserAction([this] { InstellingGekozen(false); }); };
    CDSSelectVanIS->AfterOpen = [this](TDataSet&) { Levensbeschouwing(); };
    FLEVanJaar = Keuze(this, "LEVanJaar", CDSSelectVanJaar, "SJ_ID", "SJ_CODE");
    FLEVanJaar->OnChange = [this] { RunUserAction([this] { JaarGewijzigd(true); }); };
    FLENaarJaar = Keuze(this, "LENaarJaar", CDSSelectNaarJaar, "SJ_ID", "SJ_CODE");
    FLENaarJaar->OnChange = [this] { RunUserAction([this] { JaarGewijzigd(false); }); };
    FLEVanKlasgroep = Keuze(this, "LEVanKlasgroep", CDSSelectVanKlasGroep, "KG_ID", "KG_KGKLCODE");
    FLEVanKlasgroep->OnChange = [this] { RunUserAction([this] { KlasgroepGekozen(true); }); };
    FLENaarKlasGroep = Keuze(this, "LENaarKlasGroep", CDSSelectNaarKlasgroep, "KG_ID", "KG_KGKLCODE");
    FLENaarKlasGroep->OnChange = [this] { RunUserAction([this] { KlasgroepGekozen(false); }); };
    FELevensbeschouwing = Keuze(this, "ELevensbeschouwing", CDSLevensBeschouwing, "P_ID", "P_CODE");
    FLLevensbeschouwing = new QLabel(S("Levensbeschouwing"), this);
    FLLevensbeschouwing->setBuddy(FELevensbeschouwing);
    FCBUitschrijven = new QCheckBox(S("&Uitschrijven"), this);
    FCBUitschrijven->setObjectName(S("CBUitschrijven"));
    FCBCopyParams = new QCheckBox(S("Bij verwerken waardes op tabblad telling loopbaan overnemen"), this);
    FCBCopyParams->setObjectName(S("cbCopyParams"));
    FCBLoopbaaninfo = new QCheckBox(S("Loopbaaninfo overnemen"), this);
    FCBLoopbaaninfo->setObjectName(S("cbLoopbaaninfo"));
    for (QCheckBox* box : {FCBUitschrijven, FCBCopyParams, FCBLoopbaaninfo})
        box->setChecked(true);

    auto* dsVan = CreateDataSource(CDSSelectLeerlingVanKlasGroep);
    dsVan->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    dsVan->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    FGRVan = new TQumoDBgrid(this);
    FGRVan->setObjectName(S("GRVan"));
    FGRVan->SetDataSource(dsVan);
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

    FAPlaatsInKlas = Basescreens::NewAction(this, S("&Plaats In Klas"), S("APlaatsInKlas"), [this] { Verzamelen(); });
    FAServerJob = Basescreens::NewAction(this, S("Verwerken"), S("AServerJob"), [this] { Verwerken(); });
    FAServerJob->setIcon(Basescreens::AdminIcon(abmCheck));
    FAAlleKlassen = Basescreens::NewAction(this, S("Selecteer &alles"), S("AAlleKlassen"), [this] {
        if (CDSSelectLeerlingVanKlasGroep->Active())
            CDSSelectLeerlingVanKlasGroep->SetSelectedField(S("LL_SELECTED"), true);
        UpdateActions();
    });
    FAGeenKlassen = Basescreens::NewAction(this, S("Selecteer &niets"), S("AGeenKlassen"), [this] {
        if (CDSSelectLeerlingVanKlasGroep->Active())
            CDSSelectLeerlingVanKlasGroep->SetSelectedField(S("LL_SELECTED"), false);
        UpdateActions();
    });
    FAVerwijderUitKlas = new QAction(S("Verwijder &Uit Klas"), this);
    FAVerwijderUitKlas->setObjectName(S("AVerwijderUitKlas"));

    FPages = new QTabWidget(this);
    FPages->setObjectName(S("PCMain"));
    FTSDetails = new QWidget(FPages);
    FTSDetails->setObjectName(S("TSDetails"));
    FTSExtra = new QWidget(FPages);
    FTSExtra->setObjectName(S("TSExtra"));
    FPages->addTab(FTSDetails, S("Details"));
    FPages->addTab(FTSExtra, S("Extra"));
    FPages->setTabVisible(1, false);
    connect(FPages, &QTabWidget::currentChanged, this, [this](int index) {
        if (FWissel)
            return;
        if (FPages->widget(index) != FTSDetails) {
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
    const auto kant = [&](const char* titel, TQumoLookupEdit* instelling, const char* jaarLabel, TQumoLookupEdit* jaar,
                          const char* kgLabel, const char* klasLabel, TQumoLookupEdit* klasgroep, QWidget* grid) {
        auto* box = new QGroupBox(S(titel), FTSDetails);
        auto* vorm = new QFormLayout();
        auto* isLabel = new QLabel(S("&Instelling"), this);
        isLabel->setBuddy(instelling);
        vorm->addRow(isLabel, instelling);
        auto* jLabel = new QLabel(S(jaarLabel), this);
        jLabel->setBuddy(jaar);
        vorm->addRow(jLabel, jaar);
        auto* kLabel = new QLabel(groepen ? S(kgLabel) : S(klasLabel), this);
        kLabel->setBuddy(klasgroep);
        vorm->addRow(kLabel, klasgroep);
        auto* layout = new QVBoxLayout(box);
        layout->addLayout(vorm);
        layout->addWidget(grid, 1);
        return box;
    };
    auto* van = kant("Leerlingen van", FLEInstellingVan, "&Jaar", FLEVanJaar, "&Klasgroep", "&Klas", FLEVanKlasgroep, FGRVan);
    auto* vanKnoppen = new QHBoxLayout();
    vanKnoppen->addWidget(Basescreens::ActionButton(this, FAAlleKlassen, S("BAlleKlassen")));
    vanKnoppen->addWidget(Basescreens::ActionButton(this, FAGeenKlassen, S("BGeenKlassen")));
    vanKnoppen->addStretch(1);
    static_cast<QVBoxLayout*>(van->layout())->addLayout(vanKnoppen);
    auto* naar = kant("Plaatsen in", FLEInstellingNaar, "J&aar", FLENaarJaar, "K&lasgroep", "K&las", FLENaarKlasGroep, grNaar);
    auto* naarKnoppen = new QHBoxLayout();
    naarKnoppen->addStretch(1);
    naarKnoppen->addWidget(Basescreens::ActionButton(this, FAPlaatsInKlas, S("BPlaatsInKlas")));
    static_cast<QVBoxLayout*>(naar->layout())->addLayout(naarKnoppen);
    auto* splitter = new QSplitter(FTSDetails);
    splitter->addWidget(van);
    splitter->addWidget(naar);
    auto* opties = new QFormLayout();
    opties->addRow(FLLevensbeschouwing, FELevensbeschouwing);
    opties->addRow(FCBUitschrijven);
    opties->addRow(FCBCopyParams);
    opties->addRow(FCBLoopbaaninfo);
    auto* details = new QVBoxLayout(FTSDetails);
    details->addWidget(splitter, 1);
    details->addLayout(opties);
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

TLeerlingInstJaarOverdrachtForm::~TLeerlingInstJaarOverdrachtForm() = default;

QDate TLeerlingInstJaarOverdrachtForm::VanDatum() const
{
    return FVanJaar > 0 ? QDate(FVanJaar + 1, 6, 30) : QDate();
}

QDate TLeerlingInstJaarOverdrachtForm::NaarDatum() const
{
    return FNaarJaar > 0 ? QDate(FNaarJaar, 9, 1) : QDate();
}

void TLeerlingInstJaarOverdrachtForm::UpdateActions()
{
    if (!FAServerJob)
        return;
    const bool details = FPages->currentWidget() == FTSDetails;
    const bool van = CDSSelectLeerlingVanKlasGroep->Active() && !CDSSelectLeerlingVanKlasGroep->IsEmpty();
    FAPlaatsInKlas->setEnabled(details && FNaarKlasgroepID > 0 && CDSSelectNaarKlasgroep->Active()
                               && !CDSSelectNaarKlasgroep->IsEmpty() && van
                               && CDSSelectLeerlingVanKlasGroep->GetCheckedCount() > 0);
    FAServerJob->setEnabled(CDSTempInKlas->Active() && !CDSTempInKlas->IsEmpty() && !FExecuted);
    FAAlleKlassen->setEnabled(van);
    FAGeenKlassen->setEnabled(van);
}

void TLeerlingInstJaarOverdrachtForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master) {
        Adminprefs::InitInstellingLookup(FLEInstellingNaar, master);
        // Both sides choose from the master's institutions.
        FLEInstellingVan->SetLookupDataSet(FLEInstellingNaar->LookupDataSet(), S("IS_ID"), S("IS_CODE"));
    }
    for (TQumoClientDataSet* ds : {CDSSelectVanIS, CDSSelectNaarIS, CDSLevensBeschouwing})
        if (!ds->Active())
            ds->Open();
    ZetBeginjaren();
    UpdateActions();
}

void TLeerlingInstJaarOverdrachtForm::ZetBeginjaren()
{
    const int jaar = Adminprefs::WerkJaar();
    const QDate werk = Adminprefs::WerkDatum().date();
    const bool voor = werk.isValid() && werk < QDate(jaar, 9, 30);
    if (!CDSSelectVanJaar->Active())
        CDSSelectVanJaar->Open();
    const auto id = [](TQumoClientDataSet* lijst, int code) -> qint64 {
        const QVariant v = lijst->Lookup(S("SJ_CODE"), QString::number(code), S("SJ_ID"));
        return v.isNull() ? -1 : v.toLongLong();
    };
    FVanJaar = voor ? jaar - 1 : jaar;
    FNaarJaar = voor ? jaar : jaar + 1;
    FBezig = true;
    FLEVanJaar->SetLookupID(id(CDSSelectVanJaar, FVanJaar));
    FLENaarJaar->SetLookupID(id(CDSSelectNaarJaar, FNaarJaar));
    FBezig = false;
    for (bool van : {true, false}) {
        VernieuwKlasgroepen(van);
        VernieuwLeerlingen(van);
    }
}

void TLeerlingInstJaarOverdrachtForm::JaarGewijzigd(bool van)
{
    if (FBezig)
        return;
    TQumoLookupEdit* edit = van ? FLEVanJaar : FLENaarJaar;
    TQumoClientDataSet* lijst = van ? CDSSelectVanJaar : CDSSelectNaarJaar;
    bool ok = false;
    int nieuw = Veld(lijst, "SJ_ID", edit->GetLookupID() >= 0 ? QVariant(edit->GetLookupID()) : QVariant(), "SJ_CODE")
                    .toString()
                    .toInt(&ok);
    if (!ok)
        nieuw = 0;
    int& jaar = van ? FVanJaar : FNaarJaar;
    if (nieuw == jaar)
        return;
    const int ander = van ? FNaarJaar : FVanJaar;
    if (nieuw != 0 && nieuw == ander) {
        // The previous year stays.
        const QVariant vorig = lijst->Lookup(S("SJ_CODE"), QString::number(jaar), S("SJ_ID"));
        FBezig = true;
        edit->SetLookupID(vorig.isNull() ? -1 : vorig.toLongLong());
        FBezig = false;
        VernieuwKlasgroepen(van);
        VernieuwLeerlingen(van);
        Qumoutils::RaiseClientError(S("De van en naar schooljaren moeten verschillend zijn."));
    }
    TQumoClientDataSet* andereLijst = van ? CDSSelectNaarJaar : CDSSelectVanJaar;
    andereLijst->SetFilter(S("SJ_CODE<>'%1'").arg(nieuw));
    andereLijst->SetFiltered(true);
    jaar = nieuw;
    VernieuwKlasgroepen(van);
    VernieuwLeerlingen(van);
    UpdateActions();
}

void TLeerlingInstJaarOverdrachtForm::InstellingGekozen(bool van)
{
    const qint64 id = (van ? FLEInstellingVan : FLEInstellingNaar)->GetLookupID();
    qint64& huidig = van ? FVanIS : FNaarIS;
    if (id != huidig) {
        (van ? CDSSelectLeerlingVanKlasGroep : CDSSelectLeerlingNaarKlasGroep)->Close();
        (van ? CDSSelectVanKlasGroep : CDSSelectNaarKlasgroep)->Close();
        FBezig = true;
        (van ? FLEVanKlasgroep : FLENaarKlasGroep)->SetLookupID(-1);
        FBezig = false;
        (van ? FVanKlasgroepID : FNaarKlasgroepID) = 0;
        huidig = id;
    }
    Levensbeschouwing();
    if (FVanIS == FNaarIS && FVanIS != -1) {
        (van ? FLEVanKlasgroep : FLENaarKlasGroep)->setEnabled(false);
        UpdateActions();
        Qumoutils::RaiseClientError(S("De van en naar instellingen moeten verschillend zijn"));
    }
    if (id >= 0) {
        TQumoClientDataSet* ander = van ? CDSSelectNaarIS : CDSSelectVanIS;
        ander->SetFilter(S("IS_ID<>%1").arg(id));
        ander->SetFiltered(true);
    }
    FLEVanKlasgroep->setEnabled(true);
    FLENaarKlasGroep->setEnabled(true);
    VernieuwKlasgroepen(true);
    VernieuwKlasgroepen(false);
    UpdateActions();
}

void TLeerlingInstJaarOverdrachtForm::KlasgroepGekozen(bool van)
{
    if (FBezig)
        return;
    const qint64 id = (van ? FLEVanKlasgroep : FLENaarKlasGroep)->GetLookupID();
    qint64& huidig = van ? FVanKlasgroepID : FNaarKlasgroepID;
    if (id != 0 && id != huidig) {
        huidig = id < 0 ? 0 : id;
        VernieuwLeerlingen(van);
    }
    Levensbeschouwing();
    UpdateActions();
}

void TLeerlingInstJaarOverdrachtForm::VernieuwKlasgroepen(bool van)
{
    TQumoClientDataSet* lijst = van ? CDSSelectVanKlasGroep : CDSSelectNaarKlasgroep;
    const QDate datum = van ? VanDatum() : NaarDatum();
    const qint64 instelling = van ? FVanIS : FNaarIS;
    lijst->Close();
    ZetParam(lijst, S("WerkDatum"), datum.isValid() ? QVariant(datum) : QVariant());
    // No institution chosen: no list (the provider's -1 means every one).
    ZetParam(lijst, S("IS_ID"), instelling > 0 ? QVariant(instelling) : QVariant());
    if (datum.isValid() && instelling > 0)
        lijst->Open();
}

void TLeerlingInstJaarOverdrachtForm::VernieuwLeerlingen(bool van)
{
    TQumoClientDataSet* lijst = van ? CDSSelectLeerlingVanKlasGroep : CDSSelectLeerlingNaarKlasGroep;
    const QDate datum = van ? VanDatum() : NaarDatum();
    const qint64 klasgroep = van ? FVanKlasgroepID : FNaarKlasgroepID;
    lijst->Close();
    ZetParam(lijst, S("WerkDatum"), datum.isValid() ? QVariant(datum) : QVariant());
    ZetParam(lijst, S("KG_ID"), klasgroep > 0 ? QVariant(klasgroep) : QVariant());
    if (van)
        lijst->SetFiltered(datum.isValid());
    if (datum.isValid() && klasgroep > 0)
        lijst->Open();
    UpdateActions();
}

void TLeerlingInstJaarOverdrachtForm::Levensbeschouwing()
{
    const auto kg = [](TQumoClientDataSet* lijst, qint64 id, const char* veld) {
        return id > 0 ? Veld(lijst, "KG_ID", id, veld).toString() : QString();
    };
    const bool tonen = FVanIS >= 0 && CDSSelectVanIS->Active() && CDSSelectVanIS->Locate(S("IS_ID"), FVanIS)
                       && NaarEersteLeerjaar(kg(CDSSelectVanKlasGroep, FVanKlasgroepID, "HSCODE"),
                                             kg(CDSSelectNaarKlasgroep, FNaarKlasgroepID, "HSCODE"),
                                             kg(CDSSelectNaarKlasgroep, FNaarKlasgroepID, "LJCODE"));
    FELevensbeschouwing->setVisible(tonen);
    FLLevensbeschouwing->setVisible(tonen);
    if (!tonen)
        FELevensbeschouwing->SetLookupID(-1);
}

void TLeerlingInstJaarOverdrachtForm::Verzamelen()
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
    const bool info = FCBLoopbaaninfo->isChecked();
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
            CDSTempInKlas->Append();
            const auto zet = [this](const char* veld, const QVariant& waarde) {
                CDSTempInKlas->FieldByName(S(veld))->SetValue(waarde);
            };
            const auto waarde = [van, info](const char* veld) {
                return info ? van->FieldByName(S(veld))->Value() : QVariant();
            };
            zet("J_JOBID", FJobID);
            zet("J_JOBTYPE", JobLeerlingInKlas);
            zet("J_TYPERECORD", 0);
            zet("J_INTEGER1", van->FieldByName(S("LL_ID"))->Value());
            zet("J_INTEGER2", van->FieldByName(S("LB_ID"))->Value());
            zet("J_INTEGER3", FNaarIS);
            zet("J_INTEGER4", FNaarKlasgroepID);
            zet("J_INTEGER5", 0);
            zet("J_INTEGER6", van->FieldByName(S("IU_ID"))->Value());
            zet("J_INTEGER8", levensbeschouwing >= 0 ? QVariant(levensbeschouwing) : QVariant());
            zet("J_INTEGER14", waarde("LB_INTERNAAT_FK"));
            zet("J_SHORTTEXT1", waarde("REGIME"));
            zet("J_SHORTTEXT2", waarde("MIDDAGMAAL"));
            zet("J_BOOLEAN1", S("+"));
            zet("J_TEXT1", van->FieldByName(S("LL_NAAM"))->Value());
            zet("J_TEXT2", van->FieldByName(S("LL_VOORNAAM"))->Value());
            zet("J_TEXT3", huidig);
            zet("J_TEXT4", nieuw);
            zet("J_DATE1", NaarDatum());
            zet("J_DATE3", VanDatum());
            zet("J_DATE4", NaarDatum());
            CDSTempInKlas->Post();
            FCBUitschrijven->setEnabled(false);
            FPages->setTabVisible(FPages->indexOf(FTSExtra), true);
        }
    } catch (...) {
        herstel();
        throw;
    }
    herstel();
    UpdateActions();
}

void TLeerlingInstJaarOverdrachtForm::Verwerken()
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
        if (FCBUitschrijven->isChecked()) {
            PrepareJob(JobOverdracht, FJobID, CreateJobData({0}));
            ExecuteJob(JobUitschrijven, FJobID, QVariant());
        }
        PrepareJob(JobOverdracht, FJobID, CreateJobData({1}));
        ExecuteJob(JobInschrijven, FJobID, QVariant());
        PrepareJob(JobOverdracht, FJobID, CreateJobData({2}));
        ExecuteJob(JobLeerlingInKlas, FJobID, CreateJobData({FCBCopyParams->isChecked() ? 1 : 0}));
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

void TLeerlingInstJaarOverdrachtForm::CleanHeldJob()
{
    if (FJobID != -1) {
        const int job = FJobID;
        FJobID = -1;
        CDSTempInKlas->Close();
        // The rows the steps prepared go with the job's own.
        for (int type : {JobLeerlingInKlas, JobUitschrijven, JobInschrijven})
            CleanJob(type, job, QVariant());
    }
    FCBUitschrijven->setEnabled(true);
    FWissel = true;
    FPages->setCurrentWidget(FTSDetails);
    FPages->setTabVisible(FPages->indexOf(FTSExtra), false);
    FWissel = false;
    FExecuted = false;
    UpdateActions();
}

void TLeerlingInstJaarOverdrachtForm::DoOnGetPrintParams(QStringList& params)
{
    if (TParam* p = CDSTempInKlas->FindParam(S("J_JOBID")))
        params << S("JobID=%1").arg(p->AsString());
    TQumoDBForm::DoOnGetPrintParams(params);
}

bool TLeerlingInstJaarOverdrachtForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    RunUserAction([this] { CleanHeldJob(); });
    return true;
}
