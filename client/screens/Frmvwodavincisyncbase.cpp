/*
 * Carries a synchronisation screen from selecting to sending: the selection decides what a server
 * job prepares, and the prepared rows are opened, marked and then sent or thrown away. The
 * constructor builds the controls; a derived screen then adds its lists and calls Start. Changes
 * in the selection lead to HerlaadKlassen, which keeps the class list in step, and to
 * UpdateKnoppen, which derives the buttons. FOpgehaald tells selecting from fetched, FBezig
 * silences handlers while code fills controls, and FJobID ties fetching, sending and cleaning to
 * one job.
 */
#include "Frmvwodavincisyncbase.h"

#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Davinciperiode.h"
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

constexpr auto cOphalen = "&Ophalen";
constexpr auto cLeegmaken = "&Leegmaken";
constexpr auto cVerberg = "&Verberg selectie";
constexpr auto cToon = "&Toon selectie";

} // namespace

TVWODavinciSyncBaseForm::TVWODavinciSyncBaseForm(QWidget* parent, int jobType, const QStringList& stappen,
                                                 const QString& versturen, const char* klassenProvider)
    : TQumoDBForm(parent), FJobType(jobType)
{
    using Buddylabel::Label;
    CDSKlassen = CreateClientDataSet(S(klassenProvider), S("CDSKlassen"));
    CDSKlassen->SetReadOnly(true);
    CDSKlassen->SetIndexFieldNames(S("VWK_CODE"));
    FDSActief = CreateDataSource(nullptr);
    SetMainDataSource(FDSActief);

    auto* layout = new QVBoxLayout(this);
    FLBTitel = Named<QLabel>(S("LBTitel"), this);
    QFont vet = FLBTitel->font();
    vet.setBold(true);
    FLBTitel->setFont(vet);
    layout->addWidget(FLBTitel);

    FPSelectie = Named<QWidget>(S("PSelectie"), this);
    FSelectieLayout = new QGridLayout(FPSelectie);
    FSelectieLayout->setContentsMargins(0, 0, 0, 0);
    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), FPSelectie);
    FLEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    FLEInstelling->OnChange = [this] { KiesInstelling(); };
    FSelectieLayout->addWidget(Label(S("&Instelling"), FLEInstelling), 0, 0);
    FSelectieLayout->addWidget(FLEInstelling, 0, 1);
    FCBPeriode = Named<QComboBox>(S("CBPeriode"), FPSelectie);
    FCBPeriode->addItems(Davinciperiode::Periodes());
    FCBPeriode->setCurrentIndex(Davinciperiode::pSchooljaar);
    FSelectieLayout->addWidget(Label(S("&Periode"), FCBPeriode), 2, 0);
    FSelectieLayout->addWidget(FCBPeriode, 2, 1);
    FLEKlas = Named<TQumoLookupEdit>(S("LEKlas"), FPSelectie);
    FLEKlas->SetLookupDataSet(CDSKlassen, S("VWK_ID"), S("VWK_CODE"));
    FLEKlas->SetSearchTitle(S("Selecteer klas"));
    FLEKlas->OnChange = [this] { KiesKlas(); };
    FLBKlas = Named<QLabel>(S("LBKlas"), FPSelectie);
    FSelectieLayout->addWidget(Label(S("&Klas"), FLEKlas), 3, 0);
    FSelectieLayout->addWidget(FLEKlas, 3, 1);
    FSelectieLayout->addWidget(FLBKlas, 3, 2);
    FLBVan = new QLabel(S("Van"), FPSelectie);
    FDEVan = Named<TQumoDBDateEdit>(S("DEVan"), FPSelectie);
    FLBTot = new QLabel(S("Tot"), FPSelectie);
    FDETot = Named<TQumoDBDateEdit>(S("DETot"), FPSelectie);
    FSelectieLayout->addWidget(FLBVan, 4, 0);
    FSelectieLayout->addWidget(FDEVan, 4, 1);
    FSelectieLayout->addWidget(FLBTot, 5, 0);
    FSelectieLayout->addWidget(FDETot, 5, 1);
    auto* keuze = Named<QGroupBox>(S("RGKeuzeControle"), S("Keuze controle"), FPSelectie);
    auto* keuzes = new QVBoxLayout(keuze);
    for (const QString& stap : stappen) {
        auto* knop = Named<QRadioButton>(S("RBStap%1").arg(FStappen.size()), stap, keuze);
        keuzes->addWidget(knop);
        connect(knop, &QRadioButton::toggled, this, [this](bool aan) {
            // Moving to another step toggles two buttons, the old one off and the new one on;
            // reacting to the one going on runs KiesStap once.
            if (aan)
                RunUserAction([this] { KiesStap(); });
        });
        FStappen << knop;
    }
    FSelectieLayout->addWidget(keuze, 0, 3, 6, 1);
    FCBEnkelFouten = Named<QCheckBox>(S("CBEnkelFouten"), S("Toon enkel fouten"), FPSelectie);
    FCBEnkelFouten->setChecked(true);
    FSelectieLayout->addWidget(FCBEnkelFouten, 0, 4);
    layout->addWidget(FPSelectie);

    FKnoppen = new QHBoxLayout();
    FKnoppen->addStretch(1);
    layout->addLayout(FKnoppen);
    FBOphalen = AddKnop(S(cOphalen), S("BOphalen"));
    FBVersturen = AddKnop(versturen, S("BVersturen"));
    FBAlles = AddKnop(S("Selectie &alles"), S("BSelectieAlles"));
    FBNiets = AddKnop(S("Selectie &niets"), S("BSelectieNiets"));
    FBVerberg = AddKnop(S(cVerberg), S("BVerbergSelectie"));

    FGrid = Named<TQumoDBgrid>(S("GRDavinci"), this);
    FGrid->SetDataSource(FDSActief);
    FGrid->SetCheckField(S("J_BOOLEAN1"));
    FGrid->OnDblClick = Guarded([this] { ToonCalls(); });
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
    connect(FBVersturen, &QPushButton::clicked, this, Guarded([this] { Versturen(); }));
    connect(FBAlles, &QPushButton::clicked, this, Guarded([this] { Selecteer(true); }));
    connect(FBNiets, &QPushButton::clicked, this, Guarded([this] { Selecteer(false); }));
    connect(FBVerberg, &QPushButton::clicked, this, Guarded([this] {
                // isVisibleTo asks whether the panel would show within this form, so the answer
                // also holds while the form itself is not on screen.
                FPSelectie->setVisible(!FPSelectie->isVisibleTo(this));
                FBVerberg->setText(FPSelectie->isVisibleTo(this) ? S(cVerberg) : S(cToon));
                UpdateKnoppen();
            }));
    connect(FCBPeriode, &QComboBox::currentIndexChanged, this, Guarded([this] { SetPeriode(); }));
    for (TQumoDBDateEdit* edit : {FDEVan, FDETot})
        connect(edit, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { DatumGewijzigd(); }); });
    connect(FCBEnkelFouten, &QCheckBox::toggled, this, [this] { UpdateKnoppen(); });
    FDSActief->OnDataChange = [this](TDataSource&, TField*) { UpdateKnoppen(); };
}

