#pragma once
// The rules of the class page and the courses pages of the arts-school
// enrolment wizards, without widgets: which classes and subjects the class
// page offers for the current row of its selection, when an option is
// complete, the colour of a selection row, the other-academy texts and
// codes, the fundability and learning-needs filters of the courses page,
// its captions and its checks, and the old-decree exemption rule.

#include <QDate>
#include <QList>
#include <QString>

namespace Dkoiwklasregels {

// A class as the class list gives it; -1 stands for an empty id or number.
struct TKlas
{
    int KlasID = -1;
    int KlassengroepID = -1;
    int IVID = -1;
    int IVFlags = 0;
    int FlagsND = 0;
    int VestigingsplaatsID = -1;
    int OptieFilterID = -1;
    int LeertrajectID = -1;
    int StudierichtingID = -1;
    int SectieID = -1;
    QString Code;
    QString Omschrijving;
    QString IVCode;
    QString IVNaam;
    int LeeftijdVan = -1;
    int LeeftijdTot = -1;
    int MaxLeerlingen = -1;
    int AantalLeerlingen = 0;
};

// The current row of the selection table.
struct TSelectieRij
{
    int DODID = 0;
    int IVID = -1;
    int DIVGID = -1;
};

// What the class filters of the enrolment and of a new course compare a
// class's option, learning path, study direction, section, texts and ages
// with.
struct TKlasKenmerkFilter
{
    bool NegeerOptie = false;
    int OptieID = -1;
    bool NegeerLeertraject = false;
    int LeertrajectID = -1;
    bool NegeerStudierichting = false;
    int StudierichtingID = -1;
    bool NegeerSectie = false;
    int SectieID = -1;
    QString VrijeFilter;
    bool NegeerLeeftijd = false;
    int Leeftijd = 0;
};
// The class passes the option, learning path, study direction and section
// not ignored, and holds the free text in its code, description or subject.
bool PastKenmerken(const TKlas& klas, const TKlasKenmerkFilter& filter);

// What the class filter compares a class with.
struct TKlasFilter : TKlasKenmerkFilter
{
    bool HeeftOptie = false;
    bool SelectieLeeg = true;
    // The grade/year mask of the option (GraadLeerjaarMasker).
    int Masker = -1;
    TSelectieRij Rij;
    // The subjects of the row's subject group.
    QList<int> GroepVakken;
    int FilterVestigingsplaats = -1;
    bool ToonVolleKlassen = false;
    // The class-group loop: the other classes of the source class's group.
    bool InKlassengroepLoop = false;
    int SourceKlasID = -1;
    int SourceKlassengroepID = -1;
};

// Bit 0 of IV_FLAGS: the subject is not really organised (exemptions only).
bool VakActief(int ivFlags);

// A grade or year code read as a number; -1 when it is none.
int CodeAlsGetal(const QString& code);

// The class flags of the grade and year codes of the option: the grade
// given by its code (8 to 11), not as an ordinal. -1 (every bit) when the
// grade or year is unknown.
int GraadLeerjaarMasker(const QString& graadCode, const QString& leerjaarCode);

// The subject test of a class against the current row: a required
// single-subject row takes its own subject, a subject-group row a subject of
// its group, a free-choice row every subject.
bool VakPastBijRij(int ivID, const TSelectieRij& rij, const QList<int>& groepVakken);

// The class filter, its tests in order; in the class-group loop the
// other classes of the group pass after the first three tests.
bool ToonKlas(const TKlas& klas, const TKlasFilter& filter);

// Whether one of the four texts contains the search text (case ignored);
// an empty search text lets every subject pass.
bool VakZoektekst(const QString& zoek, const QString& ivCode, const QString& ivNaam, const QString& ovCode,
                  const QString& ovOmschrijving);

// The tabs of the class page.
enum TTab
{
    tabKlas,
    tabVakLeerkracht,
    tabVrijstelling
};

// A subject as the subject list gives it.
struct TVak
{
    int IVID = -1;
    int IVFlags = 0;
    QString IVCode;
    QString IVNaam;
    QString OVCode;
    QString OVOmschrijving;
};

// The subject filter of a tab: the class tab the active subjects; the
// subject/teacher tab the active ones that match its search; the exemption
// tab every matching one. Outside the class-group loop the subject also
// passes the row's subject test.
bool ToonVak(const TVak& vak, TTab tab, const QString& zoek, bool heeftOptie, bool inKlassengroepLoop,
             const TSelectieRij& rij, const QList<int>& groepVakken);

// A row of the selection table for completeness and colour.
struct TRijStaat
{
    int DODID = 0;
    bool HeeftOffVak = false;
    bool NietGevolgd = false;
};

// Every row is handled: a chosen official subject, a required row marked not
// followed, or a free-choice row.
bool OptieVolledig(const QList<TRijStaat>& rijen);

enum class TOkKleur
{
    okKeuzevak,    // orange
    okTeKiezen,    // salmon
    okInOrde       // dark sea green
};
TOkKleur OkKleur(const TRijStaat& rij);

// The exemption codes: "1" none; a reason for "2" and "5"; the school
// button for "3".
bool RedenMogelijk(const QString& vrijstellingCode);
bool SchoolKnopMogelijk(const QString& vrijstellingCode);

// "School: %s (%s)" with the school's number and municipality, cut to 50
// characters; the reason of an exemption holds at most 50.
QString SchoolReden(const QString& instellingsnummer, const QString& gemeente);
QString Reden50(const QString& reden);

// The fundability code of TDKOOptie::GetFinancierbaarheidCode in two digits.
QString FinancierbaarheidCode(int code);

// --- the courses pages

// "Volgende" for music (the rental page follows), else "Naar betalingen".
QString VolgendeCaption(const QString& domeinCode);
// From 1 September 2022 the codes "09" and "15" are no longer offered: the
// filter text, or empty before that day.
QString FinancierbaarheidFilter(const QDate& start);
// "GEEN" is not offered when a subject of the option has exemption "4".
QString OnderwijsbehoeftenFilter(bool vrijstellingVier);
// Learning needs are required from 1 September 2021.
bool OnderwijsbehoeftenVerplicht(const QDate& start);
QString OnderwijsbehoeftenFout();
// A second option takes fundability "03", except a grade-4 specialisation
// combined with another option.
bool TweedeOptieKrijgtCode03(bool tweedeOptie, bool specialisatieGraad4Combinatie);

// The old-decree exemption rule: which editors are enabled, and whether
// the exemption goes back to the default.
struct TRedenStaat
{
    bool VrijstellingAan = true;
    bool StandaardVrijstelling = false;
    bool RedenAan = false;
    bool SchoolAan = false;
    bool ToelatingsperiodeAan = true;
};
TRedenStaat CheckReden(bool toelatingsperiode, int vrijstellingID, const QString& vrijstellingCode);
// Old decree: exemption "3" with fundability "02" makes it "04"; any other
// fundability stays.
int FinancierbaarheidNaVrijstelling(const QString& vrijstellingCode, int financierbaarheidID, int finCode02,
                                    int finCode04);

} // namespace Dkoiwklasregels
