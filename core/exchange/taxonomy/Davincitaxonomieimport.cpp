/*
 * Copies the lists of a TDavinciTaxonomie into database rows. DoImport runs one importer per
 * ImportList call in a fixed order; the simple code lists share one provider and table prefix,
 * while the larger lists have a provider of their own. In general an importer resolves its lookups
 * in SetupImporter, identifies a row through FillSleutelFields or LocateWithoutSleutel, and writes
 * columns in ImportFields or ImportHistoryFields. References between lists become row ids through
 * the importers that DoFindImporter returns, so a list has to be imported before the lists that
 * refer to it. NeedImport limits some lists to what concerns the own school.
 */
#include "exchange/taxonomy/Davincitaxonomieimport.h"

#include "db/Db.h"

#include <algorithm>

using namespace Taxonomie;

TDavinciTaxonomieImport::TDavinciTaxonomieImport(TTaxonomie* ATaxonomie)
    : TTaxonomieImport(ATaxonomie, TDavinciTaxonomie::StaticClassInfo())
{
}

const TClassInfo& TDavinciTaxonomieImport::TaxonomieClass() const
{
    return TDavinciTaxonomie::StaticClassInfo();
}

// Runs the whole import in dependency order: code lists first, then places, tariffs, countries,
// areas, modules and trainings, and finally the lists that link those together. When adding a
// list, put it after every list its SetupImporter asks for with DoFindImporter. For example, the
// tariffs need CentrumTypes, and the training history needs areas, tariffs and trainings.
void TDavinciTaxonomieImport::DoImport()
{
    SetupImport();
    // A local guard whose destructor calls DoFinishImport, so the import is also finished when one
    // of the lists below throws. It is created after SetupImport, which means that a failing setup
    // does not trigger the finish step.
    struct TFinish
    {
        TDavinciTaxonomieImport* Self;
        ~TFinish() { Self->DoFinishImport(); }
    } finish{this};
    TDavinciTaxonomie* t = Taxonomie();
    const QString prov = QStringLiteral("DSPVWOParams");
    const QString vwa = QStringLiteral("VWA");
    // Builds the parameter text for a code list, for example "Type=VWCT". The code lists share
    // provider and prefix, so this text is what tells them apart. TParameterImporter,
    // TDecreetImporter and TOpleidingsTypeImporter write the dataset's first parameter to
    // VWA_Type, so the type has to stay the first parameter.
    auto type = [](const char* code) { return QStringLiteral("Type=") + QLatin1String(code); };
    ImportList<TCentrumTypesImporter>(t->CentrumTypes(), prov, vwa, type("VWCT"));
    ImportList<TErkenningstypesImporter>(t->ErkenningsTypes(), prov, vwa, type("VWEK"));
    ImportList<TTrajectTypesImporter>(t->TrajectTypes(), prov, vwa, type("VWTT"));
    ImportList<TStudiebewijsTypesImporter>(t->StudiebewijsTypes(), prov, vwa, type("VWST"));
    ImportList<TDerdeBetalerRegelingTypesImporter>(t->DerdeBetalerRegelingTypes(), prov, vwa, type("VWDB"));
    ImportList<TModuleTypesImporter>(t->ModuleTypes(), prov, vwa, type("VWMT"));
    ImportList<TISCEDNiveauTypesImporter>(t->ISCEDNiveauTypes(), prov, vwa, type("VWIN"));
    ImportList<TVlaamsKwalificatieNiveauTypesImporter>(t->VlaamsKwalificatieNiveauTypes(), prov, vwa, type("VWKN"));
    ImportList<TVrijstellingsgrondTypesImporter>(t->VrijstellingsgrondTypes(), prov, vwa, type("VWVG"));
    ImportList<TTaalTypesImporter>(t->TaalTypes(), prov, vwa, type("VWTA"));
    ImportList<TOnderwijsVormTypesImporter>(t->OnderwijsVormTypes(), prov, vwa, type("VWOV"));
    ImportList<TOrganisatieVormTypesImporter>(t->OrganisatieVormTypes(), prov, vwa, type("VWGV"));
    ImportList<TEvaluatieResultaatTypesImporter>(t->EvaluatieResultaatTypes(), prov, vwa, type("VWER"));
    ImportList<THoogstBehaaldeDiplomaTypesImporter>(t->HoogstBehaaldeDiplomaTypes(), prov, vwa, type("VWHD"));
    ImportList<TToelatingsVoorwaardeTypesImporter>(t->ToelatingsVoorwaardeTypes(), prov, vwa, type("VWTV"));
    ImportList<TPlaatsingsWeigeringTypeTypesImporter>(t->PlaatsingsWeigeringTypeTypes(), prov, vwa, type("VWPW"));
    ImportList<TPlaatsingsStatusTypesImporter>(t->PlaatsingsStatusTypes(), prov, vwa, type("VWPS"));
    ImportList<TWerkRitmeTypesImporter>(t->WerkRitmeTypes(), prov, vwa, type("VWWR"));
    ImportList<TWerkSituatieTypesImporter>(t->WerkSituatieTypes(), prov, vwa, type("VWWS"));
    ImportList<TPlafondTypesImporter>(t->PlafondTypes(), prov, vwa, type("VWPO"));
    ImportList<TVerblijfsDocumentTypesImporter>(t->VerblijfsDocumentTypes(), prov, vwa, type("VWVD"));
    ImportList<TVerblijfsRedenTypesImporter>(t->VerblijfsRedenTypes(), prov, vwa, type("VWVR"));
    ImportList<TStopzettingsMotivatieTypesImporter>(t->StopzettingsMotivatieTypes(), prov, vwa, type("VWSM"));
    ImportList<TVerificatieBeslissingTypesImporter>(t->VerificatieBeslissingTypes(), prov, vwa, type("VWVB"));
    ImportList<TVerificatieMotiveringTypesImporter>(t->VerificatieMotiveringTypes(), prov, vwa, type("VWVM"));
    ImportList<TFinancieringsBronTypesImporter>(t->FinancieringsBronTypes(), prov, vwa, type("VWFT"));
    ImportList<TGeslachtTypesImporter>(t->GeslachtTypes(), prov, vwa, type("VWGT"));
    ImportList<TGewenstLesMomentTypesImporter>(t->GewenstLesMomentTypes(), prov, vwa, type("VWLM"));
    ImportList<TLesPlaatsTypesImporter>(t->LesPlaatsTypes(), prov, vwa, type("VWLP"));
    ImportList<TNationaliteitTypesImporter>(t->NationaliteitTypes(), prov, vwa, type("VWNT"));
    ImportList<TNaceCodeTypesImporter>(t->NaceCodeTypes(), prov, vwa, type("WVNC"));
    ImportList<TParitairComiteTypesImporter>(t->ParitairComiteTypes(), prov, vwa, type("VWPC"));
    ImportList<TParticipatieStatusTypesImporter>(t->ParticipatieStatusTypes(), prov, vwa, type("VWPA"));
    ImportList<TStatusOpzoekingsCyclusTypesImporter>(t->StatusOpzoekingsCyclusTypes(), prov, vwa, type("VWOC"));
    ImportList<TVerificatieStatusTypesImporter>(t->VerificatieStatusTypes(), prov, vwa, type("VWVS"));
    ImportList<TVerificatieStudiebewijsBeslissingTypesImporter>(t->VerificatieStudiebewijsBeslissingTypes(), prov,
                                                                vwa, type("VWSBB"));
    ImportList<TVerificatieStudiebewijsMotiveringTypesImporter>(t->VerificatieStudiebewijsMotiveringTypes(), prov,
                                                                vwa, type("VWSBM"));
    ImportList<TArbeidsstatuutTypesImporter>(t->ArbeidsstatuutTypes(), prov, vwa, type("VAST"));
    ImportList<TDiplomaSecundairOnderwijsInLedStatusTypesImporter>(t->DiplomaSecundairOnderwijsInLedStatusTypes(),
                                                                   prov, vwa, type("VDSL"));
    ImportList<TDiplomaSecundairOnderwijsStatusTypesImporter>(t->DiplomaSecundairOnderwijsStatusTypes(), prov, vwa,
                                                              type("VDSO"));
    ImportList<TWerkzoekendestatusTypesImporter>(t->WerkzoekendestatusTypes(), prov, vwa, type("VWZS"));
    ImportList<TSignaalTypesImporter>(t->SignaalTypes(), prov, vwa, type("DASG"));
    ImportList<TSoortOverdrachtTypesImporter>(t->SoortOverdrachtTypes(), prov, vwa, type("CVOO"));
    ImportList<TBeroepsKwalificatieTypesImporter>(t->BeroepskwalificatieTypes(), prov, vwa, type("VWBKT"));
    ImportList<TVOVTypesImporter>(t->VOVTypes(), prov, vwa, type("VWVOT"));
    ImportList<TDecreetImporter>(t->Decreten(), prov, vwa, type("VWDC"));
    ImportList<TOpleidingsTypeImporter>(t->OpleidingsTypes(), prov, vwa, type("VWOT"));
    ImportList<TVWOVestigingsplaatsImporter>(t->VestigingsPlaatsen(), QStringLiteral("DSPVWOVESTIGINGSPLAATS"),
                                             QStringLiteral("VVP"), QString());
    ImportList<TTarievenImporter>(t->Tarieven(), QStringLiteral("DSPVWOTARIEVEN"), QStringLiteral("VTA"), QString());
    ImportList<TLandImporter>(t->Landen(), QStringLiteral("DSPLanden"), QStringLiteral("LN"), QString());
    // The training areas are walked twice. This pass writes a row for each area itself, and the
    // OGH pass after it writes the historical versions, which store the id of the area row and
    // therefore cannot go first. The trainings follow the same pattern with VO and VOH.
    ImportList<TOpleidingsGebiedenImporter>(t->OpleidingsGebieden(), QStringLiteral("DSPVWOOplgebieden"),
                                            QStringLiteral("VOG"), QString());
    ImportList<TOpleidingsGebiedHistImporter>(t->OpleidingsGebieden(), QStringLiteral("DSPVWOoplGebiedHist"),
                                              QStringLiteral("OGH"), QString());
    // The modules through a provider of their own: DSPVWOMODULES is the
    // read-only code look-up of the combinations import.
    ImportList<TModulesImporter>(t->Modules(), QStringLiteral("DSPTaxonomieVWOModules"), QStringLiteral("VOM"),
                                 QString());
    ImportList<TModuleVariantenImporter>(t->ModuleVarianten(), QStringLiteral("DSPVWOModuleVariant"),
                                         QStringLiteral("VMV"), QString());
    // The trainings come after the tariffs and areas, because the VOH pass that follows links
    // every version to both. The training variants and the training authorisations come later
    // still, since they store the id of a training.
    ImportList<TOpleidingenImporter>(t->Opleidingen(), QStringLiteral("DSPVWOOpleidingen"), QStringLiteral("VO"),
                                     QString());
    ImportList<TOpleidingHistImporter>(t->Opleidingen(), QStringLiteral("DSPVWOOPLEIDINGHIST"), QStringLiteral("VOH"),
                                       QString());
    ImportList<TOpleidingsVariantenImporter>(t->OpleidingsVarianten(), QStringLiteral("DSPVWOOpleidingsVarianten"),
                                             QStringLiteral("VOO"), QString());
    ImportList<TVWOOFFOpleidingsbevoegdheidImporter>(t->OpleidingsBevoegdheden(),
                                                     QStringLiteral("DSPVWOOpleidingsBevoegdheid"),
                                                     QStringLiteral("VOB"), QString());
    // A link row consists of the ids of a module variant and a training variant, so both of those
    // lists must already have been imported here.
    ImportList<TModuleVariantInOpleidingsVariantenImporter>(t->ModuleVariantInOpleidingsVarianten(),
                                                            QStringLiteral("DSPModuleVarInOpleidingsVar"),
                                                            QStringLiteral("MIO"), QString());
    ImportList<TVerdiendStudiebewijsTypesImporter>(t->VerdiendStudiebewijsTypes(),
                                                   QStringLiteral("DSPVerdiendStudiebewijsTypes"), QStringLiteral("VST"),
                                                   QString());
    ImportList<TVWOOFFLesplaatImporter>(t->LesPlaatsen(), QStringLiteral("DSPVWOOFFLesplaats"), QStringLiteral("VOLP"),
                                        QString());
}

