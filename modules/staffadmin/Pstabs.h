#pragma once
// What the tabs of the staff file share: the default row of a code table,
// captions of free fields and flags taken from code tables, the Zerozu
// colour, and the database options the tabs look at.

#include "widgets/Settingsframe.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>

class QCheckBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckBox;
class TQumoDBCheckFlags;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBForm;
class TQumoDBMemo;
class TQumoParamClientDataset;
class TQumoLookupEdit;
class TQumoParamLookupCombo;

namespace Pstabs {

// The id of the code table's default row; without one the id of the code
// (-1 when the table has neither).
qint64 DefaultParmID(TQumoDBForm& form, const QString& type, const QString& code);
// A code table of the screen, on its connection.
TQumoParamClientDataset* ParamList(TQumoDBForm& form, const QString& type);

// The rows a tab edits, with their source: the dataset `name` on
// `provider`, its key and change stamp named by `prefix`
// (Recordkeys::SetKeyAndStamp), the screen's main data source, following
// the row of the screen it was opened from by `masterKey` (the staff
// member).
std::pair<TQumoClientDataSet*, TDataSource*> TabRows(TQumoDBForm& form, const QString& provider,
                                                     const QString& name, const char* prefix,
                                                     const char* masterKey = "PS_ID");

// Free-field captions: every code of the list (trimmed) names the first
// label on the page whose object name ends with it; that label takes the
// code's description. A code that names no label is reported in an error
// dialog, and the other codes are still applied.
void ApplyLabelCaptions(QWidget* page, TQumoParamClientDataset& list);
// Flag captions: the code without its first four characters is a bit
// number (-1 when it is none); the last flag box on the page on that bit
// plus offset takes the description.
void ApplyFlagCaptions(QWidget* page, TQumoParamClientDataset& list, int offset = 0);
// The same number read from a code, -1 when it is none.
int CodeNumber(const QString& code);

// Paints the controls in the user's Zerozu colour.
void PaintZerozu(std::initializer_list<QWidget*> widgets);

// Options of the session's database (false without a session module).
bool PersonaActief(const TQumoDBForm& form);
bool DoFormatTel(const TQumoDBForm& form);
bool IsVendal(const TQumoDBForm& form);

// Rows of editors of one record, each with its field's title.
class TFieldRows
{
public:
    TFieldRows(QWidget* page, TDataSource* source);
    QFormLayout* Layout() const { return FLayout; }
    TQumoDBEdit* Edit(const char* field, const char* name);
    TQumoDBDateEdit* Date(const char* field, const char* name);
    TQumoParamLookupCombo* Param(const char* field, const char* name, const char* type);
    // A "+"/"-" field.
    TQumoDBCheckBox* Check(const char* field, const char* name, const QString& caption);
    TQumoDBCheckFlags* Flag(const char* field, const char* name, int bit, const QString& caption);
    TQumoDBMemo* Memo(const char* field, const char* name);
    void Add(const char* field, QWidget* editor);

private:
    QWidget* FPage;
    TDataSource* FSource;
    QFormLayout* FLayout;
};

// A preference page of check boxes, each on one setting of the module.
class TOfferSettingsFrame : public TFormSettingsFrame
{
public:
    struct TOffer
    {
        const char* Name;
        QString Caption;
        bool& (*Value)();
    };
    TOfferSettingsFrame(QWidget* parent, const QString& tabCaption, const QList<TOffer>& offers);
    QString GetTabCaption() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

private:
    QString FTabCaption;
    QList<std::pair<QCheckBox*, bool& (*)()>> FBoxes;
};

// Whether a text is a plain or secure web address (the scheme with its
// colon at the start, in any case).
bool IsWebLink(const QString& text);

// The filter of the rows that run on the work date: begun on or before it
// (or no begin) and not ended before it (or no end).
QString CurrentOnWorkDateFilter(const QString& beginField, const QString& endField);

// The institution choice of a screen that works per institution: the
// look-up "LEInstelling" on the codes of the list, the name of the chosen
// one beside it ("LInstelling"), and the caption "&Instelling"; the caller
// puts Caption and Row where it wants them.
class TInstellingKeuze
{
public:
    TInstellingKeuze(QWidget* parent, TDataSet* list, std::function<void()> onChange);
    TQumoLookupEdit* Lookup() const { return FLookup; }
    QLabel* Caption() const { return FCaption; }
    QHBoxLayout* Row() const { return FRow; }
    // Shows the fields (blank-separated) of the chosen institution beside
    // the look-up; the chosen id, -1 when none.
    qint64 ToonNaam(const QStringList& fields = {QStringLiteral("IS_NAAMGEBRUIKER")});

private:
    TQumoLookupEdit* FLookup = nullptr;
    QLabel* FNaam = nullptr;
    QLabel* FCaption = nullptr;
    QHBoxLayout* FRow = nullptr;
};

} // namespace Pstabs
