/*
 * Shows the shipments made for an institution within a period, and the contents of one of them.
 * The first form queries on two date parameters and closes and reopens its dataset when the period
 * really changes. The second opens a document with its pupil rows; once those rows are open,
 * ZendingGeopend builds a TDKOZending from them, has it checked and hands it to the frame. The
 * form owns that object and the frame only points to it, so the frame must be emptied before the
 * object is replaced or destroyed.
 */
#include "Frmdkogemaaktetellingen.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Dkotellingregels.h"
#include "Fradkozending.h"
#include "Zerozuleerlingentelling.h"

#include "Newparts.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int cFlagExperiment = 256;

// Fills the calculated column of both forms by turning DC_MAGBEWERKT round: a "-" there gives sent
// = true, and any other value, an empty one included, gives false.
void ZetVerzonden(TDataSet& ds)
{
    ds.FieldByName(S("DC_VERZONDEN"))->SetAsBoolean(ds.FieldByName(S("DC_MAGBEWERKT"))->AsString() == S("-"));
}

} // namespace

// ------------------------------------------------------------ overview

TDKOGemaakteTellingenForm::TDKOGemaakteTellingenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Zerozu Overzicht gemaakte zendingen"));
    SetTabCaption(S("Overzicht gemaakte Zerozu zendingen"));
    SetGroup(S("DKO Zerozu"));
    SetDefaultBrowserForm(S("TDKOBrowseZerozuInstellingenForm"));
    FCDSOverzichtZendingen =
        Basescreens::NewReadOnlyDataSet(*this, S("DSPDKOVerstuurdeTellingen"), S("CDSOverzichtZendingen"));
    FCDSOverzichtZendingen->AddCalcField(S("DC_VERZONDEN"), TFieldType::ftBoolean);
    FCDSOverzichtZendingen->OnCalcFields = &ZetVerzonden;
    // The hidden fields are still needed: DC_MAGBEWERKT, for one, feeds the calculated column.
    FCDSOverzichtZendingen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"DC_DATUM", "Datum"}, {"DC_OMSCHRIJVING", "Omschrijving"}, {"DC_VERZONDEN", "Verzonden"}});
        ds.HideFields({"DC_ID", "DC_MAGBEWERKT", "DC_REFERENTIE"});
    };
    SetMainDataSource(CreateDataSource(FCDSOverzichtZendingen));
    SetMasterKey(FCDSOverzichtZendingen, S("IS_ID"));
    Screenrights::NoInsertOrDelete(*this);
    AddFormLink(S("Details"), S("Details"), S("TDKOZendingDetailsForm"), true);

    auto* layout = new QVBoxLayout(this);
    auto* datums = new QHBoxLayout;
    FDEVan = Basescreens::DateBox(this, S("DEVan"));
    FDETot = Basescreens::DateBox(this, S("DETot"));
    auto* van = Buddylabel::Label(S("&van"), FDEVan, this);
    auto* tot = Buddylabel::Label(S("&tot"), FDETot, this);
    datums->addWidget(van);
    datums->addWidget(FDEVan);
    datums->addWidget(tot);
    datums->addWidget(FDETot);
    datums->addStretch();
    layout->addLayout(datums);
    FGrid = Named<TQumoDBgrid>(S("GRZendingen"), this);
    FGrid->SetDataSource(MainDataSource());
    layout->addWidget(FGrid, 1);

    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // The period starts out as the school year so far. The parameters are filled directly below,
    // as the date handlers are not connected yet and the first opening needs both values.
    FDEVan->SetDate(Dbchecks::GetSchooljaarStartFrom(werkdatum));
    FDETot->SetDate(werkdatum);
    FCDSOverzichtZendingen->ParamByName(S("BeginDatum"))->SetValue(FDEVan->Date());
    FCDSOverzichtZendingen->ParamByName(S("EindDatum"))->SetValue(FDETot->Date());
    // The flag tells DatumChange which end the user touched, so the other end is the one that can
    // give way.
    connect(FDEVan, &QLineEdit::editingFinished, this, Guarded([this] { DatumChange(false); }));
    connect(FDETot, &QLineEdit::editingFinished, this, Guarded([this] { DatumChange(true); }));
}

TDKOGemaakteTellingenForm::~TDKOGemaakteTellingenForm() = default;

void TDKOGemaakteTellingenForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
}