// ---------------------------------------------------------------------------

namespace {

// Returns the code of a key that consists of a code. A null key and a key of another type both
// fail the dynamic_cast and give a null QString, so callers need no check of their own.
QString CodeOfSleutel(const TSleutel* ASleutel)
{
    const auto* sleutel = dynamic_cast<const TCodeSleutel*>(ASleutel);
    return sleutel ? sleutel->Code() : QString();
}

} // namespace

QString TDavinciImporter::SleutelCode() const
{
    return CodeOfSleutel(FSleutelObject);
}

// The static_cast relies on these importers being run by a TDavinciTaxonomieImport. Creating one
// under another kind of import would make this cast invalid.
TDavinciTaxonomie* TDavinciImporter::Model() const
{
    return static_cast<TDavinciTaxonomieImport*>(FImporter)->Taxonomie();
}

namespace {

// Reads the code through an optional reference. A missing reference gives a null QString, so an
// absent object travels through the id lookups as an empty code instead of needing a null check at
// each call.
QString CodeOf(const TCodeChild* AChild)
{
    return AChild ? AChild->Code() : QString();
}

// Replaces a missing or invalid end date by the general Einddatum(), so that an open-ended item
// gets a real date in its end column. A valid date passes through unchanged.
QDate OrDefault(const QDate& ADate)
{
    return ADate.isValid() ? ADate : TTaxonomieImporter::Einddatum();
}

} // namespace

void TParameterImporter::FillSleutelFields()
{
    SetSleutelField(QStringLiteral("VWA_CODE"), SleutelCode());
}

// Shared by the plain code lists; the columns are the same for each of them and only the type
// differs. ImportExtraFields is the hook for a list that also fills VWA_Extra, as the two
// overrides below do.
void TParameterImporter::ImportFields()
{
    auto* item = TaxonomieObject();
    SetStringField(QStringLiteral("VWA_Omschrijving"), item->Omschrijving());
    SetStringField(QStringLiteral("VWA_RecordType"), QStringLiteral("O"));
    // The type comes from the dataset's first parameter rather than from the item, so one method
    // serves all these lists and a new row falls under the type its dataset was opened with.
    SetStringField(QStringLiteral("VWA_Type"), FCDS->Params().Items(0)->AsString());
    ImportExtraFields();
    CopyAanvangsEinddatum(QStringLiteral("VWA_Aanvangsdatum"), QStringLiteral("VWA_Einddatum"),
                          item->AanvangsDatum(), item->EindDatum(), true);
}

// Stores the item's own key code a second time, in VWA_Extra, next to the VWA_CODE that
// FillSleutelFields sets.
void TVrijstellingsgrondTypesImporter::ImportExtraFields()
{
    SetStringField(QStringLiteral("VWA_Extra"), SleutelCode());
}

void TFinancieringsBronTypesImporter::ImportExtraFields()
{
    // VWA_Extra holds "J" only for an explicit True. Every other value of TTaxonomieBool becomes
    // "N", so a value that is not filled in cannot be told from a real no afterwards.
    const auto* item = static_cast<TFinancieringsBronType*>(FTaxonomieObject);
    SetStringField(QStringLiteral("VWA_Extra"), item->Financierbaarheid() == TTaxonomieBool::True
                                                    ? QStringLiteral("J")
                                                    : QStringLiteral("N"));
}

void TDecreetImporter::FillSleutelFields()
{
    SetSleutelField(QStringLiteral("VWA_CODE"), SleutelCode());
}

void TDecreetImporter::ImportFields()
{
    const auto* item = static_cast<TDecreet*>(FTaxonomieObject);
    SetStringField(QStringLiteral("VWA_Omschrijving"), item->Omschrijving());
    SetStringField(QStringLiteral("VWA_RecordType"), QStringLiteral("O"));
    SetStringField(QStringLiteral("VWA_Type"), FCDS->Params().Items(0)->AsString());
    // No end date is read from the decree. Each decree row therefore gets the general end date,
    // while its start comes from IngangsDatum.
    CopyAanvangsEinddatum(QStringLiteral("VWA_Aanvangsdatum"), QStringLiteral("VWA_Einddatum"), item->IngangsDatum(),
                          Einddatum(), true);
}

void TOpleidingsTypeImporter::FillSleutelFields()
{
    SetSleutelField(QStringLiteral("VWA_CODE"), SleutelCode());
}

