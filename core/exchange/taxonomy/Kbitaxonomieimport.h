/*
 * Declares the importers for KBI items, one class per kind of item, and the import object that
 * works on the KBI root. TKBIImporter answers for its descendants how an item yields its key and
 * leaves the history steps without effect. On top of it TKBIParameterImporter holds the key and
 * field code shared by the plain code lists, so their classes come from a macro and differ only in
 * name and item class. Tests, test versions and result levels write their own fields and hold a
 * pointer to another importer; house counters have their own fields but no such pointer.
 */
#pragma once
// The KBI taxonomy import: 26 code lists into the adult-education parameter
// table (provider DSPVWOParams, one type code per list) and the tests, test
// versions, result levels and house counters into their own tables. Every
// KBI item is its own key: the registry maps its code (house counters:
// huisLoketId) to the id of its row.

#include "schoolcore_export.h"

#include "exchange/taxonomy/Kbitaxonomie.h"
#include "exchange/taxonomy/Taxonomieimport.h"

class SCHOOLCORE_EXPORT TKBITaxonomieImport : public TTaxonomieImport
{
public:
    // Accepts the general root type, but Taxonomie() casts it to TKBITaxonomie without a check, so
    // the object passed here must be of that class.
    explicit TKBITaxonomieImport(Taxonomie::TTaxonomie* ATaxonomie);
    const TClassInfo& TaxonomieClass() const override;
    Taxonomie::TKBITaxonomie* Taxonomie() const { return static_cast<Taxonomie::TKBITaxonomie*>(FTaxonomie); }
    void DoImport() override;
    TTaxonomieAfterImportAction AfterImportAction() const override
    {
        return TTaxonomieAfterImportAction::aDoAfterKBI;
    }
};

// Concrete importers inherit the empty history step and the null history date, so a new KBI
// importer has to supply only its key and its fields.
class SCHOOLCORE_EXPORT TKBIImporter : public TTaxonomieImporter
{
public:
    using TTaxonomieImporter::TTaxonomieImporter;
    Taxonomie::TSleutel* GetSleutelObject() override;
    void ImportHistoryFields() override {}
    // The braces give a null QDate, for which isNull() is true: there is no history date, as
    // opposed to some early default date.
    QDate GetHistoryDate() override { return {}; }
};

class SCHOOLCORE_EXPORT TKBIParameterImporter : public TKBIImporter
{
public:
    using TKBIImporter::TKBIImporter;
    // Narrows the current item to the type that the shared field code works with. The cast is
    // unchecked, so an item class given to the macro below must derive from TKBICodeNaamType.
    Taxonomie::TKBICodeNaamType* TaxonomieObject() const
    {
        return static_cast<Taxonomie::TKBICodeNaamType*>(FTaxonomieObject);
    }
    void FillSleutelFields() override;
    void ImportFields() override;
};

// The second argument is written without its namespace, because the macro puts Taxonomie:: in
// front of it. The macro also supplies the closing semicolon, so its uses have none. The using
// line needs no public label: inherited constructors keep the access they have in the base class.
#define TAX_DECLARE_KBI_PARAM_IMPORTER(Cls, ItemCls)                                                                 \
    class SCHOOLCORE_EXPORT Cls : public TKBIParameterImporter                                                        \
    {                                                                                                                 \
        TAX_IMPORTER(Cls, Taxonomie::ItemCls)                                                                         \
        using TKBIParameterImporter::TKBIParameterImporter;                                                           \
    };

