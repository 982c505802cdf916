/*
 * Holds the answers of the department's API as plain objects: a request names one of these
 * classes, the client fills an object of it from the JSON body, and callers read it through the
 * getters. List answers share a base for paging and links and add their own "content"; answers
 * that are a bare array are filled item by item instead. Nested objects and lists sit in holder
 * members, and the getters give out plain pointers to them, so such a pointer is to be used while
 * the answer it came from still exists. Two members steer later requests: the element total of the
 * paging block sets the size of the second list request, and the href of the "next" link is the
 * next page to ask for.
 */
#pragma once
// The department's API models shared by every API (paging, links, code with
// description, institution numbers and names) and those of the institution,
// code-list and administrative-group APIs. Member names are the JSON keys,
// spelled as the department spells them; getters carry the key, setters
// "Set" and the key with a capital. The mapping rules are in Depbase.h.

#include "schoolcore_export.h"
#include "exchange/deptapi/Depbase.h"
#include "rtl/Stringlist.h"

#include <QDateTime>
#include <QString>

#include <memory>

// The paging block of a list answer.
class SCHOOLCORE_EXPORT TDepMeta : public TDepBase
{
    DEP_CLASS(TDepMeta)
public:
    // The figure that TDepTabelAPi::GetList acts on. It asks for one element first and then uses
    // this total as the size of the real request: a probe that reports 240 leads to "size=240". A
    // total of 0 leaves the size out of the query.
    int total_elements() const { return Ftotal_elements; }
    void SetTotal_elements(int value) { Ftotal_elements = value; }
    int total_pages() const { return Ftotal_pages; }
    void SetTotal_pages(int value) { Ftotal_pages = value; }
    int number() const { return Fnumber; }
    void SetNumber(int value) { Fnumber = value; }
    // The count within this answer, as opposed to total_elements, which counts over the pages. A
    // probe of one element against a list of 240 can thus carry 1 here and 240 there; only the
    // latter is fit for sizing a request.
    int number_of_elements() const { return Fnumber_of_elements; }
    void SetNumber_of_elements(int value) { Fnumber_of_elements = value; }
    int size() const { return Fsize; }
    void SetSize(int value) { Fsize = value; }
    bool first() const { return Ffirst; }
    void SetFirst(bool value) { Ffirst = value; }
    bool last() const { return Flast; }
    void SetLast(bool value) { Flast = value; }

private:
    // The starting values are also what remains when nothing sets a member. A total of 0 can
    // therefore mean an empty list as well as a paging block that was not filled.
    int Ftotal_elements = 0;
    int Ftotal_pages = 0;
    int Fnumber = 0;
    int Fnumber_of_elements = 0;
    int Fsize = 0;
    bool Ffirst = false;
    bool Flast = false;
};

// One link of a list answer. The department sends absolute addresses; the
// stored href is the path and query relative to the base address, so that it
// serves unchanged as the next resource.
class SCHOOLCORE_EXPORT TDepHRef : public TDepBase
{
    DEP_CLASS(TDepHRef)
public:
    // Starts with "/" when the sent address continues that way after the base address, because the
    // client keeps its base address without a closing slash. DoGet refuses a resource that begins
    // with "http:" or "https:", so a full address stored here could not be used for the next
    // request.
    const QString& href() const { return Fhref; }

    // Drops the base address (the length the running mapping was given,
    // else 35) and keeps at most 150 characters of the rest; a text no
    // longer than the base address gives "".
    void SetHref(const QString& value);

private:
    // Worked example: with a base address of 35 characters, a link of 60 characters leaves the
    // last 25. A link of 200 characters leaves 165, of which the first 150 are kept, so the end of
    // a very long query is lost. The client passes the length of its own base address with each
    // answer, which makes the 35 a fallback.
    QString Fhref;
};