void TOpleidingsTypeImporter::ImportFields()
{
    const auto* item = static_cast<TOpleidingsType*>(FTaxonomieObject);
    // This type has its text in Naam, where the plain code lists use Omschrijving. That
    // difference, together with the default for a missing end date, sets this method apart from
    // TParameterImporter::ImportFields.
    SetStringField(QStringLiteral("VWA_Omschrijving"), item->Naam());
    SetStringField(QStringLiteral("VWA_RecordType"), QStringLiteral("O"));
    SetStringField(QStringLiteral("VWA_Type"), FCDS->Params().Items(0)->AsString());
    CopyAanvangsEinddatum(QStringLiteral("VWA_Aanvangsdatum"), QStringLiteral("VWA_Einddatum"),
                          item->AanvangsDatum(), OrDefault(item->EindDatum()), true);
}

// --- places of establishment

TVWOVestigingsplaatsImporter::~TVWOVestigingsplaatsImporter() = default;

void TVWOVestigingsplaatsImporter::SetupImporter()
{
    // The school's institutions by number (the SCHOOL rows the places
    // belong to).
    CDSInstelling = FImporter->CreateDataset(QStringLiteral("DSPTaxonomieInstelling"), QString(), QString());
    CDSInstelling->Open();
}

// Accepts a place only when its centre's institution number occurs among the institutions opened
// in SetupImporter. The search has a second result: on success CDSInstelling stays on the matching
// row, and ImportFields reads SC_ID from it. Moving that dataset between the two calls would link
// the place to the wrong school.
bool TVWOVestigingsplaatsImporter::NeedImport()
{
    const auto* item = static_cast<TVestigingsPlaats*>(FTaxonomieObject);
    // Pads the number to six digits before comparing it as text. "12345" becomes "00000012345", of
    // which the last six characters are "012345". A longer number keeps only its last six digits,
    // and a place without a centre searches for "000000".
    const QString nummer =
        (QStringLiteral("000000") + (item->Centrum() ? item->Centrum()->InstellingsNummer() : QString())).right(6);
    // The field is fetched once before the loop; its AsString follows the dataset's current row,
    // so it gives a new value after each Next.
    TField* field = CDSInstelling->FieldByName(QStringLiteral("SC_INSTELLINGSNUMMER"));
    for (CDSInstelling->First(); !CDSInstelling->Eof(); CDSInstelling->Next()) {
        if (field->AsString() == nummer)
            return true;
    }
    return false;
}

void TVWOVestigingsplaatsImporter::FillSleutelFields()
{
    SetSleutelField(QStringLiteral("VVP_CODE"), SleutelCode());
}

void TVWOVestigingsplaatsImporter::ImportFields()
{
    const auto* item = static_cast<TVestigingsPlaats*>(FTaxonomieObject);
    CopyAanvangsEinddatum(QStringLiteral("VVP_AANVANGSDATUM"), QStringLiteral("VVP_EINDDATUM"), item->AanvangsDatum(),
                          item->EindDatum(), true);
    // Only an explicit True marks the row as cancelled; any other TTaxonomieBool value is stored
    // as false.
    SetBooleanField(QStringLiteral("VVP_GEANNULEERD"), item->Geannuleerd() == TTaxonomieBool::True);
    SetStringField(QStringLiteral("VVP_GEOGRAFIE"), item->Geografie() ? item->Geografie()->Naam() : QString());
    // NeedImport left the institution's row current.
    SetIntegerField(QStringLiteral("VVP_SCHOOL_FK"), CDSInstelling->FieldByName(QStringLiteral("SC_ID"))->AsInteger());
}

// --- tariffs

void TTarievenImporter::SetupImporter()
{
    FCentrumtypes = DoFindImporter(QStringLiteral("CentrumTypes"));
    DAteKeyField = QStringLiteral("VTA_AANVANGSDATUM");
    FMultipleQumoIDsForSleutel = true;
    static_cast<TTarieven*>(FCurrentList)->SortHistoryObjects();
}

void TTarievenImporter::FillSleutelFields()
{
    SetSleutelField(QStringLiteral("VTA_CODE"), SleutelCode());
}

// Fills the key fields first and then returns the start date of the current version, which
// together with the code points to a single tariff row. Without a current version the result is an
// invalid QDate.
QDate TTarievenImporter::GetHistoryDate()
{
    FillSleutelFields();
    const auto* versie = static_cast<TTarief::THistorischeVersie*>(FCurrentHistoryObject);
    return versie ? versie->GeldigVan() : QDate();
}

void TTarievenImporter::ImportFields()
{
    const auto* item = static_cast<TTarief*>(FTaxonomieObject);
    SetStringField(QStringLiteral("VTA_RecordType"), QStringLiteral("O"));
    SetBooleanField(QStringLiteral("VTA_Geannuleerd"), item->Geannuleerd() == TTaxonomieBool::True);
    SetPointerField(QStringLiteral("VTA_CentrumType_FK"), item->CentrumType(), FCentrumtypes);
    SetStringField(QStringLiteral("VTA_NAAM"), item->Naam());
    SetIntegerField(QStringLiteral("VTA_MinimumLeeftijd"), item->MinimumLeeftijd());
    SetIntegerField(QStringLiteral("VTA_MaximumLeeftijd"), item->MaximumLeeftijd());
}

// Writes a complete row per version: the general tariff columns are repeated through ImportFields,
// then come the amounts and the period of this version. A tariff without versions keeps its
// general columns but has both amounts cleared, and its date columns are not touched here.
void TTarievenImporter::ImportHistoryFields()
{
    ImportFields();
    const auto* versie = static_cast<TTarief::THistorischeVersie*>(FCurrentHistoryObject);
    if (!versie) {
        ClearField(QStringLiteral("VTA_BEDRAGUITFONDS"));
        ClearField(QStringLiteral("VTA_BEDRAGVOORCURSISTEN"));
        return;
    }
    SetFloatField(QStringLiteral("VTA_BEDRAGUITFONDS"), versie->BedragUitFonds());
    SetFloatField(QStringLiteral("VTA_BEDRAGVOORCURSISTEN"), versie->BedragVoorCursisten());
    SetdateField(QStringLiteral("VTA_AANVANGSDATUM"), versie->GeldigVan());
    const auto* next = static_cast<TTarief::THistorischeVersie*>(FNextHistoryObject);
    const auto* item = static_cast<TTarief*>(FTaxonomieObject);
    // A version ends the day before the next one starts: if the next is valid from 1 September,
    // this one ends on 31 August. The last version takes the tariff's own end date, or the general
    // end date when there is none.
    SetdateField(QStringLiteral("VTA_EINDDATUM"), next ? next->GeldigVan().addDays(-1) : OrDefault(item->EindDatum()));
}

// --- countries

void TLandImporter::FillSleutelFields()
{
    // The code is brought to five characters with '0' as fill, so the lookup uses the stored
    // notation. The record type belongs to the key as well, which keeps rows with the same code
    // but another record type out of the match.
    SetSleutelField(QStringLiteral("LN_NISCODE"), MakeLength(SleutelCode(), 5, QLatin1Char('0')));
    SetSleutelField(QStringLiteral("LN_RECORDTYPE"), QStringLiteral("O"));
}

