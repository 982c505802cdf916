#pragma once
// The filter of the follow-up pupil lists, without widgets: its state, the
// two flags that say which branches the server unions, the role mask of
// the type lists and the summary of an applied filter.

#include <QDate>
#include <QString>
#include <QStringList>

namespace Llofilterregels {

// Every role (bits 1 to 16).
inline constexpr int cAlleRollen = 131070;

struct TFilterStaat
{
    int UserID = -1;
    QDate VanafDatum;
    QDate TotDatum;
    bool FilterBegeleiding = false;
    int TypeBegeleiding = -1;
    int SubTypeBegeleiding = -1;
    int StatusBegeleiding = -1;
    bool FilterInterventie = false;
    int TypeInterventie = -1;
    int MotiefInterventie = -1;
    int StatusInterventie = -1;
    int SchoolID = -1;
    // 0 guidance only, 1 interventions only, 2 both.
    int FilterIndex = 2;
    int RolFilter = 0;
};

// The two flags again: a criterion of the group is set; or, with none
// set, the index asks for the group and both dates are filled in.
void BerekenVlaggen(TFilterStaat& staat, bool beideDatums);
// The role mask of the type lists: the filter, every role without one.
int RolMask(int rolFilter);
// Whether a type row with these roles passes the role filter.
bool RolToegelaten(int rolFilter, int rollen);
// "Apply" empties the other group's criteria for index 0 and 1.
void LeegAndereGroep(TFilterStaat& staat);

// The texts of the chosen entries, empty for none.
struct TCriteriumTeksten
{
    QString Type;
    QString SubType;  // the guidance subtype or the intervention motive
    QString Status;
};

// Up to three lines joined by "\r": the period (when both date texts are
// given), the guidance criteria, the intervention criteria.
QString Samenvatting(const TFilterStaat& staat, const QString& van, const QString& tot,
                     const TCriteriumTeksten& begeleiding, const TCriteriumTeksten& interventie);

} // namespace Llofilterregels
