#pragma once
// The department's curriculum API: structure-part groups, their structure
// parts and details, served page by page. Member names are the JSON keys;
// the mapping rules are in Depbase.h.

#include "schoolcore_export.h"
#include "exchange/deptapi/Depbase.h"
#include "exchange/deptapi/Depmodels.h"

#include <QDateTime>
#include <QString>

class SCHOOLCORE_EXPORT TDepOffOmschrijving : public TDepBase
{
    DEP_CLASS(TDepOffOmschrijving)
public:
    const QString& naam() const { return Fnaam; }
    void SetNaam(const QString& value) { Fnaam = value; }
    const QString& omschrijving() const { return Fomschrijving; }
    void SetOmschrijving(const QString& value) { Fomschrijving = value; }

private:
    QString Fnaam;
    QString Fomschrijving;
};

class SCHOOLCORE_EXPORT TStructBeroepsKwalif : public TDepBase
{
    DEP_CLASS(TStructBeroepsKwalif)
public:
    const QString& beroepskwalificatie_nr() const { return Fberoepskwalificatie_nr; }
    void SetBeroepskwalificatie_nr(const QString& value) { Fberoepskwalificatie_nr = value; }
    const QString& versie_nr_kort() const { return Fversie_nr_kort; }
    void SetVersie_nr_kort(const QString& value) { Fversie_nr_kort = value; }
    const QString& versie_nr_lang() const { return Fversie_nr_lang; }
    void SetVersie_nr_lang(const QString& value) { Fversie_nr_lang = value; }
    const QString& titel() const { return Ftitel; }
    void SetTitel(const QString& value) { Ftitel = value; }
    // complete or partial
    const QString& volledigheid() const { return Fvolledigheid; }
    void SetVolledigheid(const QString& value) { Fvolledigheid = value; }

    // Not mapped: the school-database id of the completeness parameter,
    // set by the detail import.
    int ParmIDvolledig() const { return FParmIDvolledig; }
    void SetParmIDvolledig(int value) { FParmIDvolledig = value; }

private:
    QString Fberoepskwalificatie_nr;
    QString Fversie_nr_kort;
    QString Fversie_nr_lang;
    QString Ftitel;
    QString Fvolledigheid;
    int FParmIDvolledig = 0;
};

class SCHOOLCORE_EXPORT TStructDeelKwalif : public TDepBase
{
    DEP_CLASS(TStructDeelKwalif)
public:
    const QString& deelkwalificatie_nr_kort() const { return Fdeelkwalificatie_nr_kort; }
    void SetDeelkwalificatie_nr_kort(const QString& value) { Fdeelkwalificatie_nr_kort = value; }
    const QString& deelkwalificatie_nr_lang() const { return Fdeelkwalificatie_nr_lang; }
    void SetDeelkwalificatie_nr_lang(const QString& value) { Fdeelkwalificatie_nr_lang = value; }
    const QString& titel() const { return Ftitel; }
    void SetTitel(const QString& value) { Ftitel = value; }
    const QString& volledigheid() const { return Fvolledigheid; }
    void SetVolledigheid(const QString& value) { Fvolledigheid = value; }

    // Not mapped: as TStructBeroepsKwalif::ParmIDvolledig.
    int ParmIDvolledig() const { return FParmIDvolledig; }
    void SetParmIDvolledig(int value) { FParmIDvolledig = value; }

private:
    QString Fdeelkwalificatie_nr_kort;
    QString Fdeelkwalificatie_nr_lang;
    QString Ftitel;
    QString Fvolledigheid;
    int FParmIDvolledig = 0;
};

class SCHOOLCORE_EXPORT TDepVerplichteContext : public TDepBase
{
    DEP_CLASS(TDepVerplichteContext)
public:
    const QString& code() const { return Fcode; }
    void SetCode(const QString& value) { Fcode = value; }
    qint16 aantal() const { return Faantal; }
    void SetAantal(qint16 value) { Faantal = value; }
    TDepList<TDepOffOmschrijving>* contexten() const { return Fcontexten.Get(); }
    void SetContexten(TDepList<TDepOffOmschrijving>* value) { Fcontexten.Set(value); }

private:
    QString Fcode;
    qint16 Faantal = 0;
    TDepOwned<TDepList<TDepOffOmschrijving>> Fcontexten;
};

