#pragma once
// What the two lesson-moment editors share (Dlgvwolesmoment.h for adult
// education, Dlgosplesmoment.h for the older social-promotion model): the
// dialog with the lesson's day, the choice of module or class unit, the
// trimester, the times and the hours, and the planner item editor that
// opens it.
//
// The choice keeps lines "id=description", sorted as text ("10" before
// "9"), and shows their descriptions in that order; with one line or none
// it is hidden and nothing needs to be chosen. Hours are typed with the
// user's decimal separator; the field takes only digits, "," and ".".

#include "uicontrols_export.h"

#include "rtl/Datetime.h"
#include "widgets/Planner.h"

#include "widgets/Qumodlg.h"
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TCustomLesMoment;

class UICONTROLS_EXPORT TCustomLesMomentDialoog : public TQumoDlg
{
public:
    explicit TCustomLesMomentDialoog(QWidget* parent, const QString& caption, const QString& choiceCaption);
    ~TCustomLesMomentDialoog() override;

    // The id before the "=" of a line of the choice; -1 when it does not parse.
    int GetID(int index) const;
    const QStringList& Lines() const { return FLines; }
    int ChoiceCount() const { return FSorted.size(); }

    QDateEdit* DEDatum = nullptr;
    QWidget* PKeuze = nullptr;
    QComboBox* CBKeuze = nullptr;
    QComboBox* CBTrimester = nullptr;
    QLineEdit* MEVan = nullptr;
    QLineEdit* METot = nullptr;
    QLineEdit* EUren = nullptr;
    QPushButton* BOk = nullptr;
    QPushButton* BCancel = nullptr;

    // Enables Ok when the values are complete.
    void AOkUpdate();
    bool OkAllowed() const;

    // "hh:nn" as a time of day; false when it is none.
    static bool ParseTime(const QString& text, TDateTime& value);
    // The hours as typed, by the user's decimal separator.
    static bool ParseUren(const QString& text, double& value);

protected:
    void AddLine(int id, const QString& description);
    void ClearLines();
    void RebuildLines();
    // The lines as given (a line without "=" stands for id -1).
    void SetLines(const QStringList& lines);
    // Reads and writes what both kinds share; the choice by its id.
    void ReadCommon(const TCustomLesMoment& moment, int choiceID);
    void WriteCommon(TCustomLesMoment& moment, int& choiceID) const;
    // Extra conditions of Ok.
    virtual bool ExtraValid() const { return true; }
    // Lets only digits, "," and "." (and backspace, escape) into an edit.
    void FilterKeys(QLineEdit* edit);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Where a kind adds its own rows (before the lapse and the buttons).
    QFormLayout* Form() const { return FForm; }

private:
    QStringList FLines;
    QStringList FSorted;
    QFormLayout* FForm = nullptr;
};

// The planner item editor of a kind: TDialoog is its dialog, TMoment its
// lesson moment, hung on the planner item as its Object.
class UICONTROLS_EXPORT TCustomLesMomentEditor : public TPlannerItemEditor
{
public:
    ~TCustomLesMomentEditor() override;
    // The choices ("id=description"), filled by the screen before the
    // first edit.
    QStringList& Choices() { return FChoices; }
    bool QueryEdit(TPlannerItem& item) override;
    bool Execute() override;
    TCustomLesMomentDialoog* Dialog() const { return FDialog; }

    // A time of day as "hh:nn".
    static QString TimeText(TDateTime time);

protected:
    // The item's caption, hint (caption and lines), text ("<p>line</p>"),
    // hatching and times.
    static void DrawItem(TPlannerItem& item, const QString& caption, const QStringList& lines, bool hatched,
                         const TCustomLesMoment& moment);

    TCustomLesMomentDialoog* FDialog = nullptr;
    QStringList FChoices;
};
