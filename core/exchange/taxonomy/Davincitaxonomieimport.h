/*
 * Declares the entry point and the importers that turn taxonomy items into stored rows.
 * TAX_IMPORTER pairs an importer with the item class it reads, and the importer supplies the
 * varying steps by overriding hooks for setup, filtering, key fields, plain fields and history
 * fields. Where a row refers to other lists, its importer keeps pointers to the importers of those
 * lists, so these must have run before it. Trainings and training areas take two passes over the
 * same item class: one importer for the item itself, another for its dated versions. Importers
 * whose rows carry no key recognise a stored row by comparing its fields.
 */
#pragma once
// The adult-education taxonomy import: the flat code lists into the
// parameter table (provider DSPVWOParams, one type code per list), then the
// places of establishment, tariffs (one row per tariff version), countries
// and training areas with their dated history rows. Every list comes after
// the lists whose codes it refers to.

#include "schoolcore_export.h"

#include "exchange/taxonomy/Davincitaxonomie.h"
#include "exchange/taxonomy/Taxonomieimport.h"

class SCHOOLCORE_EXPORT TDavinciTaxonomieImport : public TTaxonomieImport
{
public:
    // Accepts the base taxonomy type, although Taxonomie() later casts it down without a check.
    // The object passed in must therefore really be a TDavinciTaxonomie; the compiler won't reject
    // another kind.
    explicit TDavinciTaxonomieImport(Taxonomie::TTaxonomie* ATaxonomie);
    const TClassInfo& TaxonomieClass() const override;
    // Hides the base pointer behind its concrete type. static_cast does no runtime test, so a
    // wrong object gives undefined behaviour here rather than a null result.
    Taxonomie::TDavinciTaxonomie* Taxonomie() const
    {
        return static_cast<Taxonomie::TDavinciTaxonomie*>(FTaxonomie);
    }
    void DoImport() override;
    // Selects the follow-up for the import as a whole. Single importers can ask for their own
    // follow-up through GetAfterImportAction.
    TTaxonomieAfterImportAction AfterImportAction() const override
    {
        return TTaxonomieAfterImportAction::aDoAfterDavinci;
    }
};

// Base of the importers of this import: the key code of the current item.
class SCHOOLCORE_EXPORT TDavinciImporter : public TTaxonomieImporter
{
public:
    using TTaxonomieImporter::TTaxonomieImporter;
    // Empty so that importers without dated rows need not implement it. TTarievenImporter replaces
    // both this and GetHistoryDate.
    void ImportHistoryFields() override {}
    // A default-constructed QDate is null and invalid, which stands for "no history date" here.
    // Code that uses the result has to test isValid() before comparing or storing it.
    QDate GetHistoryDate() override { return {}; }

protected:
    QString SleutelCode() const;
    Taxonomie::TDavinciTaxonomie* Model() const;
};

// Shared body of the flat code lists: key and common fields are handled once here, and a list that
// stores something more overrides ImportExtraFields instead of ImportFields.
class SCHOOLCORE_EXPORT TParameterImporter : public TDavinciImporter
{
public:
    using TDavinciImporter::TDavinciImporter;
    // Narrows the current item to the common shape of the flat lists: code key, start date and
    // description. The cast is unchecked, so an item class paired with a TParameterImporter
    // descendant has to derive from this type.
    Taxonomie::TCodeSleutel_AanvangsDatumOmschrijving* TaxonomieObject() const
    {
        return static_cast<Taxonomie::TCodeSleutel_AanvangsDatumOmschrijving*>(FTaxonomieObject);
    }
    void FillSleutelFields() override;
    void ImportFields() override;
    // Does nothing by default, which suits the lists generated by the macro below. The exemption
    // grounds and the funding sources override it.
    virtual void ImportExtraFields() {}
};

// Generates a complete importer class for a flat list that needs no code of its own. The macro
// adds the Taxonomie:: prefix itself, so ItemCls is passed unqualified: (TTaalTypesImporter,
// TTaalType) gives a class bound to Taxonomie::TTaalType. No access label is needed before the
// using line, since inherited constructors keep the access they have in the base class.
#define TAX_DECLARE_PARAM_IMPORTER(Cls, ItemCls)                                                                     \
    class SCHOOLCORE_EXPORT Cls : public TParameterImporter                                                           \
    {                                                                                                                 \
        TAX_IMPORTER(Cls, Taxonomie::ItemCls)                                                                         \
        using TParameterImporter::TParameterImporter;                                                                 \
    };

