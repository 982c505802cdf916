#include "Frmvwostrucdavinci.h"

#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "types/Davinciperiode.h"
#include "types/Departementconst.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cStrucDavinciBrowser = "TBrowseVWOStructInstellingDavinciForm";
constexpr auto cOpleidingProvider = "DSPDavinciStrucSyncOpleiding";
constexpr auto cModuleVarProvider = "DSPDavinciStrucSyncModuleVar";
constexpr auto cLessenProvider = "DSPDavinciStrucSyncLes";
constexpr auto cKlassenProvider = "DSPSelectVWOKlasInJaar";
constexpr auto cKlasFiche = "TVWOFicheKlasForm";
constexpr auto cOphalen = "&Ophalen";
constexpr auto cLeegmaken = "&Leegmaken";
constexpr auto cVerberg = "&Verberg selectie";
constexpr auto cToon = "&Toon selectie";
// Classes never to be reported (bit 25 of VWK_FLAGS) are not offered.
constexpr auto cKlassenFilter = "BITAND(VWK_FLAGS, 33554432) = 0";

const char* const cStappen[] = {"Stap 1: Ingerichte opleidingsvariant", "Stap 2: Ingerichte modulevariant",
                                "Stap 3: Lessen"};

using TLabels = QList<std::pair<const char*, const char*>>;
using Buddylabel::Label;
using namespace Vwodavincistruc;

// Shows the fields of `labels`, with their labels, and only those; every
// field but the tick is read-only.
void ZetKolommen(TDataSet& ds, const TLabels& labels)
{
    QStringList zichtbaar;
    for (const auto& [veld, label] : labels) {
        zichtbaar << S(veld);
        if (TField* f = ds.FindField(S(veld)))
            f->SetDisplayLabel(S(label));
    }
    for (int i = 0; i < ds.FieldCount(); ++i) {
        TField* f = ds.Fields(i);
        f->SetVisible(zichtbaar.contains(f->FieldName()));
        f->SetReadOnly(f->FieldName() != QLatin1String("J_BOOLEAN1"));
    }
}

// The institution's id and school on the look-up's list.
int LookupID(const TQumoLookupEdit* lookup)
{
    const qint64 id = lookup->GetLookupID();
    return id > 0 ? int(id) : -1;
}

} // namespace

// --- the synchronisation

