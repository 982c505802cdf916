/*
 * Copies a KBI taxonomy into the database, one ImportList call per code list, each naming a
 * provider, a field prefix and optionally a type parameter. Most lists share one provider and
 * differ only in that type; tests, test versions, result levels and house counters have their own.
 * Per item, an importer supplies the key in FillSleutelFields and the remaining values in
 * ImportFields. Importers whose items refer to another list look up that list's importer in
 * SetupImporter and use it to fill the foreign key.
 */
#include "exchange/taxonomy/Kbitaxonomieimport.h"

#include "db/Db.h"

using namespace Taxonomie;

TKBITaxonomieImport::TKBITaxonomieImport(TTaxonomie* ATaxonomie)
    : TTaxonomieImport(ATaxonomie, TKBITaxonomie::StaticClassInfo())
{
}

// Names the same class info that the constructor hands to the base; the two must stay equal,
// because DoImport uses the model as a TKBITaxonomie.
const TClassInfo& TKBITaxonomieImport::TaxonomieClass() const
{
    return TKBITaxonomie::StaticClassInfo();
}

// The lists run in order of reference: TestTypes before Testen, and Testen before TestVersies and
// ResultaatNiveaus, since those importers look up the earlier ones by name. Keep that order when
// adding or moving a list.
void TKBITaxonomieImport::DoImport()
{
    SetupImport();
    // Local guard whose destructor calls DoFinishImport on every way out of the function,
    // including an exception from one of the lists. It is created after SetupImport, so when
    // SetupImport itself throws, DoFinishImport is not called.
    struct TFinish
    {
        TKBITaxonomieImport* Self;
        ~TFinish() { Self->DoFinishImport(); }
    } finish{this};
    TKBITaxonomie* t = Taxonomie();
    const QString prov = QStringLiteral("DSPVWOParams");
    const QString vwa = QStringLiteral("VWA");
    // Builds the parameter text for the shared provider: type("KBILV") gives "Type=KBILV".
    auto type = [](const char* code) { return QStringLiteral("Type=") + QLatin1String(code); };
    ImportList<TLeervaardighedenImporter>(t->Leervaardigheden(), prov, vwa, type("KBILV"));
    ImportList<TalfabetiseringsNiveausImporter>(t->AlfabetiseringsNiveaus(), prov, vwa, type("KBIAN"));
    ImportList<TTalenKennisNiveausImporter>(t->TalenKennisNiveaus(), prov, vwa, type("KBITN"));
    ImportList<TPerspectievenImporter>(t->Perspectieven(), prov, vwa, type("KBIPP"));
    ImportList<TKBITrajectTypesImporter>(t->KBITrajectTypes(), prov, vwa, type("KBITT"));
    ImportList<TKBISignaalTypesImporter>(t->KBISignaalTypes(), prov, vwa, type("KBIST"));
    ImportList<TSignaalOperatiesImporter>(t->SignaalOperaties(), prov, vwa, type("KBISO"));
    ImportList<TTestTypesImporter>(t->TestTypes(), prov, vwa, type("KBIT"));
    ImportList<TGeslotenAanbodImporter>(t->GeslotenAanbod(), prov, vwa, type("KBIGA"));
    ImportList<TCentrumSpecifiekeInfosImporter>(t->CentrumSpecifiekeInfos(), prov, vwa, type("KBICI"));
    ImportList<TOefenKansenImporter>(t->OefenKansen(), prov, vwa, type("KBIOK"));
    ImportList<TOmgevingsFactorenImporter>(t->OmgevingsFactoren(), prov, vwa, type("KBIOF"));
    ImportList<TMotivatiesImporter>(t->Motivaties(), prov, vwa, type("KBIM"));
    ImportList<TKaapProjectenImporter>(t->KaapProjecten(), prov, vwa, type("KBIKP"));
    ImportList<TSpecialeVragenImporter>(t->SpecialeVragen(), prov, vwa, type("KBISV"));
    ImportList<TOpvolgingenHvnImporter>(t->OpvolgingenHvn(), prov, vwa, type("KBIOH"));
    ImportList<TVoorrangCursistenImporter>(t->VoorrangCursisten(), prov, vwa, type("KBIVC"));
    ImportList<TNicheTrajectenImporter>(t->NicheTrajecten(), prov, vwa, type("KBINT"));
    ImportList<TAttestTypesImporter>(t->AttestTypes(), prov, vwa, type("KBIAT"));
    ImportList<TVerificatieDocumentTypesImporter>(t->VerificatieDocumentTypes(), prov, vwa, type("KBIVE"));
    ImportList<TAfspraakAanwezighedenImporter>(t->AfspraakAanwezigheden(), prov, vwa, type("KBIAA"));
    ImportList<TAfsprakenTypesImporter>(t->AfsprakenTypes(), prov, vwa, type("KBIAF"));
    ImportList<TBehaaldNiveausImporter>(t->BehaaldNiveaus(), prov, vwa, type("KBIBN"));
    ImportList<TRedenenToeleidingImporter>(t->RedenenToeleiding(), prov, vwa, type("KBIRT"));
    ImportList<TTaalkennisLeesNiveausImporter>(t->TaalkennisLeesNiveaus(), prov, vwa, type("KBILN"));
    ImportList<TTrajectStatussenImporter>(t->TrajectStatussen(), prov, vwa, type("KBITS"));
    // From here on each list has its own provider and prefix, so the parameter text is empty.
    ImportList<TKBITestImporter>(t->Testen(), QStringLiteral("DSPKBITest"), QStringLiteral("KBT"), QString());
    ImportList<TTestVersiesImporter>(t->TestVersies(), QStringLiteral("DSPKBITESTVERSIE"), QStringLiteral("KBV"),
                                     QString());
    ImportList<TResultaatNiveausImporter>(t->ResultaatNiveaus(), QStringLiteral("DSPKBIResultaatNiveau"),
                                          QStringLiteral("KBN"), QString());
    ImportList<THuisloketImporter>(t->HuisLoketten(), QStringLiteral("DSPHVNHuisloket"), QStringLiteral("HH"),
                                   QString());
}

