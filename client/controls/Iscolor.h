#pragma once
// The institutions' colours that grids paint institution rows in, and the
// code-table datasets of one institution and of adult education.
//
// A school group keeps several institutions in one database, and most grids
// show rows of more than one; each institution has a colour, so the user
// sees at a glance to which school a row belongs:
//
//     Iscolor::UseISColorScheme(*grid);            // rows in their institution's colour
//     Iscolor::UseOSPOmgezetColor(*grid, QStringLiteral("UB_COPYVWO_FK"));  // converted rows in red
//
// The list (InstellingColorList) is sorted on the institution id as decimal
// text, each entry carrying its TInstColor; the session module fills it
// after the login (ClearColorCodes, then one entry per institution), the
// settings file may override colours (section "InstKleuren", read and
// written with the other preferences), the preferences change them.
// Look-ups by id and by code (case ignored; of a shared code the first in
// the list counts) are binary searches; the row routine remembers the
// entry it found last, so rows of one institution in a row need no search.
// Colours are TColor values (Adminprefs.h) up to the moment a grid paints
// them. User-interface thread only; painting never reaches the server.

#include "uicontrols_export.h"
#include "Adminprefs.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"

#include <QColor>
#include <QString>

class QWidget;
class TCustomIniFile;
class TGridRow;
class TQumoDBgrid;
class TStringList;

// One institution's colour.
class UICONTROLS_EXPORT TInstColor
{
public:
    TInstColor(int AnID, const QString& ACode, const QString& AName, TColor AColor);

    // Set when the user changed the colour during the run: the colours are
    // then written to the settings file.
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    int ID() const { return FID; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor value) { FColor = value; }

private:
    bool FModified = false;
    int FID;
    QString FCode;
    QString FName;
    TColor FColor;
};

namespace Iscolor {

// Grids paint institution colours ("UseColors"); initially true.
UICONTROLS_EXPORT bool& UseInstellingColors();
// The colour of rows whose institution has no entry; initially clWindow.
UICONTROLS_EXPORT TColor& UnknownInstellingColor();

// The list itself: entries are ids as decimal text with their TInstColor;
// callers may add entries (new TInstColor) and delete them.
UICONTROLS_EXPORT TStringList& InstellingColorList();
// nullptr when the id, the code has no entry.
UICONTROLS_EXPORT TInstColor* GetInstColorFromID(int id);
UICONTROLS_EXPORT TInstColor* GetInstColorFromCode(const QString& code);
// Keeps the entry of an institution in step with its record: an existing
// entry takes the colour, else a new entry (id, code, name, colour) is
// added. RemoveInstColor drops the entry of an id (nothing for none).
UICONTROLS_EXPORT void SetInstColor(int id, const QString& code, const QString& name, TColor color);
UICONTROLS_EXPORT void RemoveInstColor(int id);
// The colour, UnknownInstellingColor when there is no entry.
UICONTROLS_EXPORT TColor GetISColorFromID(int id);
UICONTROLS_EXPORT TColor GetISColorFromCode(const QString& code);
// Frees every entry, empties the list and forgets the code index and the
// last match.
UICONTROLS_EXPORT void ClearColorCodes();

// The row colours of a grid (callbacks of TQumoDBgrid::SetOnGetRowColor;
// an invalid colour leaves the row as it is). SetISColorScheme: the row's
// institution by its IS_ID column, else its IS_CODE column, else the
// dataset's parameter IS_ID; a focused row, switched-off colouring or an
// institution that cannot be told leave it. SetOSPOmgezetColor: red for a
// row whose field (a column of the grid) holds a number of 0 or more.
UICONTROLS_EXPORT QColor SetISColorScheme(const TQumoDBgrid& grid, const TGridRow& row, bool focused);
UICONTROLS_EXPORT QColor SetOSPOmgezetColor(const TQumoDBgrid& grid, const TGridRow& row, bool focused,
                                            const QString& fieldName);
// Sets them as the grid's row colours; the focused row is the current
// record of the grid's dataset.
UICONTROLS_EXPORT void UseISColorScheme(TQumoDBgrid& grid);
UICONTROLS_EXPORT void UseOSPOmgezetColor(TQumoDBgrid& grid, const QString& fieldName);

// The colour to paint: a system colour (high byte FF or 80: 0xFF000005 and
// 0x80000005 the window background) as the desktop's palette has it, any
// other as its red, green and blue bytes (00BBGGRR).
UICONTROLS_EXPORT QColor ColorToQColor(TColor color);
// A colour the user chose, as the settings keep it (00BBGGRR).
UICONTROLS_EXPORT TColor QColorToColor(const QColor& color);

// Section "InstKleuren" of the settings file: "UseColors", "UnknownColor",
// "Count" and "Kleur0".. as "id,colour". Reading sets the colour of the
// entries that are in the list; saving writes the entries (and Count) only
// when one of them is Modified.
UICONTROLS_EXPORT void ReadInstColors(TCustomIniFile& ini);
UICONTROLS_EXPORT void WriteInstColors(TCustomIniFile& ini);

} // namespace Iscolor

// The code table of one institution (provider "DSPSelectISParam"): set the
// parameter "P_Type" to the code type and "IS_ID" to the institution.
class UICONTROLS_EXPORT TInstellingParamClientDataset : public TQumoParamClientDataset
{
public:
    explicit TInstellingParamClientDataset(std::shared_ptr<TCustomQumoConnection> connection = nullptr);
    ~TInstellingParamClientDataset() override;

    // The screen that keeps the table, and the parameter that is its key.
    const QString& EditFormClass() const { return FEditFormClass; }
    const QString& KeyParamName() const { return FKeyParamName; }

private:
    QString FEditFormClass;
    QString FKeyParamName;
};

// The code table of adult education (provider "DSPSelectVWOParamsForCDS").
class UICONTROLS_EXPORT TVWOParamsClientDataset : public TQumoParamClientDataset
{
public:
    explicit TVWOParamsClientDataset(const QString& paramType = QString(),
                                     std::shared_ptr<TCustomQumoConnection> connection = nullptr);
    ~TVWOParamsClientDataset() override;

    const QString& EditFormClass() const { return FEditFormClass; }

private:
    QString FEditFormClass;
};

// A look-up combo on an adult-education code table, 120 pixels wide with a
// code column as wide. Its own SetParamType and ReloadItems read the rows of
// TVWOParamsClientDataset.
class UICONTROLS_EXPORT TVWOQumoParamLookupCombo : public TQumoParamLookupCombo
{
public:
    explicit TVWOQumoParamLookupCombo(QWidget* parent = nullptr);
    ~TVWOQumoParamLookupCombo() override;

    int GetCodeWidth() const { return 120; }
    int GetlookupComboWidth() const { return 120; }

    void SetParamType(const QString& type);
    QString ParamType() const { return FVWOParamType; }
    void ReloadItems();

private:
    std::shared_ptr<TCustomQumoConnection> TableConnection();
    std::unique_ptr<TVWOParamsClientDataset> FVWOTable;
    QString FVWOParamType;
};
