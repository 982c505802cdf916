#pragma once
// The rules of the class-wise structure tools of adult education, kept
// apart from their screens: the period a class action runs over, the data
// of the class transfer (336), the transfer between institutions (405),
// the class copy (350) and the class actions (407), and the checks of the
// class copy dialog.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace Vwoklasoverdracht {

inline constexpr int JobKlasOverdracht = 336;
inline constexpr int JobKlasKopieren = 350;
inline constexpr int JobOverdrachtInstellingen = 405;
inline constexpr int JobActieKlas = 407;

// The items of the class actions' "Periode".
enum TActiePeriode : int { apPeriode, apSemester1, apSemester2, apSchooljaar, apWerkdatum };
QStringList ActiePeriodes();
// The dates the period gives around the work date; apPeriode leaves them.
void ActiePeriodeDatums(int periode, const QDate& werkdatum, QDate& van, QDate& tot);

// The five texts of the action box, in the order the job knows them.
QStringList Acties();

// 407: institution, from, to, action, training (-1 for none).
QVariantList KlasActiesData(int is, const QDate& van, const QDate& tot, int actie, int opleiding);

// 405: source school and institution, target school and institution, kind
// (0 prerequisites of modules, 1 certificates), the ids as text, clear first.
QVariantList OverdrachtInstellingenData(int vanSC, int vanIS, int naarSC, int naarIS, int soort, const QString& ids,
                                        bool leegmaken);

struct TKlasOverdracht
{
    int IS = -1;
    int Item = -1;
    QDate StartDatum;
    QDate NieuweStartDatum;
    int BeginVerschil = 0;
    int EindVerschil = 0;
    int VanJaar = -1;
    int NaarJaar = -1;
    bool Klasmemos = true;
    bool Lesgever = true;
    bool Contactpersonen = true;
};
// 336, its eleven values in order.
QVariantList KlasOverdrachtData(const TKlasOverdracht& o);
// Whether "&Ophalen" may run for this choice.
bool MagOphalen(const TKlasOverdracht& o);

// 350: class, new class, next year (1) or later this year (0), then class
// memos, lessons and contact persons.
QVariantList KlasKopierenData(int klas, int nieuweKlas, bool volgendJaar, bool memos, bool lessen, bool contacten);

// "" when begin is not after end, else the message naming the subject.
QString ControleerDatums(const QString& onderwerp, const QDate& begin, const QDate& eind);
// The message for a code another class has in the period.
QString BestaandeKlasFout(const QString& code, const QDate& van, const QDate& tot);
// Whether every training variant of the class is organised at the location.
bool AlleOpleidingenIngericht(const QList<int>& klas, const QList<int>& vestiging);
inline constexpr const char* VestigingFout =
    "Deze vestigingsplaats richt niet alle opleidingsvarianten\r\nvan de te kopiëren klas in, gelieve een andere\r\n"
    "vestigingsplaats te selecteren.";

} // namespace Vwoklasoverdracht