// The dynamic_cast gives null when the current object is not a TSleutel, or when there is no
// current object.
TSleutel* TKBIImporter::GetSleutelObject()
{
    return dynamic_cast<TSleutel*>(FTaxonomieObject);
}

// The key field is the code alone; the type that tells the lists apart is written in ImportFields.
void TKBIParameterImporter::FillSleutelFields()
{
    SetSleutelField(QStringLiteral("VWA_CODE"), TaxonomieObject()->Code());
}

void TKBIParameterImporter::ImportFields()
{
    TKBICodeNaamType* item = TaxonomieObject();
    SetStringField(QStringLiteral("VWA_Omschrijving"), item->Naam());
    SetStringField(QStringLiteral("VWA_RecordType"), QStringLiteral("O"));
    // Taken by position, not by name, so the type code has to remain the first parameter of the
    // data set; for Motivaties that is KBIM.
    SetStringField(QStringLiteral("VWA_Type"), FCDS->Params().Items(0)->AsString());
    CopyAanvangsEinddatum(QStringLiteral("VWA_Aanvangsdatum"), QStringLiteral("VWA_Einddatum"), item->GeldigVanaf(),
                          item->GeldigTot(), true);
}

// --- tests

void TKBITestImporter::SetupImporter()
{
    // Must have run before ImportFields, which passes this importer along to resolve the test
    // type.
    FTestTypes = DoFindImporter(QStringLiteral("testTypes"));
}

void TKBITestImporter::FillSleutelFields()
{
    // The static_cast has no run-time check: it relies on this importer being used only for a list
    // of TTest items, as DoImport does with Testen.
    SetSleutelField(QStringLiteral("KBT_CODE"), static_cast<TTest*>(FTaxonomieObject)->Code());
}

