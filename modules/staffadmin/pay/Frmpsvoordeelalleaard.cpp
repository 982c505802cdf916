/*
 * Shows and edits staff records that hang on a contract, in a shared base form with one variant
 * for benefits in kind and one for bicycle leases. The base owns the dataset, its events and the
 * grid; the variants supply a field prefix, columns, controls and the answers to hooks such as
 * MeldingType and VerwijderIDType. Opening the records first opens the contracts, whose copy in
 * FContracten feeds the calculated fields and the filter. On saving, VoorPost notes whether a
 * message is due and NaCommit shows it once the change is applied; a deletion sends its own job
 * beforehand.
 */
#include "pay/Frmpsvoordeelalleaard.h"

#include "Dmqumoadmin.h"
#include "Frmpersonamelding.h"
#include "Iscolor.h"
#include "Pstabs.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "persona/PersonaUtils.h"
#include "staff/Dmperschecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QDate>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A bit position in PS_FLAGS, not a mask: NaCommit shifts 1 by it, which gives 33554432. A staff
// member with that bit set gets no message form.
constexpr int cBitGeenPersona = 25;

// Each list comes from the same provider and is told apart by P_TYPE, which also names the
// dataset: "VAAT" gives "CDSVAAT". It is returned closed, and OpenLijsten opens it.
TQumoClientDataSet* CodeLijst(TQumoDBForm& form, const char* type)
{
    TQumoClientDataSet* list = form.CreateClientDataSet(S("ParmDropDown"), S("CDS") + S(type));
    list->SetReadOnly(true);
    list->ParamByName(S("P_TYPE"))->SetValue(S(type));
    return list;
}

// The field stores the P_ID of the chosen code; the display column decides what the user sees, a
// code or a description.
TQumoLookupEdit* Keuze(QWidget* parent, const char* name, TDataSet* list, const char* display, TDataSource* source,
                       const char* field)
{
    auto* lookup = Named<TQumoLookupEdit>(S(name), parent);
    lookup->SetLookupDataSet(list, S("P_ID"), S(display));
    lookup->Bind(source, S(field));
    return lookup;
}

TQumoDBEdit* Bewerk(QWidget* parent, const char* name, TDataSource* source, const char* field)
{
    auto* edit = Named<TQumoDBEdit>(S(name), parent);
    edit->Bind(source, S(field));
    return edit;
}

TQumoDBDateEdit* Datum(QWidget* parent, const char* name, TDataSource* source, const char* field)
{
    auto* edit = Named<TQumoDBDateEdit>(S(name), parent);
    edit->Bind(source, S(field));
    return edit;
}

// Ties a box to one bit of an integer field, so several boxes can share that field. With bits 0, 2
// and 3 the values are 1, 4 and 8; a field holding 5 ticks the boxes of bits 0 and 2.
TQumoDBCheckFlags* Vlag(QWidget* parent, const char* name, const char* caption, TDataSource* source,
                        const char* field, int bit)
{
    auto* box = Named<TQumoDBCheckFlags>(S(name), parent);
    box->setText(S(caption));
    box->Bind(source, S(field), bit);
    return box;
}

// Guards writes to fields, and lets a new row in an otherwise empty list count as a record.
bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

} // namespace

// --- TPSPersonaRecordForm ------------------------------------------------------

