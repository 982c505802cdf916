/*
 * Holds the answers as two object trees. The list answer leads from
 * TDepBeroepsKwalificatiesListResponse to the qualifications, their versions and the partial
 * qualifications of each version; the detail answer leads to one TDepBeroepsKwalificatieDetail,
 * which extends the version class with competences, contexts and attestations. Nested objects sit
 * in TDepOwned members, and the getters and setters only pass on its Get and Set. Dates are kept
 * as the text received and are parsed on request. Each class with DEP_CLASS has a member table
 * under the same name in the source file, and the two must be changed together.
 */
#pragma once
// The department's professional-qualification API: the list of all
// qualifications with their versions and partial qualifications, and the
// full description of one version. Member names are the JSON keys (two of
// them begin with a capital letter); the mapping rules are in Depbase.h.

#include "schoolcore_export.h"
#include "exchange/deptapi/Depbase.h"

#include <QDate>
#include <QString>

// A JSON object with the single key "waarde", not a bare string. The synonym, context,
// responsibility and autonomy lists use it, so a change here reaches both the list answer and the
// detail answer.
class SCHOOLCORE_EXPORT TDepWaarde : public TDepBase
{
    DEP_CLASS(TDepWaarde)
public:
    const QString& waarde() const { return Fwaarde; }
    void SetWaarde(const QString& value) { Fwaarde = value; }

private:
    QString Fwaarde;
};

// Groups values under a type: one object has one autonomie_type and the list of TDepWaarde that
// goes with it.
class SCHOOLCORE_EXPORT TDepAutonomie : public TDepBase
{
    DEP_CLASS(TDepAutonomie)
public:
    const QString& autonomie_type() const { return Fautonomie_type; }
    void SetAutonomie_type(const QString& value) { Fautonomie_type = value; }
    TDepList<TDepWaarde>* waardes() const { return Fwaardes.Get(); }
    // The pointer goes straight to TDepOwned::Set, so that class decides what becomes of the list
    // held before. The same goes for the other setters in this header that take a pointer.
    void SetWaardes(TDepList<TDepWaarde>* value) { Fwaardes.Set(value); }

private:
    QString Fautonomie_type;
    TDepOwned<TDepList<TDepWaarde>> Fwaardes;
};

// One entry of TDepAttesten::combinaties. Its three texts are stored as received, and none is
// checked against another.
class SCHOOLCORE_EXPORT TDepAttest : public TDepBase
{
    DEP_CLASS(TDepAttest)
public:
    const QString& attest_type() const { return Fattest_type; }
    void SetAttest_type(const QString& value) { Fattest_type = value; }
    const QString& attest() const { return Fattest; }
    void SetAttest(const QString& value) { Fattest = value; }
    const QString& regelgeving() const { return Fregelgeving; }
    void SetRegelgeving(const QString& value) { Fregelgeving = value; }

private:
    QString Fattest_type;
    QString Fattest;
    QString Fregelgeving;
};

// The outer of two levels: this class has the Beroepsuitoefening texts, and the TDepAttest objects
// in combinaties have the attestations. In spite of the plural name it is a single entry;
// TDepBeroepsKwalificatieDetail holds a list of them.
class SCHOOLCORE_EXPORT TDepAttesten : public TDepBase
{
    DEP_CLASS(TDepAttesten)
public:
    const QString& Beroepsuitoefening_type() const { return FBeroepsuitoefening_type; }
    void SetBeroepsuitoefening_type(const QString& value) { FBeroepsuitoefening_type = value; }
    const QString& Beroepsuitoefening() const { return FBeroepsuitoefening; }
    void SetBeroepsuitoefening(const QString& value) { FBeroepsuitoefening = value; }
    TDepList<TDepAttest>* combinaties() const { return Fcombinaties.Get(); }
    void SetCombinaties(TDepList<TDepAttest>* value) { Fcombinaties.Set(value); }

private:
    QString FBeroepsuitoefening_type;
    QString FBeroepsuitoefening;
    TDepOwned<TDepList<TDepAttest>> Fcombinaties;
};

// Has a domein of its own, read from its own key and not copied from the TDepDomein that holds it.
class SCHOOLCORE_EXPORT TDepPad : public TDepBase
{
    DEP_CLASS(TDepPad)
public:
    // This is text, not a number, so comparing two levels compares characters: "10" sorts before
    // "9".
    const QString& level() const { return Flevel; }
    void SetLevel(const QString& value) { Flevel = value; }
    const QString& domein() const { return Fdomein; }
    void SetDomein(const QString& value) { Fdomein = value; }

private:
    QString Flevel;
    QString Fdomein;
};

