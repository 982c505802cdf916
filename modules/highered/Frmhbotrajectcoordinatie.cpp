/*
 * Coordinates one pupil's trajectory: units are taken up as enrolment lines, exemptions are kept
 * on a second page, and the study programme is fixed with a flag on the enrolment. The overview
 * that opens the screen supplies four keys; DoSetMasterBrowser finds their sources and
 * MasterWaarde reads them whenever a list is refreshed or a report asks for parameters. The
 * selection manager copies offered units into the lines, and opening, posting or deleting lines
 * recalculates the total. The master must be set before the first refresh, since without sources
 * the keys are null.
 */
#include "Frmhbotrajectcoordinatie.h"

#include "Adminprefs.h"
#include "Frahbovrijstellingen.h"
#include "Hbokeuzepaneel.h"
#include "Hbotraject.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr auto cVrijstellingenProvider = "DSPHBOVRIJSTELLING";
constexpr auto cBeschikbaarProvider = "DSPSelectOLODSTrajectCoordinatie";
constexpr auto cLijnenProvider = "DSPHBOLOOPBAANTraject";
constexpr auto cAlleIngerichtProvider = "DSPSelectHBOAllIngOpleidingsOnderdeel";
constexpr auto cInschrijvingProvider = "DSPHBOINSCHRIJVINGFiche";
// Code of the exemption type for new records when the type list has no default of its own.
constexpr auto cStandaardType = "EVK";
constexpr auto cResultaten = "ORES";
// Code looked up in the cResultaten list to give a line its result when it is posted.
constexpr auto cGeenResultaat = "?";
constexpr auto cTotaalTekst = "Totaal opgenomen studiepunten voor dit semester : ";
// The row of buttons between the two lists.
constexpr int cMiddenHoogte = 50;

QPushButton* Knop(QWidget* parent, const char* name, const char* text, TAdminBitmapType glyph)
{
    auto* knop = Named<QPushButton>(S(name), S(text), parent);
    // The value -1 stands for "no icon" and is never passed to GetAdminBitmap; the ISP button uses
    // it.
    if (glyph != TAdminBitmapType(-1))
        knop->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(glyph))));
    return knop;
}

} // namespace

