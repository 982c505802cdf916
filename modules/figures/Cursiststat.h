#pragma once
// The counting of the course-participant statistics of adult education, for
// both course models: one row per enrolment is counted into every grouping
// (class, unit or module, ...) as enrolments, financeable and not, distinct
// persons, men, women, C98 persons, credit-hour requests and lesson periods;
// and the texts the screens build from the counts (the totals line, the
// grouping a print template's description asks for, the school-year flag of
// the print).
//
//     Cursiststat::TTelling telling(Cursiststat::OSPModel());
//     telling.Tel(Cursiststat::OSPRij(veld), beschrijf);   // per enrolment
//     telling.Lijst(0)                                     // the classes

#include "rtl/Literal.h"
#include "comn/Idlist.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace Cursiststat {

// What a statistic type shows of a group.
enum class TTeller { Count, Fin, NotFin, Persoon, Man, Vrouw, Krediet, C98, Lesuren };

// The counts of one group (a class, a unit, ...).
class TStatistic
{
public:
    explicit TStatistic(int sourceID);

    int FFinCount = 0;
    int FSourceID = 0;
    int FNotFinCount = 0;
    int FManCount = 0;
    int FCount = 0;
    QString FCode;
    QString Fomschrijving;
    int FCountC98 = 0;
    int FKredietUren = 0;
    // The distinct persons (LL_ID) of the group.
    TIDList FPersonen{50};
    int FLesurenCursist = 0;

    int GetPersoonCount() const { return FPersonen.Count(); }
    // Every person whose gender is not "M".
    int GetVrouwCount() const { return GetPersoonCount() - FManCount; }
    int GetTypeCount(TTeller teller) const;

    // One enrolment: men and C98 persons count on the person's first
    // enrolment in the group, a credit request on every enrolment.
    void IncCounts(int persoon, int lestijden, bool financierbaar, bool man, bool krediet, bool c98);
};

// The groups of one grouping by ascending id; owns its statistics.
class TStatLijst
{
public:
    TStatLijst();
    TStatLijst(const TStatLijst&) = delete;
    TStatLijst& operator=(const TStatLijst&) = delete;
    ~TStatLijst();

    void Clear();
    int Count() const { return FIDs.Count(); }
    TStatistic& Statistic(int index) const;
    // The group of the id, nullptr when absent.
    TStatistic* Find(int id) const;
    // The group of the id, made when absent.
    TStatistic& Get(int id);

private:
    TIDList FIDs{200};
};

// One enrolment as the counting reads it.
struct TRij
{
    int Persoon = 0;
    bool Financierbaar = false;
    bool Man = false;
    bool Krediet = false;
    bool C98 = false;
    int Lestijden = 0;
    // One group id per id grouping of the model, in its order; 0 for none.
    QList<int> Ids;
    // The lesson-place text; empty: not in the lesson-place grouping.
    QString Lesplaats;
};

// A course model's groupings: their names, which ones leave out id 0 and
// whether an enrolment of person 0 counts.
struct TModel
{
    QStringList Groeperingen;   // the id groupings, the lesson place last
    QList<bool> NulOverslaan;   // per id grouping
    bool PersoonNulTeltNiet = false;
    QList<TTeller> Types;       // the statistic types in their order
};

// Classes, administrative groups, units, trainings, study areas, exemption
// types, locations; then lesson places.
const TModel& OSPModel();
// Classes, modules, module variants, organised module variants, trainings,
// training variants, tariffs, locations; then lesson places.
const TModel& VWOModel();

// The description of a group: true with code and description when the
// look-up of grouping `groepering` has the id.
using TBeschrijving = std::function<bool(int groepering, int id, QString& code, QString& omschrijving)>;
// A field of the enrolment row by name (a null value for an empty one).
using TVeld = std::function<QVariant(const char* name)>;

// The row of "DSPOSPCursistStats".
TRij OSPRij(const TVeld& veld);
// The row of "DSPVWOCursistStats".
TRij VWORij(const TVeld& veld);

// "? ID : %d"
QString OnbekendeGroep(int id);

class TTelling
{
public:
    explicit TTelling(const TModel& model);

    const TModel& Model() const { return FModel; }
    // Frees every group and forgets the lesson places.
    void Clear();
    void Tel(const TRij& rij, const TBeschrijving& beschrijf);
    // Grouping i of the model; the last is the lesson place.
    const TStatLijst& Lijst(int groepering) const { return *FLijsten[groepering]; }
    int LijstCount() const { return static_cast<int>(FLijsten.size()); }
    const QStringList& Lesplaatsen() const { return FLesplaatsen; }

private:
    TModel FModel;
    std::vector<std::unique_ptr<TStatLijst>> FLijsten;
    QStringList FLesplaatsen;

    TStatistic& GetStat(int groepering, int id, const TBeschrijving& beschrijf);
};

// One total of the totals line: the label of the summed field and its sum
// (null for none).
struct TTotaal
{
    QString Label;
    QVariant Waarde;
};

// "Totalen :    " and the totals, joined by four spaces.
QString Totaalregel(const QList<TTotaal>& totalen);
// As Totaalregel, with the distinct persons, men and women of all
// enrolments in place of the sums of "Personen", "Mannen" and "Vrouwen".
QString TotaalregelPersonen(const QList<TTotaal>& totalen, int personen, int mannen, int vrouwen);

// The distinct persons, men ("M") and women ("V") among enrolment rows.
struct TPersonen
{
    int Personen = 0;
    int Mannen = 0;
    int Vrouwen = 0;
};
TPersonen TelPersonen(const QList<std::pair<int, QString>>& personenEnGeslacht);

// The first keyword of `woorden` the lower-case description contains: its
// index, -1 for none.
int KiesGroepering(const QString& omschrijving, const QStringList& woorden);
// The keywords of the first model's templates in their order: "adm",
// "eenheid", "klas", "studie", "opleiding", "vrijstelling", "vestiging",
// "lesplaats".
const QStringList& OSPSleutelwoorden();
// "ingerichte modulevariant", "modulevariant", "module", "klas",
// "opleidingsvariant", "opleiding", "tarief", "vestiging", "lesplaats".
const QStringList& VWOSleutelwoorden();

// "1" for a range from the start of a school year up to its 30 June or
// later, else "2".
QString IsSchoolJaar(const QDate& vanaf, const QDate& tot);

} // namespace Cursiststat