TVWOStrucDavinciSynchronisatieForm::TVWOStrucDavinciSynchronisatieForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc VWO: Davinci Synchronisatie"));
    SetTabCaption(S("Synchronisatie"));
    SetDefaultBrowserForm(S(cStrucDavinciBrowser));

    CDSOpleiding = MaakLijst(cOpleidingProvider, "CDSOpleiding");
    CDSModuleVar = MaakLijst(cModuleVarProvider, "CDSModuleVar");
    CDSLessen = MaakLijst(cLessenProvider, "CDSLessen");
    CDSOpleiding->AfterOpen = [](TDataSet& ds) {
        ZetKolommen(ds, {{"J_BOOLEAN1", "Opnieuw verzenden"},
                         {"J_INTEGER1", "CIO ID"},
                         {"J_SHORTTEXT1", "Code"},
                         {"J_EXTRALONGTEXT1", "Omschrijving"},
                         {"J_DATE1", "Van"},
                         {"J_DATE2", "Tot"},
                         {"J_SHORTTEXT3", "Status Call"},
                         {"J_SHORTTEXT2", "Foutcode Call"},
                         {"J_TEXT1", "Status Davinci"},
                         {"J_SHORTTEXT4", "Code VWO vestiging"},
                         {"J_EXTRALONGTEXT2", "Geografie VWO vestiging"},
                         {"J_EXTRALONGTEXT3", "Foutboodschap"},
                         {"J_BIGINT1", "Davinci ID"}});
    };
    CDSModuleVar->AfterOpen = [](TDataSet& ds) {
        ZetKolommen(ds, {{"J_BOOLEAN1", "Opnieuw verzenden"},
                         {"J_INTEGER1", "IMV ID"},
                         {"J_TEXT3", "Klascode"},
                         {"J_EXTRALONGTEXT1", "Klas omschrijving"},
                         {"J_SHORTTEXT1", "Afkorting"},
                         {"J_TEXT2", "Omschrijving ingerichte module var."},
                         {"J_LONGTEXT1", "Lesplaats"},
                         {"J_DATE1", "Van"},
                         {"J_DATE2", "Tot"},
                         {"J_DATE3", "Registratiemoment"},
                         {"J_SHORTTEXT3", "Status Call"},
                         {"J_SHORTTEXT2", "Foutcode Call"},
                         {"J_TEXT1", "Status Davinci"},
                         {"J_EXTRALONGTEXT2", "Foutboodschap"},
                         {"J_BIGINT1", "Davinci ID"}});
    };
    CDSLessen->AfterOpen = [](TDataSet& ds) {
        ZetKolommen(ds, {{"J_BOOLEAN1", "Opnieuw verzenden"},
                         {"VWL_ID", "Les ID"},
                         {"VWK_CODE", "Klascode"},
                         {"VWK_OMSCHRIJVING", "Klas omschrijving"},
                         {"IMV_AFKORTING", "Afkorting"},
                         {"IMV_OMSCHRIJVING", "Omschrijving ingerichte module var."},
                         {"VWL_DATUM", "Datum"},
                         {"VWL_VANUUR", "Van uur"},
                         {"VWL_TOTUUR", "Tot uur"},
                         {"BUITENSCHOOLS", "Buitenschools"},
                         {"VERVALT", "Vervalt"},
                         {"LESGEVER", "Lesgever"},
                         {"LK_OMSCHRIJVING", "Lokaal"},
                         {"VLP_OMSCHRIJVING", "Lesplaats"},
                         {"J_SHORTTEXT3", "Status Call"},
                         {"J_SHORTTEXT2", "Foutcode call"},
                         {"J_INTEGER2", "Status Object"},
                         {"STATUSOBJECT", "Status Object"},
                         {"J_EXTRALONGTEXT3", "Foutmelding"},
                         {"J_BIGINT1", "ID ID"},
                         {"VWK_ID", "Klas ID"}});
        ds.FieldByName(S("VWL_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        ds.FieldByName(S("VWL_VANUUR"))->SetDisplayFormat(S("hh:nn"));
        ds.FieldByName(S("VWL_TOTUUR"))->SetDisplayFormat(S("hh:nn"));
        ds.FieldByName(S("J_INTEGER2"))->SetVisible(false);
    };
    // The institution of the rows, for the class fiche.
    for (TQumoClientDataSet* ds : {CDSModuleVar, CDSLessen}) {
        ds->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
        ds->AddCalcField(S("SC_ID"), TFieldType::ftInteger);
    }
    CDSLessen->AddCalcField(S("STATUSOBJECT"), TFieldType::ftString, 50);
    CDSLessen->AddCalcField(S("BUITENSCHOOLS"), TFieldType::ftString, 1);
    CDSLessen->AddCalcField(S("VERVALT"), TFieldType::ftString, 1);
    CDSModuleVar->OnCalcFields = [this](TDataSet& d) {
        d.FieldByName(S("IS_ID"))->SetValue(ISID());
        d.FieldByName(S("SC_ID"))->SetValue(SCID());
    };
    CDSLessen->OnCalcFields = [this](TDataSet& d) {
        d.FieldByName(S("IS_ID"))->SetValue(ISID());
        d.FieldByName(S("SC_ID"))->SetValue(SCID());
        const QVariant status = d.FieldByName(S("J_INTEGER2"))->Value();
        d.FieldByName(S("STATUSOBJECT"))
            ->SetValue(status.isNull() ? QString() : Departementconst::GetDiscimusIDStatusdescription(status.toInt()));
        const int flags = d.FieldByName(S("VWL_FLAGS"))->AsInteger();
        d.FieldByName(S("BUITENSCHOOLS"))->SetValue((flags & 1) ? S("+") : S("-"));
        d.FieldByName(S("VERVALT"))->SetValue((flags & 2) ? S("+") : S("-"));
    };
    CDSKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    CDSKlassen->SetReadOnly(true);
    CDSKlassen->SetIndexFieldNames(S("VWK_CODE"));
    CDSKlassen->SetFilter(S(cKlassenFilter));
    CDSKlassen->SetFiltered(true);

    FActief = CDSOpleiding;
    FDSActief = CreateDataSource(FActief);
    SetMainDataSource(FDSActief);

    auto* layout = new QVBoxLayout(this);
    FLBTitel = new QLabel(this);
    FLBTitel->setObjectName(S("LBTitel"));
    QFont vet = FLBTitel->font();
    vet.setBold(true);
    FLBTitel->setFont(vet);
    layout->addWidget(FLBTitel);

    FPSelectie = new QWidget(this);
    FPSelectie->setObjectName(S("PSelectie"));
    auto* selectie = new QGridLayout(FPSelectie);
    selectie->setContentsMargins(0, 0, 0, 0);
    FLEInstelling = new TQumoLookupEdit(FPSelectie);
    FLEInstelling->setObjectName(S("LEInstelling"));
    FLEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    FLEInstelling->OnChange = [this] { KiesInstelling(); };
    selectie->addWidget(Label(S("&Instelling"), FLEInstelling), 0, 0);
    selectie->addWidget(FLEInstelling, 0, 1);
    FCBPeriode = new QComboBox(FPSelectie);
    FCBPeriode->setObjectName(S("CBPeriode"));
    FCBPeriode->addItems(Davinciperiode::Periodes());
    FCBPeriode->setCurrentIndex(Davinciperiode::pSchooljaar);
    selectie->addWidget(Label(S("&Periode"), FCBPeriode), 1, 0);
    selectie->addWidget(FCBPeriode, 1, 1);
    FLEKlas = new TQumoLookupEdit(FPSelectie);
    FLEKlas->setObjectName(S("LEKlas"));
    FLEKlas->SetLookupDataSet(CDSKlassen, S("VWK_ID"), S("VWK_CODE"));
    FLEKlas->SetSearchTitle(S("Selecteer klas"));
    FLEKlas->OnChange = [this] { KiesKlas(); };
    FLBKlas = new QLabel(FPSelectie);
    FLBKlas->setObjectName(S("LBKlas"));
    selectie->addWidget(Label(S("&Klas"), FLEKlas), 2, 0);
    selectie->addWidget(FLEKlas, 2, 1);
    selectie->addWidget(FLBKlas, 2, 2);
    FLBVan = new QLabel(S("Van"), FPSelectie);
    FDEVan = new TQumoDBDateEdit(FPSelectie);
    FDEVan->setObjectName(S("DEVan"));
    FLBTot = new QLabel(S("Tot"), FPSelectie);
    FDETot = new TQumoDBDateEdit(FPSelectie);
    FDETot->setObjectName(S("DETot"));
    selectie->addWidget(FLBVan, 3, 0);
    selectie->addWidget(FDEVan, 3, 1);
    selectie->addWidget(FLBTot, 4, 0);
    selectie->addWidget(FDETot, 4, 1);
    auto* keuze = new QGroupBox(S("Keuze controle"), FPSelectie);
    keuze->setObjectName(S("RGKeuzeControle"));
    auto* keuzes = new QVBoxLayout(keuze);
    for (const char* stap : cStappen) {
        auto* knop = new QRadioButton(S(stap), keuze);
        knop->setObjectName(S("RBStap%1").arg(FStappen.size()));
        keuzes->addWidget(knop);
        connect(knop, &QRadioButton::toggled, this, [this](bool aan) {
            if (aan)
                RunUserAction([this] { KiesStap(); });
        });
        FStappen << knop;
    }
    FStappen.first()->setChecked(true);
    selectie->addWidget(keuze, 0, 3, 5, 1);
    FCBEnkelFouten = new QCheckBox(S("Toon enkel fouten"), FPSelectie);
    FCBEnkelFouten->setObjectName(S("CBEnkelFouten"));
    FCBEnkelFouten->setChecked(true);
    selectie->addWidget(FCBEnkelFouten, 0, 4);
    selectie->setColumnStretch(5, 1);
    layout->addWidget(FPSelectie);

    auto* knoppen = new QHBoxLayout();
    const auto knop = [this, knoppen](const char* tekst, const char* naam) {
        auto* b = new QPushButton(S(tekst), this);
        b->setObjectName(S(naam));
        knoppen->addWidget(b);
        return b;
    };
    FBOphalen = knop(cOphalen, "BOphalen");
    FBVersturen = knop("Ver&sturen", "BVersturen");
    FBAlles = knop("Selectie &alles", "BSelectieAlles");
    FBNiets = knop("Selectie &niets", "BSelectieNiets");
    FBVerberg = knop(cVerberg, "BVerbergSelectie");
    knoppen->addStretch(1);
    layout->addLayout(knoppen);

    FGrid = new TQumoDBgrid(this);
    FGrid->setObjectName(S("GRDavinci"));
    FGrid->SetDataSource(FDSActief);
    FGrid->SetCheckField(S("J_BOOLEAN1"));
    FGrid->OnDblClick = Guarded([this] { ToonCalls(); });
    layout->addWidget(FGrid, 1);
    FMDetails = new TQumoDBMemo(this);
    FMDetails->setObjectName(S("MDetails"));
    FMDetails->setReadOnly(true);
    FMDetails->setMaximumHeight(120);
    FMDetails->Bind(FDSActief, S("J_MEMO"));
    layout->addWidget(FMDetails);

    connect(FBOphalen, &QPushButton::clicked, this, Guarded([this] {
                if (FOpgehaald)
                    Leegmaken();
                else
                    Ophalen();
            }));
    connect(FBVersturen, &QPushButton::clicked, this, Guarded([this] { Versturen(); }));
    connect(FBAlles, &QPushButton::clicked, this, Guarded([this] { Selecteer(true); }));
    connect(FBNiets, &QPushButton::clicked, this, Guarded([this] { Selecteer(false); }));
    connect(FBVerberg, &QPushButton::clicked, this, Guarded([this] {
                FPSelectie->setVisible(!FPSelectie->isVisibleTo(this));
                FBVerberg->setText(FPSelectie->isVisibleTo(this) ? S(cVerberg) : S(cToon));
                UpdateKnoppen();
            }));
    connect(FCBPeriode, &QComboBox::currentIndexChanged, this, Guarded([this] { SetPeriode(); }));
    for (TQumoDBDateEdit* edit : {FDEVan, FDETot})
        connect(edit, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { DatumGewijzigd(); }); });
    connect(FCBEnkelFouten, &QCheckBox::toggled, this, [this] { UpdateKnoppen(); });
    FDSActief->OnDataChange = [this](TDataSource&, TField*) { UpdateKnoppen(); };

    AddFormLink(S("Klas"), S("&Klas"), S(cKlasFiche));
    FindFormLink(S("Klas"))->MasterSource = FDSActief;

    // The date editors start on the work year.
    FBezig = true;
    FDEVan->SetDate(Adminprefs::StartOfWerkJaar());
    FDETot->SetDate(Adminprefs::EndOfWerkJaar());
    FBezig = false;
    SetPeriode();
    KiesStap();
}

