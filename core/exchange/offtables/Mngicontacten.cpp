/*
 * Imports contact rows from a CSV table and brings the table that links contacts to locations in
 * line with them. BeforeImportRecord clears the contact id, AfterProcessRecord stores it and
 * AfterImportRecord turns it into a link in memory, so the hooks have to run in that order. The
 * link table itself is not touched until AfterImportTable, where SaveLinks compares it with the
 * collected list. PrepareImport must have run before, as it makes the list and fetches both
 * datasets.
 */
#include "exchange/offtables/Mngicontacten.h"

#include "db/Csvdataset.h"
#include "db/Db.h"
#include "exchange/offtables/Offtabellenimporter.h"
#include "rtl/Rtlerrors.h"
#include "types/Dbchecks.h"

#include <QVariantList>

namespace {

// The file marks a missing value with the text "(leeg)", matched here in any letter case and with
// spaces around it. A truly empty cell does not match and is copied like any other value.
bool IsLeeg(const TField* cell)
{
    return cell->AsString().trimmed().compare(QLatin1String("(leeg)"), Qt::CaseInsensitive) == 0;
}

} // namespace

// --- the links ----------------------------------------------------------------------------

TMNGIContactVestItem::TMNGIContactVestItem(int aVpID, int aMNGIId)
    : FVPID(aVpID)
    , FMngiId(aMNGIId)
{
}

TMNGIContactVestList::TMNGIContactVestList() = default;

TMNGIContactVestList::~TMNGIContactVestList() = default;

TMNGIContactVestItem* TMNGIContactVestList::Add(int aVpID, int aMNGIId)
{
    FItems.push_back(std::make_unique<TMNGIContactVestItem>(aVpID, aMNGIId));
    return FItems.back().get();
}

bool TMNGIContactVestList::HasCombination(int aVpID, int aMNGIId) const
{
    for (const auto& item : FItems) {
        if (item->VPID() == aVpID && item->MngiId() == aMNGIId)
            return true;
    }
    return false;
}

// --- the importer ---------------------------------------------------------------------------

TMNGIContactgegevens::~TMNGIContactgegevens() = default;

TTableImporterClass TMNGIContactgegevens::StaticClass()
{
    // The static gives the class info one address for the whole process, which
    // TRegisteredImporters relies on when it compares importer classes by pointer.
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TMNGIContactgegevens>(
        {QStringLiteral("TMNGIContactgegevens"), QStringLiteral("MNGI_contactgegevens"),
         QStringLiteral("MNGI contactgegevens"), QStringLiteral("DSPMNGICONTACT"), QStringLiteral("GEN_MNGICONTACT")});
    return &info;
}

// Starts with an empty link list, dropping one left from an earlier run, and fetches the two
// datasets and the fields that the later hooks use.
void TMNGIContactgegevens::PrepareImport(const QString& typeImport, int admgroep)
{
    TFullCSVTableImporter::PrepareImport(typeImport, admgroep);
    FContactVestList = std::make_unique<TMNGIContactVestList>();
    FcdsVestigingplaats = GetDataset(QStringLiteral("DSPVestigingsplaats"));
    FVP_ID = FcdsVestigingplaats->FieldByName(QStringLiteral("VP_ID"));
    FVP_DISCIMUSNUMMER = FcdsVestigingplaats->FieldByName(QStringLiteral("VP_DISCIMUSNUMMER"));
    FSC_INSTELLINGSNUMMER = FcdsVestigingplaats->FieldByName(QStringLiteral("SC_INSTELLINGSNUMMER"));
    fcdsMNGIContactVest = GetDataset(QStringLiteral("DSPMNGIContactVest"));
    FMNVP_ID = fcdsMNGIContactVest->FieldByName(QStringLiteral("MNVP_ID"));
    FMNVP_MNGICONTACT_FK = fcdsMNGIContactVest->FieldByName(QStringLiteral("MNVP_MNGICONTACT_FK"));
    FMNVP_VESTIGINGSPLAATS_FK = fcdsMNGIContactVest->FieldByName(QStringLiteral("MNVP_VESTIGINGSPLAATS_FK"));
    FMNVP_VERANDERDDOOR = fcdsMNGIContactVest->FieldByName(QStringLiteral("MNVP_VERANDERDDOOR"));
    FMNVP_VERANDERDOP = fcdsMNGIContactVest->FieldByName(QStringLiteral("MNVP_VERANDERDOP"));
    FImporter->SetDatasetProperties(fcdsMNGIContactVest, FMNVP_ID, FMNVP_VERANDERDDOOR, FMNVP_VERANDERDOP);
}