// Has both a list, pad, and a text, pad_tekst. Each is read from its own key and nothing here
// keeps them in step, so setting one leaves the other as it was.
class SCHOOLCORE_EXPORT TDepDomein : public TDepBase
{
    DEP_CLASS(TDepDomein)
public:
    const QString& domein() const { return Fdomein; }
    void SetDomein(const QString& value) { Fdomein = value; }
    TDepList<TDepPad>* pad() const { return Fpad.Get(); }
    void SetPad(TDepList<TDepPad>* value) { Fpad.Set(value); }
    const QString& pad_tekst() const { return Fpad_tekst; }
    void SetPad_tekst(const QString& value) { Fpad_tekst = value; }

private:
    QString Fdomein;
    TDepOwned<TDepList<TDepPad>> Fpad;
    QString Fpad_tekst;
};

// The number is kept as text, so leading zeros and letters are not lost.
class SCHOOLCORE_EXPORT TDepReferentie : public TDepBase
{
    DEP_CLASS(TDepReferentie)
public:
    const QString& referentie_nr() const { return Freferentie_nr; }
    void SetReferentie_nr(const QString& value) { Freferentie_nr = value; }

private:
    QString Freferentie_nr;
};

// Has the same shape as TDepKennis, but its type is read from a different key, "vaardigheid_type"
// against "kennis_type", so one class cannot stand in for the other.
class SCHOOLCORE_EXPORT TDepVaardigheid : public TDepBase
{
    DEP_CLASS(TDepVaardigheid)
public:
    const QString& vaardigheid_type() const { return Fvaardigheid_type; }
    void SetVaardigheid_type(const QString& value) { Fvaardigheid_type = value; }
    const QString& waarde() const { return Fwaarde; }
    void SetWaarde(const QString& value) { Fwaarde = value; }

private:
    QString Fvaardigheid_type;
    QString Fwaarde;
};

// One entry of TDepCompetentie::kennis. The type is free text with no check against a fixed set,
// so callers must cope with types they do not know.
class SCHOOLCORE_EXPORT TDepKennis : public TDepBase
{
    DEP_CLASS(TDepKennis)
public:
    const QString& kennis_type() const { return Fkennis_type; }
    void SetKennis_type(const QString& value) { Fkennis_type = value; }
    const QString& waarde() const { return Fwaarde; }
    void SetWaarde(const QString& value) { Fwaarde = value; }

private:
    QString Fkennis_type;
    QString Fwaarde;
};

// A competence has its own text and three separate lists, for references, skills and knowledge.
// The entries of these lists do not refer to each other, so a skill cannot be traced to a
// reference from here.
class SCHOOLCORE_EXPORT TDepCompetentie : public TDepBase
{
    DEP_CLASS(TDepCompetentie)
public:
    int nr() const { return Fnr; }
    void SetNr(int value) { Fnr = value; }
    const QString& competentie_code() const { return Fcompetentie_code; }
    void SetCompetentie_code(const QString& value) { Fcompetentie_code = value; }
    const QString& waarde() const { return Fwaarde; }
    void SetWaarde(const QString& value) { Fwaarde = value; }
    TDepList<TDepReferentie>* referenties() const { return Freferenties.Get(); }
    void SetReferenties(TDepList<TDepReferentie>* value) { Freferenties.Set(value); }
    TDepList<TDepVaardigheid>* vaardigheden() const { return Fvaardigheden.Get(); }
    void SetVaardigheden(TDepList<TDepVaardigheid>* value) { Fvaardigheden.Set(value); }
    TDepList<TDepKennis>* kennis() const { return Fkennis.Get(); }
    void SetKennis(TDepList<TDepKennis>* value) { Fkennis.Set(value); }

private:
    // Reads 0 until SetNr is called, so a 0 does not prove that a number was received. The other
    // int members in this header start at 0 too, with the same effect; without a start value they
    // would be undefined in a new object.
    int Fnr = 0;
    QString Fcompetentie_code;
    QString Fwaarde;
    TDepOwned<TDepList<TDepReferentie>> Freferenties;
    TDepOwned<TDepList<TDepVaardigheid>> Fvaardigheden;
    TDepOwned<TDepList<TDepKennis>> Fkennis;
};