class SCHOOLCORE_EXPORT TDepStudieBekrachtiging : public TDepBase
{
    DEP_CLASS(TDepStudieBekrachtiging)
public:
    const QString& naam() const { return Fnaam; }
    void SetNaam(const QString& value) { Fnaam = value; }
    const QString& uitgebreide_naam() const { return Fuitgebreide_naam; }
    void SetUitgebreide_naam(const QString& value) { Fuitgebreide_naam = value; }
    const QString& led_bewijstype() const { return Fled_bewijstype; }
    void SetLed_bewijstype(const QString& value) { Fled_bewijstype = value; }
    // the import reads its last character as the level
    const QString& vks_niveau() const { return Fvks_niveau; }
    void SetVks_niveau(const QString& value) { Fvks_niveau = value; }
    // read as a Boolean by the import
    const QString& onderwijskwalificatie() const { return Fonderwijskwalificatie; }
    void SetOnderwijskwalificatie(const QString& value) { Fonderwijskwalificatie = value; }
    const QString& categorie() const { return Fcategorie; }
    void SetCategorie(const QString& value) { Fcategorie = value; }
    bool maximale_studiebekrachtiging() const { return Fmaximale_studiebekrachtiging; }
    void SetMaximale_studiebekrachtiging(bool value) { Fmaximale_studiebekrachtiging = value; }
    TStructBeroepsKwalif* beroepskwalificatie() const { return Fberoepskwalificatie.Get(); }
    void SetBeroepskwalificatie(TStructBeroepsKwalif* value) { Fberoepskwalificatie.Set(value); }
    TStructDeelKwalif* deelkwalificatie() const { return Fdeelkwalificatie.Get(); }
    void SetDeelkwalificatie(TStructDeelKwalif* value) { Fdeelkwalificatie.Set(value); }

private:
    QString Fnaam;
    QString Fuitgebreide_naam;
    QString Fled_bewijstype;
    QString Fvks_niveau;
    QString Fonderwijskwalificatie;
    QString Fcategorie;
    bool Fmaximale_studiebekrachtiging = false;
    TDepOwned<TStructBeroepsKwalif> Fberoepskwalificatie;
    TDepOwned<TStructDeelKwalif> Fdeelkwalificatie;
};

class SCHOOLCORE_EXPORT TDepOpleidingsTraject : public TDepBase
{
    DEP_CLASS(TDepOpleidingsTraject)
public:
    const QString& code() const { return Fcode; }
    void SetCode(const QString& value) { Fcode = value; }
    const QString& naam() const { return Fnaam; }
    void SetNaam(const QString& value) { Fnaam = value; }
    const QString& type() const { return Ftype; }
    void SetType(const QString& value) { Ftype = value; }
    const QString& soort() const { return Fsoort; }
    void SetSoort(const QString& value) { Fsoort = value; }
    const QString& url() const { return Furl; }
    void SetUrl(const QString& value) { Furl = value; }

private:
    QString Fcode;
    QString Fnaam;
    QString Ftype;
    QString Fsoort;
    QString Furl;
};

class SCHOOLCORE_EXPORT TDepLeerjaarSR : public TDepCodeOmschrijving
{
    DEP_CLASS(TDepLeerjaarSR)
public:
    const QDateTime& begindatum() const { return Fbegindatum; }
    void SetBegindatum(const QDateTime& value) { Fbegindatum = value; }
    const QDateTime& einddatum() const { return Feinddatum; }
    void SetEinddatum(const QDateTime& value) { Feinddatum = value; }

private:
    QDateTime Fbegindatum;
    QDateTime Feinddatum;
};