THBOTrajectCoordinatieForm::THBOTrajectCoordinatieForm(QWidget* parent)
    : TQumoDBForm(parent), FManager(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("BVPK Traject Coördinatie"));
    SetTabCaption(S("Traject Coördinatie"));

    // --- the exemptions of the enrolment, the screen's main data
    FResultaten = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cResultaten)));
    FResultaten->SetName(S("CDSResultaten"));
    FResultaten->SetReadOnly(true);

    FVrijstellingen = CreateClientDataSet(S(cVrijstellingenProvider), S("CDSVrijstellingen"));
    FVrijstellingen->SetIDField(S("HV_ID"));
    FVrijstellingen->SetChangedByField(S("HV_VERANDERDDOOR"));
    FVrijstellingen->SetChangedOnField(S("HV_VERANDERDOP"));
    // These two lookup lists are made here but handed to the exemptions frame further on; FTypes
    // also serves OnNewRecord below.
    const auto lijsten = THBOVrijstellingenFrame::MaakLijsten(*this, *FVrijstellingen);
    FOnderdelen = lijsten.Onderdelen;
    FTypes = lijsten.Types;
    FVrijstellingen->AfterOpen = [this](TDataSet& dataSet) {
        // The frame is created later in this constructor, so until then there is nothing to lay
        // out.
        if (FVrijstellingenFrame != nullptr)
            FVrijstellingenFrame->ToonVelden(dataSet);
    };
    FVrijstellingen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("HV_INUIT_FK"))->SetValue(FVrijstellingen->ParamByName(S("IU_ID"))->Value());
        // The type is chosen in two steps: the default of the list, or else the record with code
        // EVK. If GetDefaultID gives 0 and EVK has id 7, the record gets 7; if neither gives a
        // positive id, the type is left for the user to fill in.
        qint64 type = FTypes->GetDefaultID();
        if (type <= 0)
            type = FTypes->IDFromCode(S(cStandaardType));
        if (type > 0)
            dataSet.FieldByName(S("HV_TYPE_FKP"))->SetAsLargeInt(type);
    };
    FDSVrijstellingen = CreateDataSource(FVrijstellingen);
    SetMainDataSource(FDSVrijstellingen);
    SetMasterKey(FVrijstellingen, S("IU_ID"));

    // --- the organised units to take up and the lines taken up
    FBeschikbaar = CreateClientDataSet(S(cBeschikbaarProvider), S("CDSBeschikbaar"));
    FBeschikbaar->SetReadOnly(true);
    FBeschikbaar->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"HTD_CODE", "Trajectdeel"},
                                {"HTD_OMSCHRIJVING", "Omschrijving trajectdeel"},
                                {"HIO_CODE", "Ingericht OLOD Code"},
                                {"HIO_BESCHRIJVING", "Ingericht OLOD Omschrijving"},
                                {"HO_CODE", "OLOD Code"},
                                {"HO_BESCHRIJVING", "OLOD Omschrijving"},
                                {"HO_STUDIEPUNTEN", "Studiepunten"},
                                {"HIO_STARTDATUM", "Startdatum"},
                                {"HIO_EINDDATUM", "Einddatum"}});
    };
    FDSBeschikbaar = CreateDataSource(FBeschikbaar);

    FAlleIngericht = CreateClientDataSet(S(cAlleIngerichtProvider), S("CDSAlleIngericht"));
    FAlleIngericht->SetReadOnly(true);

    FLijnen = CreateClientDataSet(S(cLijnenProvider), S("CDSLijnen"));
    FLijnen->SetIDField(S("HLB_ID"));
    FLijnen->SetChangedByField(S("HLB_VERANDERDDOOR"));
    FLijnen->SetChangedOnField(S("HLB_VERANDERDOP"));
    FLijnen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"HIO_CODE", "Ingericht OLOD Code"},
                                {"HIO_OMSCHRIJVING", "Ingericht OLOD Omschrijving"},
                                {"HLB_VAN", "Van"},
                                {"HLB_TOT", "Tot"},
                                {"HO_STUDIEPUNTEN", "Studiepunten"}});
        // BerekenTotaal writes to the label FTotaal without testing it, so FLijnen must not be
        // opened before BuildOpleidingsonderdelen has run.
        BerekenTotaal();
    };
    FLijnen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("HLB_HBOINSCHRIJVING_FK"))->SetValue(FLijnen->ParamByName(S("INSCHRIJVING"))->Value());
    };
    FLijnen->BeforePost = [this](TDataSet& dataSet) { LijnBeforePost(dataSet); };
    // Adding and removing lines do not reopen the dataset, so the total has to be renewed after a
    // post and after a delete as well.
    FLijnen->AfterPost = [this](TDataSet&) { BerekenTotaal(); };
    FLijnen->AfterDelete = [this](TDataSet&) { BerekenTotaal(); };
    FDSLijnen = CreateDataSource(FLijnen);

    FInschrijving = CreateClientDataSet(S(cInschrijvingProvider), S("CDSInschrijving"));
    FInschrijving->SetIDField(S("HBI_ID"));
    FInschrijving->SetChangedByField(S("HBI_VERANDERDDOOR"));
    FInschrijving->SetChangedOnField(S("HBI_VERANDERDOP"));

    FManager->SetListDatasource(FDSBeschikbaar);
    FManager->SetSelectionDatasource(FDSLijnen);
    // HIO_ID identifies a unit in the offer, and the first copy field stores it as the line's
    // foreign key.
    FManager->SetUniqueListKey(S("HIO_ID"));
    FManager->AddCopyField(S("HIO_ID"), S("HLB_HBOINGOPLONDERDEEL_FK"));
    FManager->AddCopyField(S("HIO_CODE"), S("HIO_CODE"));
    // The description has a different field name in each dataset: HIO_BESCHRIJVING in the offer,
    // HIO_OMSCHRIJVING in the lines.
    FManager->AddCopyField(S("HIO_BESCHRIJVING"), S("HIO_OMSCHRIJVING"));
    // A new line takes the period of the organised unit as its own from and to dates.
    FManager->AddCopyField(S("HIO_STARTDATUM"), S("HLB_VAN"));
    FManager->AddCopyField(S("HIO_EINDDATUM"), S("HLB_TOT"));
    // BerekenTotaal reads the points from the lines, so without this copy a line just added would
    // bring no points to the total.
    FManager->AddCopyField(S("HO_STUDIEPUNTEN"), S("HO_STUDIEPUNTEN"));

    // --- controls
    FPages = Named<QTabWidget>(S("PCTrajectCoordinatie"), this);
    FPages->addTab(BuildOpleidingsonderdelen(), S("Opleidingsonderdelen"));
    FVrijstellingenFrame = new THBOVrijstellingenFrame(this, FDSVrijstellingen, FOnderdelen, FTypes, false);
    auto* vrijstellingen = new QWidget(this);
    auto* vrijLayout = new QVBoxLayout(vrijstellingen);
    vrijLayout->setContentsMargins(0, 0, 0, 0);
    vrijLayout->addWidget(CreateRecordToolBar(S("TBVrijstellingen")));
    vrijLayout->addWidget(FVrijstellingenFrame, 1);
    FPages->addTab(vrijstellingen, S("Vrijstellingen"));
    FPages->setCurrentIndex(TabOpleidingsonderdelen);
    // Connected after the pages are added and the first one is chosen, so that building the screen
    // does not start a refresh while the master sources are still null.
    connect(FPages, &QTabWidget::currentChanged, this,
            [this](int index) { RunUserAction([this, index] { PaginaGewijzigd(index); }); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FPages);
    resize(950, 640);

    // The overview shows what the coordinator fixed.
    OnClose = [this](TQumoForm&) {
        // The overview is read again only if it is an open TQumoClientDataSet; for a missing or
        // different dataset the cast gives null and nothing happens.
        if (TDataSource* master = MasterBrowserSource())
            if (auto* lijst = dynamic_cast<TQumoClientDataSet*>(master->DataSet()); lijst && lijst->Active())
                lijst->Reopen();
    };
}