void TLandImporter::ImportFields()
{
    auto* item = static_cast<TLand*>(FTaxonomieObject);
    // Writes the general end date into the taxonomy object itself, not just into the row. The
    // activity test at the end of this method reads EindDatum again and needs a valid date to
    // compare with. Code that uses this country later in the run also sees the filled-in date.
    if (!item->EindDatum().isValid())
        item->SetEindDatum(Einddatum());
    CopyAanvangsEinddatum(QStringLiteral("LN_AANVANGSDATUM"), QStringLiteral("LN_EINDDATUM"), item->AanvangsDatum(),
                          item->EindDatum(), true);
    SetStringField(QStringLiteral("LN_NAAM"), item->Omschrijving());
    // The ISO code and the EU mark get a placeholder only when the column is null. Values that are
    // already in an existing row survive a new import.
    if (Field(QStringLiteral("LN_ISOCODE"))->IsNull())
        SetStringField(QStringLiteral("LN_ISOCODE"), QStringLiteral("??"));
    if (Field(QStringLiteral("LN_EU"))->IsNull())
        SetStringField(QStringLiteral("LN_EU"), QStringLiteral("-"));
    SetStringField(QStringLiteral("LN_RECORDTYPE"), QStringLiteral("O"));
    // The flags record what is not allowed: 1 for a country not permitted as country of birth, 2
    // for one not permitted as domicile. A country allowed for birth but not for domicile gets 2,
    // one allowed for neither gets 3, and one allowed for both gets 0. A value other than True
    // counts as not allowed.
    int flags = 0;
    if (item->ToegelatenAlsGeboorteland() != TTaxonomieBool::True)
        flags += 1;
    if (item->ToegelatenAlsDomicilieland() != TTaxonomieBool::True)
        flags += 2;
    SetIntegerField(QStringLiteral("LN_FLAGS"), flags, true);
    const QDateTime now = FImporter->Now();
    // Both comparisons are strict and use midnight at the start of the day. A country with end
    // date 30 June is therefore already inactive during 30 June itself, and one that starts today
    // is active as soon as the clock has passed 00:00.
    SetBooleanField(QStringLiteral("LN_ACTIEF"), QDateTime(item->AanvangsDatum(), QTime(0, 0)) < now
                                                     && QDateTime(item->EindDatum(), QTime(0, 0)) > now);
}

// --- training areas

void TOpleidingsGebiedenImporter::SetupImporter()
{
    FOpleidingstype = DoFindImporter(QStringLiteral("OpleidingsTypes"));
    static_cast<TOpleidingsGebieden*>(FCurrentList)->SortHistoryObjects();
}

void TOpleidingsGebiedenImporter::FillSleutelFields()
{
    // The code is filled with '0' to eight characters before it serves as key. The modules, module
    // variants and training variants use the same length, so a change here would stop existing
    // area rows from being found.
    SetSleutelField(QStringLiteral("VOG_CODE"), MakeLength(SleutelCode(), 8, QLatin1Char('0')));
}

void TOpleidingsGebiedenImporter::ImportFields()
{
    const auto* item = static_cast<TOpleidingsGebied*>(FTaxonomieObject);
    CopyAanvangsEinddatum(QStringLiteral("VOG_VAN"), QStringLiteral("VOG_Tot"), item->AanvangsDatum(),
                          OrDefault(item->EindDatum()), true);
    SetStringField(QStringLiteral("VOG_TypeRecord"), QStringLiteral("O"));
    SetBooleanField(QStringLiteral("VOG_Geannuleerd"), item->Geannuleerd() == TTaxonomieBool::True);
    SetStringField(QStringLiteral("VOG_OMSCHRIJVING"), item->Naam());
    // Stores the row id of the training type, not its code. FOpleidingstype is the importer of the
    // OpleidingsTypes list, which DoImport has handled by then.
    SetPointerField(QStringLiteral("VOG_OPLEIDINGSTYPE_FK"), item->OpleidingsType(), FOpleidingstype);
}

void TOpleidingsGebiedHistImporter::SetupImporter()
{
    FTarieven = DoFindImporter(QStringLiteral("Tarieven"));
    FErkenning = DoFindImporter(QStringLiteral("ErkenningsTypes"));
    FOpleidingsgebied = DoFindImporter(QStringLiteral("OpleidingsGebieden"));
    static_cast<TOpleidingsGebieden*>(FCurrentList)->SortHistoryObjects();
}

// Skips cancelled versions. An area without a current version is let through, since there is
// nothing that could be cancelled. The end date in ImportHistoryFields depends on this rule,
// because a version skipped here must not cut short the one before it.
bool TOpleidingsGebiedHistImporter::NeedImport()
{
    const auto* versie = static_cast<TOpleidingsGebied::THistorischeVersie*>(FCurrentHistoryObject);
    return !versie || versie->Geannuleerd() != TTaxonomieBool::True;
}

// A history row has no code of its own, so it is recognised by the id of its area plus the start
// date of the version. On success FCDS stays on the row found; otherwise it has run to the end. If
// a version's start date changes in the taxonomy, it no longer matches the old row.
bool TOpleidingsGebiedHistImporter::LocateWithoutSleutel()
{
    const auto* versie = static_cast<TOpleidingsGebied::THistorischeVersie*>(FCurrentHistoryObject);
    // The id is turned into text because the column is compared through AsString. It comes from
    // the importer that handled the areas themselves, which is why that pass precedes this one.
    const QString owner =
        QString::number(FOpleidingsgebied->GetQumoIDFromSleutel(CodeOfSleutel(FSleutelObject)));
    TField* ownerField = Field(QStringLiteral("OGH_VWOOPLEIDINGSGEBIED_FK"));
    TField* vanField = Field(QStringLiteral("OGH_GELDIGVAN"));
    for (FCDS->First(); !FCDS->Eof(); FCDS->Next()) {
        if (ownerField->AsString() == owner && vanField->AsDate() == versie->GeldigVan())
            return true;
    }
    return false;
}

void TOpleidingsGebiedHistImporter::ImportFields()
{
    SetPointerField(QStringLiteral("OGH_VWOOPLEIDINGSGEBIED_FK"), CodeOfSleutel(FSleutelObject), FOpleidingsgebied);
}