TQumoClientDataSet* TVWOStrucDavinciSynchronisatieForm::MaakLijst(const char* provider, const char* name)
{
    TQumoClientDataSet* ds = CreateClientDataSet(S(provider), S(name));
    ds->SetIDField(S("J_ID"));
    ds->SetCheckField(S("J_BOOLEAN1"));
    return ds;
}

int TVWOStrucDavinciSynchronisatieForm::Stap() const
{
    for (int i = 0; i < FStappen.size(); ++i)
        if (FStappen.at(i)->isChecked())
            return i;
    return stOpleiding;
}

int TVWOStrucDavinciSynchronisatieForm::ISID() const
{
    return LookupID(FLEInstelling);
}

int TVWOStrucDavinciSynchronisatieForm::SCID() const
{
    TDataSet* list = FLEInstelling->LookupDataSet();
    const int is = ISID();
    if (is > 0 && list && list->Active() && list->FindField(S("SC_ID"))) {
        const QVariant sc = list->Lookup(S("IS_ID"), is, S("SC_ID"));
        if (sc.isValid() && !sc.isNull())
            return sc.toInt();
    }
    return -1;
}

int TVWOStrucDavinciSynchronisatieForm::KlasID() const
{
    return LookupID(FLEKlas);
}

QVariantList TVWOStrucDavinciSynchronisatieForm::JobWaarden() const
{
    return Vwodavincistruc::JobWaarden(Stap(), FBeginDatum, FEindDatum, KlasID(), FCBEnkelFouten->isChecked(), ISID());
}

TQumoClientDataSet* TVWOStrucDavinciSynchronisatieForm::LijstVanStap() const
{
    switch (Stap()) {
    case stModuleVar:
        return CDSModuleVar;
    case stLessen:
        return CDSLessen;
    default:
        return CDSOpleiding;
    }
}

void TVWOStrucDavinciSynchronisatieForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FBezig = true;
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    FBezig = false;
    TDataSet* list = FLEInstelling->LookupDataSet();
    if (list && !list->FindField(S("SC_ID")))
        Qumoutils::RaiseClientError(S("Veld school niet gevonden"));
    KiesInstelling();
    SetPeriode();
}

void TVWOStrucDavinciSynchronisatieForm::KiesInstelling()
{
    if (FBezig)
        return;
    HerlaadKlassen();
    UpdateKnoppen();
}

void TVWOStrucDavinciSynchronisatieForm::HerlaadKlassen()
{
    const int is = ISID();
    if (CDSKlassen->Active() && CDSKlassen->ParamByName(S("IS_ID"))->AsInteger() == is
        && CDSKlassen->ParamByName(S("BEGINDATUM"))->Value().toDate() == FBeginDatum
        && CDSKlassen->ParamByName(S("EINDDATUM"))->Value().toDate() == FEindDatum)
        return;
    CDSKlassen->Close();
    FBezig = true;
    FLEKlas->SetLookupID(-1);
    FLBKlas->clear();
    FBezig = false;
    CDSKlassen->ParamByName(S("IS_ID"))->SetAsInteger(is);
    CDSKlassen->ParamByName(S("BEGINDATUM"))->SetValue(FBeginDatum);
    CDSKlassen->ParamByName(S("EINDDATUM"))->SetValue(FEindDatum);
    if (is > 0 && FBeginDatum.isValid() && FEindDatum.isValid())
        CDSKlassen->Open();
}

void TVWOStrucDavinciSynchronisatieForm::KiesKlas()
{
    if (FBezig)
        return;
    const int klas = KlasID();
    FLBKlas->setText(klas > 0 && CDSKlassen->Active()
                         ? CDSKlassen->Lookup(S("VWK_ID"), klas, S("VWK_OMSCHRIJVING")).toString()
                         : QString());
    UpdateKnoppen();
}

void TVWOStrucDavinciSynchronisatieForm::SetPeriode()
{
    const int periode = FCBPeriode->currentIndex();
    const bool eigen = periode == Davinciperiode::pPeriode;
    for (QWidget* w : {static_cast<QWidget*>(FLBVan), static_cast<QWidget*>(FDEVan), static_cast<QWidget*>(FLBTot),
                       static_cast<QWidget*>(FDETot)})
        w->setVisible(eigen);
    if (eigen) {
        FBeginDatum = FDEVan->Date();
        FEindDatum = FDETot->Date();
    } else {
        Davinciperiode::PeriodeDatums(periode, Adminprefs::WerkJaar(), Adminprefs::WerkDatum().date(), FBeginDatum,
                                      FEindDatum);
    }
    HerlaadKlassen();
    FLBTitel->setText(Davinciperiode::PeriodeTitel(FBeginDatum, FEindDatum));
    UpdateKnoppen();
}

void TVWOStrucDavinciSynchronisatieForm::DatumGewijzigd()
{
    if (FBezig || FCBPeriode->currentIndex() != Davinciperiode::pPeriode)
        return;
    SetPeriode();
}

void TVWOStrucDavinciSynchronisatieForm::KiesStap()
{
    if (!FGrid)
        return;
    const bool klas = Stap() != stOpleiding;
    FLEKlas->setEnabled(klas);
    if (!klas && FLEKlas->GetLookupID() >= 0) {
        FLEKlas->SetLookupID(-1);
        FLBKlas->clear();
    }
    FindFormLink(S("Klas"))->Available = klas;
    if (!FOpgehaald) {
        FActief = LijstVanStap();
        FDSActief->SetDataSet(FActief);
    }
    UpdateKnoppen();
}

void TVWOStrucDavinciSynchronisatieForm::ZetSelectieAan(bool aan)
{
    FPSelectie->setEnabled(aan);
    FOpgehaald = !aan;
    FBOphalen->setText(aan ? S(cOphalen) : S(cLeegmaken));
    UpdateKnoppen();
}

void TVWOStrucDavinciSynchronisatieForm::ClearData()
{
    for (TQumoClientDataSet* ds : {CDSOpleiding, CDSModuleVar, CDSLessen}) {
        if (!ds->Active())
            continue;
        if (ds->State() == dsEdit || ds->State() == dsInsert)
            ds->Cancel();
        ds->Close();
    }
    if (FJobID > 0)
        CleanJob(JobStructuurSync, FJobID, 0);
}

void TVWOStrucDavinciSynchronisatieForm::Ophalen()
{
    if (FOpgehaald || !FBOphalen->isEnabled())
        return;
    if (Stap() == stLessen) {
        const QString fout =
            ControleerLessen(FCBEnkelFouten->isChecked(), KlasID() > 0, FDEVan->Date(), FDETot->Date());
        if (!fout.isEmpty())
            Qumoutils::RaiseClientError(fout);
    }
    // The rows are those of the step chosen now.
    FActief = LijstVanStap();
    FDSActief->SetDataSet(FActief);
    try {
        if (FJobID > 0)
            ClearData();
        else
            FJobID = GetJobID();
        FActief->ParamByName(S("jobid"))->SetAsInteger(FJobID);
        PrepareJob(JobStructuurSync, FJobID, CreateJobData(JobWaarden()));
        FActief->Open();
    } catch (...) {
        ZetSelectieAan(false);
        throw;
    }
    ZetSelectieAan(false);
}

void TVWOStrucDavinciSynchronisatieForm::Leegmaken()
{
    try {
        ClearData();
    } catch (...) {
        ZetSelectieAan(true);
        throw;
    }
    ZetSelectieAan(true);
}

