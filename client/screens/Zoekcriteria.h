#pragma once
// What the staff and pupil searches share: the name criteria with their
// options "Volledig woord" and "Klinkt als", the birth date or year, and the
// texts of a result row.
//
//     Zoekcriteria::ExcludeEachOther(CBWholeWord, CBSoundEx);
//     FGeboorte = new TGeboorteCriterium(this, LGeboorte);        // date or year
//     Zoekcriteria::SetNameParams(*CDSSearch, "NAAM", ENaam->text(), whole, soundEx);
//
// What the user types reaches the server only as the sort form of a name
// (letters a to z), its SoundEx number, a date or a year; the named queries
// of the server's catalog take them as parameters "<X>SORT" (equal),
// "<X>SORTDEEL" (contained) and "SOUNDEX<X>", where <X> is NAAM or
// VOORNAAM, and "GEBOORTEDATUM" and "GEBOORTEJAAR".

#include "basescreens_export.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class TQumoClientDataSet;
class TQumoDBDateEdit;

namespace Zoekcriteria {

// A year typed without its century: below 1900 it is 1900 + year from 50 on
// and 2000 + year below that (49 gives 2049, 50 gives 1950); a year of 1900
// or later stays.
BASESCREENS_EXPORT int FullYear(int year);

// The date with the year and today's month and day (the last day of the
// month when that day does not exist in the year).
BASESCREENS_EXPORT QDate TodayInYear(int year);
// The same for a given today: 29 February goes to 28 February in a year
// without it (never an invalid date).
BASESCREENS_EXPORT QDate TodayInYear(int year, const QDate& today);

// Street, number and box, each trimmed, with a space between, trimmed as a
// whole.
BASESCREENS_EXPORT QString StraatTekst(const QString& straat, const QString& nummer, const QString& bus);

// The parameters of one name criterion of the dataset's query (see the
// header); an empty or blank text sets none of them.
BASESCREENS_EXPORT void SetNameParams(TQumoClientDataSet& dataSet, const QString& part, const QString& typed,
                                      bool wholeWord, bool soundEx);

// Checking one box disables and clears the other; clearing it enables the
// other again.
BASESCREENS_EXPORT void ExcludeEachOther(QCheckBox* first, QCheckBox* second);

// Enter in one of the edits runs the search (when it is enabled): the
// screens are no dialogs, so a default button does not do it.
BASESCREENS_EXPORT void SearchOnEnter(std::initializer_list<QLineEdit*> edits, QAction* search);

// The pupil id of the edit: -1 when it is empty. The text is checked as
// typed: a whole number of 0 or more, blanks allowed in front of it only;
// anything else (blanks only too) raises the client error "ID moet een
// geheel getal zijn". A good id loses its blanks in the edit.
BASESCREENS_EXPORT int CheckedID(QLineEdit* edit);

} // namespace Zoekcriteria

// The birth criterion of a search: a date edit (DEGeboorte) or, while
// "Alleen geboorte&jaar" (CBYearOnly) is checked, a year edit (EYear) in its
// place. Going to the year takes the year of a date that was entered; going
// back turns a year other than 0 into a date of that year (FullYear) with
// today's month and day. The label names the edit that is shown.
class BASESCREENS_EXPORT TGeboorteCriterium : public QObject
{
public:
    TGeboorteCriterium(QWidget* owner, QLabel* label);
    ~TGeboorteCriterium() override;

    TQumoDBDateEdit* DEGeboorte() const { return FDate; }
    QLineEdit* EYear() const { return FYear; }
    QCheckBox* CBYearOnly() const { return FYearOnly; }

    bool YearOnly() const;
    // The date when the date edit is shown; null otherwise or when empty.
    QDate Date() const;
    // The year when the year edit is shown; 0 otherwise or when empty.
    int Year() const;
    bool HasValue() const { return Date().isValid() || Year() != 0; }
    void ClearDate();
    // Sets the query parameters GEBOORTEDATUM and GEBOORTEJAAR.
    void SetParams(TQumoClientDataSet& dataSet) const;

    // The value of either edit changed.
    std::function<void()> OnChange;

private:
    void YearOnlyChanged(bool yearOnly);

    QLabel* FLabel;
    TQumoDBDateEdit* FDate;
    QLineEdit* FYear;
    QCheckBox* FYearOnly;
};
