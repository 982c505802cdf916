#include "Depstructuuronderdelen.h"

template <class F>
int TStructuuronderdeelgroepen::SumOverParts(F count) const
{
    int total = 0;
    for (const TDepStructuurOnderdeelGroep* groep : *this)
        for (const TDepStructuurOnderdeel* onderdeel : *groep->structuuronderdelen())
            total += count(*onderdeel);
    return total;
}

template <class F>
int TStructuuronderdeelgroepen::SumOverDetails(F count) const
{
    return SumOverParts([&count](const TDepStructuurOnderdeel& onderdeel) {
        int total = 0;
        for (const TDepStructuurOnderdeelDetail* detail : *onderdeel.structuuronderdeel_details())
            total += count(*detail);
        return total;
    });
}

int TStructuuronderdeelgroepen::StructuuronderdelenCount() const
{
    return SumOverParts([](const TDepStructuurOnderdeel&) { return 1; });
}

int TStructuuronderdeelgroepen::StructuurOnderdeelDetailsCount() const
{
    return SumOverDetails([](const TDepStructuurOnderdeelDetail&) { return 1; });
}

int TStructuuronderdeelgroepen::StructuurOnderdeelParamsCount() const
{
    return SumOverParts([](const TDepStructuurOnderdeel& o) {
        return o.onderwijsstelsels()->Count() + o.instellingstypes()->Count() + o.hoofdstructuren()->Count()
               + o.leerjaren()->Count();
    });
}

int TStructuuronderdeelgroepen::OpleidingsTrajectenCount() const
{
    return SumOverDetails([](const TDepStructuurOnderdeelDetail& d) { return d.trajecten()->Count(); });
}

int TStructuuronderdeelgroepen::StudiebekrachtigingenCount() const
{
    return SumOverDetails([](const TDepStructuurOnderdeelDetail& d) { return d.studiebekrachtigingen()->Count(); });
}

int TStructuuronderdeelgroepen::DetailItemsCount() const
{
    return SumOverDetails([](const TDepStructuurOnderdeelDetail& d) {
        return d.studiebekrachtigingen()->Count() + d.trajecten()->Count()
               + d.verplichte_contexten()->contexten()->Count();
    });
}

// --- member tables

DEP_BEGIN_CLASS(TDepOffOmschrijving, TDepBase)
    .Text("naam", &TDepOffOmschrijving::SetNaam)
    .Text("omschrijving", &TDepOffOmschrijving::SetOmschrijving)
DEP_END_CLASS

DEP_BEGIN_CLASS(TStructBeroepsKwalif, TDepBase)
    .Text("beroepskwalificatie_nr", &TStructBeroepsKwalif::SetBeroepskwalificatie_nr)
    .Text("versie_nr_kort", &TStructBeroepsKwalif::SetVersie_nr_kort)
    .Text("versie_nr_lang", &TStructBeroepsKwalif::SetVersie_nr_lang)
    .Text("titel", &TStructBeroepsKwalif::SetTitel)
    .Text("volledigheid", &TStructBeroepsKwalif::SetVolledigheid)
DEP_END_CLASS

