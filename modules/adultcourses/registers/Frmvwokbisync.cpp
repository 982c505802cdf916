#include "Frmvwokbisync.h"

#include "Adminprefs.h"
#include "Frmvwodavincisync.h"
#include "Pickerbasis.h"
#include "Vwoinstellingkeuze.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPVWOKBISyncTestresultaat";
constexpr auto cOphalen = "&Ophalen";
constexpr auto cLeegmaken = "&Leegmaken";
constexpr auto cVerberg = "&Verberg selectie";
constexpr auto cToon = "&Toon selectie";

using Buddylabel::Label;

QString Datum(const QDate& d)
{
    // dd/mm/yyy of the date formats: the year is written in full.
    return d.toString(S("dd/MM/yyyy"));
}

} // namespace

namespace Frmvwokbisync {

QString PeriodeTitel(const QDate& begin, const QDate& eind)
{
    if (begin != eind)
        return Sysutils::Format(S("Overzicht communicatie KBI van %s tot %s"), {Datum(begin), Datum(eind)});
    return Sysutils::Format(S("Overzicht communicatie KBI op datum %s"), {Datum(begin)});
}

} // namespace Frmvwokbisync

using namespace Frmvwokbisync;
using Frmvwodavincisync::TPeriode;

TVWOKBISynchronisatieForm::TVWOKBISynchronisatieForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO KBI: Synchronisatie "));
    SetTabCaption(S("Synchronisatie KBI"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingenDavinciForm"));

    CDSTestresultaten = CreateClientDataSet(S(cProvider), S("CDSTestresultaten"));
    CDSTestresultaten->SetIDField(S("J_ID"));
    CDSTestresultaten->SetCheckField(S("J_BOOLEAN1"));
    CDSTestresultaten->AfterOpen = [this](TDataSet& ds) { ZetVelden(ds); };
    CDSTestresultaten->AddCalcField(S("LL_ID"), TFieldType::ftInteger);
    CDSTestresultaten->AddCalcField(S("IU_ID"), TFieldType::ftInteger);
    CDSTestresultaten->AddCalcField(S("LL_NAAM"), TFieldType::ftString, 50);
    CDSTestresultaten->AddCalcField(S("LL_VOORNAAM"), TFieldType::ftString, 50);
    CDSTestresultaten->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
    CDSTestresultaten->OnCalcFields = [this](TDataSet& d) {
        d.FieldByName(S("LL_ID"))->SetValue(d.FieldByName(S("J_INTEGER1"))->Value());
        d.FieldByName(S("IU_ID"))->SetValue(d.FieldByName(S("J_INTEGER2"))->Value());
        d.FieldByName(S("LL_NAAM"))->SetValue(d.FieldByName(S("J_TEXT1"))->Value());
        d.FieldByName(S("LL_VOORNAAM"))->SetValue(d.FieldByName(S("J_TEXT2"))->Value());
        d.FieldByName(S("IS_ID"))->SetValue(ISID());
    };
    FDSActief = CreateDataSource(CDSTestresultaten);
    SetMainDataSource(FDSActief);

    auto* layout = new QVBoxLayout(this);
    FLBTitel = Named<QLabel>(S("LBTitel"), this);
    QFont vet = FLBTitel->font();
    vet.setBold(true);
    FLBTitel->setFont(vet);
    layout->addWidget(FLBTitel);

    FPSelectie = Named<QWidget>(S("PSelectie"), this);
    auto* selectie = new QGridLayout(FPSelectie);
    selectie->setContentsMargins(0, 0, 0, 0);
    FLEInstelling = Vwoinstellingkeuze::Keuze(FPSelectie, S("IS_ID"), [this] { UpdateKnoppen(); });
    selectie->addWidget(Label(S("&Instelling"), FLEInstelling), 0, 0);
    selectie->addWidget(FLEInstelling, 0, 1);
    FCBPeriode = Named<QComboBox>(S("CBPeriode"), FPSelectie);
    FCBPeriode->addItems(Frmvwodavincisync::Periodes());
    FCBPeriode->setCurrentIndex(Frmvwodavincisync::pSchooljaar);
    selectie->addWidget(Label(S("&Periode afgenomen"), FCBPeriode), 1, 0);
    selectie->addWidget(FCBPeriode, 1, 1);
    FLBVan = new QLabel(S("Van"), FPSelectie);
    FDEVan = Basescreens::DateBox(FPSelectie, S("DEVan"));
    FLBTot = new QLabel(S("Tot"), FPSelectie);
    FDETot = Basescreens::DateBox(FPSelectie, S("DETot"));
    selectie->addWidget(FLBVan, 2, 0);
    selectie->addWidget(FDEVan, 2, 1);
    selectie->addWidget(FLBTot, 3, 0);
    selectie->addWidget(FDETot, 3, 1);
    FRGKeuze = Named<QGroupBox>(S("RGKeuzeControle"), S("Keuze controle"), FPSelectie);
    auto* keuzes = new QVBoxLayout(FRGKeuze);
    FRBTestresultaten = Named<QRadioButton>(S("RBTestresultaten"), S("Testresultaten"), FRGKeuze);
    FRBTestresultaten->setChecked(true);
    keuzes->addWidget(FRBTestresultaten);
    selectie->addWidget(FRGKeuze, 0, 2, 4, 1);
    layout->addWidget(FPSelectie);
    FCBEnkelFouten = Named<QCheckBox>(S("CBEnkelFouten"), S("Toon enkel fouten"), this);
    FCBEnkelFouten->setChecked(true);
    layout->addWidget(FCBEnkelFouten);

    auto* knoppen = new QHBoxLayout();
    const auto knop = [this, knoppen](const char* tekst, const char* naam) {
        auto* b = Named<QPushButton>(S(naam), S(tekst), this);
        knoppen->addWidget(b);
        return b;
    };
    FBOphalen = knop(cOphalen, "BOphalen");
    FBOpnieuw = knop("Opnieuw ver&sturen", "BOpnieuwVersturen");
    FBAlles = knop("Selectie &alles", "BSelectieAlles");
    FBNiets = knop("Selectie &niets", "BSelectieNiets");
    FBVerberg = knop(cVerberg, "BVerbergSelectie");
    knoppen->addStretch(1);
    layout->addLayout(knoppen);

    FGrid = Named<TQumoDBgrid>(S("GRKBI"), this);
    FGrid->SetDataSource(FDSActief);
    FGrid->SetCheckField(S("J_BOOLEAN1"));
    layout->addWidget(FGrid, 1);
    FMDetails = Named<TQumoDBMemo>(S("MDetails"), this);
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
    connect(FBOpnieuw, &QPushButton::clicked, this, Guarded([this] { OpnieuwVersturen(); }));
    connect(FBAlles, &QPushButton::clicked, this, Guarded([this] { Selecteer(true); }));
    connect(FBNiets, &QPushButton::clicked, this, Guarded([this] { Selecteer(false); }));
    connect(FBVerberg, &QPushButton::clicked, this, Guarded([this] {
                if (FPSelectie->isVisibleTo(this) && !CDSTestresultaten->Active())
                    return;
                FPSelectie->setVisible(!FPSelectie->isVisibleTo(this));
                FBVerberg->setText(FPSelectie->isVisibleTo(this) ? S(cVerberg) : S(cToon));
                UpdateKnoppen();
            }));
    connect(FCBPeriode, &QComboBox::currentIndexChanged, this, Guarded([this] { SetPeriode(); }));
    for (TQumoDBDateEdit* edit : {FDEVan, FDETot})
        connect(edit, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { DatumGewijzigd(); }); });
    connect(FCBEnkelFouten, &QCheckBox::toggled, this, [this] { UpdateKnoppen(); });
    FDSActief->OnDataChange = [this](TDataSource&, TField*) { UpdateKnoppen(); };
    FDSActief->OnStateChange = [this](TDataSource&) { UpdateKnoppen(); };

    const QList<std::pair<const char*, const char*>> links = {{"Fiche cursist", "TVWOFicheCursistForm"},
                                                              {"Loopbanen", "TVWOLoopbaanForm"},
                                                              {"Inschrijfmomenten", "TVWOCursistVWOInschrijvingenForm"},
                                                              {"Studiebewijzen", "TVWOGetuigschriftForm"}};
    for (const auto& [naam, scherm] : links) {
        AddFormLink(S(naam), S(naam), S(scherm));
        FindFormLink(S(naam))->MasterSource = FDSActief;
    }

    // "Van" and "Tot" start on the work year.
    FBezig = true;
    FDEVan->SetDate(Adminprefs::StartOfWerkJaar());
    FDETot->SetDate(Adminprefs::EndOfWerkJaar());
    FBezig = false;
    SetPeriode();
}