// The places a caller can go from one page of a list. The walk over the pages of
// structuuronderdeel groups follows "next" only and stops at the first empty href; it does not
// compare page numbers with the total.
class SCHOOLCORE_EXPORT TDepLinks : public TDepBase
{
    DEP_CLASS(TDepLinks)
public:
    // The four getters return the link object and not its text, so the address is one step
    // further, as in links()->next()->href(). The paging loop reads that chain in one go and so
    // relies on an object being there even when the answer has no such link.
    TDepHRef* self() const { return Fself.Get(); }
    void SetSelf(TDepHRef* value) { Fself.Set(value); }
    TDepHRef* first() const { return Ffirst.Get(); }
    void SetFirst(TDepHRef* value) { Ffirst.Set(value); }
    TDepHRef* last() const { return Flast.Get(); }
    void SetLast(TDepHRef* value) { Flast.Set(value); }
    // An empty href here is the sign that the last page has been reached. A change that gave this
    // link a non-empty default would keep the paging loop asking.
    TDepHRef* next() const { return Fnext.Get(); }
    void SetNext(TDepHRef* value) { Fnext.Set(value); }

private:
    TDepOwned<TDepHRef> Fself;
    TDepOwned<TDepHRef> Ffirst;
    TDepOwned<TDepHRef> Flast;
    TDepOwned<TDepHRef> Fnext;
};

// Base of the answers of list endpoints: paging and links.
class SCHOOLCORE_EXPORT TDepListResponse : public TDepBase
{
    // The element list is left to the derived classes, since each has its own element type under
    // the same name "content". GetList is a template over those classes and needs only meta() from
    // this base.
    DEP_CLASS(TDepListResponse)
public:
    // GetList reads meta()->total_elements() straight from a probe that was answered, so this
    // getter has to give an object for each list answer, also for one without elements.
    TDepMeta* meta() const { return Fmeta.Get(); }
    void SetMeta(TDepMeta* value) { Fmeta.Set(value); }
    TDepLinks* links() const { return Flinks.Get(); }
    void SetLinks(TDepLinks* value) { Flinks.Set(value); }

private:
    TDepOwned<TDepMeta> Fmeta;
    TDepOwned<TDepLinks> Flinks;
};

// The usual shape of a coded value in these models: the code is for comparing and storing, the
// description for showing. Both are empty when nothing was filled in.
class SCHOOLCORE_EXPORT TDepCodeOmschrijving : public TDepBase
{
    DEP_CLASS(TDepCodeOmschrijving)
public:
    // Text and not a number, so a code such as "011" keeps its leading zero and codes with letters
    // fit as well. Compare codes as text; turning them into numbers would make "011" and "11"
    // equal.
    const QString& code() const { return Fcode; }
    void SetCode(const QString& value) { Fcode = value; }
    const QString& omschrijving() const { return Fomschrijving; }
    void SetOmschrijving(const QString& value) { Fomschrijving = value; }

private:
    QString Fcode;
    QString Fomschrijving;
};

// The shared shape of the bodies that are known by a number and a name only. A number of 0 means
// that none was set.
class SCHOOLCORE_EXPORT TDepInstNrNaam : public TDepBase
{
    DEP_CLASS(TDepInstNrNaam)
public:
    int instellingsnummer() const { return Finstellingsnummer; }
    void SetInstellingsnummer(int value) { Finstellingsnummer = value; }
    const QString& naam() const { return Fnaam; }
    void SetNaam(const QString& value) { Fnaam = value; }

private:
    int Finstellingsnummer = 0;
    QString Fnaam;
};

// Adds no data to its base, and neither do the four classes that follow. They are separate C++
// types, so a governing body cannot be passed by mistake where, say, a TDepClb is asked for, and a
// field added to one of them does not touch the others.
class SCHOOLCORE_EXPORT TDepBestuur : public TDepInstNrNaam
{
    DEP_CLASS(TDepBestuur)
public:
};

class SCHOOLCORE_EXPORT TDepClb : public TDepInstNrNaam
{
    DEP_CLASS(TDepClb)
public:
};

class SCHOOLCORE_EXPORT TDepKoepel : public TDepInstNrNaam
{
    DEP_CLASS(TDepKoepel)
public:
};

class SCHOOLCORE_EXPORT TDepScholenGemeenschap : public TDepInstNrNaam
{
    DEP_CLASS(TDepScholenGemeenschap)
public:
};