TPSPersonaRecordForm::TPSPersonaRecordForm(QWidget* parent, const char* provider, const char* prefix)
    : TDiensverbandSelectionInputForm(parent)
    , FPrefix(S(prefix))
{
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelOverzichtForm"));
    // The dataset name swaps the first three letters of the provider: "DSPFietsLease" becomes
    // "CDSFietsLease".
    FRecords = CreateClientDataSet(S(provider), S("CDS") + S(provider).mid(3));
    FRecords->SetIDField(FPrefix + S("_ID"));
    FRecords->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
    FRecords->AddCalcField(S("IS_CODE"), TFieldType::ftString, 5);
    // The two variants name their calculated fields differently, VAASchool against FL_SCHOOL. The
    // same choice returns in OnCalcFields, and the column lists of the variants use these names,
    // so all of them must change together.
    FRecords->AddCalcField(FPrefix == S("VAA") ? S("VAASchool") : S("FL_SCHOOL"), TFieldType::ftString, 80);
    FRecords->AddCalcField(FPrefix == S("VAA") ? S("VAAInPersona") : S("FL_INPERSONA"), TFieldType::ftBoolean);
    FRecords->OnCalcFields = [this](TDataSet& dataSet) {
        const TContract contract = FContracten.value(Veld("_DIENSTVERBAND_FK")->AsInteger());
        // An ISID of -1 stands for no institution and is passed on as null, so that IS_ID does not
        // hold a number that looks like an id.
        dataSet.FieldByName(S("IS_ID"))->SetValue(contract.ISID == -1 ? QVariant() : QVariant(contract.ISID));
        dataSet.FieldByName(S("IS_CODE"))->SetAsString(contract.ISCode);
        dataSet.FieldByName(FPrefix == S("VAA") ? S("VAASchool") : S("FL_SCHOOL"))->SetAsString(contract.Naam);
        // Bit 0 of the flags decides: 13 gives true and 12 gives false, whatever the other bits
        // hold.
        dataSet.FieldByName(FPrefix == S("VAA") ? S("VAAInPersona") : S("FL_INPERSONA"))
            ->SetAsBoolean((Veld("_FLAGS")->AsInteger() & 1) != 0);
        // Runs last, so a variant can add its own calculated fields to those filled above.
        Bereken(dataSet);
    };
    // A record of a contract the list does not offer is not shown.
    FRecords->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = FContracten.contains(dataSet.FieldByName(FPrefix + S("_DIENSTVERBAND_FK"))->AsInteger());
    };
    FRecords->BeforeOpen = [this](TDataSet&) {
        // The contracts and the code lists have to be open before the first record is calculated.
        // Without the contracts FContracten would be empty and the filter would hide each record.
        if (!CDSDienstVerband()->Active())
            CDSDienstVerband()->Open();
        OpenLijsten();
    };
    FRecords->AfterOpen = [this](TDataSet& dataSet) {
        // A message still due from an earlier session with these records must not appear for the
        // newly opened ones.
        FMeldingNodig = false;
        dataSet.SetFiltered(true);
        // All fields are hidden first, so that a field missing from FKolommen, such as an id, does
        // not show up in the grid.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const auto& [veld, titel] : std::as_const(FKolommen)) {
            TField* field = dataSet.FieldByName(S(veld));
            field->SetVisible(true);
            field->SetDisplayLabel(S(titel));
        }
    };
    FRecords->AfterClose = [this](TDataSet& dataSet) {
        dataSet.SetFiltered(false);
        // Closed along with the records, so that BeforeOpen fetches the contracts again the next
        // time.
        CDSDienstVerband()->Close();
    };
    // A new record starts with bit 0 set, so it counts as "In Persona" until the user unticks the
    // box.
    FRecords->OnNewRecord = [this](TDataSet&) { Veld("_FLAGS")->SetAsInteger(1); };
    FRecords->BeforePost = [this](TDataSet&) { VoorPost(); };
    FRecords->BeforeDelete = [this](TDataSet&) { VoorVerwijderen(); };
    // The message form is tied to the applying of changes, not to the post, so it does not open
    // for a record that is posted but not yet applied.
    FRecords->AddAppliedNotification([this](TQumoClientDataSet&) { NaCommit(); });
    FRecordsSource = CreateDataSource(FRecords);
    SetMainDataSource(FRecordsSource);
    SetMasterKey(FRecords, S("PS_ID"));

    // The contract copy follows the (filtered) contract list.
    TQumoClientDataSet* contracten = CDSDienstVerband();
    // A handler that is already there is kept and called first. Simply assigning a new one would
    // drop what it does when the contracts open.
    auto basis = contracten->AfterOpen;
    contracten->AfterOpen = [this, basis](TDataSet& dataSet) {
        if (basis)
            basis(dataSet);
        ContractenGeopend();
    };

    LCDienstVerband()->Bind(FRecordsSource, FPrefix + S("_DIENSTVERBAND_FK"));

    FGrid = Schermdelen::Grid(this, "GRRecords", FRecordsSource);
    Iscolor::UseISColorScheme(*FGrid);
    // The grid goes on top and takes the spare height. It is inserted only when the form's layout
    // is a vertical box.
    if (auto* box = qobject_cast<QVBoxLayout*>(layout()))
        box->insertWidget(0, FGrid, 1);
}