// Both names are spelled out because one can't be derived from the other by a fixed rule:
// TVerificatieMotiveringTypesImporter, for example, goes with TVerificatieMotiveringsType. The
// closing semicolon comes from the macro, so the lines have none.
TAX_DECLARE_PARAM_IMPORTER(TCentrumTypesImporter, TCentrumTypes_CentrumType)
TAX_DECLARE_PARAM_IMPORTER(TErkenningstypesImporter, TErkenningsType)
TAX_DECLARE_PARAM_IMPORTER(TTrajectTypesImporter, TTrajectType)
TAX_DECLARE_PARAM_IMPORTER(TStudiebewijsTypesImporter, TStudiebewijsType)
TAX_DECLARE_PARAM_IMPORTER(TDerdeBetalerRegelingTypesImporter, TDerdeBetalerRegelingType)
TAX_DECLARE_PARAM_IMPORTER(TModuleTypesImporter, TModuleType)
TAX_DECLARE_PARAM_IMPORTER(TISCEDNiveauTypesImporter, TISCEDNiveauType)
TAX_DECLARE_PARAM_IMPORTER(TVlaamsKwalificatieNiveauTypesImporter, TVlaamsKwalificatieNiveauType)
TAX_DECLARE_PARAM_IMPORTER(TTaalTypesImporter, TTaalType)
TAX_DECLARE_PARAM_IMPORTER(TOnderwijsVormTypesImporter, TOnderwijsVormType)
TAX_DECLARE_PARAM_IMPORTER(TOrganisatieVormTypesImporter, TOrganisatieVormType)
TAX_DECLARE_PARAM_IMPORTER(TEvaluatieResultaatTypesImporter, TEvaluatieResultaatType)
TAX_DECLARE_PARAM_IMPORTER(THoogstBehaaldeDiplomaTypesImporter, THoogstBehaaldeDiplomaType)
TAX_DECLARE_PARAM_IMPORTER(TToelatingsVoorwaardeTypesImporter, TToelatingsVoorwaardeType)
TAX_DECLARE_PARAM_IMPORTER(TPlaatsingsWeigeringTypeTypesImporter, TPlaatsingsWeigeringTypeType)
TAX_DECLARE_PARAM_IMPORTER(TPlaatsingsStatusTypesImporter, TPlaatsingsStatusType)
TAX_DECLARE_PARAM_IMPORTER(TWerkRitmeTypesImporter, TWerkRitmeType)
TAX_DECLARE_PARAM_IMPORTER(TWerkSituatieTypesImporter, TWerkSituatieType)
TAX_DECLARE_PARAM_IMPORTER(TPlafondTypesImporter, TPlafondType)
TAX_DECLARE_PARAM_IMPORTER(TVerblijfsDocumentTypesImporter, TVerblijfsDocumentType)
TAX_DECLARE_PARAM_IMPORTER(TVerblijfsRedenTypesImporter, TVerblijfsRedenType)
TAX_DECLARE_PARAM_IMPORTER(TStopzettingsMotivatieTypesImporter, TStopzettingsMotivatieType)
TAX_DECLARE_PARAM_IMPORTER(TVerificatieBeslissingTypesImporter, TVerificatieBeslissingType)
TAX_DECLARE_PARAM_IMPORTER(TVerificatieMotiveringTypesImporter, TVerificatieMotiveringsType)
TAX_DECLARE_PARAM_IMPORTER(TGeslachtTypesImporter, TGeslachtType)
TAX_DECLARE_PARAM_IMPORTER(TGewenstLesMomentTypesImporter, TGewenstLesMomentType)
TAX_DECLARE_PARAM_IMPORTER(TLesPlaatsTypesImporter, TLesPlaatsType)
TAX_DECLARE_PARAM_IMPORTER(TNationaliteitTypesImporter, TNationaliteitType)
TAX_DECLARE_PARAM_IMPORTER(TNaceCodeTypesImporter, TNaceCodeType)
TAX_DECLARE_PARAM_IMPORTER(TParitairComiteTypesImporter, TParitairComiteType)
TAX_DECLARE_PARAM_IMPORTER(TParticipatieStatusTypesImporter, TParticipatieStatusType)
TAX_DECLARE_PARAM_IMPORTER(TStatusOpzoekingsCyclusTypesImporter, TStatusOpzoekingsCyclusType)
TAX_DECLARE_PARAM_IMPORTER(TVerificatieStatusTypesImporter, TVerificatieStatusType)
TAX_DECLARE_PARAM_IMPORTER(TVerificatieStudiebewijsBeslissingTypesImporter, TVerificatieStudiebewijsBeslissingType)
TAX_DECLARE_PARAM_IMPORTER(TVerificatieStudiebewijsMotiveringTypesImporter, TVerificatieStudiebewijsMotiveringType)
TAX_DECLARE_PARAM_IMPORTER(TArbeidsstatuutTypesImporter, TArbeidsstatuutType)
TAX_DECLARE_PARAM_IMPORTER(TDiplomaSecundairOnderwijsInLedStatusTypesImporter,
                           TDiplomaSecundairOnderwijsInLedStatusType)
