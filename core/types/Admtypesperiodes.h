#pragma once
// Period choices of list screens, kept in the screen's settings file, and
// the lesson recipes of adult-education classes, kept in the database as the
// text form of a component stream. Part of Admtypes (included at its end).
//
// Settings: in the screen's own section (the caller names it), key
// "Periode" with the member's name ("kpHuidig"); for the custom member also
// "PeriodeBegin" and "PeriodeEind" as dates. Older versions wrote them in
// the shared section "Settings" (OldPeriodeSection), where two screens
// overwrote each other's period.
//
// Recipe text:
//     object Recept: TLesmomentRecept
//       LesRecept = <
//         item
//           Dag = dinsdag
//           Van = 0.354166666666666667d
//           ...
//         end>
//     end

#include "schoolcore_export.h"
#include "classes/Classes.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"
#include "types/Admtypes.h"

#include <QDate>
#include <QString>
#include <QStringList>

class TCustomIniFile;

// Declared in Admtypescodes.h, which may still be on its way in when this
// header is reached through it.
enum class TDag : quint8;

// Career lists.
enum TLoopbaanPeriode : quint8 { opAlle, opBeginSchooljaar, opVolledigSchooljaar, opHuidig, opCustom };
// Trajectory lists.
enum TTrajectPeriode : quint8 { tpSchooljaar, tp1steSemester, tp2deSemester, tpHuidig, tpCustom };
// Pupil lists (not kept by SavePeriode).
enum TLlnPeriode : quint8 { llHuidig, ll1steSemester, ll2deSemester, llSchooljaar, llVolgend };

// One weekly lesson of a recipe.
class SCHOOLCORE_EXPORT TLesReceptItem : public TCollectionItem
{
    QUMO_CLASS(TLesReceptItem)
public:
    TLesReceptItem();
    ~TLesReceptItem() override;

    // From another item: every property, the display texts and the date
    // included; any other source goes to the inherited assignment.
    void Assign(const TPersistent& source) override;

    TDag Dag() const { return FDag; }
    void SetDag(TDag value) { FDag = value; }
    // Times of day as TDateTime fractions, the form the stored text holds.
    TDateTime Van() const { return FVan; }
    void SetVan(TDateTime value) { FVan = value; }
    TDateTime Tot() const { return FTot; }
    void SetTot(TDateTime value) { FTot = value; }
    Currency Duur() const { return FDuur; }
    void SetDuur(Currency value) { FDuur = value; }
    int LesgeverID() const { return FLesgeverID; }
    void SetLesgeverID(int value) { FLesgeverID = value; }
    bool HasEmptyLesgever() const { return FHasEmptyLesgever; }
    void SetHasEmptyLesgever(bool value) { FHasEmptyLesgever = value; }
    int LokaalID() const { return FLokaalID; }
    void SetLokaalID(int value) { FLokaalID = value; }
    bool HasEmptyLokaalID() const { return FHasEmptyLokaalID; }
    void SetHasEmptyLokaalID(bool value) { FHasEmptyLokaalID = value; }
    int LesplaatsID() const { return FLesplaatsID; }
    void SetLesplaatsID(int value) { FLesplaatsID = value; }
    bool HasEmptyLesplaatsID() const { return FHasEmptyLesplaatsID; }
    void SetHasEmptyLesplaatsID(bool value) { FHasEmptyLesplaatsID = value; }
    int Pauze() const { return FPauze; }
    void SetPauze(int value) { FPauze = value; }
    bool AfstandsMoment() const { return FAfstandsMoment; }
    void SetAfstandsMoment(bool value) { FAfstandsMoment = value; }

    // Display texts and the date; not stored.
    const QString& Lesgever() const { return FLesgever; }
    void SetLesgever(const QString& value) { FLesgever = value; }
    const QString& Lokaal() const { return FLokaal; }
    void SetLokaal(const QString& value) { FLokaal = value; }
    const QString& Lesplaats() const { return FLesplaats; }
    void SetLesplaats(const QString& value) { FLesplaats = value; }
    const QDate& Datum() const { return FDatum; }
    void SetDatum(const QDate& value) { FDatum = value; }

private:
    TDag FDag{}; // maandag
    TDateTime FVan = 0;
    TDateTime FTot = 0;
    Currency FDuur;
    int FLesgeverID = 0;
    bool FHasEmptyLesgever = false;
    int FLokaalID = 0;
    bool FHasEmptyLokaalID = false;
    int FLesplaatsID = 0;
    bool FHasEmptyLesplaatsID = false;
    int FPauze = 0;
    bool FAfstandsMoment = false;
    QString FLesgever;
    QString FLokaal;
    QString FLesplaats;
    QDate FDatum;
};