void TPSPersonaRecordForm::Kolommen(const QList<std::pair<const char*, const char*>>& kolommen)
{
    // Stored here and applied in AfterOpen, so a variant has to call this before its records open.
    // The list keeps bare pointers, so the texts must live on, as literals do.
    FKolommen = kolommen;
}

TField* TPSPersonaRecordForm::Veld(const char* suffix) const
{
    // One suffix serves both variants: "_FLAGS" gives VAA_FLAGS or FL_FLAGS.
    return FRecords->FieldByName(FPrefix + S(suffix));
}

void TPSPersonaRecordForm::Persona(std::initializer_list<QWidget*> widgets)
{
    Pstabs::PaintZerozu(widgets);
}

void TPSPersonaRecordForm::ContractenGeopend()
{
    // The contracts are copied into a map by DV_ID, so the calculated fields and the filter can
    // consult them for each record without moving the cursor of the contract list. Where a DV_ID
    // occurs twice, the later row replaces the earlier one.
    FContracten.clear();
    TQumoClientDataSet* contracten = CDSDienstVerband();
    for (contracten->First(); !contracten->Eof(); contracten->Next()) {
        TContract contract;
        contract.ISID = contracten->FieldByName(S("IS_ID"))->AsInteger();
        contract.ISCode = contracten->FieldByName(S("IS_CODE"))->AsString();
        contract.Naam = contracten->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString();
        FContracten.insert(contracten->FieldByName(S("DV_ID"))->AsInteger(), contract);
    }
    // The loop ends past the last row, so the cursor is put back on the first contract.
    contracten->First();
    // The filter depends on the map just rebuilt, so open records are tested again. When called
    // through BeforeOpen the records are not active yet, and AfterOpen switches the filter on
    // itself.
    if (FRecords->Active())
        FRecords->RefreshFilter();
}

void TPSPersonaRecordForm::DoSetMasterBrowser(TDataSource* master)
{
    TDiensverbandSelectionInputForm::DoSetMasterBrowser(master);
    // The staff member's flags, id and names are all read through this source, so the form refuses
    // a master without PS_FLAGS.
    FPSFlagsDS = FindDataSourceWithField(master, S("PS_FLAGS"));
    if (!FPSFlagsDS)
        Qumoutils::RaiseClientError(S("Kon veld PS_FLAGS niet vinden"));
}

void TPSPersonaRecordForm::InitDataModule()
{
    // Without a staff member there is nothing to fetch, so the records stay closed while PS_ID is
    // null.
    if (!FRecords->Active() && !FRecords->ParamByName(S("PS_ID"))->IsNull())
        FRecords->Open();
}

QString TPSPersonaRecordForm::MasterTekst(const char* field) const
{
    // No master, a closed or empty one, or a missing field all give empty text, which the callers
    // convert to 0.
    TDataSet* master = FPSFlagsDS ? FPSFlagsDS->DataSet() : nullptr;
    if (!master || !master->Active() || master->IsEmpty())
        return {};
    const TField* f = master->FindField(S(field));
    return f ? f->AsString() : QString();
}

void TPSPersonaRecordForm::VoorPost()
{
    if (!Pstabs::PersonaActief(*this))
        return;
    // The flag is set again at each post, so the last post before applying decides. A record
    // without bit 0 is neither checked nor reported.
    FMeldingNodig = (Veld("_FLAGS")->AsInteger() & 1) != 0;
    if (FMeldingNodig)
        Controleer();
}

