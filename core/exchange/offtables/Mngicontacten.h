#pragma once
// The department's MNGI contact persons ("MNGI_contactgegevens"): one
// contact (name, e-mail, telephone, mobile) per row, each for one location
// of one institution. Contacts are keyed by their e-mail address (without
// case) and are never deleted; their links to the school's own locations
// are rebuilt from the file at the end of the table: links the file no
// longer gives go, missing ones are added.

#include "schoolcore_export.h"
#include "exchange/offtables/Tableimporter.h"

#include <QString>

#include <memory>
#include <vector>

class TDataSet;
class TField;

// One link: a location of the school and a contact.
class SCHOOLCORE_EXPORT TMNGIContactVestItem
{
public:
    TMNGIContactVestItem(int aVpID, int aMNGIId);

    int VPID() const { return FVPID; }
    int MngiId() const { return FMngiId; }

private:
    int FVPID;
    int FMngiId;
};

// The links found in one run; owns its items.
class SCHOOLCORE_EXPORT TMNGIContactVestList
{
public:
    TMNGIContactVestList();
    ~TMNGIContactVestList();
    TMNGIContactVestList(const TMNGIContactVestList&) = delete;
    TMNGIContactVestList& operator=(const TMNGIContactVestList&) = delete;

    int Count() const { return int(FItems.size()); }
    TMNGIContactVestItem* Items(int index) const { return FItems.at(size_t(index)).get(); }
    TMNGIContactVestItem* Add(int aVpID, int aMNGIId);
    // An item with exactly that location and contact.
    bool HasCombination(int aVpID, int aMNGIId) const;

private:
    std::vector<std::unique_ptr<TMNGIContactVestItem>> FItems;
};

class SCHOOLCORE_EXPORT TMNGIContactgegevens : public TFullCSVTableImporter
{
public:
    using TFullCSVTableImporter::TFullCSVTableImporter;
    ~TMNGIContactgegevens() override;
    static TTableImporterClass StaticClass();
    TTableImporterClass ClassType() const override { return StaticClass(); }

    void PrepareImport(const QString& typeImport, int admgroep) override;
    // Saves the links, then the base work.
    void AfterImportTable() override;
    void InitFields() override;
    void BeforeImportRecord() override;
    bool FindRecord() override;
    QString FindRecordKey() override;
    bool CopyRecord() override;
    void AfterProcessRecord(qint64 aID) override;
    // Adds the link of the record's location, when it is one of the
    // school's.
    void AfterImportRecord() override;
    QString KeyValue() override;

    const TMNGIContactVestList* ContactVestList() const { return FContactVestList.get(); }

private:
    void SaveLinks();

    TDataSet* FcdsVestigingplaats = nullptr;
    TField* FVP_ID = nullptr;
    TField* FVP_DISCIMUSNUMMER = nullptr;
    TField* FSC_INSTELLINGSNUMMER = nullptr;
    TDataSet* fcdsMNGIContactVest = nullptr;
    TField* FMNVP_ID = nullptr;
    TField* FMNVP_MNGICONTACT_FK = nullptr;
    TField* FMNVP_VESTIGINGSPLAATS_FK = nullptr;
    TField* FMNVP_VERANDERDDOOR = nullptr;
    TField* FMNVP_VERANDERDOP = nullptr;
    std::unique_ptr<TMNGIContactVestList> FContactVestList;
    // The contact the current record was stored in; -1 when none.
    qint64 FContactID = -1;

    TField* FMNGI_EMAIL = nullptr;
    TField* FMNGI_GSM = nullptr;
    TField* FMNGI_NAAM = nullptr;
    TField* FMNGI_TELEFOON = nullptr;
    TField* Fnummer_instelling = nullptr;
    TField* Fintern_volgnr_vpl = nullptr;
    TField* Fnaam = nullptr;
    TField* Femail = nullptr;
    TField* Ftelefoon = nullptr;
    TField* Fgsm = nullptr;
};