TAX_DECLARE_PARAM_IMPORTER(TDiplomaSecundairOnderwijsStatusTypesImporter, TDiplomaSecundairOnderwijsStatusType)
TAX_DECLARE_PARAM_IMPORTER(TWerkzoekendestatusTypesImporter, TWerkzoekendestatusType)
TAX_DECLARE_PARAM_IMPORTER(TSignaalTypesImporter, TSignaalType)
TAX_DECLARE_PARAM_IMPORTER(TSoortOverdrachtTypesImporter, TSoortOverdrachtType)
TAX_DECLARE_PARAM_IMPORTER(TBeroepsKwalificatieTypesImporter, TBeroepsKwalificatieType)
TAX_DECLARE_PARAM_IMPORTER(TVOVTypesImporter, TVOVType)

// VWA_Extra: the exemption ground's own code.
class SCHOOLCORE_EXPORT TVrijstellingsgrondTypesImporter : public TParameterImporter
{
    TAX_IMPORTER(TVrijstellingsgrondTypesImporter, Taxonomie::TVrijstellingsgrondType)
public:
    using TParameterImporter::TParameterImporter;
    void ImportExtraFields() override;
};

// VWA_Extra: "J" for a fundable source, else "N".
class SCHOOLCORE_EXPORT TFinancieringsBronTypesImporter : public TParameterImporter
{
    TAX_IMPORTER(TFinancieringsBronTypesImporter, Taxonomie::TFinancieringsBronType)
public:
    using TParameterImporter::TParameterImporter;
    void ImportExtraFields() override;
};

// Derives from TDavinciImporter directly, not from TParameterImporter, and so fills its key and
// fields itself. Changes to the shared handling of the flat lists don't reach it.
class SCHOOLCORE_EXPORT TDecreetImporter : public TDavinciImporter
{
    TAX_IMPORTER(TDecreetImporter, Taxonomie::TDecreet)
public:
    using TDavinciImporter::TDavinciImporter;
    void FillSleutelFields() override;
    void ImportFields() override;
};

class SCHOOLCORE_EXPORT TOpleidingsTypeImporter : public TDavinciImporter
{
    TAX_IMPORTER(TOpleidingsTypeImporter, Taxonomie::TOpleidingsType)
public:
    using TDavinciImporter::TDavinciImporter;
    void FillSleutelFields() override;
    void ImportFields() override;
};

class SCHOOLCORE_EXPORT TVWOVestigingsplaatsImporter : public TDavinciImporter
{
    TAX_IMPORTER(TVWOVestigingsplaatsImporter, Taxonomie::TVestigingsPlaats)
public:
    using TDavinciImporter::TDavinciImporter;
    // The destructor is declared here and given its body out of line, because deleting
    // CDSInstelling requires TImportDataset to be a complete type at that point.
    ~TVWOVestigingsplaatsImporter() override;
    void SetupImporter() override;
    // Decides per item whether it is imported, so a place of establishment in the source doesn't
    // necessarily lead to a stored row.
    bool NeedImport() override;
    void FillSleutelFields() override;
    void ImportFields() override;

private:
    // Owned by this importer and released with it, unlike the raw importer pointers in the other
    // classes.
    std::unique_ptr<TImportDataset> CDSInstelling;
};