// This line, for example, gives a class TLeervaardighedenImporter for items of class
// Taxonomie::Tleervaardigheid. Item names must be copied with their exact case; some have a small
// letter after the T.
TAX_DECLARE_KBI_PARAM_IMPORTER(TLeervaardighedenImporter, Tleervaardigheid)
TAX_DECLARE_KBI_PARAM_IMPORTER(TalfabetiseringsNiveausImporter, TalfabetiseringsNiveau)
TAX_DECLARE_KBI_PARAM_IMPORTER(TTalenKennisNiveausImporter, TTalenKennisNiveau)
TAX_DECLARE_KBI_PARAM_IMPORTER(TPerspectievenImporter, TPerspectief)
TAX_DECLARE_KBI_PARAM_IMPORTER(TKBITrajectTypesImporter, TKBITrajectType)
TAX_DECLARE_KBI_PARAM_IMPORTER(TKBISignaalTypesImporter, TKBISignaalType)
TAX_DECLARE_KBI_PARAM_IMPORTER(TSignaalOperatiesImporter, TsignaalOperatie)
TAX_DECLARE_KBI_PARAM_IMPORTER(TTestTypesImporter, TTestType)
TAX_DECLARE_KBI_PARAM_IMPORTER(TGeslotenAanbodImporter, TGeslotenAanbodType)
TAX_DECLARE_KBI_PARAM_IMPORTER(TCentrumSpecifiekeInfosImporter, TCentrumSpecifiekeInfoType)
TAX_DECLARE_KBI_PARAM_IMPORTER(TOefenKansenImporter, TOefenKansType)
TAX_DECLARE_KBI_PARAM_IMPORTER(TOmgevingsFactorenImporter, TOmgevingsFactorType)
TAX_DECLARE_KBI_PARAM_IMPORTER(TMotivatiesImporter, TMotivatieType)
TAX_DECLARE_KBI_PARAM_IMPORTER(TKaapProjectenImporter, TKaapProjectType)
TAX_DECLARE_KBI_PARAM_IMPORTER(TSpecialeVragenImporter, TSpecialeVraagType)
TAX_DECLARE_KBI_PARAM_IMPORTER(TOpvolgingenHvnImporter, TOpvolgingHvnType)
TAX_DECLARE_KBI_PARAM_IMPORTER(TVoorrangCursistenImporter, TVoorrangCursistType)
TAX_DECLARE_KBI_PARAM_IMPORTER(TNicheTrajectenImporter, TNicheTrajectType)
TAX_DECLARE_KBI_PARAM_IMPORTER(TAttestTypesImporter, TAttestType)
TAX_DECLARE_KBI_PARAM_IMPORTER(TVerificatieDocumentTypesImporter, TVerificatieDocumentType)
TAX_DECLARE_KBI_PARAM_IMPORTER(TAfspraakAanwezighedenImporter, TAfspraakAanwezigheidType)
TAX_DECLARE_KBI_PARAM_IMPORTER(TAfsprakenTypesImporter, TAfspraakType)
TAX_DECLARE_KBI_PARAM_IMPORTER(TBehaaldNiveausImporter, TBehaaldNiveau)
TAX_DECLARE_KBI_PARAM_IMPORTER(TRedenenToeleidingImporter, TRedenToeleidingType)
TAX_DECLARE_KBI_PARAM_IMPORTER(TTaalkennisLeesNiveausImporter, TTaalkennisLeesNiveauType)
TAX_DECLARE_KBI_PARAM_IMPORTER(TTrajectStatussenImporter, TTrajectStatus)

class SCHOOLCORE_EXPORT TKBITestImporter : public TKBIImporter
{
    TAX_IMPORTER(TKBITestImporter, Taxonomie::TTest)
public:
    using TKBIImporter::TKBIImporter;
    void SetupImporter() override;
    void FillSleutelFields() override;
    void ImportFields() override;

private:
    // The inherited constructors know nothing of this field, so the initializer is what makes it
    // null at first. Being a raw pointer, it does not free the importer it refers to.
    TTaxonomieImporter* FTestTypes = nullptr;
};

class SCHOOLCORE_EXPORT TTestVersiesImporter : public TKBIImporter
{
    TAX_IMPORTER(TTestVersiesImporter, Taxonomie::TTestVersie)
public:
    using TKBIImporter::TKBIImporter;
    void SetupImporter() override;
    void FillSleutelFields() override;
    void ImportFields() override;

private:
    // Also a non-owning pointer that starts as null; the field of the same name in
    // TResultaatNiveausImporter is a separate one and has to be set separately.
    TTaxonomieImporter* FTesten = nullptr;
};

class SCHOOLCORE_EXPORT TResultaatNiveausImporter : public TKBIImporter
{
    TAX_IMPORTER(TResultaatNiveausImporter, Taxonomie::TResultaatNiveau)
public:
    using TKBIImporter::TKBIImporter;
    void SetupImporter() override;
    void FillSleutelFields() override;
    void ImportFields() override;

private:
    TTaxonomieImporter* FTesten = nullptr;
};

// Derives from TKBIImporter and not from TKBIParameterImporter, so it has no TaxonomieObject()
// that casts to TKBICodeNaamType and must define both its key step and its field step itself.
class SCHOOLCORE_EXPORT THuisloketImporter : public TKBIImporter
{
    TAX_IMPORTER(THuisloketImporter, Taxonomie::THuisLoketType)
public:
    using TKBIImporter::TKBIImporter;
    void FillSleutelFields() override;
    void ImportFields() override;
};