void TVWOStrucDavinciSynchronisatieForm::Versturen()
{
    if (!FActief->Active())
        return;
    try {
        // The marks are the job's rows: a mark not posted yet goes first.
        if (FActief->State() == dsEdit || FActief->State() == dsInsert)
            FActief->Post();
        if (FActief->ChangeCount() > 0)
            FActief->ApplyUpdates(0);
        ExecuteJob(JobStructuurSync, FJobID, CreateJobData(JobWaarden()));
    } catch (...) {
        try {
            ClearData();
        } catch (const std::exception&) {
        }
        ZetSelectieAan(true);
        throw;
    }
    ClearData();
    ZetSelectieAan(true);
}

void TVWOStrucDavinciSynchronisatieForm::Selecteer(bool aan)
{
    if (!FActief->Active() || FActief->IsEmpty())
        return;
    if (aan && !FCBEnkelFouten->isChecked())
        return;
    FActief->DisableControls();
    try {
        FActief->SetSelectedField(S("J_BOOLEAN1"), aan);
    } catch (...) {
        FActief->EnableControls();
        throw;
    }
    FActief->EnableControls();
    UpdateKnoppen();
}

THistoriek TVWOStrucDavinciSynchronisatieForm::Historiek() const
{
    if (!FActief->Active() || FActief->IsEmpty())
        return {};
    const auto veld = [this](const char* naam) { return FActief->FieldByName(S(naam))->AsString(); };
    const QString id = veld("J_BIGINT1");
    if (FActief == CDSOpleiding) {
        TDataSet* list = FLEInstelling->LookupDataSet();
        if (!list || !list->FindField(S("SC_ID")))
            Qumoutils::RaiseClientError(S("Veld SC_ID niet gevonden"));
        const QVariant school = list->Active() && !list->IsEmpty() ? list->FieldByName(S("SC_ID"))->Value() : QVariant();
        return HistoriekOpleiding(veld("J_SHORTTEXT1"), veld("J_EXTRALONGTEXT1"), id,
                                  school.isNull() || !school.isValid() ? -1 : school.toInt());
    }
    if (FActief == CDSModuleVar)
        return HistoriekModuleVar(veld("J_SHORTTEXT1"), veld("J_TEXT2"), id, ISID());
    return HistoriekLes(FActief->FieldByName(S("VWL_DATUM"))->AsDate(),
                        FActief->FieldByName(S("VWL_VANUUR"))->Value().toDateTime().time(),
                        FActief->FieldByName(S("VWL_TOTUUR"))->Value().toDateTime().time(), veld("IMV_AFKORTING"), id, ISID());
}

void TVWOStrucDavinciSynchronisatieForm::ToonCalls()
{
    const THistoriek h = Historiek();
    if (!h.Provider.isEmpty())
        TDepartementCallsDialog::ShowCalls(h.Header, h.Provider, h.Params);
}

void TVWOStrucDavinciSynchronisatieForm::UpdateKnoppen()
{
    if (!FBOphalen)
        return;
    const bool open = FActief && FActief->Active();
    const bool periodeOK = FCBPeriode->currentIndex() != Davinciperiode::pPeriode
                           || (FDEVan->Date().isValid() && FDETot->Date().isValid());
    FBOphalen->setEnabled(FOpgehaald || (ISID() > 0 && !open && periodeOK));
    FBVersturen->setEnabled(open);
    FBAlles->setEnabled(open && FCBEnkelFouten->isChecked());
    FBNiets->setEnabled(open);
    FBVerberg->setEnabled(open || !FPSelectie->isVisibleTo(this));
}

bool TVWOStrucDavinciSynchronisatieForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    try {
        ClearData();
    } catch (const std::exception&) {
    }
    return true;
}

// --- the failed cancellations