// Kept in this file because deleting FManager needs the full TRecSelectionManager type, which the
// header only forward-declares.
THBOTrajectCoordinatieForm::~THBOTrajectCoordinatieForm() = default;

QWidget* THBOTrajectCoordinatieForm::BuildOpleidingsonderdelen()
{
    FTabOnderdelen = Named<QWidget>(S("TSOpleidingsonderdelen"), this);
    FGridBeschikbaar = Named<TQumoDBgrid>(S("DBGBeschikbaar"), FTabOnderdelen);
    FGridBeschikbaar->SetDataSource(FDSBeschikbaar);
    // Several rows can be marked here because Toevoegen handles the whole selection; Verwijderen
    // works on the current line alone.
    FGridBeschikbaar->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FGridBeschikbaar->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGridBeschikbaar->OnDblClick = Guarded([this] { Toevoegen(); });
    FGridLijnen = Named<TQumoDBgrid>(S("DBGLijnen"), FTabOnderdelen);
    FGridLijnen->SetDataSource(FDSLijnen);
    FGridLijnen->OnDblClick = Guarded([this] { Verwijderen(); });

    FMidden = Named<QWidget>(S("PMidden"), FTabOnderdelen);
    FMidden->setFixedHeight(cMiddenHoogte);
    auto* rij = new QHBoxLayout(FMidden);
    FToevoegen = Knop(FMidden, "BToevoegen", "Toevoegen", abmDownArrow);
    FVerwijderen = Knop(FMidden, "BVerwijderen", "Verwijderen", abmUpArrow);
    FIsp = Knop(FMidden, "BISPVerwerken", "ISP verwerken", TAdminBitmapType(-1));
    connect(FToevoegen, &QPushButton::clicked, this, Guarded([this] { Toevoegen(); }));
    connect(FVerwijderen, &QPushButton::clicked, this, Guarded([this] { Verwijderen(); }));
    connect(FIsp, &QPushButton::clicked, this, Guarded([this] { IspVerwerken(); }));
    FTotaal = Named<QLabel>(S("LTotaalStudiepunten"), FMidden);
    rij->addWidget(FToevoegen);
    rij->addWidget(FVerwijderen);
    rij->addWidget(FIsp);
    rij->addStretch(1);
    rij->addWidget(new QLabel(S(cTotaalTekst), FMidden));
    rij->addWidget(FTotaal);

    // The two lists share what the middle row leaves.
    auto* layout = new QVBoxLayout(FTabOnderdelen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FGridBeschikbaar, 1);
    layout->addWidget(FMidden);
    layout->addWidget(FGridLijnen, 1);

    // Attached once both buttons exist. The state of the lines counts too, as going in or out of
    // edit can change what the manager allows without a change of row.
    FDSBeschikbaar->OnDataChange = [this](TDataSource&, TField*) { UpdateKnoppen(); };
    FDSLijnen->OnDataChange = [this](TDataSource&, TField*) { UpdateKnoppen(); };
    FDSLijnen->OnStateChange = [this](TDataSource&) { UpdateKnoppen(); };
    return FTabOnderdelen;
}