void TVWOKBISynchronisatieForm::ZetVelden(TDataSet& ds)
{
    ds.SetDisplayLabels({{"J_TEXT1", "Naam"},
                         {"J_TEXT2", "Voornaam"},
                         {"J_TEXT3", "Testcode"},
                         {"J_DATE1", "Geboortedatum"},
                         {"J_DATE2", "Getest op"},
                         {"J_BOOLEAN1", "Opnieuw verzenden"},
                         {"J_TEXT5", "Status"},
                         {"J_SHORTTEXT1", "Call status"},
                         {"J_SHORTTEXT2", "Foutcode status"},
                         {"J_EXTRALONGTEXT2", "Foutboodschap"},
                         {"J_MEMO", "Details"},
                         {"J_INTEGER1", "LLID"},
                         {"J_INTEGER2", "IUID"},
                         {"J_BIGINT1", "Discimusid"},
                         {"J_INTEGER3", "IDSTATUSOBJECT"},
                         {"J_INTEGER4", "KBRID"},
                         {"J_INTEGER5", "PSID"}});
    const QStringList zichtbaar = {S("J_TEXT1"),      S("J_TEXT2"),      S("J_TEXT3"),      S("J_DATE1"),
                                   S("J_DATE2"),      S("J_BOOLEAN1"),   S("J_TEXT5"),      S("J_SHORTTEXT1"),
                                   S("J_SHORTTEXT2"), S("J_EXTRALONGTEXT2")};
    for (int i = 0; i < ds.FieldCount(); ++i) {
        TField* f = ds.Fields(i);
        f->SetVisible(zichtbaar.contains(f->FieldName()));
        f->SetReadOnly(f->FieldName() != QLatin1String("J_BOOLEAN1"));
    }
    for (const char* d : {"J_DATE1", "J_DATE2"})
        ds.FieldByName(S(d))->SetDisplayFormat(S("dd/mm/yyyy"));
}

