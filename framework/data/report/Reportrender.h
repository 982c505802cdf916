#pragma once
// The band-report engine: fills a layout (Reportlayout.h) from datasets and
// variables and lays it out on pages (Preparedreport.h).
//
//     TReportRenderer renderer;
//     renderer.LoadLayoutFromFile(fileName);        // or SetLayout(...)
//     renderer.SetDataSet("Leerlingen", &cdsLeerlingen);
//     renderer.SetVariable("Titel", "Klaslijst 1A"); // a value
//     renderer.SetVariableExpression("Start", "Date"); // an expression
//     TPreparedReport report = renderer.Prepare();
//
// Expressions stand in square brackets in memo texts: [Leerlingen."LL_NAAM"]
// or [<Leerlingen."LL_NAAM">] is a field of a bound dataset, [Titel] or
// [<Titel>] a variable, [Page#], [TotalPages#], [Line#], [Date] and [Time]
// the engine's own, and everything else the script language: its operators,
// built-in routines, the functions of the registered function libraries
// (Scriptlibs.h) and those added with AddFunction. SUM, AVG, MIN, MAX and
// COUNT with a data band as argument ("[SUM(<F."BEDRAG">, MasterData1)]",
// "[COUNT(MasterData1)]") total the rows printed since the band holding the
// expression last printed (a group footer: its group; a page footer: its
// page). TotalPages# makes the engine lay the report out twice.
//
// Data bands walk their dataset from the first row; detail bands print
// after every row of their master and expect their dataset to follow it (a
// master-detail link of the datasets). Group headers print when their
// condition changes, group footers before the next group starts (with the
// data of the group's last row). The datasets' cursors are where the report
// left them afterwards.
//
// A sub-report prints the bands of its page at its own place in its band:
// the band's objects below it follow it down (over pages when it runs on),
// sub-reports side by side each start at the band's top. Page and column
// footers total the rows finally on their page or column: rows that
// keep-together moves on take their share with them. Multi-column pages fill
// a column down before the next; data bands with columns fill a row of
// columns across before the next row. Overlays (and objects placed on the
// page outside bands) print on every page, behind or in front of the bands.
//
// Errors: a layout that cannot be read raises EReportLayoutError; an
// expression that does not compile is logged ("W - ") and printed as its
// source text; one that fails while running raises EReportRenderError naming
// the object and the expression, and so does one that computes longer than
// the script budget (TScriptExec::DefaultInstructionBudget). The log (Log())
// gathers the reader's and the engine's lines.

#include "qumodata_export.h"
#include "report/Preparedreport.h"
#include "report/Reportlayout.h"
#include "rtl/Rtlerrors.h"
#include "script/Scriptvalue.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <span>

class TDataSet;

class QUMODATA_EXPORT EReportRenderError : public Exception
{
public:
    using Exception::Exception;
    ~EReportRenderError() override;
};

class QUMODATA_EXPORT TReportRenderer
{
public:
    TReportRenderer();
    ~TReportRenderer();
    TReportRenderer(const TReportRenderer&) = delete;
    TReportRenderer& operator=(const TReportRenderer&) = delete;

    // --- layout
    void SetLayout(std::shared_ptr<const TReportLayout> layout);
    const TReportLayout* Layout() const;
    // Raise EReportLayoutError; the reader's warnings go to Log().
    void LoadLayoutFromFile(const QString& fileName);
    void LoadLayoutFromData(const QByteArray& data);
    TReportLoadLog& Log();

    // --- data, by the names the layout uses (any case); not owned
    void SetDataSet(const QString& name, TDataSet* dataSet);
    TDataSet* FindDataSet(const QString& name) const;
    void ClearDataSets();

    // --- variables (any case). A value is printed as it is; an expression
    // is evaluated where it is used. Both replace a variable of the layout
    // with the same name.
    void SetVariable(const QString& name, const QVariant& value);
    void SetVariableExpression(const QString& name, const QString& expression);
    // Each "name=value" line as a value.
    void SetVariables(const QStringList& nameValueLines);
    void ClearVariables();

    // An extra host function for the expressions of this renderer (script
    // declaration syntax: "Function Naam(Id : Integer) : String").
    void AddFunction(const QString& declaration, std::function<TScriptValue(std::span<TScriptValue> args)> handler);

    // Instructions that one evaluation of an expression, or the layout's
    // main block ("begin ... end." at the end of its script, run once before
    // the report), may take before it is stopped as a script that does not
    // end (EReportRenderError). Unless set, the one budget every script of
    // the program runs under (TScriptExec::DefaultInstructionBudget).
    void SetScriptBudget(qint64 instructions);

    // Pages one Prepare may make before it stops; unless set, the one limit
    // every report of the program runs under (DefaultPageLimit, 10,000
    // unless the program's settings say otherwise). A report that reaches
    // it, or far more objects or band prints than that many pages hold,
    // keeps the pages made so far and says so in TPreparedReport::Incomplete
    // (and an "E - " line in the log).
    void SetPageLimit(int pages);
    static int DefaultPageLimit() noexcept;
    static void SetDefaultPageLimit(int pages) noexcept;

    // Lays the report out. Raises EReportRenderError (see above) and
    // EReportLayoutError when there is no layout or its references run in a
    // circle.
    TPreparedReport Prepare();
    // How many passes the last Prepare made (2 when TotalPages# is used).
    int PassCount() const;

private:
    class Private;
    std::unique_ptr<Private> d;
};

namespace Reportrender {

// The layout of a plain list of a dataset, for screens that print data for
// which no layout exists: the title on top, one column per visible field
// (blobs left out) with its caption, page numbers below. Columns get a width
// after their field's size and type; a list too wide for a portrait page
// goes landscape and, if still too wide, narrower.
QUMODATA_EXPORT std::unique_ptr<TReportLayout> CreateListLayout(const TDataSet& dataSet,
                                                                     const QString& dataSetName,
                                                                     const QString& title);

// The list of CreateListLayout, prepared. filter (a dataset filter
// expression): only the rows it accepts, within the dataset's own filter
// when one is on. The dataset's filter and cursor go back to what they were.
QUMODATA_EXPORT TPreparedReport PrepareListReport(TDataSet& dataSet, const QString& title,
                                                  const QString& filter = QString());

} // namespace Reportrender