class SCHOOLCORE_EXPORT TDepInternaat : public TDepInstNrNaam
{
    DEP_CLASS(TDepInternaat)
public:
};

// Not derived from TDepInstNrNaam although it has a "naam" too: a person has no institution number
// here, and the first name is kept apart from the name.
class SCHOOLCORE_EXPORT TDepDirecteur : public TDepBase
{
    DEP_CLASS(TDepDirecteur)
public:
    const QString& naam() const { return Fnaam; }
    void SetNaam(const QString& value) { Fnaam = value; }
    const QString& voornaam() const { return Fvoornaam; }
    void SetVoornaam(const QString& value) { Fvoornaam = value; }

private:
    QString Fnaam;
    QString Fvoornaam;
};

// One institution of the institution API.
class SCHOOLCORE_EXPORT TDepInstellingDetail : public TDepBase
{
    DEP_CLASS(TDepInstellingDetail)
public:
    TDepInstellingDetail();
    ~TDepInstellingDetail() override;

    const QString& instelling_naam_volledig() const { return Finstelling_naam_volledig; }
    void SetInstelling_naam_volledig(const QString& value) { Finstelling_naam_volledig = value; }
    // the institution number
    int instelling_nummer() const { return Finstelling_nummer; }
    void SetInstelling_nummer(int value) { Finstelling_nummer = value; }
    // Postal code, house number and box number are text. A house number such as "12A" would not
    // survive as an int, and neither would a leading zero.
    const QString& instelling_postcode() const { return Finstelling_postcode; }
    void SetInstelling_postcode(const QString& value) { Finstelling_postcode = value; }
    const QString& instelling_gemeente() const { return Finstelling_gemeente; }
    void SetInstelling_gemeente(const QString& value) { Finstelling_gemeente = value; }
    const QString& instelling_straatnaam() const { return Finstelling_straatnaam; }
    void SetInstelling_straatnaam(const QString& value) { Finstelling_straatnaam = value; }
    const QString& instelling_huisnummer() const { return Finstelling_huisnummer; }
    void SetInstelling_huisnummer(const QString& value) { Finstelling_huisnummer = value; }
    const QString& instelling_busnummer() const { return Finstelling_busnummer; }
    void SetInstelling_busnummer(const QString& value) { Finstelling_busnummer = value; }
    const QString& instelling_telefoon() const { return Finstelling_telefoon; }
    void SetInstelling_telefoon(const QString& value) { Finstelling_telefoon = value; }
    const QString& instelling_email() const { return Finstelling_email; }
    void SetInstelling_email(const QString& value) { Finstelling_email = value; }
    const QString& instelling_website() const { return Finstelling_website; }
    void SetInstelling_website(const QString& value) { Finstelling_website = value; }
    // This value and the type, teaching method and kind of board below it come as a code with its
    // description. They are reached through a pointer, so copy the text out if it must outlive the
    // institution object.
    TDepCodeOmschrijving* instelling_status_erkenning() const { return Finstelling_status_erkenning.Get(); }
    void SetInstelling_status_erkenning(TDepCodeOmschrijving* value) { Finstelling_status_erkenning.Set(value); }
    TDepCodeOmschrijving* instelling_type() const { return Finstelling_type.Get(); }
    void SetInstelling_type(TDepCodeOmschrijving* value) { Finstelling_type.Set(value); }
    TDepCodeOmschrijving* instelling_pedagogische_methode() const { return Finstelling_pedagogische_methode.Get(); }
    void SetInstelling_pedagogische_methode(TDepCodeOmschrijving* value) { Finstelling_pedagogische_methode.Set(value); }
    TDepCodeOmschrijving* instelling_soort_bestuur() const { return Finstelling_soort_bestuur.Get(); }
    void SetInstelling_soort_bestuur(TDepCodeOmschrijving* value) { Finstelling_soort_bestuur.Set(value); }
    // A QDateTime that nothing has set is invalid, not some early date. Test isValid() before
    // comparing it with another moment, as otherwise an institution without this key looks like
    // one with a real change date.
    const QDateTime& instelling_datum_laatste_wijziging() const { return Finstelling_datum_laatste_wijziging; }
    void SetInstelling_datum_laatste_wijziging(const QDateTime& value) { Finstelling_datum_laatste_wijziging = value; }
    // the institution's main structures
    TDepList<TDepCodeOmschrijving>* instelling_hoofdstructuur() const { return Finstelling_hoofdstructuur.Get(); }
    // Replaces the mapped list only. The sorted code list behind Hoofdstructuren() is not rebuilt,
    // so code that sets a new list here has to bring the derived codes up to date itself.
    void SetInstelling_hoofdstructuur(TDepList<TDepCodeOmschrijving>* value) { Finstelling_hoofdstructuur.Set(value); }