// Adjusts the period after an edit and queries again if needed. PasPeriodeAan may alter both
// dates, so the boxes are compared with its result and rewritten only where they differ.
void TDKOGemaakteTellingenForm::DatumChange(bool totGewijzigd)
{
    // Only the edited box is tested: while it is empty, the last valid period stays in force.
    if ((totGewijzigd ? FDETot : FDEVan)->Date().isNull())
        return;
    QDate van = FDEVan->Date();
    QDate tot = FDETot->Date();
    Dkotellingregels::PasPeriodeAan(van, tot, totGewijzigd);
    if (van != FDEVan->Date())
        FDEVan->SetDate(van);
    if (tot != FDETot->Date())
        FDETot->SetDate(tot);
    TQumoClientDataSet* cds = FCDSOverzichtZendingen;
    // editingFinished also comes when the user merely leaves the box. An unchanged period ends
    // here, which saves a query and keeps the current row.
    if (cds->ParamByName(S("BeginDatum"))->Value().toDate() == van
        && cds->ParamByName(S("EindDatum"))->Value().toDate() == tot)
        return;
    // A list that was not open yet just gets the new parameters and is left for its normal
    // opening.
    const bool open = cds->Active();
    cds->Close();
    cds->ParamByName(S("BeginDatum"))->SetValue(van);
    cds->ParamByName(S("EindDatum"))->SetValue(tot);
    if (open)
        cds->Open();
}

// ------------------------------------------------------------ details

TDKOZendingDetailsForm::TDKOZendingDetailsForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Zerozu telling details form"));
    SetTabCaption(S("Details van de DKO telling"));
    SetGroup(S("DKO Zerozu"));
    FZending = std::make_unique<TDKOZending>();
    FCDSDocumentInfo = CreateClientDataSet(S("DSPDocumentInfo"), S("CDSDocumentInfo"));
    FCDSDocumentInfo->SetIDField(S("DC_ID"));
    FCDSDocumentInfo->AddCalcField(S("DC_VERZONDEN"), TFieldType::ftBoolean);
    FCDSDocumentInfo->OnCalcFields = &ZetVerzonden;
    auto* dsInfo = CreateDataSource(FCDSDocumentInfo);
    SetMainDataSource(dsInfo);
    SetMasterKey(FCDSDocumentInfo, S("DC_ID"));
    // Editing and inserting are refused, but deleting is not blocked here; after a delete there is
    // nothing left to show and the form closes.
    OnCanEdit = [](TQumoDBForm&) { return false; };
    OnCanInsert = [](TQumoDBForm&) { return false; };
    FCDSDocumentInfo->AfterDelete = [this](TDataSet&) { close(); };

    FCDSZending = Basescreens::NewReadOnlyDataSet(*this, S("DSPGetZerozuZendingFromDoc"), S("CDSZending"));
    // The pupil rows get the institution ids as calculated fields, so forms opened from such a row
    // can find IS_ID and SC_ID in it.
    FCDSZending->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
    FCDSZending->AddCalcField(S("SC_ID"), TFieldType::ftInteger);
    FCDSZending->OnCalcFields = [this](TDataSet& ds) {
        ds.FieldByName(S("IS_ID"))->SetAsInteger(FISID);
        ds.FieldByName(S("SC_ID"))->SetAsInteger(FSCID);
    };
    SetMasterKey(FCDSZending, S("DC_ID"));
    // FLezen is true while ZendingGeopend reads the rows. Should the dataset be reopened during
    // that read, this test keeps the shipment from being replaced halfway.
    FCDSZending->AfterOpen = [this](TDataSet&) {
        if (!FLezen)
            ZendingGeopend();
    };
    auto* dsZending = CreateDataSource(FCDSZending);
    const auto link = [this, dsZending](const char* name, const char* klasse) {
        AddFormLink(S(name), S(name), S(klasse));
        // The links follow the pupil row and not the document, which is the main source of this
        // form.
        FindFormLink(S(name))->MasterSource = dsZending;
    };
    link("Leerling", "TDKOLeerlingFicheForm");
    link("Adres", "TLeerlingAdresForm");
    link("In-uitschrijvingen", "TDKOInuitForm");
    link("Cursussen", "TDKOLeerlingCursussenForm");
    link("Betalingen", "TDKOBetalingForm");
    FCDSInschrijvingsgelden =
        Basescreens::NewReadOnlyDataSet(*this, S("DSPDKOSelectInschrijfgelden"), S("CDSInschrijvingsgelden"));

    auto* layout = new QVBoxLayout(this);
    auto* kop = new QFormLayout;
    // Adds a read-only line bound to the document; the object name is built from the field, so
    // DC_DATUM gives "DEDC_DATUM".
    const auto veld = [this, kop, dsInfo](const char* caption, const char* field) {
        auto* edit = Named<TQumoDBEdit>(S("DE%1").arg(S(field)), this);
        edit->Bind(dsInfo, S(field));
        edit->setReadOnly(true);
        kop->addRow(S(caption), edit);
    };
    veld("Datum", "DC_DATUM");
    veld("Omschrijving", "DC_OMSCHRIJVING");
    veld("Instelling", "IS_NAAMGEBRUIKER");
    auto* verzonden = new TQumoDBCheckBox(this);
    verzonden->setText(S("verz&onden"));
    verzonden->setObjectName(S("CBVerzonden"));
    verzonden->Bind(dsInfo, S("DC_VERZONDEN"));
    verzonden->setEnabled(false);
    kop->addRow(verzonden);
    layout->addLayout(kop);
    FFraZending = Named<TDKOZendingFrame>(S("FraZending"), this);
    layout->addWidget(FFraZending, 1);
    FBZoeken = Named<QPushButton>(S("BZoeken"), S("&Zoeken"), this);
    layout->addWidget(FBZoeken, 0, Qt::AlignLeft);
    connect(FBZoeken, &QPushButton::clicked, this, Guarded([this] { BZoekenClick(); }));
}