void TPSPersonaRecordForm::NaCommit()
{
    // The flag is copied and cleared first, so a later applied notification without a new post,
    // for instance after a deletion, does not show the form again.
    const bool nodig = FMeldingNodig;
    FMeldingNodig = false;
    if (!nodig || !Pstabs::PersonaActief(*this))
        return;
    const qint64 psFlags = MasterTekst("PS_FLAGS").toLongLong();
    // The mask is built as a 64-bit value to match psFlags. When PS_FLAGS is unavailable the value
    // is 0 and the message goes ahead.
    if ((psFlags & (qint64(1) << cBitGeenPersona)) != 0)
        return;
    // MeldingType fills both variables by reference; they start with neutral values in case it
    // leaves one untouched.
    TPersonaMeldingTypes melding = TPersonaMeldingTypes::GetPersoon;
    TPersonaIDType idType = TPersonaIDType::Onbekend;
    MeldingType(melding, idType);
    TPersonaMeldingForm::ShowMeldingForm(this, melding, FRecordsSource, MasterTekst("PS_ID").toInt(),
                                         MasterTekst("PS_NAAM"), MasterTekst("PS_VOORNAAM"),
                                         Veld("_ID")->AsLargeInt(), idType);
}

// Runs before the deletion because the id, the institution and the type are still readable from
// the current record at that point.
void TPSPersonaRecordForm::VoorVerwijderen()
{
    auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    QVariantList data(5);
    data[0] = FRecords->FieldByName(S("IS_ID"))->Value();
    data[1] = FRecords->ParamByName(S("PS_ID"))->Value().toInt();
    data[2] = Veld("_ID")->AsLargeInt();
    data[3] = VerwijderIDType();
    // The session's text for the platform: sent, never kept or shown here.
    data[4] = dm ? dm->GetServerID() : QString();
    // The copy shares its contents with data until one of them is written to. Blanking the last
    // position therefore changes FVerwijderData alone, and the job still gets the full list.
    FVerwijderData = data;
    FVerwijderData[4] = QVariant();
    ExecuteJob(JobPersonaVerwijdering, -1, CreateJobData(data));
}

// --- TPSVoordeelAlleAardForm -----------------------------------------------------