    // Not mapped: the main-structure codes, sorted, each once; made on first
    // read and owned. The client fills it from "instelling_hoofdstructuur".
    TStringList* Hoofdstructuren() const;
    // Gives the same list as Hoofdstructuren(), which this object owns: do not free it. After
    // GetInstelling or GetInstellingen it holds no codes yet; the pass over the answer that adds
    // them is made in GetInstellingenMetHS.
    TStringList* GetHoofdstructuren() const { return Hoofdstructuren(); }
    // Frees the list it replaces.
    void SetHoofdstructuren(TStringList* value);
    // A code already present is not added again.
    void AddHoofdstructuur(const QString& AHs);

private:
    QString Finstelling_naam_volledig;
    // Stays 0 until a number is set, so a lookup for number 0 would match an institution whose
    // number was missing from the answer.
    int Finstelling_nummer = 0;
    QString Finstelling_postcode;
    QString Finstelling_gemeente;
    QString Finstelling_straatnaam;
    QString Finstelling_huisnummer;
    QString Finstelling_busnummer;
    QString Finstelling_telefoon;
    QString Finstelling_email;
    QString Finstelling_website;
    TDepOwned<TDepCodeOmschrijving> Finstelling_status_erkenning;
    TDepOwned<TDepCodeOmschrijving> Finstelling_type;
    TDepOwned<TDepCodeOmschrijving> Finstelling_pedagogische_methode;
    TDepOwned<TDepCodeOmschrijving> Finstelling_soort_bestuur;
    QDateTime Finstelling_datum_laatste_wijziging;
    // The main structures as the department sent them, in its order and with any repeats. The tidy
    // form, each code once, is held apart from it in FHoofdstructuren.
    TDepOwned<TDepList<TDepCodeOmschrijving>> Finstelling_hoofdstructuur;
    // Mutable because the const reader makes the list the first time it is asked for. That first
    // read is thus a write, and two threads reading the same institution need a lock around it.
    // The unique_ptr also means that an institution cannot be copied, only passed on by pointer.
    mutable std::unique_ptr<TStringList> FHoofdstructuren;
};

// An answer of the institution list. Whether it holds all institutions or one page depends on the
// size in the request, not on anything in this class.
class SCHOOLCORE_EXPORT TDepInstellingListResponse : public TDepListResponse
{
    DEP_CLASS(TDepInstellingListResponse)
public:
    TDepList<TDepInstellingDetail>* content() const { return Fcontent.Get(); }
    void SetContent(TDepList<TDepInstellingDetail>* value) { Fcontent.Set(value); }

    // The same list object as content(), not a copy: changing or extracting elements through one
    // is seen through the other.
    TDepList<TDepInstellingDetail>* GetInstellingen() const { return content(); }
    // The first institution in list order with that number; none when absent.
    TDepInstellingDetail* GetInstelling(int aNummer) const;

private:
    // The institutions stay reachable through this list only as long as the answer lives. A caller
    // that wants to keep one has to take it out of the list first.
    TDepOwned<TDepList<TDepInstellingDetail>> Fcontent;
};

