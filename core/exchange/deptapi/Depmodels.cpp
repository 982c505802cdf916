/*
 * Ties the JSON keys of the institution, code and administrative-group answers to class members
 * and holds the few methods that do more than store a value. Answers built on TDepListResponse
 * share its meta and links keys and add a "content" list, whereas TDepCodeListResponse builds on
 * TArrayResponse and takes its elements through ItemClass and AddItem. Classes such as TDepBestuur
 * and TDepClb add no keys to those of TDepInstNrNaam. TDepHRef cuts the base address off at the
 * moment a link is stored, so the right base address must be current before links are read.
 */
#include "Depmodels.h"

// --- not mapped by the tables

void TDepHRef::SetHref(const QString& value)
{
    // The department's links are absolute; what follows its base address is
    // the resource the client asks for next.
    Fhref = value.mid(Depbase::CurrentBaseAddressLength(), Depbase::MaxHRefLength);
}

// Constructor and destructor are defined here and not inside the class, because both may have to
// destroy FHoofdstructuren, and a unique_ptr can only do that where TStringList is a complete
// type.
TDepInstellingDetail::TDepInstellingDetail() = default;
TDepInstellingDetail::~TDepInstellingDetail() = default;

// Makes the list on first use, so the result is never null. Although const, the first call changes
// the object, so two threads must not make it at the same time. The list has no key in the member
// table; "instelling_hoofdstructuur" fills a different member.
TStringList* TDepInstellingDetail::Hoofdstructuren() const
{
    if (!FHoofdstructuren) {
        FHoofdstructuren = std::make_unique<TStringList>();
        // dupIgnore only works on a sorted list, so this setting and the next belong together:
        // adding "b", "a" and "b" leaves "a" and "b", without an error.
        FHoofdstructuren->SetDuplicates(dupIgnore);
        // Switched on while the list is still empty. Duplicates are looked for when a text is
        // added, so ones already present would stay.
        FHoofdstructuren->SetSorted(true);
    }
    return FHoofdstructuren.get();
}

// Takes ownership: value must come from new and the caller must not delete it. The list keeps its
// own settings, so one that is not sorted with dupIgnore lets AddHoofdstructuur store repeats.
// Null drops the present list, and the next Hoofdstructuren() starts an empty one.
void TDepInstellingDetail::SetHoofdstructuren(TStringList* value)
{
    // Handing back the list already held must do nothing, since reset would delete it and keep
    // pointing to the deleted object. For another list the old one is deleted, and pointers
    // obtained earlier from Hoofdstructuren() are no longer valid.
    if (value != FHoofdstructuren.get())
        FHoofdstructuren.reset(value);
}

// Goes through Hoofdstructuren() and not the member, so the first call also makes the list.
void TDepInstellingDetail::AddHoofdstructuur(const QString& AHs)
{
    Hoofdstructuren()->Add(AHs);
}

// Goes through the institutions in order and returns the first with this number, or null when
// there is none, so callers must test the result. Only the content of this one answer is searched.
// The pointer is to the element itself, so changes made through it change the answer.
TDepInstellingDetail* TDepInstellingListResponse::GetInstelling(int aNummer) const
{
    for (TDepInstellingDetail* instelling : *content())
        if (instelling->instelling_nummer() == aNummer)
            return instelling;
    return nullptr;
}

// The list exists from construction on, which is why AddItem can use it without a test.
TDepCodeListResponse::TDepCodeListResponse()
    : FItems(std::make_unique<TDepList<TDepCodeOmschrijving>>())
{
}

TDepCodeListResponse::~TDepCodeListResponse() = default;

// Names the class of the array's elements. It has to agree with the element type of FItems, so the
// two change together.
TDepBaseClass TDepCodeListResponse::ItemClass() const
{
    return TDepCodeOmschrijving::StaticClass();
}

// The element comes in as the base type and its class is not tested here. It must be of the class
// that ItemClass() names, because FItems is typed as a list of TDepCodeOmschrijving.
void TDepCodeListResponse::AddItem(TDepBase* AItem)
{
    FItems->AddObject(AItem);
}

// --- member tables