TPSVoordeelAlleAardForm::TPSVoordeelAlleAardForm(QWidget* parent)
    : TPSPersonaRecordForm(parent, "DSPVoordeelAlleAard", "VAA")
{
    SetCaption(S("PS Steekkaart Voordeel alle aard"));
    SetTabCaption(S("Voordelen alle aard"));
    // The six lists must exist before the checker and the controls below, which receive them as
    // pointers.
    FADTS = CodeLijst(*this, "ADTS");
    FVAAT = CodeLijst(*this, "VAAT");
    FVAAMB = CodeLijst(*this, "VAAMB");
    FVAASB = CodeLijst(*this, "VAASB");
    FVAAP = CodeLijst(*this, "VAAP");
    FVAATG = CodeLijst(*this, "VAATG");
    FChecker = std::make_unique<TVoordeelAlleAardChecker>(FADTS, FVAAT, FVAAMB, FVAASB);
    // These come on top of the calculated fields of the base and are filled in Bereken.
    CDSRecords()->AddCalcField(S("VAAAdmToestand"), TFieldType::ftString, 10);
    CDSRecords()->AddCalcField(S("VAATypeVoordeel"), TFieldType::ftString, 1024);
    CDSRecords()->AddCalcField(S("TypeVoordeelCode"), TFieldType::ftString, 10);
    CDSRecords()->AddCalcField(S("VAAPersonaIDType"), TFieldType::ftInteger);
    Kolommen({{"VAA_BEGINDATUM", "Begindatum"},
              {"VAA_EINDDATUM", "Einddatum"},
              {"VAAAdmToestand", "ATO"},
              {"VAATypeVoordeel", "Type voordeel"},
              {"IS_CODE", "Code instelling"},
              {"VAASchool", "School"},
              {"VAAInPersona", "In Persona"}});

    TDataSource* ds = DSRecords();
    QWidget* fiche = TSFiche();
    auto* form = new QFormLayout;
    FLCTypeVoordeel = Keuze(fiche, "LCTypeVoordeel", FVAAT, "P_OMSCHRIJVING", ds, "VAA_TYPEVOORDEEL_FKP");
    auto* ato = Keuze(fiche, "LCAto", FADTS, "P_CODE", ds, "VAA_ADMTOESTAND_FKP");
    auto* begin = Datum(fiche, "EBegindatum", ds, "VAA_BEGINDATUM");
    auto* einde = Datum(fiche, "EEindDatum", ds, "VAA_EINDDATUM");
    FBEinddatumOnbepaald = Named<QPushButton>(S("BEinddatumOnbepaald"), S("&Einddatum onbepaald"), fiche);
    connect(FBEinddatumOnbepaald, &QPushButton::clicked, this, Guarded([this] { EinddatumOnbepaald(); }));
    auto* periode = new QHBoxLayout;
    periode->addWidget(begin);
    periode->addWidget(einde);
    periode->addWidget(FBEinddatumOnbepaald);
    form->addRow(S("&Type"), FLCTypeVoordeel);
    form->addRow(S("ATO"), ato);
    form->addRow(S("Begin- einddatum"), periode);
    form->addRow(Vlag(fiche, "CBInPersona", "In Persona", ds, "VAA_FLAGS", 0));

    FPCVoordeel = Named<QStackedWidget>(S("PCVoordeel"), fiche);
    FTSGeen = Named<QWidget>(S("TSGeen"), FPCVoordeel);
    FTSMultimedia = Named<QWidget>(S("TSMultimedia"), FPCVoordeel);
    auto* mm = new QFormLayout(FTSMultimedia);
    // VAA_EIGENBIJDRAGE is bound on three pages and VAA_BEDRAG on two. They are the same fields of
    // the record, shown on the page that fits the kind of benefit.
    auto* mmBijdrage = Bewerk(FTSMultimedia, "EMMEigenBijdrage", ds, "VAA_EIGENBIJDRAGE");
    FLCSoortGebruik = Keuze(FTSMultimedia, "LCSoortGebruik", FVAAP, "P_OMSCHRIJVING", ds, "VAA_PRIVETEBETALEN_FKP");
    FLSoortGebruik = Named<QLabel>(S("LSoortGebruik"), S("Soort gebruik"), FTSMultimedia);
    mm->addRow(S("Jaarlijks eigen bijdrage"), mmBijdrage);
    mm->addRow(FLSoortGebruik, FLCSoortGebruik);
    FTSHuisbewaarder = Named<QWidget>(S("TSHuisbewaarder"), FPCVoordeel);
    auto* hb = new QFormLayout(FTSHuisbewaarder);
    auto* hbWaarde = Bewerk(FTSHuisbewaarder, "EHBBedrag", ds, "VAA_BEDRAG");
    auto* hbBijdrage = Bewerk(FTSHuisbewaarder, "EHBEigenBijdrage", ds, "VAA_EIGENBIJDRAGE");
    hb->addRow(S("Jaarlijks waarde voordeel"), hbWaarde);
    hb->addRow(S("Jaarlijks eigen bijdrage"), hbBijdrage);
    // Bits 2 and 3 share VAA_FLAGS with the "In Persona" box on bit 0, so code that writes the
    // whole field affects all three.
    hb->addRow(Vlag(FTSHuisbewaarder, "CBElektriciteit", "Vergoeding elektriciteit", ds, "VAA_FLAGS", 2));
    hb->addRow(Vlag(FTSHuisbewaarder, "CBVerwarming", "Vergoeding verwarming", ds, "VAA_FLAGS", 3));
    FTSBedrijfswagen = Named<QWidget>(S("TSBedrijfswagen"), FPCVoordeel);
    auto* bw = new QFormLayout(FTSBedrijfswagen);
    auto* plaat = Bewerk(FTSBedrijfswagen, "ENummerplaat", ds, "VAA_NUMMERPLAAT");
    auto* gebruik = Keuze(FTSBedrijfswagen, "LCTypeGebruik", FVAATG, "P_OMSCHRIJVING", ds, "VAA_TYPEGEBRUIKWAGEN_FKP");
    auto* solidariteit = Bewerk(FTSBedrijfswagen, "ESolidariteit", ds, "VAA_SOLIDARITEITSBIJDRAGE");
    auto* bwBijdrage = Bewerk(FTSBedrijfswagen, "EBWEigenBijdrage", ds, "VAA_EIGENBIJDRAGE");
    auto* bwWaarde = Bewerk(FTSBedrijfswagen, "EBWBedrag", ds, "VAA_BEDRAG");
    bw->addRow(S("Nummerplaat"), plaat);
    bw->addRow(S("Type gebruik"), gebruik);
    bw->addRow(S("Solidariteitsbijdrage"), solidariteit);
    bw->addRow(S("Jaarlijks eigen bijdrage"), bwBijdrage);
    bw->addRow(S("Jaarlijks waarde voordeel"), bwWaarde);
    // FTSGeen is added first and so becomes the current page of the stack, which gives KiesPagina
    // a page to compare with from the start.
    for (QWidget* page : {FTSGeen, FTSMultimedia, FTSHuisbewaarder, FTSBedrijfswagen})
        FPCVoordeel->addWidget(page);
    FicheLayout()->insertLayout(1, form);
    FicheLayout()->insertWidget(2, FPCVoordeel);
    Persona({LCDienstVerband(), FLCTypeVoordeel, ato, begin, einde, bwBijdrage, bwWaarde, solidariteit, plaat, gebruik,
             mmBijdrage, FLCSoortGebruik, hbBijdrage, hbWaarde});

    CDSRecords()->AfterScroll = [this](TDataSet&) { KiesPagina(); };
    // Cancelling can bring back the earlier type of benefit without a move to another record, so
    // the page is chosen again here too.
    CDSRecords()->AfterCancel = [this](TDataSet&) { KiesPagina(); };
    FLCTypeVoordeel->OnChange = [this] { RunUserAction([this] { TypeGewijzigd(); }); };
    // The button writes a field, so it is enabled only while the record is being edited or
    // inserted.
    DSRecords()->OnStateChange = [this](TDataSource&) {
        FBEinddatumOnbepaald->setEnabled(Bewerkt(*CDSRecords()));
    };
    FBEinddatumOnbepaald->setEnabled(false);
    // The base constructor has already set this handler, which arranges the filter and the
    // columns, so it is called without a test. The page is chosen after it, for the record that is
    // then current.
    auto open = CDSRecords()->AfterOpen;
    CDSRecords()->AfterOpen = [this, open](TDataSet& dataSet) {
        open(dataSet);
        KiesPagina();
    };
}