DEP_BEGIN_CLASS(TStructDeelKwalif, TDepBase)
    .Text("deelkwalificatie_nr_kort", &TStructDeelKwalif::SetDeelkwalificatie_nr_kort)
    .Text("deelkwalificatie_nr_lang", &TStructDeelKwalif::SetDeelkwalificatie_nr_lang)
    .Text("titel", &TStructDeelKwalif::SetTitel)
    .Text("volledigheid", &TStructDeelKwalif::SetVolledigheid)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepVerplichteContext, TDepBase)
    .Text("code", &TDepVerplichteContext::SetCode)
    .SmallInt("aantal", &TDepVerplichteContext::SetAantal)
    .List("contexten", &TDepVerplichteContext::contexten)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepStudieBekrachtiging, TDepBase)
    .Text("naam", &TDepStudieBekrachtiging::SetNaam)
    .Text("uitgebreide_naam", &TDepStudieBekrachtiging::SetUitgebreide_naam)
    .Text("led_bewijstype", &TDepStudieBekrachtiging::SetLed_bewijstype)
    .Text("vks_niveau", &TDepStudieBekrachtiging::SetVks_niveau)
    .Text("onderwijskwalificatie", &TDepStudieBekrachtiging::SetOnderwijskwalificatie)
    .Text("categorie", &TDepStudieBekrachtiging::SetCategorie)
    .Bool("maximale_studiebekrachtiging", &TDepStudieBekrachtiging::SetMaximale_studiebekrachtiging)
    .Object("beroepskwalificatie", &TDepStudieBekrachtiging::beroepskwalificatie)
    .Object("deelkwalificatie", &TDepStudieBekrachtiging::deelkwalificatie)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepOpleidingsTraject, TDepBase)
    .Text("code", &TDepOpleidingsTraject::SetCode)
    .Text("naam", &TDepOpleidingsTraject::SetNaam)
    .Text("type", &TDepOpleidingsTraject::SetType)
    .Text("soort", &TDepOpleidingsTraject::SetSoort)
    .Text("url", &TDepOpleidingsTraject::SetUrl)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepLeerjaarSR, TDepCodeOmschrijving)
    .Date("begindatum", &TDepLeerjaarSR::SetBegindatum)
    .Date("einddatum", &TDepLeerjaarSR::SetEinddatum)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepStructuurOnderdeelDetail, TDepBase)
    .Text("structuuronderdeel_detail_nummer", &TDepStructuurOnderdeelDetail::SetStructuuronderdeel_detail_nummer)
    .Text("omschrijving", &TDepStructuurOnderdeelDetail::SetOmschrijving)
    .Text("doorstroomprofiel", &TDepStructuurOnderdeelDetail::SetDoorstroomprofiel)
    .Bool("erkend", &TDepStructuurOnderdeelDetail::SetErkend)
    .Date("begindatum", &TDepStructuurOnderdeelDetail::SetBegindatum)
    .Date("einddatum", &TDepStructuurOnderdeelDetail::SetEinddatum)
    .Text("curriculumdossier", &TDepStructuurOnderdeelDetail::SetCurriculumdossier)
    .List("beroepskwalificaties", &TDepStructuurOnderdeelDetail::beroepskwalificaties)
    .List("deelkwalificaties", &TDepStructuurOnderdeelDetail::deelkwalificaties)
    .List("trajecten", &TDepStructuurOnderdeelDetail::trajecten)
    .List("studiebekrachtigingen", &TDepStructuurOnderdeelDetail::studiebekrachtigingen)
    .Object("verplichte_contexten", &TDepStructuurOnderdeelDetail::verplichte_contexten)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepStructuurOnderdeel, TDepBase)
    .Text("structuuronderdeel_nummer", &TDepStructuurOnderdeel::SetStructuuronderdeel_nummer)
    .Text("titel", &TDepStructuurOnderdeel::SetTitel)
    .Date("begindatum", &TDepStructuurOnderdeel::SetBegindatum)
    .Date("einddatum", &TDepStructuurOnderdeel::SetEinddatum)
    .Text("ov4_mogelijk", &TDepStructuurOnderdeel::SetOv4_mogelijk)
    .Text("studierichting_nummer_oud", &TDepStructuurOnderdeel::SetStudierichting_nummer_oud)
    .Text("afdeling_nummer_oud", &TDepStructuurOnderdeel::SetAfdeling_nummer_oud)
    .Text("duaal", &TDepStructuurOnderdeel::SetDuaal)
    .Text("aanloop", &TDepStructuurOnderdeel::SetAanloop)
    .Text("discipline", &TDepStructuurOnderdeel::SetDiscipline)
    .Decimal("coefficient", &TDepStructuurOnderdeel::SetCoefficient)
    .Text("stem_classificatie", &TDepStructuurOnderdeel::SetStem_classificatie)
    .Object("onderwijsvorm", &TDepStructuurOnderdeel::onderwijsvorm)
    .Object("studiedomein", &TDepStructuurOnderdeel::studiedomein)
    .Object("fase_buso", &TDepStructuurOnderdeel::fase_buso)
    .List("onderwijsstelsels", &TDepStructuurOnderdeel::onderwijsstelsels)
    .List("instellingstypes", &TDepStructuurOnderdeel::instellingstypes)
    .List("hoofdstructuren", &TDepStructuurOnderdeel::hoofdstructuren)
    .List("leerjaren", &TDepStructuurOnderdeel::leerjaren)
    .List("structuuronderdeel_details", &TDepStructuurOnderdeel::structuuronderdeel_details)
DEP_END_CLASS

DEP_BEGIN_CLASS(TDepStructuurOnderdeelGroep, TDepBase)
    .Text("structuuronderdeel_groep_nummer", &TDepStructuurOnderdeelGroep::SetStructuuronderdeel_groep_nummer)
    .Text("titel", &TDepStructuurOnderdeelGroep::SetTitel)
    .Text("niche", &TDepStructuurOnderdeelGroep::SetNiche)
    .Object("opleidingsvorm", &TDepStructuurOnderdeelGroep::opleidingsvorm)
    .Object("finaliteit", &TDepStructuurOnderdeelGroep::finaliteit)
    .Object("graad", &TDepStructuurOnderdeelGroep::graad)
    .Object("onderwijsniveau", &TDepStructuurOnderdeelGroep::onderwijsniveau)
    .Object("soort_leerjaar", &TDepStructuurOnderdeelGroep::soort_leerjaar)
    .Object("type_7de_leerjaar", &TDepStructuurOnderdeelGroep::type_7de_leerjaar)
    .List("structuuronderdelen", &TDepStructuurOnderdeelGroep::structuuronderdelen)
DEP_END_CLASS
DEP_BEGIN_CLASS(TDepStructuurOnderdeelGroepListRespons, TDepListResponse)
    .List("structuurondeel_groepen", &TDepStructuurOnderdeelGroepListRespons::structuurondeel_groepen)
DEP_END_CLASS