// The unit that GetdeelkwalificiatieCount adds up. Both of its numbers are text, unlike
// versie_nr_kort of a version, which is an int.
class SCHOOLCORE_EXPORT TDepDeelKwalificatie : public TDepBase
{
    DEP_CLASS(TDepDeelKwalificatie)
public:
    const QString& deelkwalificatie_nr_kort() const { return Fdeelkwalificatie_nr_kort; }
    void SetDeelkwalificatie_nr_kort(const QString& value) { Fdeelkwalificatie_nr_kort = value; }
    const QString& deelkwalificatie_nr_lang() const { return Fdeelkwalificatie_nr_lang; }
    void SetDeelkwalificatie_nr_lang(const QString& value) { Fdeelkwalificatie_nr_lang = value; }
    const QString& titel() const { return Ftitel; }
    void SetTitel(const QString& value) { Ftitel = value; }

private:
    QString Fdeelkwalificatie_nr_kort;
    QString Fdeelkwalificatie_nr_lang;
    QString Ftitel;
};

// The short description of one version of a professional qualification.
class SCHOOLCORE_EXPORT TDepBaseBeroepsKwalificatieVersie : public TDepBase
{
    DEP_CLASS(TDepBaseBeroepsKwalificatieVersie)
public:
    // the version number
    int versie_nr_kort() const { return Fversie_nr_kort; }
    void SetVersie_nr_kort(int value) { Fversie_nr_kort = value; }
    // the qualification's 7-character code, a separator and the version number
    const QString& versie_nr_lang() const { return Fversie_nr_lang; }
    // Stored as received and not put together from versie_nr_kort, so setting one does not change
    // the other.
    void SetVersie_nr_lang(const QString& value) { Fversie_nr_lang = value; }
    const QString& titel() const { return Ftitel; }
    void SetTitel(const QString& value) { Ftitel = value; }
    // date of recognition as day, month and year ("31-12-2024")
    const QString& erkenningsdatum() const { return Ferkenningsdatum; }
    // Accepts any text. A wrong one only shows when GetErkenningsdatumD parses it, which can be
    // long after the answer was read.
    void SetErkenningsdatum(const QString& value) { Ferkenningsdatum = value; }

    // Not mapped: "erkenningsdatum" as a date (Beroepskwalificaties::DateFromText).
    QDate GetErkenningsdatumD() const;

private:
    int Fversie_nr_kort = 0;
    QString Fversie_nr_lang;
    QString Ftitel;
    QString Ferkenningsdatum;
};

// One version in the list of all professional qualifications.
class SCHOOLCORE_EXPORT TDepBeroepsKwalificatieVersie : public TDepBaseBeroepsKwalificatieVersie
{
    DEP_CLASS(TDepBeroepsKwalificatieVersie)
public:
    const QString& titel_toelichting() const { return Ftitel_toelichting; }
    void SetTitel_toelichting(const QString& value) { Ftitel_toelichting = value; }
    const QString& definitie() const { return Fdefinitie; }
    void SetDefinitie(const QString& value) { Fdefinitie = value; }
    const QString& status() const { return Fstatus; }
    void SetStatus(const QString& value) { Fstatus = value; }
    // "ERKEND", "GESCHRAPT", ...
    const QString& statuscode() const { return Fstatuscode; }
    // Kept as plain text, so a code that is new in the answers arrives unchanged. Code that
    // chooses by status needs a branch for values it does not know.
    void SetStatuscode(const QString& value) { Fstatuscode = value; }
    // the level in the Flemish qualification structure
    int vks_niveau() const { return Fvks_niveau; }
    void SetVks_niveau(int value) { Fvks_niveau = value; }
    // Registered as text in the member table, not as a flag or a number, so it has to be compared
    // with a text.
    const QString& nieuwste_versie() const { return Fnieuwste_versie; }
    void SetNieuwste_versie(const QString& value) { Fnieuwste_versie = value; }
    const QString& website_url() const { return Fwebsite_url; }
    void SetWebsite_url(const QString& value) { Fwebsite_url = value; }
    // end date as day, month and year
    const QString& einddatum() const { return Feinddatum; }
    void SetEinddatum(const QString& value) { Feinddatum = value; }
    TDepList<TDepDomein>* domeinen() const { return Fdomeinen.Get(); }
    void SetDomeinen(TDepList<TDepDomein>* value) { Fdomeinen.Set(value); }
    TDepList<TDepDeelKwalificatie>* deelkwalificaties() const { return Fdeelkwalificaties.Get(); }
    void SetDeelkwalificaties(TDepList<TDepDeelKwalificatie>* value) { Fdeelkwalificaties.Set(value); }