TQumoClientDataSet* TVWOKBISynchronisatieForm::ActiveCDS() const
{
    return Controle() == 0 ? CDSTestresultaten : nullptr;
}

int TVWOKBISynchronisatieForm::Controle() const
{
    return FRBTestresultaten->isChecked() ? 0 : -1;
}

int TVWOKBISynchronisatieForm::ISID() const
{
    const qint64 id = FLEInstelling->GetLookupID();
    return id > 0 ? int(id) : -1;
}

QVariantList TVWOKBISynchronisatieForm::JobWaarden() const
{
    return {ISID(), FCBEnkelFouten->isChecked() ? S("+") : S("-"), FBeginDatum, FEindDatum, Controle()};
}

bool TVWOKBISynchronisatieForm::SelectieGeldig() const
{
    if (CDSTestresultaten->Active())
        return false;
    if (FCBPeriode->currentIndex() != Frmvwodavincisync::pPeriode)
        return true;
    const QDate van = FDEVan->Date();
    const QDate tot = FDETot->Date();
    return van.isValid() && tot.isValid() && Dbchecks::GetSchooljaarFrom(van) == Dbchecks::GetSchooljaarFrom(tot);
}

QString TVWOKBISynchronisatieForm::PeriodeTitel() const
{
    return FLBTitel->text();
}

void TVWOKBISynchronisatieForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master) {
        TDataSource* school = FindDataSourceWithField(master, S("SC_ID"));
        if (!school || !school->DataSet())
            Qumoutils::RaiseClientError(S("Veld school ID niet gevonden"));
        if (!FindDataSourceWithField(master, S("IS_ID")))
            Qumoutils::RaiseClientError(S("Veld instelling ID niet gevonden"));
    }
    FBezig = true;
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    FBezig = false;
    SetPeriode();
}

void TVWOKBISynchronisatieForm::ZetTitel()
{
    FLBTitel->setText(Frmvwokbisync::PeriodeTitel(FBeginDatum, FEindDatum));
}

void TVWOKBISynchronisatieForm::SetPeriode()
{
    const int periode = FCBPeriode->currentIndex();
    const bool eigen = periode == Frmvwodavincisync::pPeriode;
    for (QWidget* w : {static_cast<QWidget*>(FLBVan), static_cast<QWidget*>(FDEVan), static_cast<QWidget*>(FLBTot),
                       static_cast<QWidget*>(FDETot)})
        w->setVisible(eigen);
    const int jaar = Adminprefs::WerkJaar();
    if (eigen) {
        FBeginDatum = FDEVan->Date();
        FEindDatum = FDETot->Date();
        FSelBeginDatum = FBeginDatum;
        FSelEindDatum = FEindDatum;
    } else {
        Frmvwodavincisync::PeriodeDatums(periode, jaar, Adminprefs::WerkDatum().date(), FBeginDatum, FEindDatum);
        if (periode == Frmvwodavincisync::pVolgendSchooljaar) {
            FSelBeginDatum = FBeginDatum;
            FSelEindDatum = FEindDatum;
        } else {
            FSelBeginDatum = QDate(jaar, 9, 1);
            FSelEindDatum = QDate(jaar + 1, 8, 31);
        }
    }
    ZetTitel();
    UpdateKnoppen();
}