// Writes one version of an area. The owner link is set first through ImportFields, then the
// version's own values, its combined tariff list and finally its period.
void TOpleidingsGebiedHistImporter::ImportHistoryFields()
{
    ImportFields();
    const auto* item = static_cast<TOpleidingsGebied*>(FTaxonomieObject);
    const auto* versie = static_cast<TOpleidingsGebied::THistorischeVersie*>(FCurrentHistoryObject);
    const auto* next = static_cast<TOpleidingsGebied::THistorischeVersie*>(FNextHistoryObject);
    SetBooleanField(QStringLiteral("OGH_KBI"), versie->KBI() == TTaxonomieBool::True);
    SetIntegerField(QStringLiteral("OGH_AFWIJKENDEMINIMUMLEEFTIJD"), versie->AfwijkendeMinimumLeeftijd());
    SetPointerField(QStringLiteral("OGH_ERKENNING_FKP"), versie->Erkenning(), FErkenning);

    QStringList codes;
    // A version's tariffs come from two sources: those the training type supplies for the start
    // date of this version, and those attached to the version itself. An area without a known
    // training type only has the second kind.
    if (const TOpleidingsType* type = static_cast<TDavinciTaxonomieImport*>(FImporter)->Taxonomie()->OpleidingsTypes()->GetByCode(CodeOf(item->OpleidingsType())))
        type->GetTarievenVanafOfNa(&codes, versie->GeldigVan());
    for (int i = 0; i < versie->Tarieven()->Count(); ++i)
        codes.append(versie->Tarieven()->GetItem(i)->Code());
    // Sorting puts codes that differ only in case next to each other, which the filter below needs
    // because it compares a code only with the last one kept. From "b", "A" and "a" the result is
    // one spelling of a, followed by "b". Which spelling survives is not fixed, since std::sort
    // does not preserve the order of equal elements.
    std::sort(codes.begin(), codes.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList unique;
    for (const QString& code : std::as_const(codes)) {
        if (unique.isEmpty() || unique.last().compare(code, Qt::CaseInsensitive) != 0)
            unique.append(code);
    }
    SetParamIDList(QStringLiteral("OGH_TARIEVEN"), unique, true, FTarieven);

    SetdateField(QStringLiteral("OGH_GELDIGVAN"), versie->GeldigVan());
    // The day before the next version is used only when that version is not cancelled. With a
    // cancelled successor from 1 September this version runs on to the area's own end date,
    // because NeedImport gives the successor no row. Only the version directly after this one is
    // considered.
    SetdateField(QStringLiteral("OGH_GELDIGTOT"), next && next->Geannuleerd() != TTaxonomieBool::True
                                                      ? next->GeldigVan().addDays(-1)
                                                      : OrDefault(item->EindDatum()));
}

// --- modules

namespace {

// Reduces a TTaxonomieBool to a bool: everything other than True becomes false, a value that is
// not filled in included.
bool IsTrue(TTaxonomieBool AValue)
{
    return AValue == TTaxonomieBool::True;
}

// Works for any list type that offers Count and GetItem with a Code on the items. The order of the
// list and any duplicates are kept, and an empty list gives an empty result. Items are used
// without a null check, unlike in CodeOf.
template <class L>
QStringList CodesOf(const L* AList)
{
    QStringList codes;
    for (int i = 0; i < AList->Count(); ++i)
        codes.append(AList->GetItem(i)->Code());
    return codes;
}

} // namespace

void TModulesImporter::SetupImporter()
{
    FModuleType = DoFindImporter(QStringLiteral("ModuleTypes"));
    FDerdeBetaler = DoFindImporter(QStringLiteral("DerdeBetalerRegelingTypes"));
    FStudieBewijs = DoFindImporter(QStringLiteral("StudieBewijsTypes"));
    static_cast<TModules*>(FCurrentList)->SortHistoryObjects();
}

void TModulesImporter::FillSleutelFields()
{
    SetSleutelField(QStringLiteral("VOM_CODE"), MakeLength(SleutelCode(), 8, QLatin1Char('0')));
}

void TModulesImporter::ImportFields()
{
    const auto* item = static_cast<TModule*>(FTaxonomieObject);
    SetStringField(QStringLiteral("VOM_OMSCHRIJVING"), item->Naam());
    SetStringField(QStringLiteral("VOM_RecordType"), QStringLiteral("O"));
    SetBooleanField(QStringLiteral("VOM_Geannuleerd"), IsTrue(item->Geannuleerd()));
    SetPointerField(QStringLiteral("VOM_ModuleType_FK"), item->ModuleType(), FModuleType);
    SetStringField(QStringLiteral("VOM_INHOUDELIJKECODE"), item->InhoudelijkeCode());
    SetPointerField(QStringLiteral("VOM_MOGELIJKSTUDIEBEWIJS_FK"), item->MogelijkStudiebewijsType(), FStudieBewijs);
    // The third-party payer arrangements belong to a module's history but are stored on the module
    // row, and they are taken from the first version in the sorted list. Without any version there
    // is nothing to read, so a module with an empty history raises an error before GetItem(0) is
    // reached.
    const TModuleHistorischeGegevens* versies = item->HistorischeGegevens();
    if (versies->Count() == 0)
        throw EQumoError(QStringLiteral("Module %1 heeft geen historische gegevens").arg(SleutelCode()));
    SetParamIDList(QStringLiteral("VOM_DERDEBETALERREGELINGEN"), CodesOf(versies->GetItem(0)->DerdeBetalerRegelingen()),
                   false, FDerdeBetaler);
    CopyAanvangsEinddatum(QStringLiteral("VOM_BEGINDATUM"), QStringLiteral("VOM_EindDatum"), item->AanvangsDatum(),
                          OrDefault(item->EindDatum()), true);
}

// Both lookups are for references a variant stores: the module it belongs to and its type of
// trajectory. DoImport places the modules just before this list so that their row ids are
// available.
void TModuleVariantenImporter::SetupImporter()
{
    FModule = DoFindImporter(QStringLiteral("Modules"));
    FTraject = DoFindImporter(QStringLiteral("TrajectTypes"));
}

void TModuleVariantenImporter::FillSleutelFields()
{
    SetSleutelField(QStringLiteral("VMV_CODE"), MakeLength(SleutelCode(), 8, QLatin1Char('0')));
}

void TModuleVariantenImporter::ImportFields()
{
    const auto* item = static_cast<TModuleVariant*>(FTaxonomieObject);
    SetStringField(QStringLiteral("VMV_TYPERECORD"), QStringLiteral("O"));
    SetBooleanField(QStringLiteral("VMV_GEANNULEERD"), IsTrue(item->Geannuleerd()));
    CopyAanvangsEinddatum(QStringLiteral("VMV_VAN"), QStringLiteral("VMV_Tot"), item->AanvangsDatum(),
                          OrDefault(item->EindDatum()), true);
    SetIntegerField(QStringLiteral("VMV_LESTIJDENINSCHRIJVINGSGELD"), item->LestijdenInschrijvingsgeld());
    SetIntegerField(QStringLiteral("VMV_LESTIJDENORGANISATIE"), item->LestijdenOrganisatie());
    SetIntegerField(QStringLiteral("VMV_STUDIEPUNTEN"), item->StudiePunten());
    SetIntegerField(QStringLiteral("VMV_LESTIJDENINDARBEIDSERVARING"), item->LestijdenIndividueleArbeidservaring(),
                    true);
    SetPointerField(QStringLiteral("VMV_TRAJECT_FK"), item->Traject(), FTraject);
    SetPointerField(QStringLiteral("VMV_VWOMODULE_FK"), item->Module(), FModule);
    SetdateField(QStringLiteral("VMV_StartDatumNT2TestPeriode"), item->StartDatumNT2TestPeriode());
}

// --- trainings

TOpleidingenImporter::~TOpleidingenImporter() = default;

// Opens two lookup datasets and fetches the ids of the default rows. ImportFields uses
// CDSOffOpleiding to link a new training to its register training, and SetOpleidingIDList uses
// CDSVWOOpleiding to turn training codes into ids.
void TOpleidingenImporter::SetupImporter()
{
    // All trainings of the department by code (DSPSelectOSPOffOpleiding is
    // the single "NVT" row that other imports use).
    CDSOffOpleiding = FImporter->CreateDataset(QStringLiteral("DSPTaxonomieOSPOffOpleiding"), QString(), QString());
    CDSOffOpleiding->Open();
    CDSVWOOpleiding = FImporter->CreateDataset(
        QStringLiteral("DSPSelectVWOOpleiding"), QString(),
        QStringLiteral("datum=") + FImporter->Today().toString(QStringLiteral("dd/MM/yyyy")));
    CDSVWOOpleiding->Open();
    const QString prov = QStringLiteral("DSPSelectVWOParam");
    const QString key = QStringLiteral("VWA_CODE");
    const QString prefix = QStringLiteral("VWA");
    // These ids stand in for references that a training may lack. Form of education, language and
    // Flemish qualification level fall back on the "NVT" row; ISCED level and form of organisation
    // fall back on the "?" row. ImportFields passes each one along with the reference it belongs
    // to.
    IDVWOVNvt = GetDefaultValues(prov, QStringLiteral("VWOV"), key, QStringLiteral("NVT"), prefix);
    IDVWTANvt = GetDefaultValues(prov, QStringLiteral("VWTA"), key, QStringLiteral("NVT"), prefix);
    IDVWKNNvt = GetDefaultValues(prov, QStringLiteral("VWKN"), key, QStringLiteral("NVT"), prefix);
    IDVWINDef = GetDefaultValues(prov, QStringLiteral("VWIN"), key, QStringLiteral("?"), prefix);
    IDVWGVDef = GetDefaultValues(prov, QStringLiteral("VWGV"), key, QStringLiteral("?"), prefix);
    FISCED = DoFindImporter(QStringLiteral("ISCEDNiveauTypes"));
    FOnderwijsvorm = DoFindImporter(QStringLiteral("OnderwijsVormTypes"));
    FOrganisatievorm = DoFindImporter(QStringLiteral("OrganisatieVormTypes"));
    FTaal = DoFindImporter(QStringLiteral("TaalTypes"));
    FVlaamsKwal = DoFindImporter(QStringLiteral("VlaamsKwalificatieNiveauTypes"));
}

void TOpleidingenImporter::FillSleutelFields()
{
    SetSleutelField(QStringLiteral("VO_CODE"), SleutelCode());
}

void TOpleidingenImporter::ImportFields()
{
    const auto* item = static_cast<TOpleiding*>(FTaxonomieObject);
    SetStringField(QStringLiteral("VO_TYPERECORD"), QStringLiteral("O"));
    SetBooleanField(QStringLiteral("VO_GEANNULEERD"), IsTrue(item->Geannuleerd()));
    // The register training is looked up only for a new row. On an update this block is skipped,
    // so a link that is already stored stays as it is. The code is read back from the row, which
    // means that FillSleutelFields must have run before.
    if (FCDS->State() == dsInsert) {
        // A code beyond four digits has no register training; looking up
        // "0000" would link it to whatever row carries that code.
        bool ok = false;
        const int number = Field(QStringLiteral("VO_CODE"))->AsString().toInt(&ok);
        int id = 0;
        // Only whole numbers from 0 to 9999 are looked up, as four characters with '0' as fill.
        // Code 12345 or a code with letters skips the search and leaves the id at 0, as does a
        // number without a matching row.
        if (ok && number >= 0 && number <= 9999) {
            const QString code = MakeLength(QString::number(number), 4, QLatin1Char('0'));
            TField* codeField = CDSOffOpleiding->FieldByName(QStringLiteral("OO_CODE"));
            for (CDSOffOpleiding->First(); !CDSOffOpleiding->Eof(); CDSOffOpleiding->Next()) {
                if (codeField->AsString() == code) {
                    id = CDSOffOpleiding->FieldByName(QStringLiteral("OO_ID"))->AsInteger();
                    break;
                }
            }
        }
        SetIntegerField(QStringLiteral("VO_OSPOFFOPLEIDING_FK"), id, true);
    }
    CopyAanvangsEinddatum(QStringLiteral("VO_BEGINDATUM"), QStringLiteral("VO_EINDDATUM"), item->AanvangsDatum(),
                          OrDefault(item->EindDatum()), true);
    SetStringField(QStringLiteral("VO_OMSCHRIJVING"), item->Naam());
    // For these five references the id of a default row goes along, for a training that does not
    // name a value itself.
    SetPointerField(QStringLiteral("VO_ISCEDNIVEAU_FK"), item->ISCEDNiveau(), IDVWINDef, FISCED);
    SetPointerField(QStringLiteral("VO_Onderwijsvorm_FK"), item->OnderwijsVorm(), IDVWOVNvt, FOnderwijsvorm);
    SetPointerField(QStringLiteral("VO_ORGANISATIEVORM_FK"), item->OrganisatieVorm(), IDVWGVDef, FOrganisatievorm);
    SetPointerField(QStringLiteral("VO_TAAL_FK"), item->Taal(), IDVWTANvt, FTaal);
    SetPointerField(QStringLiteral("VO_VLAAMSKWALIFICATIENIVEAU_FK"), item->VlaamsKwalificatieNiveau(), IDVWKNNvt,
                    FVlaamsKwal);
    SetBooleanField(QStringLiteral("VO_DIPLOMAGERICHT"), IsTrue(item->DiplomaGericht()));
    SetStringField(QStringLiteral("VO_INHOUDELIJKECODE"), item->InhoudelijkeCode());
    SetBooleanField(QStringLiteral("VO_INSTAPVEREISTENGEVALIDEERD"), IsTrue(item->InstapVereistenGevalideerd()));
    // The items in these two lists are relations that point to a training, so the code is read one
    // level deeper, and through CodeOf because that training may be missing. The replacing
    // trainings are listed directly and can go through CodesOf.
    QStringList over, onder;
    for (int i = 0; i < item->OverkoepelendeOpleidingen()->Count(); ++i)
        over.append(CodeOf(item->OverkoepelendeOpleidingen()->GetItem(i)->Opleiding()));
    for (int i = 0; i < item->OnderliggendeOpleidingen()->Count(); ++i)
        onder.append(CodeOf(item->OnderliggendeOpleidingen()->GetItem(i)->Opleiding()));
    SetOpleidingIDList(QStringLiteral("VO_OVERKOEPELENDEOPLEIDINGEN"), over);
    SetOpleidingIDList(QStringLiteral("VO_ONDERLIGGENDEOPLEIDINGEN"), onder);
    SetOpleidingIDList(QStringLiteral("VO_VERVANGENDEOPLEIDINGEN"), CodesOf(item->VervangendeOpleidingen()));
}

// Stores a list of related trainings as their row ids, separated by commas, in the order of the
// codes. With codes 10, 99 and 12, where 10 has id 5, 12 has id 7 and 99 has no row, the field
// becomes "5,7". Unknown codes are left out without a message, and an empty code list clears the
// field.
void TOpleidingenImporter::SetOpleidingIDList(const QString& AField, const QStringList& ACodes)
{
    try {
        if (ACodes.isEmpty()) {
            ClearField(AField);
            return;
        }
        QStringList ids;
        TField* codeField = CDSVWOOpleiding->FieldByName(QStringLiteral("VO_CODE"));
        for (const QString& code : ACodes) {
            for (CDSVWOOpleiding->First(); !CDSVWOOpleiding->Eof(); CDSVWOOpleiding->Next()) {
                if (codeField->AsString() == code) {
                    ids.append(CDSVWOOpleiding->FieldByName(QStringLiteral("VO_ID"))->AsString());
                    // Stops at the first row with this code, so each code adds at most one id even
                    // if the dataset holds the code more than once.
                    break;
                }
            }
        }
        SetStringField(AField, ids.join(QLatin1Char(',')));
    } catch (const Exception& e) {
        // An Exception is counted and logged here and does not leave the method. A failure in one
        // list of trainings therefore does not keep the remaining columns of the training from
        // being written.
        ++RecordsException;
        Log(QStringLiteral("%s"), {e.Message()});
    }
}

void TOpleidingHistImporter::SetupImporter()
{
    FOpleidingsgebied = DoFindImporter(QStringLiteral("OpleidingsGebieden"));
    FTarieven = DoFindImporter(QStringLiteral("Tarieven"));
    FOpleiding = DoFindImporter(QStringLiteral("Opleidingen"));
    FBeroepskwalificatie = DoFindImporter(QStringLiteral("BeroepskwalificatieTypes"));
    FVOV = DoFindImporter(QStringLiteral("VOVTypes"));
    // Oldest first, so that every version ends the day before the next.
    auto* list = static_cast<TOpleidingen*>(FCurrentList);
    // Sorts the histories in place, inside the taxonomy object, so the new order remains after
    // this importer is done. Versions with the same start date compare as equal.
    for (int i = 0; i < list->Count(); ++i)
        list->GetItem(i)->HistorischeGegevens()->Sort([](const TTaxonomieChildObject* a, const TTaxonomieChildObject* b) {
            const QDate da = static_cast<const TOpleiding::THistorischeVersie*>(a)->GeldigVan();
            const QDate db = static_cast<const TOpleiding::THistorischeVersie*>(b)->GeldigVan();
            return da < db ? -1 : (db < da ? 1 : 0);
        });
}

// Finds the history row of a training by the id of the training and the start date of the version,
// in the same way as the history of the areas. The trainings must have been imported first,
// because the owner's id comes from their importer.
bool TOpleidingHistImporter::LocateWithoutSleutel()
{
    const auto* versie = static_cast<TOpleiding::THistorischeVersie*>(FCurrentHistoryObject);
    const QString owner = QString::number(FOpleiding->GetQumoIDFromSleutel(CodeOfSleutel(FSleutelObject)));
    TField* ownerField = Field(QStringLiteral("VOH_VWOOPLEIDING_FK"));
    TField* vanField = Field(QStringLiteral("VOH_GELDIGVAN"));
    for (FCDS->First(); !FCDS->Eof(); FCDS->Next()) {
        if (ownerField->AsString() == owner && vanField->AsDate() == versie->GeldigVan())
            return true;
    }
    return false;
}

void TOpleidingHistImporter::ImportFields()
{
    // The owner is found through the key code of the current training. Setting this link first
    // matters for a new row, as LocateWithoutSleutel recognises the row by it in a later import.
    SetPointerField(QStringLiteral("VOH_VWOOPLEIDING_FK"), CodeOfSleutel(FSleutelObject), FOpleiding);
}

void TOpleidingHistImporter::ImportHistoryFields()
{
    ImportFields();
    const auto* item = static_cast<TOpleiding*>(FTaxonomieObject);
    const auto* versie = static_cast<TOpleiding::THistorischeVersie*>(FCurrentHistoryObject);
    const auto* next = static_cast<TOpleiding::THistorischeVersie*>(FNextHistoryObject);
    SetIntegerField(QStringLiteral("VOH_AFWIJKENDEMINIMUMLEEFTIJD"), versie->AfwijkendeMinimumLeeftijd());
    SetParamIDList(QStringLiteral("VOH_TARIEVEN"), CodesOf(versie->Tarieven()), true, FTarieven);
    SetBooleanField(QStringLiteral("VOH_WACHTLIJSTOPVOLGING"), IsTrue(versie->WachtlijstOpvolging()));
    SetPointerField(QStringLiteral("VOH_VWOOPLEIDINGSGEBIED_FK"), versie->OpleidingsGebied(), FOpleidingsgebied);
    SetPointerField(QStringLiteral("VOH_VWOBEROEPSKWALIFICATIE_FK"), versie->Beroepskwalificatie(),
                    FBeroepskwalificatie);
    SetPointerField(QStringLiteral("VOH_VOV_FK"), versie->Vov(), FVOV);
    SetdateField(QStringLiteral("VOH_GELDIGVAN"), versie->GeldigVan());
    // A next version always closes this one on the day before it starts; unlike with the areas,
    // there is no test for cancellation. The last version runs to the end date of the training, or
    // to the general end date if the training has none.
    SetdateField(QStringLiteral("VOH_GELDIGTOT"),
                 next ? next->GeldigVan().addDays(-1) : OrDefault(item->EindDatum()));
}

void TOpleidingsVariantenImporter::SetupImporter()
{
    FTraject = DoFindImporter(QStringLiteral("TrajectTypes"));
    FOpleiding = DoFindImporter(QStringLiteral("Opleidingen"));
    FStudiebewijs = DoFindImporter(QStringLiteral("StudieBewijsTypes"));
}

void TOpleidingsVariantenImporter::FillSleutelFields()
{
    // The key is the variant's own code, filled with '0' to eight characters, so the training and
    // the trajectory it belongs to are ordinary columns that an update may change.
    SetSleutelField(QStringLiteral("VOO_Code"), MakeLength(SleutelCode(), 8, QLatin1Char('0')));
}

void TOpleidingsVariantenImporter::ImportFields()
{
    const auto* item = static_cast<TOpleidingsVariant*>(FTaxonomieObject);
    SetStringField(QStringLiteral("VOO_TYPERECORD"), QStringLiteral("O"));
    CopyAanvangsEinddatum(QStringLiteral("VOO_VAN"), QStringLiteral("VOO_Tot"), item->AanvangsDatum(),
                          OrDefault(item->EindDatum()), true);
    SetPointerField(QStringLiteral("VOO_VWOOPLEIDING_FK"), item->Opleiding(), FOpleiding);
    SetPointerField(QStringLiteral("VOO_TRAJECT_FK"), item->Traject(), FTraject);
    SetStringField(QStringLiteral("VOO_Omschrijving"), item->Naam());
    SetBooleanField(QStringLiteral("VOO_Geannuleerd"), IsTrue(item->Geannuleerd()));
    SetBooleanField(QStringLiteral("VOO_Inrichtbaar"), IsTrue(item->Inrichtbaar()));
    SetIntegerField(QStringLiteral("VOO_AANTALLESTIJDEN"), item->AantalLesTijden());
    SetIntegerField(QStringLiteral("VOO_StudiePunten"), item->Studiepunten());
    SetStringField(QStringLiteral("VOO_MOGELIJKESTUDIEBEWIJZEN"), QString());
}

// Collects the codes of the own places of establishment once, so that NeedImport can test each
// authorisation against a list in memory. The dataset is needed only while reading and is released
// at the end of this method.
void TVWOOFFOpleidingsbevoegdheidImporter::SetupImporter()
{
    std::unique_ptr<TImportDataset> eigen =
        FImporter->CreateDataset(QStringLiteral("DSPSelectVWOVESTIGINGSPLAATSEN"), QStringLiteral("VVP"), QString());
    eigen->Open();
    // The list is emptied first, so running the setup again does not add the codes twice.
    FMyVPCodes.clear();
    for (eigen->First(); !eigen->Eof(); eigen->Next())
        FMyVPCodes.append(eigen->FieldByName(QStringLiteral("VVP_CODE"))->AsString());
    FVestigingsplaatsen = DoFindImporter(QStringLiteral("VestigingsPlaatsen"));
    FOpleiding = DoFindImporter(QStringLiteral("Opleidingen"));
}

// Keeps only authorisations for one of the own places. An authorisation without a place is looked
// up with an empty code, which matches only if such a code occurs in the list.
bool TVWOOFFOpleidingsbevoegdheidImporter::NeedImport()
{
    const auto* item = static_cast<TOpleidingsBevoegdheid*>(FTaxonomieObject);
    return FMyVPCodes.contains(CodeOf(item->VestigingsPlaats()));
}

// An authorisation is recognised by training, place and start date together. The same training at
// the same place may thus have several rows, as long as they start on different dates. On success
// FCDS is left on the row found.
bool TVWOOFFOpleidingsbevoegdheidImporter::LocateWithoutSleutel()
{
    const auto* item = static_cast<TOpleidingsBevoegdheid*>(FTaxonomieObject);
    const QString opleiding = QString::number(FOpleiding->GetQumoIDFromSleutel(CodeOf(item->Opleiding())));
    const QString plaats =
        QString::number(FVestigingsplaatsen->GetQumoIDFromSleutel(CodeOf(item->VestigingsPlaats())));
    TField* oplField = Field(QStringLiteral("VOB_VWOOPLEIDING_FK"));
    TField* vpField = Field(QStringLiteral("VOB_VWOVESTIGINGSPLAATS_FK"));
    TField* vanField = Field(QStringLiteral("VOB_AANVANGSDATUM"));
    for (FCDS->First(); !FCDS->Eof(); FCDS->Next()) {
        if (oplField->AsString() == opleiding && vpField->AsString() == plaats
            && vanField->AsDate() == item->AanvangsDatum())
            return true;
    }
    return false;
}

void TVWOOFFOpleidingsbevoegdheidImporter::ImportFields()
{
    const auto* item = static_cast<TOpleidingsBevoegdheid*>(FTaxonomieObject);
    SetPointerField(QStringLiteral("VOB_VWOOPLEIDING_FK"), item->Opleiding(), FOpleiding);
    SetPointerField(QStringLiteral("VOB_VWOVESTIGINGSPLAATS_FK"), item->VestigingsPlaats(), FVestigingsplaatsen);
    CopyAanvangsEinddatum(QStringLiteral("VOB_AANVANGSDATUM"), QStringLiteral("VOB_EINDDATUM"), item->AanvangsDatum(),
                          OrDefault(item->EindDatum()), true);
    // Only the lowest bit stands for cancelled; the other bits are carried over from the existing
    // row. A value of 6 becomes 7 for a cancelled authorisation, and 7 goes back to 6 when the
    // cancellation is withdrawn.
    int flags = Field(QStringLiteral("VOB_FLAGS"))->AsInteger();
    flags = IsTrue(item->Geannuleerd()) ? (flags | 1) : (flags & ~1);
    SetIntegerField(QStringLiteral("VOB_FLAGS"), flags, true);
}

// --- module variants in training variants, earned certificates

void TModuleVariantInOpleidingsVariantenImporter::SetupImporter()
{
    FModuleVarianten = DoFindImporter(QStringLiteral("ModuleVarianten"));
    FOpleidingVarianten = DoFindImporter(QStringLiteral("OpleidingsVarianten"));
}

// The key of a link is the pair of row ids, not a code. Both come from importers that ran earlier
// in DoImport. If the link has no key object, both lookups are made with an empty code.
void TModuleVariantInOpleidingsVariantenImporter::FillSleutelFields()
{
    const auto* sleutel = static_cast<TModuleVariantInOpleidingsVariant*>(FTaxonomieObject)->Sleutel();
    SetSleutelField(QStringLiteral("MIO_MODULEVARIANT_FK"),
                    FModuleVarianten->GetQumoIDSFromSleutel(sleutel ? CodeOf(sleutel->ModuleVariant()) : QString()));
    SetSleutelField(QStringLiteral("MIO_OPLEIDINGSVARIANT_FK"),
                    FOpleidingVarianten->GetQumoIDSFromSleutel(sleutel ? CodeOf(sleutel->OpleidingsVariant())
                                                                       : QString()));
}

void TModuleVariantInOpleidingsVariantenImporter::ImportFields()
{
    const auto* item = static_cast<TModuleVariantInOpleidingsVariant*>(FTaxonomieObject);
    SetBooleanField(QStringLiteral("MIO_Geannuleerd"), IsTrue(item->Geannuleerd()));
    SetStringField(QStringLiteral("MIO_TYPERECORD"), QStringLiteral("O"));
}

void TVerdiendStudiebewijsTypesImporter::SetupImporter()
{
    FOpleidingsVariant = DoFindImporter(QStringLiteral("OpleidingsVarianten"));
    FStudiebewijsTypes = DoFindImporter(QStringLiteral("StudieBewijsTypes"));
}

// The key consists of a list of training variant ids and the id of the certificate type. The
// variants' codes are first collected with CodesOf and then converted to one id list. Without a
// key object the method returns before setting either key field.
void TVerdiendStudiebewijsTypesImporter::FillSleutelFields()
{
    const auto* sleutel = static_cast<TVerdiendStudiebewijsType*>(FTaxonomieObject)->Sleutel();
    if (!sleutel)
        return;
    SetSleutelField(QStringLiteral("VST_OPLEIDINGSVARIANTEN"),
                    GetParamIDList(CodesOf(sleutel->OpleidingsVarianten()), FOpleidingsVariant, false));
    SetSleutelField(QStringLiteral("VST_STUDIEBEWIJSTYPE"),
                    FStudiebewijsTypes->GetQumoIDSFromSleutel(CodeOf(sleutel->StudiebewijsType())));
}

void TVerdiendStudiebewijsTypesImporter::ImportFields()
{
    const auto* item = static_cast<TVerdiendStudiebewijsType*>(FTaxonomieObject);
    SetBooleanField(QStringLiteral("VST_GEANNULEERD"), IsTrue(item->Geannuleerd()));
    SetBooleanField(QStringLiteral("VST_Premie"), IsTrue(item->Premie()));
}

// --- lesson places

TVWOOFFLesplaatImporter::~TVWOOFFLesplaatImporter() = default;

// Tests the row on which CDSGemeente currently stands, so the caller must have positioned the
// dataset. The loops call it per row before comparing, which leaves municipalities with another
// record type out of every search.
bool TVWOOFFLesplaatImporter::GMFilter() const
{
    return CDSGemeente->FieldByName(QStringLiteral("GM_RECORDTYPE"))->AsString() == QStringLiteral("O");
}

// Collects the codes of the places for which lesson places are wanted, and prepares the lookups
// for type and municipality. NeedImport uses the codes; ImportFields uses the rest.
void TVWOOFFLesplaatImporter::SetupImporter()
{
    std::unique_ptr<TImportDataset> eigen =
        FImporter->CreateDataset(QStringLiteral("DSPSelectVWOBevoegdeVestigingsplaatsen"), QString(), QString());
    eigen->Open();
    FMyVPCodes.clear();
    for (eigen->First(); !eigen->Eof(); eigen->Next())
        FMyVPCodes.append(eigen->FieldByName(QStringLiteral("VVP_CODE"))->AsString());
    FVestigingsplaatsen = DoFindImporter(QStringLiteral("VestigingsPlaatsen"));
    FLesplaatsTypes = DoFindImporter(QStringLiteral("LesPlaatsTypes"));
    IDVWLPDef = GetDefaultValues(QStringLiteral("DSPSelectVWOParam"), QStringLiteral("VWLP"), QStringLiteral("VWA_CODE"),
                                 QStringLiteral("?"), QStringLiteral("VWA"));
    // The municipalities with their merged name; DSPSelectGemeente does not
    // carry the record type and merged name.
    CDSGemeente = FImporter->CreateDataset(QStringLiteral("DSPTaxonomieGemeente"), QStringLiteral("GM"), QString());
    CDSGemeente->Open();
    // Remembers the id of the municipality that stands for unknown: postal code "0" with merged
    // name "ONBEKEND". ImportFields falls back on it when an address leads to no municipality. The
    // id stays 0 if there is no such row.
    IDGEMONBEKEND = 0;
    for (CDSGemeente->First(); !CDSGemeente->Eof(); CDSGemeente->Next()) {
        if (GMFilter() && CDSGemeente->FieldByName(QStringLiteral("GM_POSTNUMMER"))->AsString() == QStringLiteral("0")
            && CDSGemeente->FieldByName(QStringLiteral("GM_FUSIEGEMEENTE"))->AsString() == QStringLiteral("ONBEKEND")) {
            IDGEMONBEKEND = CDSGemeente->FieldByName(QStringLiteral("GM_ID"))->AsInteger();
            break;
        }
    }
}

// A lesson place counts only if it has a key and that key points to one of the places collected in
// SetupImporter. The key is tested first, since the place is reached through it.
bool TVWOOFFLesplaatImporter::NeedImport()
{
    const auto* sleutel = static_cast<TLesPlaats*>(FTaxonomieObject)->Sleutel();
    return sleutel && FMyVPCodes.contains(CodeOf(sleutel->VestigingsPlaats()));
}

// The key combines the lesson place's code with the id of its place of establishment, so the same
// code may occur under different places without the rows being mixed up.
void TVWOOFFLesplaatImporter::FillSleutelFields()
{
    const auto* sleutel = static_cast<TLesPlaats*>(FTaxonomieObject)->Sleutel();
    SetSleutelField(QStringLiteral("VOLP_CODE"), SleutelCode());
    SetSleutelField(QStringLiteral("VOLP_VWOVESTIGINGSPLAATS_FK"),
                    FVestigingsplaatsen->GetQumoIDSFromSleutel(sleutel ? CodeOf(sleutel->VestigingsPlaats())
                                                                       : QString()));
}

void TVWOOFFLesplaatImporter::ImportFields()
{
    const auto* item = static_cast<TLesPlaats*>(FTaxonomieObject);
    CopyAanvangsEinddatum(QStringLiteral("VOLP_AANVANGSDATUM"), QStringLiteral("VOLP_EINDDATUM"),
                          item->AanvangsDatum(), OrDefault(item->EindDatum()), true);
    SetBooleanField(QStringLiteral("VOLP_GEANNULEERD"), IsTrue(item->Geannuleerd()));
    SetBooleanField(QStringLiteral("VOLP_INSCHRIJFPLAATS"), IsTrue(item->InschrijfPlaats()));
    // The starting values are those of the unknown municipality, so a lesson place without an
    // address takes part in the same search below. In that case the street, number and box columns
    // are not touched.
    QString postcode = QStringLiteral("0");
    QString gemeente = QStringLiteral("ONBEKEND");
    if (const TAdres* adres = item->Adres()) {
        SetStringField(QStringLiteral("VOLP_BUSNUMMER"), adres->BusNummer());
        SetStringField(QStringLiteral("VOLP_STRAAT"), adres->StraatNaam());
        SetStringField(QStringLiteral("VOLP_HUISNUMMER"), adres->HuisNummer());
        if (adres->CrabHuisNummer())
            SetStringField(QStringLiteral("VOLP_CRABHUISNUMMER"), adres->CrabHuisNummer()->Identificator());
        postcode = adres->PostCode();
        gemeente = adres->GemeenteNaam();
    }
    SetStringField(QStringLiteral("VOLP_NAAM"), item->Naam());
    SetPointerField(QStringLiteral("VOLP_TYPE_FKP"), item->Type(), IDVWLPDef, FLesplaatsTypes);

    TField* post = CDSGemeente->FieldByName(QStringLiteral("GM_POSTNUMMER"));
    TField* fusie = CDSGemeente->FieldByName(QStringLiteral("GM_FUSIEGEMEENTE"));
    TField* id = CDSGemeente->FieldByName(QStringLiteral("GM_ID"));
    // The first pass counts the municipalities with this postal code. If there is exactly one, it
    // is used without looking at the name, so a different spelling of the municipality in the
    // address does no harm. The id is kept along the way, but it means something only when the
    // count is 1.
    int matches = 0;
    int onlyID = 0;
    for (CDSGemeente->First(); !CDSGemeente->Eof(); CDSGemeente->Next()) {
        if (GMFilter() && post->AsString() == postcode) {
            ++matches;
            onlyID = id->AsInteger();
        }
    }
    if (matches == 1) {
        SetIntegerField(QStringLiteral("VOLP_GEMEENTE_FK"), onlyID, postcode == QStringLiteral("0"));
        return;
    }
    // Reached when the postal code has no municipality or more than one. The merged name then
    // decides, ignoring case: if "1234" belongs to both A and B and the address says "b", the row
    // of B is taken. Without a match the id of the unknown municipality remains.
    int gemeenteID = IDGEMONBEKEND;
    for (CDSGemeente->First(); !CDSGemeente->Eof(); CDSGemeente->Next()) {
        if (GMFilter() && post->AsString().compare(postcode, Qt::CaseInsensitive) == 0
            && fusie->AsString().compare(gemeente, Qt::CaseInsensitive) == 0) {
            gemeenteID = id->AsInteger();
            break;
        }
    }
    SetIntegerField(QStringLiteral("VOLP_GEMEENTE_FK"), gemeenteID, true);
}