// Two passes: the first deletes stored rows the list lacks, the second appends list items the
// table lacks. With contact 5 stored for locations 1 and 2, and 5 listed for 2 and 3, the link to
// 1 goes, the one to 2 stays untouched and the one to 3 is added.
void TMNGIContactgegevens::SaveLinks()
{
    TDataSet* links = fcdsMNGIContactVest;
    try {
        if (!links->Active())
            links->Open();
        // Delete moves on to the next row by itself: only a kept row calls
        // Next, so two stale links in a row both go.
        links->First();
        while (!links->Eof()) {
            if (FContactVestList->HasCombination(FMNVP_VESTIGINGSPLAATS_FK->AsInteger(),
                                                 FMNVP_MNGICONTACT_FK->AsInteger()))
                links->Next();
            else
                links->Delete();
        }
        for (int i = 0; i < FContactVestList->Count(); ++i) {
            const TMNGIContactVestItem* item = FContactVestList->Items(i);
            // The values must follow the order of the field names, contact first and location
            // second. Both are ints, so a swap would still compile.
            if (links->Locate(QStringLiteral("MNVP_MNGICONTACT_FK;MNVP_VESTIGINGSPLAATS_FK"),
                              QVariantList{item->MngiId(), item->VPID()}))
                continue;
            links->Append();
            // The hook fills the new row's id and change stamps while the row is still being
            // inserted, so it has to come before Post.
            if (FImporter->OnAfterInsertRecord)
                FImporter->OnAfterInsertRecord(QStringLiteral("GEN_MNGICONTACTVEST"), FMNVP_ID, FMNVP_VERANDERDDOOR,
                                               FMNVP_VERANDERDOP);
            FMNVP_MNGICONTACT_FK->SetAsInteger(item->MngiId());
            FMNVP_VESTIGINGSPLAATS_FK->SetAsInteger(item->VPID());
            links->Post();
        }
    } catch (...) {
        // A row still being inserted or edited is discarded before closing, and the exception goes
        // on to the caller.
        if (links->State() == dsInsert || links->State() == dsEdit)
            links->Cancel();
        links->Close();
        throw;
    }
    links->Close();
}

void TMNGIContactgegevens::AfterImportTable()
{
    // Both are set by PrepareImport. Without a list there is nothing to compare with, and the
    // stored links are left alone.
    if (FContactVestList && fcdsMNGIContactVest)
        SaveLinks();
    if (FcdsVestigingplaats)
        FcdsVestigingplaats->Close();
    FContactVestList.reset();
    TFullCSVTableImporter::AfterImportTable();
}

void TMNGIContactgegevens::InitFields()
{
    FID = FDataset->FieldByName(QStringLiteral("MNGI_ID"));
    FChangedBy = FDataset->FieldByName(QStringLiteral("MNGI_VERANDERDDOOR"));
    FChangedOn = FDataset->FieldByName(QStringLiteral("MNGI_VERANDERDOP"));
    FMNGI_EMAIL = FDataset->FieldByName(QStringLiteral("MNGI_EMAIL"));
    FMNGI_GSM = FDataset->FieldByName(QStringLiteral("MNGI_GSM"));
    FMNGI_NAAM = FDataset->FieldByName(QStringLiteral("MNGI_NAAM"));
    FMNGI_TELEFOON = FDataset->FieldByName(QStringLiteral("MNGI_TELEFOON"));
    Fnummer_instelling = CsvField(QStringLiteral("nummer_instelling"));
    Fintern_volgnr_vpl = CsvField(QStringLiteral("intern_volgnr_vpl"));
    Fnaam = CsvField(QStringLiteral("naam"));
    Femail = CsvField(QStringLiteral("email"));
    Ftelefoon = CsvField(QStringLiteral("telefoon"));
    Fgsm = CsvField(QStringLiteral("gsm"));
}

void TMNGIContactgegevens::BeforeImportRecord()
{
    // Without the reset, a failed record would link the previous record's contact to its own
    // location.
    FContactID = -1;
}

bool TMNGIContactgegevens::FindRecord()
{
    return FDataset->Locate(QStringLiteral("MNGI_EMAIL"), Femail->AsString(), loCaseInsensitive);
}

QString TMNGIContactgegevens::FindRecordKey()
{
    return QStringLiteral("MNGI_EMAIL");
}

bool TMNGIContactgegevens::CopyRecord()
{
    CopyString(Femail, FMNGI_EMAIL);
    // A marked name becomes "Onbekend", whereas a marked mobile or telephone number is cleared, so
    // an existing contact loses a number the file no longer gives.
    if (IsLeeg(Fnaam))
        CopyString(QStringLiteral("Onbekend"), FMNGI_NAAM);
    else
        CopyString(Fnaam, FMNGI_NAAM);
    if (IsLeeg(Fgsm))
        ClearField(FMNGI_GSM);
    else
        CopyString(Fgsm, FMNGI_GSM);
    if (IsLeeg(Ftelefoon))
        ClearField(FMNGI_TELEFOON);
    else
        CopyString(Ftelefoon, FMNGI_TELEFOON);
    return true;
}

void TMNGIContactgegevens::AfterProcessRecord(qint64 aID)
{
    FContactID = aID;
}

void TMNGIContactgegevens::AfterImportRecord()
{
    // The contact of this record: stored now or found unchanged; a record
    // that failed has none and links nothing.
    if (FContactID == -1 || !FContactVestList)
        return;
    // The location is looked up by text, so both numbers from the file go through AddZero, with 6
    // and 3, before they are compared.
    const QString instelling = Dbchecks::AddZero(Fnummer_instelling->AsString(), 6);
    const QString vestiging = Dbchecks::AddZero(Fintern_volgnr_vpl->AsString(), 3);
    if (instelling.isEmpty() || vestiging.isEmpty())
        return;
    if (!FcdsVestigingplaats->Locate(QStringLiteral("SC_INSTELLINGSNUMMER;VP_DISCIMUSNUMMER"),
                                     QVariantList{instelling, vestiging}))
        return;
    const int vpID = FVP_ID->AsInteger();
    const int contactID = int(FContactID);
    if (!FContactVestList->HasCombination(vpID, contactID))
        FContactVestList->Add(vpID, contactID);
}

QString TMNGIContactgegevens::KeyValue()
{
    return Femail->AsString();
}