void TKBITestImporter::ImportFields()
{
    auto* item = static_cast<TTest*>(FTaxonomieObject);
    SetStringField(QStringLiteral("KBT_OMSCHRIJVING"), item->Naam());
    // The item holds only the code of its test type; the code goes in together with the importer
    // of that list, so the column can receive a reference instead of the code text.
    SetPointerField(QStringLiteral("KBT_TESTTYPE_FK"), item->TestTypeCode(), FTestTypes);
    CopyAanvangsEinddatum(QStringLiteral("KBT_GELDIGVAN"), QStringLiteral("KBT_GELDIGTOT"), item->GeldigVanaf(),
                          item->GeldigTot(), true);
}

void TTestVersiesImporter::SetupImporter()
{
    // Looks up the importer of the tests, which DoImport runs just before this list.
    FTesten = DoFindImporter(QStringLiteral("testen"));
}

void TTestVersiesImporter::FillSleutelFields()
{
    SetSleutelField(QStringLiteral("KBV_CODE"), static_cast<TTestVersie*>(FTaxonomieObject)->Code());
}

void TTestVersiesImporter::ImportFields()
{
    auto* item = static_cast<TTestVersie*>(FTaxonomieObject);
    SetStringField(QStringLiteral("KBV_OMSCHRIJVING"), item->Naam());
    // TestCode is the code of the test this version belongs to, not the version's own code, which
    // is the key set above.
    SetPointerField(QStringLiteral("KBV_KBITEST_FK"), item->TestCode(), FTesten);
    CopyAanvangsEinddatum(QStringLiteral("KBV_GELDIGVAN"), QStringLiteral("KBV_GELDIGTOT"), item->GeldigVanaf(),
                          item->GeldigTot(), true);
}

void TResultaatNiveausImporter::SetupImporter()
{
    FTesten = DoFindImporter(QStringLiteral("testen"));
}

void TResultaatNiveausImporter::FillSleutelFields()
{
    SetSleutelField(QStringLiteral("KBN_CODE"), static_cast<TResultaatNiveau*>(FTaxonomieObject)->Code());
}

void TResultaatNiveausImporter::ImportFields()
{
    auto* item = static_cast<TResultaatNiveau*>(FTaxonomieObject);
    SetStringField(QStringLiteral("KBN_OMSCHRIJVING"), item->Naam());
    // Links the level to its test in the same way as a test version does, through the code and the
    // importer found in SetupImporter.
    SetPointerField(QStringLiteral("KBN_KBITEST_FK"), item->TestCode(), FTesten);
    CopyAanvangsEinddatum(QStringLiteral("KBN_GELDIGVAN"), QStringLiteral("KBN_GELDIGTOT"), item->GeldigVanaf(),
                          item->GeldigTot(), true);
}

// --- house counters

void THuisloketImporter::FillSleutelFields()
{
    // Uses the same id as THuisLoketType::SleutelString, so the record key and the item's key text
    // agree.
    SetSleutelField(QStringLiteral("HH_HUISLOKETID"), static_cast<THuisLoketType*>(FTaxonomieObject)->huisLoketId());
}

void THuisloketImporter::ImportFields()
{
    auto* item = static_cast<THuisLoketType*>(FTaxonomieObject);
    // The address can be absent. The five address fields are then still set, each with a null
    // string, and the import of the counter goes on.
    const TAdres* adres = item->Adres();
    SetStringField(QStringLiteral("HH_STRAAT"), adres ? adres->StraatNaam() : QString());
    SetStringField(QStringLiteral("HH_HUISNUMMER"), adres ? adres->HuisNummer() : QString());
    SetStringField(QStringLiteral("HH_BUSNUMMER"), adres ? adres->BusNummer() : QString());
    SetStringField(QStringLiteral("HH_POSTCODE"), adres ? adres->PostCode() : QString());
    SetStringField(QStringLiteral("HH_GEMEENTE"), adres ? adres->GemeenteNaam() : QString());
    // Brings the house id to length 6 with '0' as the fill character; an id that already has six
    // characters needs no fill.
    SetStringField(QStringLiteral("HH_HUISID"), MakeLength(item->huisId(), 6, QLatin1Char('0')));
}