// The one descendant of TDavinciImporter here that works with history: it returns a date of its
// own and fills history fields, next to the ordinary key and fields.
class SCHOOLCORE_EXPORT TTarievenImporter : public TDavinciImporter
{
    TAX_IMPORTER(TTarievenImporter, Taxonomie::TTarief)
public:
    using TDavinciImporter::TDavinciImporter;
    void SetupImporter() override;
    void FillSleutelFields() override;
    QDate GetHistoryDate() override;
    void ImportFields() override;
    void ImportHistoryFields() override;

private:
    // Null until assigned, and not deleted by this class. It has to be set before a tariff that
    // refers to a centre type is imported.
    TTaxonomieImporter* FCentrumtypes = nullptr;
};

class SCHOOLCORE_EXPORT TLandImporter : public TDavinciImporter
{
    TAX_IMPORTER(TLandImporter, Taxonomie::TLand)
public:
    using TDavinciImporter::TDavinciImporter;
    void FillSleutelFields() override;
    void ImportFields() override;
};

// Stores the area itself under its key. The dated versions follow in
// TOpleidingsGebiedHistImporter, which reads the same item class and looks back at the areas
// stored here.
class SCHOOLCORE_EXPORT TOpleidingsGebiedenImporter : public TDavinciImporter
{
    TAX_IMPORTER(TOpleidingsGebiedenImporter, Taxonomie::TOpleidingsGebied)
public:
    using TDavinciImporter::TDavinciImporter;
    void SetupImporter() override;
    void FillSleutelFields() override;
    void ImportFields() override;

private:
    TTaxonomieImporter* FOpleidingstype = nullptr;
};

// One row per version that is not cancelled; a version already stored (same
// area, same start) is updated, not written again.
class SCHOOLCORE_EXPORT TOpleidingsGebiedHistImporter : public THistImporter
{
    TAX_IMPORTER(TOpleidingsGebiedHistImporter, Taxonomie::TOpleidingsGebied)
public:
    using THistImporter::THistImporter;
    void SetupImporter() override;
    bool NeedImport() override;
    // Left empty because a version has no key of its own; LocateWithoutSleutel takes over the task
    // of finding an existing row.
    void FillSleutelFields() override {}
    QDate GetHistoryDate() override { return {}; }
    void ImportFields() override;
    void ImportHistoryFields() override;
    // Requests a follow-up for this list alone, apart from the one for the import as a whole.
    TTaxonomieAfterImportAction GetAfterImportAction() const override
    {
        return TTaxonomieAfterImportAction::aDoAfterImportOpleidingsgebiedHist;
    }

protected:
    // Finds the stored version by area and start date. Importing area A with start 2020-09-01
    // twice leaves one row, updated the second time; the same area with start 2021-09-01 gets a
    // second row.
    bool LocateWithoutSleutel() override;
    // Belongs together with the empty FillSleutelFields and with LocateWithoutSleutel. Change the
    // three as one, or repeated imports can no longer match rows properly.
    bool KeylessRows() const override { return true; }

private:
    // A version refers to three other lists, so recognitions, areas and tariffs must be imported
    // before the area history.
    TTaxonomieImporter* FErkenning = nullptr;
    TTaxonomieImporter* FOpleidingsgebied = nullptr;
    TTaxonomieImporter* FTarieven = nullptr;
};

class SCHOOLCORE_EXPORT TModulesImporter : public TDavinciImporter
{
    TAX_IMPORTER(TModulesImporter, Taxonomie::TModule)
public:
    using TDavinciImporter::TDavinciImporter;
    void SetupImporter() override;
    void FillSleutelFields() override;
    void ImportFields() override;

private:
    // References to three code lists, each null until assigned. Those lists come earlier in the
    // import, so that their codes can be resolved when a module is written.
    TTaxonomieImporter* FDerdeBetaler = nullptr;
    TTaxonomieImporter* FStudieBewijs = nullptr;
    TTaxonomieImporter* FModuleType = nullptr;
};