// Reads a key from the current row of the overview. Each key has its own source because the fields
// may sit in different datasets. A name other than the first three falls through to the IU_ID
// source, so a new key from elsewhere needs its own branch.
QVariant THBOTrajectCoordinatieForm::MasterWaarde(const char* field) const
{
    TDataSource* bron = nullptr;
    const QString naam = S(field);
    if (naam == S("LL_ID"))
        bron = FLeerlingBron;
    else if (naam == S("IS_ID"))
        bron = FInstellingBron;
    else if (naam == S("HBI_ID"))
        bron = FInschrijvingBron;
    else
        bron = FInUitBron;
    // Without a source, an open dataset or a row the result is a null QVariant, which callers pass
    // on as parameter value or print as empty text.
    if (bron == nullptr || bron->DataSet() == nullptr || !bron->DataSet()->Active() || bron->DataSet()->IsEmpty())
        return QVariant();
    return bron->DataSet()->FieldByName(naam)->Value();
}

void THBOTrajectCoordinatieForm::DoSetMasterBrowser(TDataSource* master)
{
    // Looks up one required field starting from the master. A null master takes the same error
    // path as a field that is not found.
    const auto zoek = [this, master](const char* field) {
        TDataSource* bron = master != nullptr ? FindDataSourceWithField(master, S(field)) : nullptr;
        if (bron == nullptr)
            Qumoutils::RaiseClientError(S("Veld %1 niet gevonden in het overzicht").arg(S(field)));
        return bron;
    };
    FLeerlingBron = zoek("LL_ID");
    FInstellingBron = zoek("IS_ID");
    FInschrijvingBron = zoek("HBI_ID");
    FInUitBron = zoek("IU_ID");
    TQumoDBForm::DoSetMasterBrowser(master);
    // The units page is already current when the screen opens, so currentChanged will not fire for
    // it and the first load has to start here.
    if (FPages->currentIndex() == TabOpleidingsonderdelen)
        VernieuwOpleidingsonderdelen();
}

void THBOTrajectCoordinatieForm::PaginaGewijzigd(int index)
{
    if (index == TabOpleidingsonderdelen)
        VernieuwOpleidingsonderdelen();
}

// Brings the lists of the units page in line with the overview's current row. It runs when the
// master is set and each time the page is shown, so work on the exemptions can affect the offer on
// return.
void THBOTrajectCoordinatieForm::VernieuwOpleidingsonderdelen()
{
    FAlleIngericht->RefreshParam(S("IS_ID"), MasterWaarde("IS_ID"));
    // The offer depends on both institution and pupil, so the two values are passed in one call
    // instead of refreshing with a new institution and the old pupil.
    FBeschikbaar->RefreshParamPair(S("IS_ID"), MasterWaarde("IS_ID"), S("LL_ID"), MasterWaarde("LL_ID"));
    FLijnen->RefreshParam(S("INSCHRIJVING"), MasterWaarde("HBI_ID"));
    FInschrijving->RefreshParam(S("HBI_ID"), MasterWaarde("HBI_ID"));
    // The results do not depend on the pupil and are opened once; LijnBeforePost needs them to
    // find an id by code.
    if (!FResultaten->Active())
        FResultaten->Open();
    UpdateKnoppen();
}

// Runs before each post of a line and sets the fields the grid does not show: the three point
// fields to 0, the result to the record with code "?", and the flags to 1.
void THBOTrajectCoordinatieForm::LijnBeforePost(TDataSet& dataSet)
{
    for (const char* punten : {"HLB_PUNTEN", "HLB_STAGEPUNTEN", "HLB_TOLERANTIEPUNTEN"})
        dataSet.FieldByName(S(punten))->SetAsInteger(0);
    dataSet.FieldByName(S("HLB_EINDRESULTAAT_FKP"))->SetAsLargeInt(FResultaten->IDFromCode(S(cGeenResultaat)));
    dataSet.FieldByName(S("HLB_FLAGS"))->SetAsInteger(1);
}