// Owns: the shipment shown; the frame lets go of it first.
TDKOZendingDetailsForm::~TDKOZendingDetailsForm()
{
    // The body of a destructor runs before the members are destroyed, so FZending still exists at
    // this moment.
    FFraZending->SetZending(nullptr);
}

void TDKOZendingDetailsForm::DoSetMasterBrowser(TDataSource* master)
{
    // Searches the whole chain of masters, as the direct one may lack IS_ID. Without an
    // institution the details cannot be built, so that ends in an error.
    TDataSource* bron = master ? FindDataSourceInChain(master, S("IS_ID")) : nullptr;
    if (!bron || !bron->DataSet())
        Qumoutils::RaiseClientError(S("Interne fout: Geen dataset voor IS_ID gevonden"));
    FISID = bron->DataSet()->FieldByName(S("IS_ID"))->AsInteger();
    // SC_ID is optional in the master; when it is absent, FSCID keeps its value.
    if (TField* sc = bron->DataSet()->FindField(S("SC_ID")))
        FSCID = sc->AsInteger();
    // Comes after the ids are stored, because the calculated fields and the reading of the fees
    // use them as soon as data opens.
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TDKOZendingDetailsForm::ZendingGeopend()
{
    FCDSZending->First();
    // The next line destroys the old shipment, so the frame has to let go of it first.
    FFraZending->SetZending(nullptr);
    FZending = std::make_unique<TDKOZending>();
    // The document may not be open yet; the fees are then read with a null date.
    const QDate datum = FCDSDocumentInfo->Active() ? FCDSDocumentInfo->FieldByName(S("DC_DATUM"))->AsDate() : QDate();
    Dkotellingregels::LeesInschrijvingsgelden(*FCDSInschrijvingsgelden, FISID, datum, *FZending);
    // Without pupil rows the frame stays empty, although FZending already exists and holds what
    // was read for the fees.
    if (FCDSZending->IsEmpty())
        return;
    {
        FLezen = true;
        struct TReset
        {
            // Resets the flag when the block ends, also if reading throws. Otherwise later
            // openings would be skipped and the frame would stay empty.
            bool& Flag;
            ~TReset() { Flag = false; }
        } reset{FLezen};
        FZending->ReadFromDataset(*FCDSZending);
    }
    // Back to the first row, since reading may have left the dataset elsewhere and the form links
    // use the current row.
    FCDSZending->First();
    FZending->Check();
    // Choosing a pupil in the frame moves the dataset to the row with that id in EZ_PRIVATE1, so
    // the form links open for the same pupil.
    FFraZending->FPosLLEvent = [this](int llID) { FCDSZending->Locate(S("EZ_PRIVATE1"), llID); };
    FFraZending->FInstellingNaam = FCDSDocumentInfo->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString();
    // Comes last, so the frame receives a shipment that is completely read and checked.
    FFraZending->SetZending(FZending.get());
}

void TDKOZendingDetailsForm::BZoekenClick()
{
    QString nummer;
    // Cancelling the question ends the search without a message; only a number that is not found
    // is reported.
    if (!Qumodlg::InputQuery(S("Leerling zoeken"), S("Geef het stamboeknummer van de leerling:"), nummer))
        return;
    if (!FFraZending->SearchCursistByStamboek(nummer))
        Qumodlg::ShowMessage(S("Geen leerling met stamboeknummer \"%1\" gevonden.").arg(nummer));
}