// One detail of a structure part.
class SCHOOLCORE_EXPORT TDepStructuurOnderdeelDetail : public TDepBase
{
    DEP_CLASS(TDepStructuurOnderdeelDetail)
public:
    const QString& structuuronderdeel_detail_nummer() const { return Fstructuuronderdeel_detail_nummer; }
    void SetStructuuronderdeel_detail_nummer(const QString& value) { Fstructuuronderdeel_detail_nummer = value; }
    const QString& omschrijving() const { return Fomschrijving; }
    void SetOmschrijving(const QString& value) { Fomschrijving = value; }
    const QString& doorstroomprofiel() const { return Fdoorstroomprofiel; }
    void SetDoorstroomprofiel(const QString& value) { Fdoorstroomprofiel = value; }
    bool erkend() const { return Ferkend; }
    void SetErkend(bool value) { Ferkend = value; }
    const QDateTime& begindatum() const { return Fbegindatum; }
    void SetBegindatum(const QDateTime& value) { Fbegindatum = value; }
    const QDateTime& einddatum() const { return Feinddatum; }
    void SetEinddatum(const QDateTime& value) { Feinddatum = value; }
    const QString& curriculumdossier() const { return Fcurriculumdossier; }
    void SetCurriculumdossier(const QString& value) { Fcurriculumdossier = value; }
    TDepList<TStructBeroepsKwalif>* beroepskwalificaties() const { return Fberoepskwalificaties.Get(); }
    void SetBeroepskwalificaties(TDepList<TStructBeroepsKwalif>* value) { Fberoepskwalificaties.Set(value); }
    TDepList<TStructDeelKwalif>* deelkwalificaties() const { return Fdeelkwalificaties.Get(); }
    void SetDeelkwalificaties(TDepList<TStructDeelKwalif>* value) { Fdeelkwalificaties.Set(value); }
    TDepList<TDepOpleidingsTraject>* trajecten() const { return Ftrajecten.Get(); }
    void SetTrajecten(TDepList<TDepOpleidingsTraject>* value) { Ftrajecten.Set(value); }
    TDepList<TDepStudieBekrachtiging>* studiebekrachtigingen() const { return Fstudiebekrachtigingen.Get(); }
    void SetStudiebekrachtigingen(TDepList<TDepStudieBekrachtiging>* value) { Fstudiebekrachtigingen.Set(value); }
    TDepVerplichteContext* verplichte_contexten() const { return Fverplichte_contexten.Get(); }
    void SetVerplichte_contexten(TDepVerplichteContext* value) { Fverplichte_contexten.Set(value); }

private:
    QString Fstructuuronderdeel_detail_nummer;
    QString Fomschrijving;
    QString Fdoorstroomprofiel;
    bool Ferkend = false;
    QDateTime Fbegindatum;
    QDateTime Feinddatum;
    QString Fcurriculumdossier;
    TDepOwned<TDepList<TStructBeroepsKwalif>> Fberoepskwalificaties;
    TDepOwned<TDepList<TStructDeelKwalif>> Fdeelkwalificaties;
    TDepOwned<TDepList<TDepOpleidingsTraject>> Ftrajecten;
    TDepOwned<TDepList<TDepStudieBekrachtiging>> Fstudiebekrachtigingen;
    TDepOwned<TDepVerplichteContext> Fverplichte_contexten;
};