class SCHOOLCORE_EXPORT TModuleVariantenImporter : public TDavinciImporter
{
    TAX_IMPORTER(TModuleVariantenImporter, Taxonomie::TModuleVariant)
public:
    using TDavinciImporter::TDavinciImporter;
    void SetupImporter() override;
    void FillSleutelFields() override;
    void ImportFields() override;

private:
    // A variant points to its module and its trajectory, so the modules must already be stored
    // when variants are imported.
    TTaxonomieImporter* FModule = nullptr;
    TTaxonomieImporter* FTraject = nullptr;
};

class SCHOOLCORE_EXPORT TOpleidingenImporter : public TDavinciImporter
{
    TAX_IMPORTER(TOpleidingenImporter, Taxonomie::TOpleiding)
public:
    using TDavinciImporter::TDavinciImporter;
    ~TOpleidingenImporter() override;
    void SetupImporter() override;
    void FillSleutelFields() override;
    void ImportFields() override;

private:
    // Handles a whole list of codes for one field. It returns nothing, so a caller can't tell from
    // the call whether a code was left unresolved.
    void SetOpleidingIDList(const QString& AField, const QStringList& ACodes);

    TTaxonomieImporter* FISCED = nullptr;
    TTaxonomieImporter* FOnderwijsvorm = nullptr;
    TTaxonomieImporter* FOrganisatievorm = nullptr;
    TTaxonomieImporter* FTaal = nullptr;
    TTaxonomieImporter* FVlaamsKwal = nullptr;
    // Two source datasets owned by this importer; the out-of-line destructor releases them.
    std::unique_ptr<TImportDataset> CDSOffOpleiding;
    std::unique_ptr<TImportDataset> CDSVWOOpleiding;
    // The ids start at -1, so a -1 still present while rows are written means that no id was
    // filled in, and it should not be mistaken for a real reference.
    int IDVWOVNvt = -1;
    int IDVWTANvt = -1;
    int IDVWKNNvt = -1;
    int IDVWINDef = -1;
    int IDVWGVDef = -1;
};

// One row per version, sorted oldest first; a version already stored (same
// training, same start) is updated, not written again.
class SCHOOLCORE_EXPORT TOpleidingHistImporter : public THistImporter
{
    // Reads the same item class as TOpleidingenImporter, but writes versions instead of the
    // training itself. It doesn't override NeedImport, so unlike the area history it adds no
    // filter of its own.
    TAX_IMPORTER(TOpleidingHistImporter, Taxonomie::TOpleiding)
public:
    using THistImporter::THistImporter;
    void SetupImporter() override;
    void FillSleutelFields() override {}
    QDate GetHistoryDate() override { return {}; }
    void ImportFields() override;
    void ImportHistoryFields() override;
    TTaxonomieAfterImportAction GetAfterImportAction() const override
    {
        return TTaxonomieAfterImportAction::aDoAfterImportOpleidingHist;
    }

protected:
    // Matches on training and start date together. Two versions of one training with different
    // start dates stay two rows, while a repeated start date updates the existing one.
    bool LocateWithoutSleutel() override;
    bool KeylessRows() const override { return true; }

private:
    // The training must be stored before its versions, and so must the tariffs, areas,
    // professional qualifications and VOV codes a version can refer to.
    TTaxonomieImporter* FOpleiding = nullptr;
    TTaxonomieImporter* FTarieven = nullptr;
    TTaxonomieImporter* FOpleidingsgebied = nullptr;
    TTaxonomieImporter* FBeroepskwalificatie = nullptr;
    TTaxonomieImporter* FVOV = nullptr;
};

class SCHOOLCORE_EXPORT TOpleidingsVariantenImporter : public TDavinciImporter
{
    TAX_IMPORTER(TOpleidingsVariantenImporter, Taxonomie::TOpleidingsVariant)
public:
    using TDavinciImporter::TDavinciImporter;
    void SetupImporter() override;
    void FillSleutelFields() override;
    void ImportFields() override;

private:
    // Trajectory, training and certificate type are looked up through these, which places the
    // training variants after the trainings.
    TTaxonomieImporter* FTraject = nullptr;
    TTaxonomieImporter* FOpleiding = nullptr;
    TTaxonomieImporter* FStudiebewijs = nullptr;
};

