/*
 * Ties the JSON keys of the qualification answers to class members and adds what plain storage
 * does not give: dates worked out of text and a count over the whole list. In the member tables
 * plain values are registered with their setter, objects and lists with their getter, so a nested
 * object is reached through its parent. The second name in a table is the parent class, which is
 * how the detail table builds on the two version tables. A key that is renamed has to change here
 * as well as in the class.
 */
#include "Depberoepskwalificaties.h"

#include "rtl/Datetime.h"
#include "rtl/Textutils.h"

namespace Beroepskwalificaties {

// Cuts at fixed positions and does not search for separators: "31-12-2024" becomes "31", "12" and
// "2024", and "31/12/2024" gives the same date. Both date getters below go through here, so a
// change of format touches them together.
QDate DateFromText(const QString& text)
{
    // Tested first so that the three cuts below find all their characters. An unset date member is
    // an empty text and ends here, and so does "1-2-2024" with its 8 characters.
    if (text.size() != 10)
        return QDate();
    const int day = Sysutils::StrToInt(text.mid(0, 2));
    // A text of the right length but in another order does pass the length test: "2024-12-31"
    // gives "4-" as the month, which is no number, so it ends in an error and not in a null date.
    const int month = Sysutils::StrToInt(text.mid(3, 2));
    const int year = Sysutils::StrToInt(text.mid(6, 4));
    // The arguments run year, month, day, the reverse of the text. Impossible dates are turned
    // down at this step: "31-02-2024" holds three good numbers but is no date.
    return Sysutils::DateTimeToQDate(Sysutils::EncodeDate(year, month, day));
}

} // namespace Beroepskwalificaties

// The date is worked out again on each call and not stored, so it follows whatever
// SetErkenningsdatum last put in.
QDate TDepBaseBeroepsKwalificatieVersie::GetErkenningsdatumD() const
{
    return Beroepskwalificaties::DateFromText(erkenningsdatum());
}

// A version without an end date gives a null QDate. Test for that before comparing, because a null
// QDate sorts before every real date and would make the version look ended.
QDate TDepBeroepsKwalificatieVersie::GetEindDatumD() const
{
    return Beroepskwalificaties::DateFromText(einddatum());
}

// Adds up the sizes of the innermost lists. One qualification with versions holding 3 and 2, and
// another with a single version holding 4, give 9; an empty list gives 0. Nothing is cached, so
// each call walks the whole list again.
int TBeroepskwalificatieversiesList::GetdeelkwalificiatieCount() const
{
    int count = 0;
    // The count is per version, so a partial qualification that is listed under two versions
    // counts twice. laatst_erkende_versie is not visited; its type has no partial qualifications.
    for (const TDepBeroepskwalificatieVersies* kwalificatie : *this)
        for (const TDepBeroepsKwalificatieVersie* versie : *kwalificatie->versies())
            count += versie->deelkwalificaties()->Count();
    return count;
}

// --- member tables