// One structure part.
class SCHOOLCORE_EXPORT TDepStructuurOnderdeel : public TDepBase
{
    DEP_CLASS(TDepStructuurOnderdeel)
public:
    const QString& structuuronderdeel_nummer() const { return Fstructuuronderdeel_nummer; }
    void SetStructuuronderdeel_nummer(const QString& value) { Fstructuuronderdeel_nummer = value; }
    const QString& titel() const { return Ftitel; }
    void SetTitel(const QString& value) { Ftitel = value; }
    const QDateTime& begindatum() const { return Fbegindatum; }
    void SetBegindatum(const QDateTime& value) { Fbegindatum = value; }
    const QDateTime& einddatum() const { return Feinddatum; }
    void SetEinddatum(const QDateTime& value) { Feinddatum = value; }
    // read as a Boolean by the import
    const QString& ov4_mogelijk() const { return Fov4_mogelijk; }
    void SetOv4_mogelijk(const QString& value) { Fov4_mogelijk = value; }
    const QString& studierichting_nummer_oud() const { return Fstudierichting_nummer_oud; }
    void SetStudierichting_nummer_oud(const QString& value) { Fstudierichting_nummer_oud = value; }
    const QString& afdeling_nummer_oud() const { return Fafdeling_nummer_oud; }
    void SetAfdeling_nummer_oud(const QString& value) { Fafdeling_nummer_oud = value; }
    // read as a Boolean by the import
    const QString& duaal() const { return Fduaal; }
    void SetDuaal(const QString& value) { Fduaal = value; }
    // read as a Boolean by the import, empty meaning false
    const QString& aanloop() const { return Faanloop; }
    void SetAanloop(const QString& value) { Faanloop = value; }
    const QString& discipline() const { return Fdiscipline; }
    void SetDiscipline(const QString& value) { Fdiscipline = value; }
    double coefficient() const { return Fcoefficient; }
    void SetCoefficient(double value) { Fcoefficient = value; }
    const QString& stem_classificatie() const { return Fstem_classificatie; }
    void SetStem_classificatie(const QString& value) { Fstem_classificatie = value; }
    TDepCodeOmschrijving* onderwijsvorm() const { return Fonderwijsvorm.Get(); }
    void SetOnderwijsvorm(TDepCodeOmschrijving* value) { Fonderwijsvorm.Set(value); }
    TDepCodeOmschrijving* studiedomein() const { return Fstudiedomein.Get(); }
    void SetStudiedomein(TDepCodeOmschrijving* value) { Fstudiedomein.Set(value); }
    TDepCodeOmschrijving* fase_buso() const { return Ffase_buso.Get(); }
    void SetFase_buso(TDepCodeOmschrijving* value) { Ffase_buso.Set(value); }
    TDepList<TDepCodeOmschrijving>* onderwijsstelsels() const { return Fonderwijsstelsels.Get(); }
    void SetOnderwijsstelsels(TDepList<TDepCodeOmschrijving>* value) { Fonderwijsstelsels.Set(value); }
    TDepList<TDepCodeOmschrijving>* instellingstypes() const { return Finstellingstypes.Get(); }
    void SetInstellingstypes(TDepList<TDepCodeOmschrijving>* value) { Finstellingstypes.Set(value); }
    TDepList<TDepCodeOmschrijving>* hoofdstructuren() const { return Fhoofdstructuren.Get(); }
    void SetHoofdstructuren(TDepList<TDepCodeOmschrijving>* value) { Fhoofdstructuren.Set(value); }
    TDepList<TDepLeerjaarSR>* leerjaren() const { return Fleerjaren.Get(); }
    void SetLeerjaren(TDepList<TDepLeerjaarSR>* value) { Fleerjaren.Set(value); }
    TDepList<TDepStructuurOnderdeelDetail>* structuuronderdeel_details() const { return Fstructuuronderdeel_details.Get(); }
    void SetStructuuronderdeel_details(TDepList<TDepStructuurOnderdeelDetail>* value) { Fstructuuronderdeel_details.Set(value); }

private:
    QString Fstructuuronderdeel_nummer;
    QString Ftitel;
    QDateTime Fbegindatum;
    QDateTime Feinddatum;
    QString Fov4_mogelijk;
    QString Fstudierichting_nummer_oud;
    QString Fafdeling_nummer_oud;
    QString Fduaal;
    QString Faanloop;
    QString Fdiscipline;
    double Fcoefficient = 0.0;
    QString Fstem_classificatie;
    TDepOwned<TDepCodeOmschrijving> Fonderwijsvorm;
    TDepOwned<TDepCodeOmschrijving> Fstudiedomein;
    TDepOwned<TDepCodeOmschrijving> Ffase_buso;
    TDepOwned<TDepList<TDepCodeOmschrijving>> Fonderwijsstelsels;
    TDepOwned<TDepList<TDepCodeOmschrijving>> Finstellingstypes;
    TDepOwned<TDepList<TDepCodeOmschrijving>> Fhoofdstructuren;
    TDepOwned<TDepList<TDepLeerjaarSR>> Fleerjaren;
    TDepOwned<TDepList<TDepStructuurOnderdeelDetail>> Fstructuuronderdeel_details;
};