TVWODavinciSyncStrucVerwijderForm::TVWODavinciSyncStrucVerwijderForm(QWidget* parent)
    : TVWODavinciSyncVerwijderBaseForm(parent)
{
    SetCaption(S("Struc VWO: Synchronisatie annulaties"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingenDavinciForm"));
    AddKeuzeControle(S("Stap 1: Les"), 4);
    AddKeuzeControle(S("Stap 2: Ingerichte modulevariant"), 5);
    AddKeuzeControle(S("Stap 3: Ingerichte opleidingsvariant"), 6);
    UpdateActions();
}

// --- the calls overview

TVWOStrucDavinciCallsForm::TVWOStrucDavinciCallsForm(QWidget* parent) : TVWODavinciCallsBaseForm(parent)
{
    SetCaption(S("Struc VWO: Davinci overzicht calls"));
    SetTabCaption(S("Davinci calls structuur"));
    SetDefaultBrowserForm(S(cStrucDavinciBrowser));
    AddLijsten({{S("Ingerichte opleidingsvariant"), S("DSPDavinciCallsIngOplVar"),
                 S("VOO_CODE;CIO_VAN;ID_DATA_FK;WC_LAATSTECALL")},
                {S("Ingerichte modulevariant"), S("DSPDavinciCallsIngModVar"),
                 S("VWK_CODE;IMV_AFKORTING;ID_DATA_FK;WC_LAATSTECALL")},
                {S("Lessen"), S("DSPDavinciCallsLessen"), S("VWK_CODE;VWL_DATUM;VWL_VANUUR;ID_DATA_FK;WC_LAATSTECALL")}});
}

void TVWOStrucDavinciCallsForm::ZetVelden(TDataSet& ds, int soort)
{
    ds.SetDisplayLabels({{"WC_ID", "Id webservicecall"},
                         {"WC_AANMAAKOP", "Aanmaakop"},
                         {"WC_EERSTECALL", "Eerste call"},
                         {"WC_LAATSTECALL", "Laatste call"},
                         {"PS_RIJKSREGISTERNUMMER", "Rijksregisternummer verzender"},
                         {"PS_NAAM", "Naam verzender"},
                         {"PS_VOORNAAM", "Voornaam verzender"},
                         {"ID_TYPE", "Type"},
                         {"ID_STATUSOBJECT", "Statusobject"},
                         {"WC_STATUS", "Status"},
                         {"WC_FOUT", "Resultaat"},
                         {"WC_TYPE", "Soort Call"}});
    if (soort == skOpleidingen) {
        ds.SetDisplayLabels({{"VOO_CODE", "Code"},
                             {"VOO_OMSCHRIJVING", "Omschrijving"},
                             {"CIO_VAN", "Van"},
                             {"CIO_TOT", "Tot"},
                             {"VVP_CODE", "Davinci vestiging"},
                             {"VVP_GEOGRAFIE", "Geografie"},
                             {"CIO_DAVINCIID", "Davinci ID"}});
    } else {
        ds.SetDisplayLabels({{"VWK_CODE", "Klascode"},
                             {"VWK_OMSCHRIJVING", "Klas omschrijving"},
                             {"IMV_AFKORTING", "Ing. modulevar afkorting"},
                             {"IMV_OMSCHRIJVING", "Ing. modulevar omschrijving"},
                             {"ID_ID", "ID ID"}});
        if (soort == skModuleVarianten) {
            ds.SetDisplayLabels({{"IMV_VAN", "Van"},
                                 {"IMV_TOT", "Tot"},
                                 {"IMV_REGISTRATIEMOMENT", "Registratiemoment"},
                                 {"IMV_DAVINCIID", "Davinci ID"}});
        } else {
            ds.SetDisplayLabels(
                {{"VWL_DATUM", "Datum"}, {"VWL_VANUUR", "Van uur"}, {"VWL_TOTUUR", "Tot uur"}, {"VWL_DAVINCIID", "Davinci ID"}});
            ds.FieldByName(S("VWL_VANUUR"))->SetDisplayFormat(S("hh:nn"));
            ds.FieldByName(S("VWL_TOTUUR"))->SetDisplayFormat(S("hh:nn"));
        }
    }
    ds.HideFields({"WC_CALLSTATUS", "WC_CALLFOUTCODE", "WC_CALLTYPE", "WC_FLAGS", "ID_ID2", "ID_ID3"});
}

void TVWOStrucDavinciCallsForm::DoSetMasterBrowser(TDataSource* master)
{
    FMasterIS = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    TVWODavinciCallsBaseForm::DoSetMasterBrowser(master);
}

QString TVWOStrucDavinciCallsForm::MasterISID() const
{
    TDataSet* ds = FMasterIS ? FMasterIS->DataSet() : nullptr;
    if (!ds || !ds->FindField(S("IS_ID")))
        Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen"));
    return ds->FieldByName(S("IS_ID"))->AsString();
}

TVWOStrucDavinciCallsForm::THistoriek TVWOStrucDavinciCallsForm::Historiek() const
{
    TQumoClientDataSet* rijen = ActiveCDS();
    if (!rijen->Active() || rijen->IsEmpty())
        return {};
    const auto veld = [rijen](const char* naam) { return rijen->FieldByName(S(naam))->AsString(); };
    switch (Soort()) {
    case skOpleidingen: {
        const Vwodavincistruc::THistoriek h =
            HistoriekOpleiding(veld("VOO_CODE"), veld("VOO_OMSCHRIJVING"), veld("CIO_DAVINCIID"), SCID());
        return {h.Provider, h.Header, h.Params};
    }
    case skModuleVarianten:
        return {S("DSPDavinciSyncModuleVar"),
                Sysutils::Format(S("Davinci communicatie voor ing. modulevariant %s %s"),
                                 {veld("IMV_AFKORTING"), veld("IMV_OMSCHRIJVING")}),
                S("ID_ID=") + veld("ID_ID") + S(",IS_ID=") + MasterISID()};
    default:
        return {S("DSPDavinciSyncLessen"),
                Sysutils::Format(S("Davinci communicatie voor les op %s van %s tot %s"),
                                 {rijen->FieldByName(S("VWL_DATUM"))->AsDate().toString(S("dd/MM/yyyy")),
                                  rijen->FieldByName(S("VWL_VANUUR"))->Value().toDateTime().time().toString(S("hh:mm:ss")),
                                  rijen->FieldByName(S("VWL_TOTUUR"))->Value().toDateTime().time().toString(S("hh:mm:ss"))}),
                S("IS_ID=") + MasterISID() + S(",ID_ID=") + veld("ID_ID")};
    }
}

// --- the transfers

TVWORegistreerOverdrachtenForm::TVWORegistreerOverdrachtenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Registreer Overdrachten"));
    SetTabCaption(S("Registreer Overdrachten"));
    SetDefaultBrowserForm(S(cStrucDavinciBrowser));

    CDSSchooljaren = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSchooljaren"));
    CDSSchooljaren->SetReadOnly(true);
    CDSSchooljaren->AfterOpen = [this](TDataSet&) { SchooljarenGeopend(); };
    CDSScholen = CreateClientDataSet(S("DSPSelectSchool"), S("CDSScholen"));
    CDSScholen->SetReadOnly(true);
    CDSInstellingen = CreateClientDataSet(S("DSPSelectInstellingSchool"), S("CDSInstellingen"));
    CDSInstellingen->SetReadOnly(true);
    CDSSoorten = CreateClientDataSet(S("DSPSelectVWOParamsForCDS"), S("CDSSoorten"));
    CDSSoorten->SetReadOnly(true);

    CDSOverdrachten = CreateClientDataSet(S("DSPRegistreeroverdrachten"), S("CDSOverdrachten"));
    CDSOverdrachten->SetIDField(S("RO_ID"));
    CDSOverdrachten->BeforeOpen = [](TDataSet& ds) {
        static_cast<TQumoClientDataSet&>(ds).ParamByName(S("SJ_ID"))->SetAsInteger(Adminprefs::WerkJaarID());
    };
    CDSOverdrachten->AfterOpen = [this](TDataSet& ds) { ZetVelden(ds); };
    CDSOverdrachten->AfterInsert = [this](TDataSet& ds) {
        TDataSource* master = MasterBrowserSource() ? FindDataSourceWithField(MasterBrowserSource(), S("IS_ID")) : nullptr;
        if (master && master->DataSet()->Active() && !master->DataSet()->IsEmpty())
            ds.FieldByName(S("RO_INSTELLING_FK"))->SetValue(master->DataSet()->FieldByName(S("IS_ID"))->Value());
        ds.FieldByName(S("RO_SCHOOLJAAR_FK"))->SetAsInteger(Adminprefs::WerkJaarID());
        ds.FieldByName(S("RO_FLAGS"))->SetAsInteger(0);
        ds.FieldByName(S("RO_DAVINCIKLAAR"))->SetAsString(S("-"));
    };
    CDSOverdrachten->BeforePost = [this](TDataSet& ds) {
        ds.FieldByName(S("RO_VERANDERDDOOR"))->SetAsString(QString::number(GetUID()));
        ds.FieldByName(S("RO_DAVINCIKLAAR"))->SetAsString(S("+"));
    };
    CDSOverdrachten->AfterPost = [this](TDataSet&) { UpdateKlaar(); };
    CDSOverdrachten->AfterScroll = [this](TDataSet&) { UpdateKlaar(); };
    FDSOverdrachten = CreateDataSource(CDSOverdrachten);
    SetMainDataSource(FDSOverdrachten);
    SetMasterKey(CDSOverdrachten, S("IS_ID"));

    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    tools->setObjectName(S("TBOverdrachten"));
    tools->addActions(RecordActions());
    FADavinci = new QAction(S("&Davinci communicatie"), this);
    FADavinci->setObjectName(S("ADavinciCommunicatie"));
    connect(FADavinci, &QAction::triggered, this, Guarded([this] { DavinciCommunicatie(); }));
    tools->addSeparator();
    tools->addAction(FADavinci);
    layout->addWidget(tools);

    auto* grid = new TQumoDBgrid(this);
    grid->setObjectName(S("GROverdrachten"));
    grid->SetDataSource(FDSOverdrachten);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(grid, 1);

    auto* fiche = new QFormLayout();
    const auto veld = [this, fiche](QWidget* editor, const char* field) {
        auto* label = new TQumoFieldLabel(this);
        label->Bind(FDSOverdrachten, S(field));
        fiche->addRow(label, editor);
    };
    FLESchooljaar = new TQumoLookupEdit(this);
    FLESchooljaar->setObjectName(S("LESchooljaar"));
    FLESchooljaar->SetLookupDataSet(CDSSchooljaren, S("SJ_ID"), S("SJ_CODE"));
    FLESchooljaar->Bind(FDSOverdrachten, S("RO_SCHOOLJAAR_FK"));
    veld(FLESchooljaar, "RO_SCHOOLJAAR_FK");
    FLESoort = new TQumoLookupEdit(this);
    FLESoort->setObjectName(S("LESoort"));
    FLESoort->SetLookupDataSet(CDSSoorten, S("P_ID"), S("P_CODE"));
    FLESoort->Bind(FDSOverdrachten, S("RO_CODE_FK"));
    veld(FLESoort, "RO_CODE_FK");
    FLEOntvanger = new TQumoLookupEdit(this);
    FLEOntvanger->setObjectName(S("LEOntvanger"));
    FLEOntvanger->SetLookupDataSet(CDSScholen, S("SC_ID"), S("SC_INSTELLINGSNUMMER"));
    FLEOntvanger->SetSearchTitle(S("Selecteer een school"));
    FLEOntvanger->Bind(FDSOverdrachten, S("RO_OVERDRACHTNAAR_FK"));
    auto* ontvanger = new QHBoxLayout();
    ontvanger->addWidget(FLEOntvanger);
    auto* schoolNaam = new QLabel(this);
    schoolNaam->setObjectName(S("LBOntvanger"));
    ontvanger->addWidget(schoolNaam, 1);
    FLEOntvanger->OnChange = [this, schoolNaam] {
        const qint64 id = FLEOntvanger->GetLookupID();
        schoolNaam->setText(id > 0 && CDSScholen->Active() ? CDSScholen->Lookup(S("SC_ID"), id, S("SC_NAAM")).toString()
                                                           : QString());
    };
    auto* ontvangerLabel = new TQumoFieldLabel(this);
    ontvangerLabel->Bind(FDSOverdrachten, S("RO_OVERDRACHTNAAR_FK"));
    fiche->addRow(ontvangerLabel, ontvanger);
    for (const char* field : {"RO_OVERGEDRAGENLERAARSUREN", "RO_OVERGEDRAGENPUNTEN", "RO_LERAARSURENVOLGJAAR",
                              "RO_PUNTENVOLGJAAR", "RO_LERAARSURENVOORDRACHTGEVERS"}) {
        auto* edit = new TQumoDBEdit(this);
        edit->setObjectName(S("ED") + S(field).mid(3));
        edit->Bind(FDSOverdrachten, S(field));
        veld(edit, field);
    }
    auto* wachtlijst = new TQumoDBCheckFlags(this);
    wachtlijst->setObjectName(S("CBWachtlijstNT2"));
    wachtlijst->setText(S("Heeft WachtLijst NT2"));
    wachtlijst->Bind(FDSOverdrachten, S("RO_FLAGS"), 9);
    fiche->addRow(QString(), wachtlijst);
    auto* comite = new TQumoDBCheckFlags(this);
    comite->setObjectName(S("CBAkkoordComite"));
    comite->setText(S("Akkoord lokaal comité"));
    comite->Bind(FDSOverdrachten, S("RO_FLAGS"), 10);
    fiche->addRow(QString(), comite);
    FCBKlaar = new TQumoDBCheckBox(this);
    FCBKlaar->setObjectName(S("CBKlaarVoorDavinci"));
    FCBKlaar->setText(S("&Klaar voor DaVinci"));
    FCBKlaar->SetValueChecked(S("+"));
    FCBKlaar->SetValueUnchecked(S("-"));
    FCBKlaar->Bind(FDSOverdrachten, S("RO_DAVINCIKLAAR"));
    fiche->addRow(QString(), FCBKlaar);
    layout->addLayout(fiche);
    FDSOverdrachten->OnStateChange = [this](TDataSource&) { UpdateKlaar(); };
    UpdateKlaar();
}

void TVWORegistreerOverdrachtenForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    CDSScholen->Open();
    CDSInstellingen->Open();
    CDSSoorten->ParamByName(S("P_TYPE"))->SetAsString(S("CVOO"));
    CDSSoorten->Open();
    CDSSchooljaren->Open();
}