DEP_BEGIN_CLASS(TDepMeta, TDepBase)
    .Int("total_elements", &TDepMeta::SetTotal_elements)
    .Int("total_pages", &TDepMeta::SetTotal_pages)
    .Int("number", &TDepMeta::SetNumber)
    .Int("number_of_elements", &TDepMeta::SetNumber_of_elements)
    .Int("size", &TDepMeta::SetSize)
    .Bool("first", &TDepMeta::SetFirst)
    .Bool("last", &TDepMeta::SetLast)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepHRef, TDepBase)
    .Text("href", &TDepHRef::SetHref)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepLinks, TDepBase)
    .Object("self", &TDepLinks::self)
    .Object("first", &TDepLinks::first)
    .Object("last", &TDepLinks::last)
    .Object("next", &TDepLinks::next)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepListResponse, TDepBase)
    .Object("meta", &TDepListResponse::meta)
    .Object("links", &TDepListResponse::links)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepCodeOmschrijving, TDepBase)
    .Text("code", &TDepCodeOmschrijving::SetCode)
    .Text("omschrijving", &TDepCodeOmschrijving::SetOmschrijving)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepInstNrNaam, TDepBase)
    .Int("instellingsnummer", &TDepInstNrNaam::SetInstellingsnummer)
    .Text("naam", &TDepInstNrNaam::SetNaam)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepBestuur, TDepInstNrNaam)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepClb, TDepInstNrNaam)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepKoepel, TDepInstNrNaam)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepScholenGemeenschap, TDepInstNrNaam)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepInternaat, TDepInstNrNaam)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepDirecteur, TDepBase)
    .Text("naam", &TDepDirecteur::SetNaam)
    .Text("voornaam", &TDepDirecteur::SetVoornaam)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepInstellingDetail, TDepBase)
    .Text("instelling_naam_volledig", &TDepInstellingDetail::SetInstelling_naam_volledig)
    .Int("instelling_nummer", &TDepInstellingDetail::SetInstelling_nummer)
    .Text("instelling_postcode", &TDepInstellingDetail::SetInstelling_postcode)
    .Text("instelling_gemeente", &TDepInstellingDetail::SetInstelling_gemeente)
    .Text("instelling_straatnaam", &TDepInstellingDetail::SetInstelling_straatnaam)
    .Text("instelling_huisnummer", &TDepInstellingDetail::SetInstelling_huisnummer)
    .Text("instelling_busnummer", &TDepInstellingDetail::SetInstelling_busnummer)
    .Text("instelling_telefoon", &TDepInstellingDetail::SetInstelling_telefoon)
    .Text("instelling_email", &TDepInstellingDetail::SetInstelling_email)
    .Text("instelling_website", &TDepInstellingDetail::SetInstelling_website)
    .Object("instelling_status_erkenning", &TDepInstellingDetail::instelling_status_erkenning)
    .Object("instelling_type", &TDepInstellingDetail::instelling_type)
    .Object("instelling_pedagogische_methode", &TDepInstellingDetail::instelling_pedagogische_methode)
    .Object("instelling_soort_bestuur", &TDepInstellingDetail::instelling_soort_bestuur)
    .DateTime("instelling_datum_laatste_wijziging", &TDepInstellingDetail::SetInstelling_datum_laatste_wijziging)
    .List("instelling_hoofdstructuur", &TDepInstellingDetail::instelling_hoofdstructuur)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepInstellingListResponse, TDepListResponse)
    .List("content", &TDepInstellingListResponse::content)
DEP_END_CLASS