DEP_BEGIN_CLASS(TDepWaarde, TDepBase)
    .Text("waarde", &TDepWaarde::SetWaarde)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepAutonomie, TDepBase)
    .Text("autonomie_type", &TDepAutonomie::SetAutonomie_type)
    .List("waardes", &TDepAutonomie::waardes)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepAttest, TDepBase)
    .Text("attest_type", &TDepAttest::SetAttest_type)
    .Text("attest", &TDepAttest::SetAttest)
    .Text("regelgeving", &TDepAttest::SetRegelgeving)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepAttesten, TDepBase)
    .Text("Beroepsuitoefening_type", &TDepAttesten::SetBeroepsuitoefening_type)
    .Text("Beroepsuitoefening", &TDepAttesten::SetBeroepsuitoefening)
    .List("combinaties", &TDepAttesten::combinaties)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepPad, TDepBase)
    .Text("level", &TDepPad::SetLevel)
    .Text("domein", &TDepPad::SetDomein)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepDomein, TDepBase)
    .Text("domein", &TDepDomein::SetDomein)
    .List("pad", &TDepDomein::pad)
    .Text("pad_tekst", &TDepDomein::SetPad_tekst)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepReferentie, TDepBase)
    .Text("referentie_nr", &TDepReferentie::SetReferentie_nr)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepVaardigheid, TDepBase)
    .Text("vaardigheid_type", &TDepVaardigheid::SetVaardigheid_type)
    .Text("waarde", &TDepVaardigheid::SetWaarde)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepKennis, TDepBase)
    .Text("kennis_type", &TDepKennis::SetKennis_type)
    .Text("waarde", &TDepKennis::SetWaarde)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepCompetentie, TDepBase)
    .Int("nr", &TDepCompetentie::SetNr)
    .Text("competentie_code", &TDepCompetentie::SetCompetentie_code)
    .Text("waarde", &TDepCompetentie::SetWaarde)
    .List("referenties", &TDepCompetentie::referenties)
    .List("vaardigheden", &TDepCompetentie::vaardigheden)
    .List("kennis", &TDepCompetentie::kennis)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepDeelKwalificatie, TDepBase)
    .Text("deelkwalificatie_nr_kort", &TDepDeelKwalificatie::SetDeelkwalificatie_nr_kort)
    .Text("deelkwalificatie_nr_lang", &TDepDeelKwalificatie::SetDeelkwalificatie_nr_lang)
    .Text("titel", &TDepDeelKwalificatie::SetTitel)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepBaseBeroepsKwalificatieVersie, TDepBase)
    .Int("versie_nr_kort", &TDepBaseBeroepsKwalificatieVersie::SetVersie_nr_kort)
    .Text("versie_nr_lang", &TDepBaseBeroepsKwalificatieVersie::SetVersie_nr_lang)
    .Text("titel", &TDepBaseBeroepsKwalificatieVersie::SetTitel)
    .Text("erkenningsdatum", &TDepBaseBeroepsKwalificatieVersie::SetErkenningsdatum)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepBeroepsKwalificatieVersie, TDepBaseBeroepsKwalificatieVersie)
    .Text("titel_toelichting", &TDepBeroepsKwalificatieVersie::SetTitel_toelichting)
    .Text("definitie", &TDepBeroepsKwalificatieVersie::SetDefinitie)
    .Text("status", &TDepBeroepsKwalificatieVersie::SetStatus)
    .Text("statuscode", &TDepBeroepsKwalificatieVersie::SetStatuscode)
    .Int("vks_niveau", &TDepBeroepsKwalificatieVersie::SetVks_niveau)
    .Text("nieuwste_versie", &TDepBeroepsKwalificatieVersie::SetNieuwste_versie)
    .Text("website_url", &TDepBeroepsKwalificatieVersie::SetWebsite_url)
    .Text("einddatum", &TDepBeroepsKwalificatieVersie::SetEinddatum)
    .List("domeinen", &TDepBeroepsKwalificatieVersie::domeinen)
    .List("deelkwalificaties", &TDepBeroepsKwalificatieVersie::deelkwalificaties)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepBeroepsKwalificatieDetail, TDepBeroepsKwalificatieVersie)
    .Text("extra_info", &TDepBeroepsKwalificatieDetail::SetExtra_info)
    .Int("erkenningsjaar", &TDepBeroepsKwalificatieDetail::SetErkenningsjaar)
    .List("competenties", &TDepBeroepsKwalificatieDetail::competenties)
    .List("synoniemen", &TDepBeroepsKwalificatieDetail::synoniemen)
    .List("omgevingscontext", &TDepBeroepsKwalificatieDetail::omgevingscontext)
    .List("handelingscontext", &TDepBeroepsKwalificatieDetail::handelingscontext)
    .List("attesten", &TDepBeroepsKwalificatieDetail::attesten)
    .List("autonomie", &TDepBeroepsKwalificatieDetail::autonomie)
    .List("verantwoordelijkheid", &TDepBeroepsKwalificatieDetail::verantwoordelijkheid)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepBeroepskwalificaDetailResponse, TDepBase)
    .Object("beroepskwalificatie", &TDepBeroepskwalificaDetailResponse::beroepskwalificatie)
    .Int("totalItems", &TDepBeroepskwalificaDetailResponse::SetTotalItems)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepBeroepskwalificatieVersies, TDepBase)
    .Text("beroepskwalificatie_nr", &TDepBeroepskwalificatieVersies::SetBeroepskwalificatie_nr)
    .Object("laatst_erkende_versie", &TDepBeroepskwalificatieVersies::laatst_erkende_versie)
    .List("versies", &TDepBeroepskwalificatieVersies::versies)
    .List("synoniemen", &TDepBeroepskwalificatieVersies::synoniemen)
    .Bool("geschrapt", &TDepBeroepskwalificatieVersies::SetGeschrapt)
DEP_END_CLASS
DEP_BEGIN_CLASS(TDepBeroepsKwalificatiesListResponse, TDepBase)
    .Int("totaal_versies", &TDepBeroepsKwalificatiesListResponse::SetTotaal_versies)
    .Int("totaal_beroepskwalificaties", &TDepBeroepsKwalificatiesListResponse::SetTotaal_beroepskwalificaties)
    .List("gegevens", &TDepBeroepsKwalificatiesListResponse::gegevens)
DEP_END_CLASS