TQumoClientDataSet* TVWODavinciSyncBaseForm::AddLijst(const char* provider, const char* name)
{
    TQumoClientDataSet* ds = CreateClientDataSet(S(provider), S(name));
    ds->SetIDField(S("J_ID"));
    ds->SetCheckField(S("J_BOOLEAN1"));
    FLijsten << ds;
    return ds;
}

QPushButton* TVWODavinciSyncBaseForm::AddKnop(const QString& caption, const QString& name)
{
    auto* knop = Named<QPushButton>(name, caption, this);
    // The stretch is the last item, so count - 1 puts a button just before it: index 0 with the
    // stretch alone, 1 after the first button. Buttons thus keep the order of adding.
    FKnoppen->insertWidget(FKnoppen->count() - 1, knop);
    return knop;
}

// Needs the derived screen's lists to exist, because KiesStap does nothing while FLijsten is
// empty.
void TVWODavinciSyncBaseForm::Start()
{
    if (!FStappen.isEmpty())
        FStappen.first()->setChecked(true);
    // Without the flag the first SetDate would already run DatumGewijzigd, with a new begin and an
    // old end.
    FBezig = true;
    FDEVan->SetDate(Adminprefs::StartOfWerkJaar());
    FDETot->SetDate(Adminprefs::EndOfWerkJaar());
    FBezig = false;
    SetPeriode();
    // Called explicitly as well, because a screen without steps gets no toggle; Stap then answers
    // 0.
    KiesStap();
}