// One structure-part group.
class SCHOOLCORE_EXPORT TDepStructuurOnderdeelGroep : public TDepBase
{
    DEP_CLASS(TDepStructuurOnderdeelGroep)
public:
    const QString& structuuronderdeel_groep_nummer() const { return Fstructuuronderdeel_groep_nummer; }
    void SetStructuuronderdeel_groep_nummer(const QString& value) { Fstructuuronderdeel_groep_nummer = value; }
    const QString& titel() const { return Ftitel; }
    void SetTitel(const QString& value) { Ftitel = value; }
    // read as a Boolean by the import
    const QString& niche() const { return Fniche; }
    void SetNiche(const QString& value) { Fniche = value; }
    TDepCodeOmschrijving* opleidingsvorm() const { return Fopleidingsvorm.Get(); }
    void SetOpleidingsvorm(TDepCodeOmschrijving* value) { Fopleidingsvorm.Set(value); }
    TDepCodeOmschrijving* finaliteit() const { return Ffinaliteit.Get(); }
    void SetFinaliteit(TDepCodeOmschrijving* value) { Ffinaliteit.Set(value); }
    TDepCodeOmschrijving* graad() const { return Fgraad.Get(); }
    void SetGraad(TDepCodeOmschrijving* value) { Fgraad.Set(value); }
    TDepCodeOmschrijving* onderwijsniveau() const { return Fonderwijsniveau.Get(); }
    void SetOnderwijsniveau(TDepCodeOmschrijving* value) { Fonderwijsniveau.Set(value); }
    TDepCodeOmschrijving* soort_leerjaar() const { return Fsoort_leerjaar.Get(); }
    void SetSoort_leerjaar(TDepCodeOmschrijving* value) { Fsoort_leerjaar.Set(value); }
    TDepCodeOmschrijving* type_7de_leerjaar() const { return Ftype_7de_leerjaar.Get(); }
    void SetType_7de_leerjaar(TDepCodeOmschrijving* value) { Ftype_7de_leerjaar.Set(value); }
    TDepList<TDepStructuurOnderdeel>* structuuronderdelen() const { return Fstructuuronderdelen.Get(); }
    void SetStructuuronderdelen(TDepList<TDepStructuurOnderdeel>* value) { Fstructuuronderdelen.Set(value); }

private:
    QString Fstructuuronderdeel_groep_nummer;
    QString Ftitel;
    QString Fniche;
    TDepOwned<TDepCodeOmschrijving> Fopleidingsvorm;
    TDepOwned<TDepCodeOmschrijving> Ffinaliteit;
    TDepOwned<TDepCodeOmschrijving> Fgraad;
    TDepOwned<TDepCodeOmschrijving> Fonderwijsniveau;
    TDepOwned<TDepCodeOmschrijving> Fsoort_leerjaar;
    TDepOwned<TDepCodeOmschrijving> Ftype_7de_leerjaar;
    TDepOwned<TDepList<TDepStructuurOnderdeel>> Fstructuuronderdelen;
};
// The groups of a whole run of pages, with the counts that size the
// import's progress bars (each walks the whole tree).
class SCHOOLCORE_EXPORT TStructuuronderdeelgroepen : public TDepList<TDepStructuurOnderdeelGroep>
{
public:
    // Structure parts of all groups.
    int StructuuronderdelenCount() const;
    // Details of all structure parts.
    int StructuurOnderdeelDetailsCount() const;
    // Per structure part its education systems, institution types, main
    // structures and school years.
    int StructuurOnderdeelParamsCount() const;
    // Trajectories of all details.
    int OpleidingsTrajectenCount() const;
    // Study certificates of all details.
    int StudiebekrachtigingenCount() const;
    // Per detail its study certificates, trajectories and compulsory contexts.
    int DetailItemsCount() const;

private:
    template <class F>
    int SumOverParts(F count) const;
    template <class F>
    int SumOverDetails(F count) const;
};

// One page of structure-part groups. The groups key is spelled as the
// department spells it: "structuurondeel_groepen", without the letters "rde".
class SCHOOLCORE_EXPORT TDepStructuurOnderdeelGroepListRespons : public TDepListResponse
{
    DEP_CLASS(TDepStructuurOnderdeelGroepListRespons)
public:
    TStructuuronderdeelgroepen* structuurondeel_groepen() const { return Fstructuurondeel_groepen.Get(); }
    void SetStructuurondeel_groepen(TStructuuronderdeelgroepen* value) { Fstructuurondeel_groepen.Set(value); }

    TStructuuronderdeelgroepen* GetSRGroepen() const { return structuurondeel_groepen(); }

private:
    TDepOwned<TStructuuronderdeelgroepen> Fstructuurondeel_groepen;
};