class SCHOOLCORE_EXPORT TLesRecept : public TCollectionOf<TLesReceptItem>
{
    QUMO_CLASS(TLesRecept)
public:
    TLesRecept();
    ~TLesRecept() override;

    // Raise EListError outside 0..Count-1; SetR copies the item.
    TLesReceptItem* GetR(int index) const { return Items(index); }
    void SetR(int index, const TLesReceptItem& value) { Items(index)->Assign(value); }
};

// The component a recipe is streamed as.
class SCHOOLCORE_EXPORT TLesmomentRecept : public TComponent
{
    QUMO_CLASS(TLesmomentRecept)
public:
    explicit TLesmomentRecept(TComponent* owner = nullptr);
    ~TLesmomentRecept() override;

    TLesRecept* LesRecept() const { return FLesRecept.get(); }
    // Copies the items of the given recipe.
    void SetLesRecept(const TLesRecept& value) { FLesRecept->Assign(value); }

private:
    std::unique_ptr<TLesRecept> FLesRecept;
};

namespace Admtypes {

// The member's name ("opCustom"), and the member of a name (false when the
// name is no member; case-insensitive).
SCHOOLCORE_EXPORT QString PeriodeName(TLoopbaanPeriode periode);
SCHOOLCORE_EXPORT QString PeriodeName(TTrajectPeriode periode);
SCHOOLCORE_EXPORT QString PeriodeName(TKlasPeriode periode);
SCHOOLCORE_EXPORT bool PeriodeFromName(const QString& name, TLoopbaanPeriode& periode);
SCHOOLCORE_EXPORT bool PeriodeFromName(const QString& name, TTrajectPeriode& periode);
SCHOOLCORE_EXPORT bool PeriodeFromName(const QString& name, TKlasPeriode& periode);

// Writes "Periode" in the screen's section; for the custom member also
// "PeriodeBegin" and "PeriodeEind". Each screen passes its own section, so
// two screens keep two periods.
SCHOOLCORE_EXPORT void SavePeriode(TCustomIniFile& ini, const QString& section, TLoopbaanPeriode periode,
                                   const QDate& begin, const QDate& end);
SCHOOLCORE_EXPORT void SavePeriode(TCustomIniFile& ini, const QString& section, TTrajectPeriode periode,
                                   const QDate& begin, const QDate& end);
SCHOOLCORE_EXPORT void SavePeriode(TCustomIniFile& ini, const QString& section, TKlasPeriode periode,
                                   const QDate& begin, const QDate& end);

// The section older versions kept every screen's period in, and the keys
// of a period, for a screen that takes its old period over once
// (TQumoForm::MoveOldSettings).
SCHOOLCORE_EXPORT QString OldPeriodeSection();
SCHOOLCORE_EXPORT QStringList PeriodeKeys();

// Takes over the stored member only when it differs from the current one,
// and only then, for the custom member, the stored dates (the current ones
// when absent). A stored name that is no member keeps the current choice.
SCHOOLCORE_EXPORT void RestorePeriode(TCustomIniFile& ini, const QString& section, TLoopbaanPeriode& periode,
                                      QDate& begin, QDate& end);
SCHOOLCORE_EXPORT void RestorePeriode(TCustomIniFile& ini, const QString& section, TTrajectPeriode& periode,
                                      QDate& begin, QDate& end);
SCHOOLCORE_EXPORT void RestorePeriode(TCustomIniFile& ini, const QString& section, TKlasPeriode& periode,
                                      QDate& begin, QDate& end);

// The recipe as the text form of a component stream (an object Recept of
// class TLesmomentRecept), and back. A text that is not such a stream
// raises EParserError or EReadError and leaves the recipe unchanged.
SCHOOLCORE_EXPORT QString LesmomentAsString(const TLesRecept& recept);
SCHOOLCORE_EXPORT void StringToLesmoment(const QString& text, TLesRecept& recept);

} // namespace Admtypes