int TVWODavinciSyncBaseForm::Stap() const
{
    for (int i = 0; i < FStappen.size(); ++i)
        if (FStappen.at(i)->isChecked())
            return i;
    return 0;
}

QString TVWODavinciSyncBaseForm::PeriodeTitel() const
{
    return FLBTitel->text();
}

int TVWODavinciSyncBaseForm::ISID() const
{
    // Zero and negative ids both count as no choice and become -1.
    const qint64 id = FLEInstelling->GetLookupID();
    return id > 0 ? int(id) : -1;
}

int TVWODavinciSyncBaseForm::SCID() const
{
    // The school of the chosen institution, from the look-up's list.
    TDataSet* list = FLEInstelling->LookupDataSet();
    const int is = ISID();
    if (is > 0 && list && list->Active() && list->FindField(S("SC_ID"))) {
        const QVariant sc = list->Lookup(S("IS_ID"), is, S("SC_ID"));
        if (sc.isValid() && !sc.isNull())
            return sc.toInt();
    }
    return -1;
}

int TVWODavinciSyncBaseForm::KlasID() const
{
    const qint64 id = FLEKlas->GetLookupID();
    return id > 0 ? int(id) : -1;
}

bool TVWODavinciSyncBaseForm::DataOK() const
{
    // Open rows rule out a new fetch whatever the period. The date fields matter just for the own
    // period, since SetPeriode computes the dates of the others.
    if (FActief && FActief->Active())
        return false;
    if (FCBPeriode->currentIndex() != Davinciperiode::pPeriode)
        return true;
    return FDEVan->Date().isValid() && FDETot->Date().isValid();
}

void TVWODavinciSyncBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Filling the look-up may change its choice; the flag holds KiesInstelling back until the
    // explicit call below, when the list is ready.
    FBezig = true;
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    FBezig = false;
    KiesInstelling();
    SetPeriode();
}

void TVWODavinciSyncBaseForm::KiesInstelling()
{
    if (FBezig)
        return;
    // The hook comes first, so what it changes in the result of ExtraKlassenParams is seen by the
    // comparison in HerlaadKlassen.
    InstellingGekozen();
    HerlaadKlassen();
    UpdateKnoppen();
}

void TVWODavinciSyncBaseForm::HerlaadKlassen()
{
    const int is = ISID();
    const QVariantMap extra = ExtraKlassenParams();
    // The parameters of the open data set serve as the memory of the last read. While institution,
    // dates and extra values are the same, the list and the chosen class stay; a closed list never
    // counts as the same.
    bool gelijk = CDSKlassen->Active() && CDSKlassen->ParamByName(S("IS_ID"))->AsInteger() == is
                  && CDSKlassen->ParamByName(S("BEGINDATUM"))->Value().toDate() == FBeginDatum
                  && CDSKlassen->ParamByName(S("EINDDATUM"))->Value().toDate() == FEindDatum;
    for (auto it = extra.cbegin(); gelijk && it != extra.cend(); ++it)
        gelijk = CDSKlassen->ParamByName(it.key())->Value() == it.value();
    if (gelijk)
        return;
    // Closed before the parameters change, because the rows belong to the old values. The class
    // choice goes with them, under FBezig so that emptying it does not run KiesKlas.
    CDSKlassen->Close();
    FBezig = true;
    FLEKlas->SetLookupID(-1);
    FLBKlas->clear();
    FBezig = false;
    CDSKlassen->ParamByName(S("IS_ID"))->SetAsInteger(is);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        CDSKlassen->ParamByName(it.key())->SetValue(it.value());
    CDSKlassen->ParamByName(S("BEGINDATUM"))->SetValue(FBeginDatum);
    CDSKlassen->ParamByName(S("EINDDATUM"))->SetValue(FEindDatum);
    if (is > 0 && FBeginDatum.isValid() && FEindDatum.isValid())
        CDSKlassen->Open();
}

