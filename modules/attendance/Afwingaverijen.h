#pragma once
// The absence entry rows of server job 17 as the class entry screen
// (TKlasAfwezigheidsIngaveForm) and the teacher's register screen
// (TAfwPerKlasVoorLeerkrachtForm) show them: the rows' dataset with its
// computed fields, its look and the code look-up of its two halves, the
// grid's columns, the codes of an institution, the main structures of a
// class and the calendar codes of a half day without lessons. Where the
// screens differ (the class screen shows part-time compulsory schooling in
// a column of its own and labels every field), an option says so.

#include <QDate>
#include <QString>

#include <functional>

class TDataSet;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBgrid;
class TRangeManager;

namespace Afwingaverijen {

constexpr int cJobIngave = 17;
constexpr auto cIngaveProvider = "DSPAfwezigIngave";
constexpr auto cCodesProvider = "DSPSelectAfwezigheidsCode";
constexpr auto cKalDagProvider = "DSPKalenderDetailsOfKlas";
constexpr auto cHoofdstructurenProvider = "DSPHsInKlas";
constexpr auto cGeenKlaskalender = "Er is geen klaskalender aanwezig, ingave van afwezigheden wordt niet toegestaan";

// A calendar code that marks a half day without lessons.
bool GeenLes(const QString& code);

// The calendar codes of the two halves of `datum` for class `klasID` that
// mark a half without lessons (empty for a half with lessons), read through
// `kalDag` (the class's calendar details, left closed) and `manager`. A day
// code without "@" is the morning's; with `heleDag` it stands as it is for
// both halves instead.
void LeesKalenderDag(TQumoClientDataSet& kalDag, TRangeManager& manager, int klasID, const QDate& datum,
                     bool heleDag, QString& vm, QString& nm);

// (Re)opens `codes` with the codes of the institution: those the calendar
// uses (`kalender`) or those entered for pupils.
void OpenCodes(TQumoClientDataSet& codes, int isID, bool kalender);

// What the main structures of a class allow.
struct THoofdstructuren
{
    bool MCode = false;   // the code "M" (312, 311, 321, 315)
    bool HCode = false;   // the code "H" (221)
    bool Kleuter = false; // toddlers (a structure starting with 1)
};
THoofdstructuren LeesHoofdstructuren(TQumoClientDataSet& hoofdstructuren, int klasID);

// The dataset of the entry rows with the rules of its fields.
class TAfwIngaveRijen
{
public:
    struct TOpties
    {
        // A column "DLP" for part-time compulsory schooling; "LP" then
        // leaves those pupils out.
        bool Deeltijds = false;
        // Labels for the hidden fields as well.
        bool AlleLabels = false;
    };

    // Sets up `rijen`: manual commit, the computed fields, their look and
    // the code look-up in `codes`. The institution and the date of the
    // computed fields are asked for each row.
    TAfwIngaveRijen(TQumoClientDataSet& rijen, TQumoClientDataSet& codes, TOpties opties,
                    std::function<int()> instelling, std::function<QDate()> datum);

    // The code typed in a half's code field looked up among the codes (case
    // ignored) with its id in `idField`; an unknown code is cleared.
    void CodeChange(TField& field, const char* idField);
    void CalcFields(TDataSet& dataSet);
    // The grid on the rows of `source`: the codes of the halves chosen from
    // the codes, the remarks edited in place, the compulsory-schooling
    // columns as check boxes.
    void ZetGrid(TQumoDBgrid& grid, TDataSource* source) const;
    // The column order, the compulsory-schooling columns (toddlers only)
    // and the frozen columns of the grid.
    void ToonBandKolommen(TQumoDBgrid& grid, bool kleuter) const;
    // Shows a half's code and remark (VM or NM) and its grey column.
    static void ToonHalf(TQumoDBgrid& grid, bool voormiddag, bool ingave, bool verlof);
    // Posts a pending edit and sends the changed rows; whether any were sent.
    bool StuurWijzigingen();

private:
    TQumoClientDataSet& FRijen;
    TQumoClientDataSet& FCodes;
    TOpties FOpties;
    std::function<int()> FInstelling;
    std::function<QDate()> FDatum;
    bool FCodeIsChanging = false;
};

} // namespace Afwingaverijen