// Defined here because deleting the checker through its unique_ptr needs the complete class.
TPSVoordeelAlleAardForm::~TPSVoordeelAlleAardForm() = default;

void TPSVoordeelAlleAardForm::Bereken(TDataSet& dataSet)
{
    // A closed list or a null id gives an empty value, so the calculated text becomes empty
    // instead of failing.
    const auto zoek = [](TDataSet* list, const TField* id, const char* veld) {
        if (!list->Active() || id->IsNull())
            return QVariant();
        return list->Lookup(S("P_ID"), id->AsLargeInt(), S(veld));
    };
    const TField* type = dataSet.FieldByName(S("VAA_TYPEVOORDEEL_FKP"));
    dataSet.FieldByName(S("VAAAdmToestand"))
        ->SetAsString(zoek(FADTS, dataSet.FieldByName(S("VAA_ADMTOESTAND_FKP")), "P_CODE").toString());
    dataSet.FieldByName(S("VAATypeVoordeel"))->SetAsString(zoek(FVAAT, type, "P_OMSCHRIJVING").toString());
    dataSet.FieldByName(S("TypeVoordeelCode"))->SetAsString(zoek(FVAAT, type, "P_CODE").toString());
    bool ok = false;
    // P_EXTRA holds the id type as text: " 7 " is trimmed and gives 7, while empty or non-numeric
    // text gives null.
    const int idType = zoek(FVAAT, type, "P_EXTRA").toString().trimmed().toInt(&ok);
    dataSet.FieldByName(S("VAAPersonaIDType"))->SetValue(ok ? QVariant(idType) : QVariant());
}