void TVWODavinciSyncBaseForm::KiesKlas()
{
    if (FBezig)
        return;
    const int klas = KlasID();
    FLBKlas->setText(klas > 0 && CDSKlassen->Active()
                         ? CDSKlassen->Lookup(S("VWK_ID"), klas, S("VWK_OMSCHRIJVING")).toString()
                         : QString());
    KlasGekozen(klas);
    UpdateKnoppen();
}

// Fills edits and fields together without running DatumGewijzigd. The classes are not read again
// here; HerlaadKlassen does that for the new dates.
void TVWODavinciSyncBaseForm::ZetDatums(const QDate& begin, const QDate& eind)
{
    FBezig = true;
    FDEVan->SetDate(begin);
    FDETot->SetDate(eind);
    FBezig = false;
    FBeginDatum = begin;
    FEindDatum = eind;
    ZetTitel();
}

void TVWODavinciSyncBaseForm::ZetTitel()
{
    FLBTitel->setText(Davinciperiode::PeriodeTitel(FBeginDatum, FEindDatum));
}

void TVWODavinciSyncBaseForm::SetPeriode()
{
    const int periode = FCBPeriode->currentIndex();
    const bool eigen = periode == Davinciperiode::pPeriode;
    for (QWidget* w : {static_cast<QWidget*>(FLBVan), static_cast<QWidget*>(FDEVan), static_cast<QWidget*>(FLBTot),
                       static_cast<QWidget*>(FDETot)})
        w->setVisible(eigen);
    // The own period reads the edits. For the others the work year and work date give the dates,
    // and the edits are left alone for a later return to the own period.
    if (eigen) {
        FBeginDatum = FDEVan->Date();
        FEindDatum = FDETot->Date();
    } else {
        Davinciperiode::PeriodeDatums(periode, Adminprefs::WerkJaar(), Adminprefs::WerkDatum().date(), FBeginDatum,
                                      FEindDatum);
    }
    // The hook runs before classes and title are refreshed, so a derived screen can still set
    // other dates with ZetDatums.
    PeriodeGekozen(eigen);
    HerlaadKlassen();
    ZetTitel();
    UpdateKnoppen();
}

void TVWODavinciSyncBaseForm::DatumGewijzigd()
{
    if (FBezig)
        return;
    FBeginDatum = FDEVan->Date();
    FEindDatum = FDETot->Date();
    HerlaadKlassen();
    ZetTitel();
    UpdateKnoppen();
}

void TVWODavinciSyncBaseForm::KiesStap()
{
    if (!FGrid || FLijsten.isEmpty())
        return;
    // Once fetched, the grid stays on the list that Ophalen filled, even if another step gets
    // chosen.
    if (!FOpgehaald)
        ZetActief(LijstVanStap(Stap()));
    StapGekozen();
    UpdateKnoppen();
}

void TVWODavinciSyncBaseForm::ZetActief(TQumoClientDataSet* lijst)
{
    if (lijst == FActief)
        return;
    FActief = lijst;
    FDSActief->SetDataSet(FActief);
}

void TVWODavinciSyncBaseForm::ZetSelectieAan(bool aan)
{
    FPSelectie->setEnabled(aan);
    // Locking and having fetched are one state: the flag is the reverse of aan and also decides
    // what the fetch button does on a click.
    FOpgehaald = !aan;
    FBOphalen->setText(aan ? S(cOphalen) : S(cLeegmaken));
    UpdateKnoppen();
}