    // Not mapped: "einddatum" as a date (Beroepskwalificaties::DateFromText).
    QDate GetEindDatumD() const;

private:
    QString Ftitel_toelichting;
    QString Fdefinitie;
    QString Fstatus;
    QString Fstatuscode;
    int Fvks_niveau = 0;
    QString Fnieuwste_versie;
    QString Fwebsite_url;
    QString Feinddatum;
    TDepOwned<TDepList<TDepDomein>> Fdomeinen;
    TDepOwned<TDepList<TDepDeelKwalificatie>> Fdeelkwalificaties;
};

// The full description of one version.
class SCHOOLCORE_EXPORT TDepBeroepsKwalificatieDetail : public TDepBeroepsKwalificatieVersie
{
    // A detail is itself a version, so it also has the status, domains and partial qualifications
    // of a list entry and can be passed where a TDepBeroepsKwalificatieVersie is expected.
    DEP_CLASS(TDepBeroepsKwalificatieDetail)
public:
    const QString& extra_info() const { return Fextra_info; }
    void SetExtra_info(const QString& value) { Fextra_info = value; }
    // Comes from its own key and is not derived from erkenningsdatum: after
    // SetErkenningsdatum("31-12-2024") on a new object this is still 0 until SetErkenningsjaar is
    // called.
    int erkenningsjaar() const { return Ferkenningsjaar; }
    void SetErkenningsjaar(int value) { Ferkenningsjaar = value; }
    TDepList<TDepCompetentie>* competenties() const { return Fcompetenties.Get(); }
    void SetCompetenties(TDepList<TDepCompetentie>* value) { Fcompetenties.Set(value); }
    TDepList<TDepWaarde>* synoniemen() const { return Fsynoniemen.Get(); }
    void SetSynoniemen(TDepList<TDepWaarde>* value) { Fsynoniemen.Set(value); }
    TDepList<TDepWaarde>* omgevingscontext() const { return Fomgevingscontext.Get(); }
    void SetOmgevingscontext(TDepList<TDepWaarde>* value) { Fomgevingscontext.Set(value); }
    TDepList<TDepWaarde>* handelingscontext() const { return Fhandelingscontext.Get(); }
    void SetHandelingscontext(TDepList<TDepWaarde>* value) { Fhandelingscontext.Set(value); }
    TDepList<TDepAttesten>* attesten() const { return Fattesten.Get(); }
    void SetAttesten(TDepList<TDepAttesten>* value) { Fattesten.Set(value); }
    TDepList<TDepAutonomie>* autonomie() const { return Fautonomie.Get(); }
    void SetAutonomie(TDepList<TDepAutonomie>* value) { Fautonomie.Set(value); }
    TDepList<TDepWaarde>* verantwoordelijkheid() const { return Fverantwoordelijkheid.Get(); }
    void SetVerantwoordelijkheid(TDepList<TDepWaarde>* value) { Fverantwoordelijkheid.Set(value); }

private:
    QString Fextra_info;
    int Ferkenningsjaar = 0;
    TDepOwned<TDepList<TDepCompetentie>> Fcompetenties;
    TDepOwned<TDepList<TDepWaarde>> Fsynoniemen;
    TDepOwned<TDepList<TDepWaarde>> Fomgevingscontext;
    TDepOwned<TDepList<TDepWaarde>> Fhandelingscontext;
    TDepOwned<TDepList<TDepAttesten>> Fattesten;
    TDepOwned<TDepList<TDepAutonomie>> Fautonomie;
    TDepOwned<TDepList<TDepWaarde>> Fverantwoordelijkheid;
};