DEP_BEGIN_CLASS(TArrayResponse, TDepBase)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepCodeListResponse, TArrayResponse)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepIAGDetail, TDepBase)
    .Int("administratievegroep_code", &TDepIAGDetail::SetAdministratievegroep_code)
    .Text("administratievegroep_omschrijving", &TDepIAGDetail::SetAdministratievegroep_omschrijving)
    .Int("instelling_nummer", &TDepIAGDetail::SetInstelling_nummer)
    .Text("instelling_naam", &TDepIAGDetail::SetInstelling_naam)
    .Int("schooljaar", &TDepIAGDetail::SetSchooljaar)
    .Int("instellingslocatie_vestigingsnummer", &TDepIAGDetail::SetInstellingslocatie_vestigingsnummer)
    .Object("type_buitengewoon", &TDepIAGDetail::type_buitengewoon)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepIAGListResponse, TDepListResponse)
    .List("content", &TDepIAGListResponse::content)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepAGStructuuronderdeel, TDepBase)
    .Text("structuuronderdeel_nummer", &TDepAGStructuuronderdeel::SetStructuuronderdeel_nummer)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepAGDetail, TDepBase)
    .Int("administratievegroep_code", &TDepAGDetail::SetAdministratievegroep_code)
    .Text("administratievegroep_omschrijving", &TDepAGDetail::SetAdministratievegroep_omschrijving)
    .DateTime("administratievegroep_begindatum", &TDepAGDetail::SetAdministratievegroep_begindatum)
    .DateTime("administratievegroep_einddatum", &TDepAGDetail::SetAdministratievegroep_einddatum)
    .Int("schooljaar", &TDepAGDetail::SetSchooljaar)
    .Bool("administratievegroep_ingericht", &TDepAGDetail::SetAdministratievegroep_ingericht)
    .Object("administratievegroep_hoofdstructuur", &TDepAGDetail::administratievegroep_hoofdstructuur)
    .Object("administratievegroep_niveau", &TDepAGDetail::administratievegroep_niveau)
    .Bool("administratievegroep_buitengewoon", &TDepAGDetail::SetAdministratievegroep_buitengewoon)
    .Object("administratievegroep_soort_programma", &TDepAGDetail::administratievegroep_soort_programma)
    .Object("administratievegroep_graad", &TDepAGDetail::administratievegroep_graad)
    .Object("administratievegroep_leerjaar", &TDepAGDetail::administratievegroep_leerjaar)
    .Object("administratievegroep_soortleerjaar", &TDepAGDetail::administratievegroep_soortleerjaar)
    .Object("administratievegroep_onderwijsvorm", &TDepAGDetail::administratievegroep_onderwijsvorm)
    .Object("administratievegroep_studiegebied", &TDepAGDetail::administratievegroep_studiegebied)
    .Object("administratievegroep_studierichting", &TDepAGDetail::administratievegroep_studierichting)
    .Bool("administratievegroep_modulair", &TDepAGDetail::SetAdministratievegroep_modulair)
    .Object("administratievegroep_domein", &TDepAGDetail::administratievegroep_domein)
    .Object("administratievegroep_finaliteit", &TDepAGDetail::administratievegroep_finaliteit)
    .Object("administratievegroep_stem_categorie", &TDepAGDetail::administratievegroep_stem_categorie)
    .Bool("administratievegroep_gemoderniseerd", &TDepAGDetail::SetAdministratievegroep_gemoderniseerd)
    .Object("administratievegroep_opleidingsvorm_buso", &TDepAGDetail::administratievegroep_opleidingsvorm_buso)
    .Object("administratievegroep_fase_buso", &TDepAGDetail::administratievegroep_fase_buso)
    .Bool("administratievegroep_duaal", &TDepAGDetail::SetAdministratievegroep_duaal)
    .Object("administratievegroep_leerweg", &TDepAGDetail::administratievegroep_leerweg)
    .Object("administratievegroep_duaal_standaardtraject", &TDepAGDetail::administratievegroep_duaal_standaardtraject)
    .Bool("administratievegroep_niche", &TDepAGDetail::SetAdministratievegroep_niche)
    .Object("administratievegroep_type_buitengewoon", &TDepAGDetail::administratievegroep_type_buitengewoon)
    .Object("administratievegroep_traject", &TDepAGDetail::administratievegroep_traject)
    .Object("administratievegroep_optie", &TDepAGDetail::administratievegroep_optie)
    .Object("administratievegroep_sectie", &TDepAGDetail::administratievegroep_sectie)
    .Object("structuuronderdeel", &TDepAGDetail::structuuronderdeel)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepAGListResponse, TDepListResponse)
    .List("content", &TDepAGListResponse::content)
DEP_END_CLASS