void TVWODavinciSyncBaseForm::ClearData()
{
    for (TQumoClientDataSet* ds : std::as_const(FLijsten)) {
        if (!ds->Active())
            continue;
        // A row still being edited is cancelled first, so that an unposted mark is dropped before
        // the close.
        if (ds->State() == dsEdit || ds->State() == dsInsert)
            ds->Cancel();
        ds->Close();
    }
    // Zero means that no job id was taken yet. Cleaning leaves FJobID as it is, so the next fetch
    // uses the same id.
    if (FJobID > 0)
        CleanJob(FJobType, FJobID, 0);
}

void TVWODavinciSyncBaseForm::Ophalen()
{
    if (FOpgehaald || ISID() <= 0 || !DataOK())
        return;
    // Raises outside the try block, so a refused fetch leaves the selection open and the job
    // untouched.
    ControleerOphalen();
    // The rows are those of the step chosen now.
    ZetActief(LijstVanStap(Stap()));
    try {
        // On the first fetch FJobID is 0 and a number is taken, say 17; the next fetch finds 17,
        // cleans its old rows and prepares 17 again.
        if (FJobID > 0)
            ClearData();
        else
            FJobID = GetJobID();
        FActief->ParamByName(S("JobID"))->SetAsInteger(FJobID);
        // The job is prepared before the list is opened, since opening reads the rows made for
        // this job id.
        PrepareJob(FJobType, FJobID, CreateJobData(JobWaarden()));
        FActief->Open();
    } catch (...) {
        // Also after a failure the selection stays locked until "&Leegmaken".
        ZetSelectieAan(false);
        throw;
    }
    ZetSelectieAan(false);
}

void TVWODavinciSyncBaseForm::Leegmaken()
{
    // The selection is unlocked also when cleaning fails; the error still reaches the caller.
    try {
        ClearData();
    } catch (...) {
        ZetSelectieAan(true);
        throw;
    }
    ZetSelectieAan(true);
}

void TVWODavinciSyncBaseForm::Versturen()
{
    Versturen(JobWaarden());
}

void TVWODavinciSyncBaseForm::Versturen(const QVariantList& waarden)
{
    if (!FActief || !FActief->Active())
        return;
    try {
        // The marks are the job's rows: a mark not posted yet goes first.
        if (FActief->State() == dsEdit || FActief->State() == dsInsert)
            FActief->Post();
        // Changed marks are held in the client data set until they are applied, so they go to the
        // server before ExecuteJob runs.
        if (FActief->ChangeCount() > 0)
            FActief->ApplyUpdates(0);
        ExecuteJob(FJobType, FJobID, CreateJobData(waarden));
    } catch (...) {
        // A second failure while cleaning is swallowed, so that the throw below passes on the
        // error that stopped the sending.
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

void TVWODavinciSyncBaseForm::Selecteer(bool aan)
{
    if (!FActief || !FActief->Active() || FActief->IsEmpty())
        return;
    // Marking everything works just while "Toon enkel fouten" is checked, in line with the button
    // in UpdateKnoppen; removing marks does not depend on it.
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

void TVWODavinciSyncBaseForm::ToonCalls()
{
    const THistoriek h = Historiek();
    if (!h.Provider.isEmpty())
        TDepartementCallsDialog::ShowCalls(this, h.Header, h.Provider, h.Params);
}

void TVWODavinciSyncBaseForm::UpdateKnoppen()
{
    if (!FBOphalen || !FGrid)
        return;
    const bool open = FActief && FActief->Active();
    // After a fetch the button means clearing and stays enabled, even when the fetch failed and no
    // rows are open.
    FBOphalen->setEnabled(FOpgehaald || (ISID() > 0 && DataOK()));
    FBVersturen->setEnabled(open);
    FBAlles->setEnabled(open && FCBEnkelFouten->isChecked());
    FBNiets->setEnabled(open);
    // Hiding needs open rows, but a hidden panel can be brought back without them; otherwise the
    // selection would stay out of reach after clearing.
    FBVerberg->setEnabled(open || !FPSelectie->isVisibleTo(this));
    KnoppenBijgewerkt(open);
}

bool TVWODavinciSyncBaseForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    // A job that cannot be cleaned must not keep the screen from closing.
    try {
        ClearData();
    } catch (const std::exception&) {
    }
    return true;
}