// Base of the models of answers whose root is a JSON array: the client
// makes one item of ItemClass per object element and hands it to AddItem.
class SCHOOLCORE_EXPORT TArrayResponse : public TDepBase
{
    // An array at the root has no keys to match with member names, which is why these answers need
    // the two functions below. They form a pair: the class that ItemClass names is the class of
    // the objects that AddItem is given, so an override of one calls for a matching override of
    // the other.
    DEP_CLASS(TArrayResponse)
public:

    virtual TDepBaseClass ItemClass() const = 0;
    // Takes the item over.
    virtual void AddItem(TDepBase* AItem) = 0;
};

// A code list: every object element of the answer array, in order.
class SCHOOLCORE_EXPORT TDepCodeListResponse : public TArrayResponse
{
    // Used for the code list endpoint, where the type of list is part of the path and each element
    // is a code with its description. There is no paging block, so the client asks for it with a
    // single request and no probe.
    DEP_CLASS(TDepCodeListResponse)
public:
    TDepCodeListResponse();
    ~TDepCodeListResponse() override;


    // Not mapped by name: filled through AddItem.
    TDepList<TDepCodeOmschrijving>* Items() const { return FItems.get(); }

    // Says what the elements are before one has been made, so it must not depend on the items
    // already present.
    TDepBaseClass ItemClass() const override;
    void AddItem(TDepBase* AItem) override;

private:
    // Held by unique_ptr, so the list and the response end together, and AddItem adds to a list
    // that callers may already hold a pointer to.
    std::unique_ptr<TDepList<TDepCodeOmschrijving>> FItems;
};

// One administrative group as organised by one institution.
class SCHOOLCORE_EXPORT TDepIAGDetail : public TDepBase
{
    // A record per group and institution, not per group: when two institutions organise group 312,
    // the answer can hold 312 twice. Code that wants each group once has to drop the repeats, as
    // GetLokaleAdministratieveGroepen does.
    DEP_CLASS(TDepIAGDetail)
public:
    // The link to the full description: the client passes this code to GetAdministratieveGroep and
    // stores what comes back under it.
    int administratievegroep_code() const { return Fadministratievegroep_code; }
    void SetAdministratievegroep_code(int value) { Fadministratievegroep_code = value; }
    const QString& administratievegroep_omschrijving() const { return Fadministratievegroep_omschrijving; }
    void SetAdministratievegroep_omschrijving(const QString& value) { Fadministratievegroep_omschrijving = value; }
    // Repeated on each record, since a list can cover several institutions. The name next to it
    // spares the caller a second request for the institution.
    int instelling_nummer() const { return Finstelling_nummer; }
    void SetInstelling_nummer(int value) { Finstelling_nummer = value; }
    const QString& instelling_naam() const { return Finstelling_naam; }
    void SetInstelling_naam(const QString& value) { Finstelling_naam = value; }
    int schooljaar() const { return Fschooljaar; }
    void SetSchooljaar(int value) { Fschooljaar = value; }
    int instellingslocatie_vestigingsnummer() const { return Finstellingslocatie_vestigingsnummer; }
    void SetInstellingslocatie_vestigingsnummer(int value) { Finstellingslocatie_vestigingsnummer = value; }
    // The key has no "administratievegroep_" in front here, unlike the member with the same ending
    // in TDepAGDetail. As the names follow the JSON, the two cannot be made alike.
    TDepCodeOmschrijving* type_buitengewoon() const { return Ftype_buitengewoon.Get(); }
    void SetType_buitengewoon(TDepCodeOmschrijving* value) { Ftype_buitengewoon.Set(value); }

private:
    int Fadministratievegroep_code = 0;
    QString Fadministratievegroep_omschrijving;
    int Finstelling_nummer = 0;
    QString Finstelling_naam;
    int Fschooljaar = 0;
    int Finstellingslocatie_vestigingsnummer = 0;
    TDepOwned<TDepCodeOmschrijving> Ftype_buitengewoon;
};

// The answer for organised groups. Its elements give little more than the code and the place, so a
// caller that needs the other properties has to fetch each group separately.
class SCHOOLCORE_EXPORT TDepIAGListResponse : public TDepListResponse
{
    DEP_CLASS(TDepIAGListResponse)
public:
    TDepList<TDepIAGDetail>* content() const { return Fcontent.Get(); }
    void SetContent(TDepList<TDepIAGDetail>* value) { Fcontent.Set(value); }