void TVWORegistreerOverdrachtenForm::ZetVelden(TDataSet& ds)
{
    // The captions are the screen's own: RO_ is also the prefix of the work
    // accidents, whose captions the data dictionary would give.
    ds.SetDisplayLabels({{"RO_SCHOOLJAAR_FK", "Schooljaar"},
                         {"RO_CODE_FK", "Soort Overdracht"},
                         {"RO_OVERDRACHTNAAR_FK", "Ontvagend Centrum"},
                         {"RO_OVERGEDRAGENLERAARSUREN", "Overgedragen Aantal Leraarsuren"},
                         {"RO_OVERGEDRAGENPUNTEN", "Overgedragen Aantal Punten"},
                         {"RO_LERAARSURENVOLGJAAR", "Aantal Leraarsuren Overgedragen Volgend Jaar"},
                         {"RO_PUNTENVOLGJAAR", "Aantal Punten Overgedragen VolgendJaar"},
                         {"RO_LERAARSURENVOORDRACHTGEVERS", "Aantal Leraarsuren Voordrachtgevers"},
                         {"RO_FLAGS", "Flags"},
                         {"RO_DAVINCIKLAAR", "Klaar voor DaVinci"},
                         {"RO_DAVINCIOVERDRACHTID", "Davinci overdracht ID"},
                         {"RO_VERANDERDDOOR", "Veranderd door"},
                         {"RO_VERANDERDOP", "Veranderd op"},
                         {"VWA_CODE", "Code"}});
    ds.HideFields({"RO_ID", "RO_INSTELLING_FK", "RO_FLAGS", "RO_DAVINCIOVERDRACHTID"});
    for (const char* field : {"RO_INSTELLING_FK", "RO_SCHOOLJAAR_FK", "RO_CODE_FK", "RO_OVERGEDRAGENLERAARSUREN",
                              "RO_OVERGEDRAGENPUNTEN", "RO_LERAARSURENVOLGJAAR", "RO_PUNTENVOLGJAAR",
                              "RO_LERAARSURENVOORDRACHTGEVERS"})
        ds.FieldByName(S(field))->SetRequired(true);
}