// Answer of one version's description.
class SCHOOLCORE_EXPORT TDepBeroepskwalificaDetailResponse : public TDepBase
{
    // The description is registered as an object and not as a list, so one answer has room for one
    // version, whatever totalItems says.
    DEP_CLASS(TDepBeroepskwalificaDetailResponse)
public:
    TDepBeroepsKwalificatieDetail* beroepskwalificatie() const { return Fberoepskwalificatie.Get(); }
    void SetBeroepskwalificatie(TDepBeroepsKwalificatieDetail* value) { Fberoepskwalificatie.Set(value); }
    int totalItems() const { return FtotalItems; }
    void SetTotalItems(int value) { FtotalItems = value; }

private:
    TDepOwned<TDepBeroepsKwalificatieDetail> Fberoepskwalificatie;
    int FtotalItems = 0;
};

// One professional qualification in the list answer.
class SCHOOLCORE_EXPORT TDepBeroepskwalificatieVersies : public TDepBase
{
    DEP_CLASS(TDepBeroepskwalificatieVersies)
public:
    // the qualification's code
    const QString& beroepskwalificatie_nr() const { return Fberoepskwalificatie_nr; }
    void SetBeroepskwalificatie_nr(const QString& value) { Fberoepskwalificatie_nr = value; }
    // Typed as the base version, so it gives the numbers, title and recognition date but no
    // status, end date or partial qualifications; those are only in versies. It is read from its
    // own key and not picked out of that list.
    TDepBaseBeroepsKwalificatieVersie* laatst_erkende_versie() const { return Flaatst_erkende_versie.Get(); }
    void SetLaatst_erkende_versie(TDepBaseBeroepsKwalificatieVersie* value) { Flaatst_erkende_versie.Set(value); }
    TDepList<TDepBeroepsKwalificatieVersie>* versies() const { return Fversies.Get(); }
    void SetVersies(TDepList<TDepBeroepsKwalificatieVersie>* value) { Fversies.Set(value); }
    TDepList<TDepWaarde>* synoniemen() const { return Fsynoniemen.Get(); }
    void SetSynoniemen(TDepList<TDepWaarde>* value) { Fsynoniemen.Set(value); }
    // Applies to the whole qualification, while statuscode belongs to one version. The two are
    // received separately and nothing here derives one from the other.
    bool geschrapt() const { return Fgeschrapt; }
    void SetGeschrapt(bool value) { Fgeschrapt = value; }

private:
    QString Fberoepskwalificatie_nr;
    TDepOwned<TDepBaseBeroepsKwalificatieVersie> Flaatst_erkende_versie;
    TDepOwned<TDepList<TDepBeroepsKwalificatieVersie>> Fversies;
    TDepOwned<TDepList<TDepWaarde>> Fsynoniemen;
    bool Fgeschrapt = false;
};
// The qualifications of a list answer; the import driver keeps one for a
// whole run.
class SCHOOLCORE_EXPORT TBeroepskwalificatieversiesList : public TDepList<TDepBeroepskwalificatieVersies>
{
public:
    // The partial qualifications over all versions of all qualifications:
    // the progress maximum of the partial-qualification import.
    int GetdeelkwalificiatieCount() const;
};

// Answer of the list of all professional qualifications.
class SCHOOLCORE_EXPORT TDepBeroepsKwalificatiesListResponse : public TDepBase
{
    DEP_CLASS(TDepBeroepsKwalificatiesListResponse)
public:
    // Both totals are numbers taken from the answer, not counts made over gegevens, so do not use
    // them as the length of that list.
    int totaal_versies() const { return Ftotaal_versies; }
    void SetTotaal_versies(int value) { Ftotaal_versies = value; }
    int totaal_beroepskwalificaties() const { return Ftotaal_beroepskwalificaties; }
    void SetTotaal_beroepskwalificaties(int value) { Ftotaal_beroepskwalificaties = value; }
    // Returns the derived list type and not a plain TDepList, so that GetdeelkwalificiatieCount
    // can be called on the answer's list directly.
    TBeroepskwalificatieversiesList* gegevens() const { return Fgegevens.Get(); }
    void SetGegevens(TBeroepskwalificatieversiesList* value) { Fgegevens.Set(value); }

private:
    int Ftotaal_versies = 0;
    int Ftotaal_beroepskwalificaties = 0;
    TDepOwned<TBeroepskwalificatieversiesList> Fgegevens;
};
namespace Beroepskwalificaties {

// A date text of the qualification API: characters 1-2 the day, 4-5 the
// month, 7-10 the year (the separators are not looked at). A text whose
// length is not 10 gives a null date (no date); digits that are no number
// or no date raise EConvertError.
SCHOOLCORE_EXPORT QDate DateFromText(const QString& text);

} // namespace Beroepskwalificaties
