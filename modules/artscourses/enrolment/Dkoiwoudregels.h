#pragma once
// The rules of the old-decree enrolment pages (school years up to 2017),
// without widgets: the grade page's domain buttons, grade and year lists,
// the proposal of the next grade and year, its age and previous-year
// questions; the group page's filter; the class page's class filter and
// career-line captions; and the second-option and fundability check that
// runs when the class page is left.
//
//     const TGraadLeerjaar volgende = VolgendeGraadLeerjaar(3, S("04"), S("3"), S("01"));
//     // volgende.Graad == "06", volgende.Leerjaar == "1"

#include <QList>
#include <QString>

class TDataSet;
class TDKOInschrijving;

namespace Dkoiwoudregels {

// --- the grade page

// The number of domain buttons (index 0 visual arts ... 4 cross-domain;
// the domain code is index + 1).
inline constexpr int AantalDomeinen = 5;

// The bit of the institution flags that enables the button of a domain
// index; 0 for an index outside 0..4.
int DomeinBit(int index);

// The grade-list filter of a domain index: none for the visual arts, only
// "08" for the cross-domain index, the others without "01", "02" and "05".
QString GraadFilter(int index);

// The year-list filter of a grade (its code as a number); empty: all years.
QString LeerjaarFilter(int graad);

struct TGraadLeerjaar
{
    QString Graad;
    // Empty: no year to select.
    QString Leerjaar;
};

// The grade and year that follow the last career line of a domain (1..5)
// in the given section.
TGraadLeerjaar VolgendeGraadLeerjaar(int domein, const QString& graad, const QString& leerjaar,
                                     const QString& sectie);

// The visual-arts grades (1, 2, 5 and 6) that need an age of 18.
bool Vraag18Jaar(int domein, int graad, int leeftijd);

// The age-plausibility question of a choice; empty when there is none.
QString LeeftijdVraag(int domein, int leeftijd, const QString& graad, const QString& leerjaar,
                      const QString& sectie);

// --- the group page

struct TAdmGroepKeuze
{
    int GraadID = -1;
    int LeerjaarID = -1;
    int SectieID = -1;
    QString SectieCode;
    // The section number from the birth date (for a section "NVT").
    int SectieUitGeboortedatum = 0;
    // The enrolment's domain code; "-1" when none.
    QString DomeinCode = QStringLiteral("-1");
    bool NietOfficieel = false;
};

// The client filter of the group list.
QString AdmGroepFilter(const TAdmGroepKeuze& keuze);

// Bit 8 of AG_TELLINGTYPES: an experiment (temporary project).
bool TijdelijkProject(int tellingTypes);

// --- the class page

struct TKlasFilterOud
{
    // The classes whose old-decree flags share a bit with the option's.
    QList<int> KlasIDs;
    int SectieID = -1;
    int FilterVPID = -1;
    // The filter of the selected tree object.
    QString BoomFilter;
    bool FilterKlasOptie = false;
    int OptieParamID = -1;
};

// "(KL_ID IN (1,2)) " or "(1=0) ", then "AND (...)" for each further part.
QString KlasFilter(const TKlasFilterOud& filter);

// The caption of a career line in the criteria tree.
QString LoopbaanCaption(const QString& vakOmschrijving, int klasID, const QString& klasOmschrijving,
                        const QString& klasCode, int leerkrachtID, const QString& leerkracht);

// A code as a number; `standaard` when it is none.
int Getal(const QString& code, int standaard = 0);

// --- second option and financing

// Fills the landed check from the enrolment's options with career lines,
// the subjects of the earlier options (rows of DSPDKOIWGevolgdeOpties, in
// the server's order) and the years per grade (DSPDKOIWJarenInGraad), runs
// it, and gives every option the check knows whether it is a second option
// and its financing code, looked up by P_CODE in the "FIND" list. Raises on
// faulty data; the options keep what they had when it does.
void BerekenFinancierbaarheid(TDKOInschrijving& inschrijving, TDataSet* gevolgdeVakken, TDataSet* jarenInGraad,
                              TDataSet* financierbaarheid);

} // namespace Dkoiwoudregels