void TVWORegistreerOverdrachtenForm::SchooljarenGeopend()
{
    CDSSchooljaren->SetFiltered(false);
    const int werkjaar = Adminprefs::WerkJaarID();
    CDSSchooljaren->Locate(S("SJ_ID"), werkjaar);
    const QVariant volgend =
        CDSSchooljaren->Lookup(S("SJ_CODE"), Sysutils::Format(S("%.4d"), {Adminprefs::WerkJaar() + 1}), S("SJ_ID"));
    if (volgend.isValid() && !volgend.isNull()) {
        CDSSchooljaren->SetFilter(Sysutils::Format(S("SJ_ID in (%d, %d)"), {werkjaar, volgend.toInt()}));
        CDSSchooljaren->SetFiltered(true);
    }
}

void TVWORegistreerOverdrachtenForm::UpdateKlaar()
{
    if (!FCBKlaar)
        return;
    const bool rij = CDSOverdrachten->Active() && !CDSOverdrachten->IsEmpty();
    const bool klaar = rij && CDSOverdrachten->FieldByName(S("RO_DAVINCIKLAAR"))->AsString() == S("+");
    FCBKlaar->setEnabled(!klaar);
    FADavinci->setEnabled(klaar && CDSOverdrachten->State() == dsBrowse);
}

void TVWORegistreerOverdrachtenForm::DavinciCommunicatie()
{
    if (!FADavinci->isEnabled())
        return;
    TDataSource* school = MasterBrowserSource() ? FindDataSourceWithField(MasterBrowserSource(), S("SC_ID")) : nullptr;
    if (!school || !school->DataSet())
        Qumoutils::RaiseClientError(S("School ID niet gevonden"));
    const auto veld = [this](const char* naam) { return CDSOverdrachten->FieldByName(S(naam))->AsString(); };
    TDepartementCallsDialog::ShowCalls(
        Sysutils::Format(S("Davinci communicatie voor Registreer Overdracht %s %s"), {veld("RO_CODE_FK"), veld("VWA_CODE")}),
        S("DSPDavinciRegistreeroverdrachten"),
        S("ID_ID=") + veld("RO_DAVINCIOVERDRACHTID") + S(",SC_ID=") + school->DataSet()->FieldByName(S("SC_ID"))->AsString());
}