// Only for the school's own places of establishment; an existing row (same
// training, place and start date) is updated, not written again.
class SCHOOLCORE_EXPORT TVWOOFFOpleidingsbevoegdheidImporter : public TDavinciImporter
{
    TAX_IMPORTER(TVWOOFFOpleidingsbevoegdheidImporter, Taxonomie::TOpleidingsBevoegdheid)
public:
    using TDavinciImporter::TDavinciImporter;
    void SetupImporter() override;
    bool NeedImport() override;
    // There is no key object for these rows, hence null. Code that asks for it must be ready for
    // that, and the key fields stay unfilled.
    Taxonomie::TSleutel* GetSleutelObject() override { return nullptr; }
    void FillSleutelFields() override {}
    void ImportFields() override;
    TTaxonomieAfterImportAction GetAfterImportAction() const override
    {
        return TTaxonomieAfterImportAction::aDoAfterImportVWOOpleidingsBevoegdheden;
    }

protected:
    // Compares training, place and start date. One training starting on the same day at two places
    // therefore gives two rows; leaving the place out of the comparison would merge them.
    bool LocateWithoutSleutel() override;
    bool KeylessRows() const override { return true; }

private:
    TTaxonomieImporter* FVestigingsplaatsen = nullptr;
    TTaxonomieImporter* FOpleiding = nullptr;
    // Place codes kept per importer. TVWOOFFLesplaatImporter has a separate list of the same name,
    // so filling one does not fill the other.
    QStringList FMyVPCodes;
};

class SCHOOLCORE_EXPORT TModuleVariantInOpleidingsVariantenImporter : public TDavinciImporter
{
    TAX_IMPORTER(TModuleVariantInOpleidingsVariantenImporter, Taxonomie::TModuleVariantInOpleidingsVariant)
public:
    using TDavinciImporter::TDavinciImporter;
    void SetupImporter() override;
    void FillSleutelFields() override;
    void ImportFields() override;

private:
    // Each row links a module variant to a training variant, so both lists must be imported before
    // this one.
    TTaxonomieImporter* FModuleVarianten = nullptr;
    TTaxonomieImporter* FOpleidingVarianten = nullptr;
};

class SCHOOLCORE_EXPORT TVerdiendStudiebewijsTypesImporter : public TDavinciImporter
{
    TAX_IMPORTER(TVerdiendStudiebewijsTypesImporter, Taxonomie::TVerdiendStudiebewijsType)
public:
    using TDavinciImporter::TDavinciImporter;
    void SetupImporter() override;
    void FillSleutelFields() override;
    void ImportFields() override;
    TTaxonomieAfterImportAction GetAfterImportAction() const override
    {
        return TTaxonomieAfterImportAction::aDoAfterImportVerdiendStudiebewijsTypes;
    }

private:
    // Refers to the certificate types and the training variants; both have to be present before
    // these rows can be linked.
    TTaxonomieImporter* FStudiebewijsTypes = nullptr;
    TTaxonomieImporter* FOpleidingsVariant = nullptr;
};

// Lesson places of the school's own places of establishment. The
// municipality is chosen by comparing the rows' values in code.
class SCHOOLCORE_EXPORT TVWOOFFLesplaatImporter : public TDavinciImporter
{
    TAX_IMPORTER(TVWOOFFLesplaatImporter, Taxonomie::TLesPlaats)
public:
    using TDavinciImporter::TDavinciImporter;
    ~TVWOOFFLesplaatImporter() override;
    void SetupImporter() override;
    // Runs per item and can leave out lesson places, in line with the restriction to the school's
    // own establishments.
    bool NeedImport() override;
    void FillSleutelFields() override;
    void ImportFields() override;

private:
    // GMFilter: only the municipalities of record type "O" count.
    bool GMFilter() const;

    TTaxonomieImporter* FVestigingsplaatsen = nullptr;
    TTaxonomieImporter* FLesplaatsTypes = nullptr;
    // Owned set of municipalities from which the match is picked. GMFilter tests one row at a time
    // and takes no argument, so its answer depends on the importer's current state.
    std::unique_ptr<TImportDataset> CDSGemeente;
    int IDVWLPDef = -1;
    // Starts at 0, whereas IDVWLPDef starts at -1; a test for "not filled in yet" therefore
    // differs between the two.
    int IDGEMONBEKEND = 0;
    QStringList FMyVPCodes;
};