void THBOTrajectCoordinatieForm::BerekenTotaal()
{
    QList<QVariant> punten;
    if (FLijnen->Active()) {
        // The key of the current line is kept before the walk, which ends past the last line. With
        // the cursor on the second of three lines, Locate brings it back to the second; an empty
        // list has no key and skips that step.
        const QVariant huidige = FLijnen->IsEmpty() ? QVariant() : FLijnen->FieldByName(S("HLB_ID"))->Value();
        // Controls are off during the walk so the grid does not follow the cursor through the
        // lines.
        FLijnen->DisableControls();
        for (FLijnen->First(); !FLijnen->Eof(); FLijnen->Next())
            punten << FLijnen->FieldByName(S("HO_STUDIEPUNTEN"))->Value();
        if (!huidige.isNull())
            FLijnen->Locate(S("HLB_ID"), huidige);
        FLijnen->EnableControls();
    }
    // A closed dataset arrives here as an empty list, so the label is still rewritten and does not
    // keep the total of an earlier pupil.
    FTotaalPunten = Hbotraject::Studiepunten(punten);
    FTotaal->setText(QString::number(FTotaalPunten));
}

void THBOTrajectCoordinatieForm::Toevoegen()
{
    Hbokeuzepaneel::VoegGeselecteerdeToe(*FGridBeschikbaar, *FManager);
    UpdateKnoppen();
}

void THBOTrajectCoordinatieForm::Verwijderen()
{
    FManager->UnSelectCurrent();
    UpdateKnoppen();
}

void THBOTrajectCoordinatieForm::IspVerwerken()
{
    // Anything but a yes, including closing the question, leaves the enrolment untouched.
    if (Qumodlg::QumoQuestion(S("ISP vastleggen voor deze student?")) != mrYes)
        return;
    if (!FInschrijving->Active() || FInschrijving->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen inschrijving gevonden voor deze student."));
    FInschrijving->Edit();
    TField* flags = FInschrijving->FieldByName(S("HBI_FLAGS"));
    // OR keeps the other bits and can be repeated: if the flag were 4, HBI_FLAGS 1 would become 5
    // and stay 5 a second time.
    flags->SetAsInteger(flags->AsInteger() | Hbotraject::FlagIspVerwerkt);
    FInschrijving->Post();
    // Closing comes after the post, because OnClose rereads the overview and has to find the new
    // flag stored.
    close();
}

void THBOTrajectCoordinatieForm::UpdateKnoppen()
{
    // Handlers may call this before the buttons are built; they are created together, so one test
    // covers both.
    if (FToevoegen == nullptr)
        return;
    FToevoegen->setEnabled(FManager->GetAllowSelectCurrent());
    FVerwijderen->setEnabled(FManager->GetAllowUnSelectCurrent());
}

QVariant THBOTrajectCoordinatieForm::DocumentLinkValue(const QString& keyName) const
{
    // The key is compared without regard to case, but MasterWaarde matches names exactly, so the
    // fixed spelling is passed on and not keyName.
    if (keyName.compare(S("HBI_ID"), Qt::CaseInsensitive) != 0)
        return QVariant();
    return MasterWaarde("HBI_ID");
}

// Gives outside callers the list that the protected DoOnGetPrintParams fills, starting from an
// empty one.
QStringList THBOTrajectCoordinatieForm::PrintParams()
{
    QStringList params;
    DoOnGetPrintParams(params);
    return params;
}

void THBOTrajectCoordinatieForm::DoOnGetPrintParams(QStringList& params)
{
    // Each parameter is text of the form name=value, such as LL_ID=25; a null key leaves nothing
    // after the equals sign.
    for (const char* field : {"LL_ID", "HBI_ID", "IU_ID", "IS_ID"})
        params << S(field) + u'=' + MasterWaarde(field).toString();
    const bool rij = FVrijstellingen->Active() && !FVrijstellingen->IsEmpty();
    // Without a current exemption HV_ID is given as -1, so the parameter is present in either
    // case. The base class adds its own after these.
    params << S("HV_ID=") + (rij ? FVrijstellingen->FieldByName(S("HV_ID"))->AsString() : S("-1"));
    TQumoDBForm::DoOnGetPrintParams(params);
}