    // Not limited to bao: the client reads this list for whichever education type it was asked
    // for, as the type is in the request path and not in the model.
    TDepList<TDepIAGDetail>* GetBAOIngerichteAdminGroepen() const { return content(); }

private:
    TDepOwned<TDepList<TDepIAGDetail>> Fcontent;
};

// A wrapper around one number, because the department sends an object here and not a bare value.
// The number is text, so its leading zeros are kept.
class SCHOOLCORE_EXPORT TDepAGStructuuronderdeel : public TDepBase
{
    DEP_CLASS(TDepAGStructuuronderdeel)
public:
    const QString& structuuronderdeel_nummer() const { return Fstructuuronderdeel_nummer; }
    void SetStructuuronderdeel_nummer(const QString& value) { Fstructuuronderdeel_nummer = value; }

private:
    QString Fstructuuronderdeel_nummer;
};

// One administrative group with its full description.
class SCHOOLCORE_EXPORT TDepAGDetail : public TDepBase
{
    DEP_CLASS(TDepAGDetail)
public:
    // The key under which the client files groups in a TDepAGDict. Of several groups with the same
    // code, the dictionary keeps the first one.
    int administratievegroep_code() const { return Fadministratievegroep_code; }
    void SetAdministratievegroep_code(int value) { Fadministratievegroep_code = value; }
    const QString& administratievegroep_omschrijving() const { return Fadministratievegroep_omschrijving; }
    void SetAdministratievegroep_omschrijving(const QString& value) { Fadministratievegroep_omschrijving = value; }
    // Both dates are invalid QDateTime values until set. A group without an end date therefore has
    // to be recognised with isValid(); a plain comparison with today does not tell it from an
    // ended one.
    const QDateTime& administratievegroep_begindatum() const { return Fadministratievegroep_begindatum; }
    void SetAdministratievegroep_begindatum(const QDateTime& value) { Fadministratievegroep_begindatum = value; }
    const QDateTime& administratievegroep_einddatum() const { return Fadministratievegroep_einddatum; }
    void SetAdministratievegroep_einddatum(const QDateTime& value) { Fadministratievegroep_einddatum = value; }
    int schooljaar() const { return Fschooljaar; }
    void SetSchooljaar(int value) { Fschooljaar = value; }
    // For this and the other bool members, false is also the starting value. A false cannot be
    // told from a key that was absent from the answer.
    bool administratievegroep_ingericht() const { return Fadministratievegroep_ingericht; }
    void SetAdministratievegroep_ingericht(bool value) { Fadministratievegroep_ingericht = value; }
    // Most properties of a group from here on are such coded values. To classify groups use the
    // code, since the description is meant for people to read.
    TDepCodeOmschrijving* administratievegroep_hoofdstructuur() const { return Fadministratievegroep_hoofdstructuur.Get(); }
    void SetAdministratievegroep_hoofdstructuur(TDepCodeOmschrijving* value) { Fadministratievegroep_hoofdstructuur.Set(value); }
    TDepCodeOmschrijving* administratievegroep_niveau() const { return Fadministratievegroep_niveau.Get(); }
    void SetAdministratievegroep_niveau(TDepCodeOmschrijving* value) { Fadministratievegroep_niveau.Set(value); }
    bool administratievegroep_buitengewoon() const { return Fadministratievegroep_buitengewoon; }
    void SetAdministratievegroep_buitengewoon(bool value) { Fadministratievegroep_buitengewoon = value; }
    TDepCodeOmschrijving* administratievegroep_soort_programma() const { return Fadministratievegroep_soort_programma.Get(); }
    void SetAdministratievegroep_soort_programma(TDepCodeOmschrijving* value) { Fadministratievegroep_soort_programma.Set(value); }
    TDepCodeOmschrijving* administratievegroep_domein() const { return Fadministratievegroep_domein.Get(); }
    void SetAdministratievegroep_domein(TDepCodeOmschrijving* value) { Fadministratievegroep_domein.Set(value); }
    // Separate from the year of study below: each has its own code and neither is worked out from
    // the other in this class.
    TDepCodeOmschrijving* administratievegroep_graad() const { return Fadministratievegroep_graad.Get(); }
    void SetAdministratievegroep_graad(TDepCodeOmschrijving* value) { Fadministratievegroep_graad.Set(value); }
    TDepCodeOmschrijving* administratievegroep_leerjaar() const { return Fadministratievegroep_leerjaar.Get(); }
    void SetAdministratievegroep_leerjaar(TDepCodeOmschrijving* value) { Fadministratievegroep_leerjaar.Set(value); }
    TDepCodeOmschrijving* administratievegroep_soortleerjaar() const { return Fadministratievegroep_soortleerjaar.Get(); }
    void SetAdministratievegroep_soortleerjaar(TDepCodeOmschrijving* value) { Fadministratievegroep_soortleerjaar.Set(value); }
    TDepCodeOmschrijving* administratievegroep_onderwijsvorm() const { return Fadministratievegroep_onderwijsvorm.Get(); }
    void SetAdministratievegroep_onderwijsvorm(TDepCodeOmschrijving* value) { Fadministratievegroep_onderwijsvorm.Set(value); }
    TDepCodeOmschrijving* administratievegroep_studiegebied() const { return Fadministratievegroep_studiegebied.Get(); }
    void SetAdministratievegroep_studiegebied(TDepCodeOmschrijving* value) { Fadministratievegroep_studiegebied.Set(value); }
    TDepCodeOmschrijving* administratievegroep_studierichting() const { return Fadministratievegroep_studierichting.Get(); }
    void SetAdministratievegroep_studierichting(TDepCodeOmschrijving* value) { Fadministratievegroep_studierichting.Set(value); }
    bool administratievegroep_modulair() const { return Fadministratievegroep_modulair; }
    void SetAdministratievegroep_modulair(bool value) { Fadministratievegroep_modulair = value; }
    TDepCodeOmschrijving* administratievegroep_finaliteit() const { return Fadministratievegroep_finaliteit.Get(); }
    void SetAdministratievegroep_finaliteit(TDepCodeOmschrijving* value) { Fadministratievegroep_finaliteit.Set(value); }
    TDepCodeOmschrijving* administratievegroep_stem_categorie() const { return Fadministratievegroep_stem_categorie.Get(); }
    void SetAdministratievegroep_stem_categorie(TDepCodeOmschrijving* value) { Fadministratievegroep_stem_categorie.Set(value); }
    bool administratievegroep_gemoderniseerd() const { return Fadministratievegroep_gemoderniseerd; }
    void SetAdministratievegroep_gemoderniseerd(bool value) { Fadministratievegroep_gemoderniseerd = value; }
    TDepCodeOmschrijving* administratievegroep_opleidingsvorm_buso() const { return Fadministratievegroep_opleidingsvorm_buso.Get(); }
    void SetAdministratievegroep_opleidingsvorm_buso(TDepCodeOmschrijving* value) { Fadministratievegroep_opleidingsvorm_buso.Set(value); }
    TDepCodeOmschrijving* administratievegroep_fase_buso() const { return Fadministratievegroep_fase_buso.Get(); }
    void SetAdministratievegroep_fase_buso(TDepCodeOmschrijving* value) { Fadministratievegroep_fase_buso.Set(value); }
    // Whether the group is dual at all; the standard path further down is a coded value of its
    // own. Nothing here keeps the two in step, so setting one leaves the other as it was.
    bool administratievegroep_duaal() const { return Fadministratievegroep_duaal; }
    void SetAdministratievegroep_duaal(bool value) { Fadministratievegroep_duaal = value; }
    TDepCodeOmschrijving* administratievegroep_leerweg() const { return Fadministratievegroep_leerweg.Get(); }
    void SetAdministratievegroep_leerweg(TDepCodeOmschrijving* value) { Fadministratievegroep_leerweg.Set(value); }
    TDepCodeOmschrijving* administratievegroep_duaal_standaardtraject() const { return Fadministratievegroep_duaal_standaardtraject.Get(); }
    void SetAdministratievegroep_duaal_standaardtraject(TDepCodeOmschrijving* value) { Fadministratievegroep_duaal_standaardtraject.Set(value); }
    bool administratievegroep_niche() const { return Fadministratievegroep_niche; }
    void SetAdministratievegroep_niche(bool value) { Fadministratievegroep_niche = value; }
    TDepCodeOmschrijving* administratievegroep_type_buitengewoon() const { return Fadministratievegroep_type_buitengewoon.Get(); }
    void SetAdministratievegroep_type_buitengewoon(TDepCodeOmschrijving* value) { Fadministratievegroep_type_buitengewoon.Set(value); }
    TDepCodeOmschrijving* administratievegroep_traject() const { return Fadministratievegroep_traject.Get(); }
    void SetAdministratievegroep_traject(TDepCodeOmschrijving* value) { Fadministratievegroep_traject.Set(value); }
    TDepCodeOmschrijving* administratievegroep_optie() const { return Fadministratievegroep_optie.Get(); }
    void SetAdministratievegroep_optie(TDepCodeOmschrijving* value) { Fadministratievegroep_optie.Set(value); }
    TDepCodeOmschrijving* administratievegroep_sectie() const { return Fadministratievegroep_sectie.Get(); }
    void SetAdministratievegroep_sectie(TDepCodeOmschrijving* value) { Fadministratievegroep_sectie.Set(value); }
    // An object of its own with a number inside, not a code with a description like its
    // neighbours, so read structuuronderdeel_nummer() from it instead of code().
    TDepAGStructuuronderdeel* structuuronderdeel() const { return Fstructuuronderdeel.Get(); }
    void SetStructuuronderdeel(TDepAGStructuuronderdeel* value) { Fstructuuronderdeel.Set(value); }

private:
    // The order of these members follows no rule that other code depends on: each is reached by
    // name through its getter and setter. What does matter is that each plain int and bool keeps
    // its initial value, since C++ would otherwise leave it undefined until set.
    int Fadministratievegroep_code = 0;
    QString Fadministratievegroep_omschrijving;
    QDateTime Fadministratievegroep_begindatum;
    QDateTime Fadministratievegroep_einddatum;
    int Fschooljaar = 0;
    bool Fadministratievegroep_ingericht = false;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_hoofdstructuur;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_niveau;
    bool Fadministratievegroep_buitengewoon = false;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_soort_programma;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_graad;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_domein;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_leerjaar;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_soortleerjaar;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_onderwijsvorm;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_studiegebied;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_studierichting;
    bool Fadministratievegroep_modulair = false;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_finaliteit;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_stem_categorie;
    bool Fadministratievegroep_gemoderniseerd = false;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_opleidingsvorm_buso;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_fase_buso;
    bool Fadministratievegroep_duaal = false;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_leerweg;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_duaal_standaardtraject;
    bool Fadministratievegroep_niche = false;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_type_buitengewoon;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_traject;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_optie;
    TDepOwned<TDepCodeOmschrijving> Fadministratievegroep_sectie;
    TDepOwned<TDepAGStructuuronderdeel> Fstructuuronderdeel;
};

// The answer that brings groups with their full description at once, so no further request per
// group is needed, unlike with TDepIAGListResponse.
class SCHOOLCORE_EXPORT TDepAGListResponse : public TDepListResponse
{
    DEP_CLASS(TDepAGListResponse)
public:
    TDepList<TDepAGDetail>* content() const { return Fcontent.Get(); }
    void SetContent(TDepList<TDepAGDetail>* value) { Fcontent.Set(value); }

    // The client empties this list while it files the groups: a new one is extracted and handed to
    // the dictionary, a known one is deleted. After that the list is valid but has no elements.
    TDepList<TDepAGDetail>* GetAdminGroepen() const { return content(); }

private:
    // Elements that were not extracted stay with the answer, so a pointer to one of them must not
    // be kept longer than the answer.
    TDepOwned<TDepList<TDepAGDetail>> Fcontent;
};