void TPSVoordeelAlleAardForm::OpenLijsten()
{
    // Lists that are already open are left alone. AfterClose closes the contracts but not these,
    // so reopening the records for another staff member does not fetch the codes again.
    for (TQumoClientDataSet* list : {FADTS, FVAAT, FVAAMB, FVAASB, FVAAP, FVAATG})
        if (!list->Active())
            list->Open();
}

QString TPSVoordeelAlleAardForm::TypeCode() const
{
    // The record's own type: a bound look-up may not have followed yet.
    TDataSet& records = *CDSRecords();
    // An empty list counts as having no type, unless a first record is being inserted. Empty text
    // is the answer wherever no type can be determined.
    if (!records.Active() || (records.IsEmpty() && !Bewerkt(records)) || !FVAAT->Active())
        return {};
    const TField* type = Veld("_TYPEVOORDEEL_FKP");
    if (type->IsNull())
        return {};
    const qint64 id = type->AsLargeInt();
    return FVAAT->Lookup(S("P_ID"), id, S("P_CODE")).toString().trimmed();
}

QString TPSVoordeelAlleAardForm::ZichtbarePagina() const
{
    return FPCVoordeel->currentWidget()->objectName();
}

void TPSVoordeelAlleAardForm::KiesPagina()
{
    // Clearing the fields below can trigger handlers that lead back here; the flag stops that
    // second pass while the record is half cleared.
    if (FKiezen)
        return;
    TDataSet& records = *CDSRecords();
    // The page without fields is the default, and it remains for a record without a type and for
    // kinds other than the three tested below.
    QWidget* pagina = FTSGeen;
    if (records.Active() && !(records.IsEmpty() && !Bewerkt(records))) {
        TPersonaMeldingTypes melding = TPersonaMeldingTypes::GetPersoon;
        TPersonaIDType idType = TPersonaIDType::Onbekend;
        TPersonaUtils::VaaCodeToPersonaType(TypeCode(), melding, idType);
        if (idType == TPersonaIDType::Multimedia)
            pagina = FTSMultimedia;
        else if (idType == TPersonaIDType::BedrijfsWagen)
            pagina = FTSBedrijfswagen;
        else if (idType == TPersonaIDType::Huisbewaarder)
            pagina = FTSHuisbewaarder;
    }
    // Both conditions are needed. Browsing from a car to a multimedia record also changes the
    // page, but the record is not being edited then and keeps its values.
    if (pagina != FPCVoordeel->currentWidget() && Bewerkt(records)) {
        // What one kind of benefit holds means nothing to another.
        FKiezen = true;
        for (const char* veld : {"_BEDRAG", "_EIGENBIJDRAGE", "_NUMMERPLAAT", "_PRIVETEBETALEN_FKP",
                                 "_SOLIDARITEITSBIJDRAGE", "_TYPEGEBRUIKWAGEN_FKP"})
            Veld(veld)->SetValue(QVariant());
        // Bits 2 and 3 are cleared with the rest and bit 0 is set: 13 becomes 1, and so does 12.
        Veld("_FLAGS")->SetAsInteger(1);
        FKiezen = false;
    }
    // Switched after the comparison above, which needs the page of the previous type.
    FPCVoordeel->setCurrentWidget(pagina);
    if (pagina == FTSMultimedia) {
        const bool prive = TVoordeelAlleAardChecker::PriveGebruikAllowed(TypeCode());
        FLCSoortGebruik->setVisible(prive);
        FLSoortGebruik->setVisible(prive);
        // The value is removed along with its control, so no choice that the user cannot see stays
        // in the record. The null test avoids a needless write.
        if (!prive && Bewerkt(records) && !Veld("_PRIVETEBETALEN_FKP")->IsNull())
            Veld("_PRIVETEBETALEN_FKP")->SetValue(QVariant());
    }
}

void TPSVoordeelAlleAardForm::TypeGewijzigd()
{
    KiesPagina();
}