void TVWOKBISynchronisatieForm::DatumGewijzigd()
{
    if (FBezig)
        return;
    FBeginDatum = FDEVan->Date();
    FEindDatum = FDETot->Date();
    if (FCBPeriode->currentIndex() == Frmvwodavincisync::pPeriode) {
        FSelBeginDatum = FBeginDatum;
        FSelEindDatum = FEindDatum;
    }
    ZetTitel();
    UpdateKnoppen();
}

void TVWOKBISynchronisatieForm::UpdateKnoppen()
{
    if (!FBOphalen || !FGrid)
        return;
    const bool open = CDSTestresultaten->Active();
    FBOphalen->setEnabled(FOpgehaald || (ISID() > 0 && SelectieGeldig()));
    FBOpnieuw->setEnabled(open);
    FBAlles->setEnabled(open && FCBEnkelFouten->isChecked());
    FBNiets->setEnabled(open);
    FBVerberg->setEnabled(open || !FPSelectie->isVisibleTo(this));
}

void TVWOKBISynchronisatieForm::ZetSelectieAan(bool aan)
{
    for (QWidget* w : FPSelectie->findChildren<QWidget*>())
        w->setEnabled(aan);
    FCBEnkelFouten->setEnabled(aan);
    FCBPeriode->setEnabled(aan);
    FOpgehaald = !aan;
    FBOphalen->setText(aan ? S(cOphalen) : S(cLeegmaken));
    UpdateKnoppen();
}

void TVWOKBISynchronisatieForm::ClearData()
{
    if (CDSTestresultaten->Active()) {
        if (CDSTestresultaten->State() == dsEdit || CDSTestresultaten->State() == dsInsert)
            CDSTestresultaten->Cancel();
        CDSTestresultaten->Close();
    }
    if (FJobID > 0)
        CleanJob(JobKBISync, FJobID, 0);
}

void TVWOKBISynchronisatieForm::Ophalen()
{
    if (FOpgehaald || ISID() <= 0 || !SelectieGeldig())
        return;
    TQumoClientDataSet* lijst = ActiveCDS();
    try {
        if (FJobID > 0)
            ClearData();
        else
            FJobID = GetJobID();
        if (lijst) {
            lijst->ParamByName(S("JOBID"))->SetAsInteger(FJobID);
            PrepareJob(JobKBISync, FJobID, CreateJobData(JobWaarden()));
            lijst->Open();
        }
    } catch (...) {
        ZetSelectieAan(false);
        throw;
    }
    ZetSelectieAan(false);
}

void TVWOKBISynchronisatieForm::Leegmaken()
{
    try {
        ClearData();
    } catch (...) {
        ZetSelectieAan(true);
        throw;
    }
    ZetSelectieAan(true);
}

void TVWOKBISynchronisatieForm::OpnieuwVersturen()
{
    if (!CDSTestresultaten->Active())
        return;
    try {
        // The marks are the job's rows: a mark not posted yet goes first.
        if (CDSTestresultaten->State() == dsEdit || CDSTestresultaten->State() == dsInsert)
            CDSTestresultaten->Post();
        if (CDSTestresultaten->ChangeCount() > 0)
            CDSTestresultaten->ApplyUpdates(0);
        ExecuteJob(JobKBISync, FJobID, CreateJobData(JobWaarden()));
    } catch (...) {
        try {
            ClearData();
        } catch (...) {
        }
        ZetSelectieAan(true);
        throw;
    }
    ClearData();
    ZetSelectieAan(true);
}

void TVWOKBISynchronisatieForm::Selecteer(bool aan)
{
    if (!CDSTestresultaten->Active() || CDSTestresultaten->IsEmpty())
        return;
    if (aan && !FCBEnkelFouten->isChecked())
        return;
    CDSTestresultaten->DisableControls();
    try {
        CDSTestresultaten->SetSelectedField(S("J_BOOLEAN1"), aan);
    } catch (...) {
        CDSTestresultaten->EnableControls();
        throw;
    }
    CDSTestresultaten->EnableControls();
    UpdateKnoppen();
}

bool TVWOKBISynchronisatieForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    try {
        ClearData();
    } catch (...) {
    }
    FJobID = 0;
    return true;
}