void TPSVoordeelAlleAardForm::EinddatumOnbepaald()
{
    if (!Bewerkt(*CDSRecords()))
        return;
    // An open end is stored as a real date, 31 December 2999, so the field is not left empty.
    Veld("_EINDDATUM")->SetAsDate(QDate(2999, 12, 31));
}

void TPSVoordeelAlleAardForm::MeldingType(TPersonaMeldingTypes& melding, TPersonaIDType& idType)
{
    TPersonaUtils::VaaCodeToPersonaType(TypeCode(), melding, idType);
}

int TPSVoordeelAlleAardForm::VerwijderIDType()
{
    // Keeps the lowest seven bits of the id type: 7 stays 7, while 130 would become 2.
    return CDSRecords()->FieldByName(S("VAAPersonaIDType"))->AsInteger() & 0x7F;
}

void TPSVoordeelAlleAardForm::Controleer()
{
    FChecker->Check(CDSRecords());
}

// --- TPSFietsLeaseForm -----------------------------------------------------------

TPSFietsLeaseForm::TPSFietsLeaseForm(QWidget* parent)
    : TPSPersonaRecordForm(parent, "DSPFietsLease", "FL")
{
    SetCaption(S("PS Steekkaart Fietslease"));
    SetTabCaption(S("Fietslease"));
    TDataSource* ds = DSRecords();
    QWidget* fiche = TSFiche();
    auto* form = new QFormLayout;
    auto* budget = Bewerk(fiche, "EFlexbudget", ds, "FL_FLEXBUDGET");
    auto* kost = Bewerk(fiche, "ELeasekost", ds, "FL_GEVORDERDELEASEKOST");
    auto* begin = Datum(fiche, "EBegindatum", ds, "FL_BEGINDATUMLEASEKOST");
    auto* einde = Datum(fiche, "EEindDatum", ds, "FL_EINDDATUMLEASEKOST");
    auto* periode = new QHBoxLayout;
    periode->addWidget(begin);
    periode->addWidget(einde);
    form->addRow(S("Flexbudget"), budget);
    form->addRow(S("Gevorderde leasekost"), kost);
    form->addRow(S("Begin- einddatum"), periode);
    // The same bit 0 that the base reads for FL_INPERSONA and tests before asking for a message.
    form->addRow(Vlag(fiche, "CBInPersona", "In Persona", ds, "FL_FLAGS", 0));
    FicheLayout()->insertLayout(1, form);
    Persona({LCDienstVerband(), begin, einde, budget, kost});
    // IS_CODE, FL_SCHOOL and FL_INPERSONA are not entered here; the base calculates them from the
    // contract and the flags.
    Kolommen({{"FL_BEGINDATUMLEASEKOST", "Begindatum"},
              {"FL_EINDDATUMLEASEKOST", "Einddatum"},
              {"FL_FLEXBUDGET", "Flexbudget"},
              {"FL_GEVORDERDELEASEKOST", "Gevorderde leasekost"},
              {"IS_CODE", "Code instelling"},
              {"FL_SCHOOL", "School"},
              {"FL_INPERSONA", "In Persona"}});
    AddReportDef(S("Overzicht fietslease"), S("PS_Fietslease.arf"), true);
}

void TPSFietsLeaseForm::MeldingType(TPersonaMeldingTypes& melding, TPersonaIDType& idType)
{
    // A lease has one fixed kind of message, so unlike the benefits it needs no code list.
    // VerwijderIDType returns the same id type, so changes and deletions are reported alike.
    melding = TPersonaMeldingTypes::FietsLeaseMelding;
    idType = TPersonaIDType::FietsLease;
}

int TPSFietsLeaseForm::VerwijderIDType()
{
    return int(TPersonaIDType::FietsLease);
}

void TPSFietsLeaseForm::DoOnGetPrintParams(QStringList& params)
{
    // Identifies the current lease for printing: id 42 gives "FL_ID=42", and a record without an
    // id gives -1. The base adds its own parameters after it.
    params << S("FL_ID=%1").arg(Veld("_ID")->IsNull() ? -1 : Veld("_ID")->AsLargeInt());
    TPSPersonaRecordForm::DoOnGetPrintParams(params);
}
