/*
 * Turns what a user types in a search screen into dataset parameters and keeps the criteria
 * controls consistent with each other. The free functions complete years, build name and street
 * texts, check an id and link boxes and keys. The birth criterion switches between a full date and
 * a year alone, with one of the two edits visible at a time. Parameters are cleared before they
 * are filled, so a criterion left empty does not keep the value of an earlier search.
 */
#include "Zoekcriteria.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Admtypescodes.h"
#include "rtl/Textutils.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace Zoekcriteria {

// Two-digit years split at 50: 49 becomes 2049 and 50 becomes 1950, while 1985 stays as it is.
int FullYear(int year)
{
    if (year >= 1900)
        return year;
    return year >= 50 ? 1900 + year : 2000 + year;
}

QDate TodayInYear(int year)
{
    return TodayInYear(year, QDate::currentDate());
}

QDate TodayInYear(int year, const QDate& today)
{
    // The first of the month exists in every year, so it can tell the month's length: 29 February
    // moved to 2023 becomes 28 February instead of an invalid date.
    const QDate first(year, today.month(), 1);
    return QDate(year, today.month(), qMin(today.day(), first.daysInMonth()));
}

QString StraatTekst(const QString& straat, const QString& nummer, const QString& bus)
{
    // Empty parts leave extra spaces: the outer trim removes those at the ends, but a bus without
    // a number keeps two spaces before it.
    return (straat.trimmed() + QLatin1Char(' ') + nummer.trimmed() + QLatin1Char(' ') + bus.trimmed()).trimmed();
}

// At most one of the three parameters gets a value. Sound wins over whole word, and a blank text
// leaves all three null.
void SetNameParams(TQumoClientDataSet& dataSet, const QString& part, const QString& typed, bool wholeWord,
                   bool soundEx)
{
    const QString exact = part + QStringLiteral("SORT");
    const QString contained = part + QStringLiteral("SORTDEEL");
    const QString sound = QStringLiteral("SOUNDEX") + part;
    for (const QString& name : {exact, contained, sound})
        dataSet.ParamByName(name)->Clear();
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return;
    if (soundEx)
        dataSet.ParamByName(sound)->SetValue(int(Admtypes::GetSoundEx(text)));
    else if (wholeWord)
        dataSet.ParamByName(exact)->SetValue(Dbchecks::MakeSortName(text));
    else
        dataSet.ParamByName(contained)->SetValue(Dbchecks::MakeSortName(text));
}

// Checking one box unchecks and disables the other; unchecking it enables the other again. The
// link reacts to changes only, so a box that is already checked when linked does not disable its
// partner yet.
void ExcludeEachOther(QCheckBox* first, QCheckBox* second)
{
    const auto link = [](QCheckBox* box, QCheckBox* other) {
        QObject::connect(box, &QCheckBox::toggled, other, [other](bool checked) {
            if (checked)
                other->setChecked(false);
            other->setEnabled(!checked);
        });
    };
    link(first, second);
    link(second, first);
}

void SearchOnEnter(std::initializer_list<QLineEdit*> edits, QAction* search)
{
    for (QLineEdit* edit : edits)
        QObject::connect(edit, &QLineEdit::returnPressed, search, [search] {
            if (search->isEnabled())
                search->trigger();
        });
}

// An empty box gives -1, meaning no id was asked for, and that is why a typed negative number is
// refused. An accepted text is written back without its spaces.
int CheckedID(QLineEdit* edit)
{
    const QString typed = edit->text();
    if (typed.isEmpty())
        return -1;
    int id = 0;
    if (!Sysutils::TryStrToInt(typed, id) || id < 0)
        Qumoutils::RaiseClientError(QStringLiteral("ID moet een geheel getal zijn"));
    edit->setText(QString(typed).remove(QLatin1Char(' ')));
    return id;
}

} // namespace Zoekcriteria

TGeboorteCriterium::TGeboorteCriterium(QWidget* owner, QLabel* label)
    : QObject(owner)
    , FLabel(label)
{
    FDate = Named<TQumoDBDateEdit>(QStringLiteral("DEGeboorte"), owner);
    FYear = Named<QLineEdit>(QStringLiteral("EYear"), owner);
    FYear->setValidator(new QIntValidator(0, 9999, FYear));
    FYear->setMaxLength(4);
    FYear->hide();
    FYearOnly = Named<QCheckBox>(QStringLiteral("CBYearOnly"), QStringLiteral("Alleen geboorte&jaar"), owner);
    if (FLabel)
        FLabel->setBuddy(FDate);
    // OnChange is tested when the signal comes, not here, so the screen can set it after
    // construction.
    const auto changed = [this] {
        if (OnChange)
            OnChange();
    };
    connect(FDate, &QLineEdit::textChanged, this, changed);
    connect(FYear, &QLineEdit::textChanged, this, changed);
    connect(FYearOnly, &QCheckBox::toggled, this, [this](bool yearOnly) { YearOnlyChanged(yearOnly); });
}

TGeboorteCriterium::~TGeboorteCriterium() = default;

bool TGeboorteCriterium::YearOnly() const
{
    return FYearOnly->isChecked();
}

// Gives an invalid date in year mode, even though the hidden date edit may still hold one.
QDate TGeboorteCriterium::Date() const
{
    return YearOnly() ? QDate() : FDate->Date();
}

// Gives 0 in date mode and for an empty year box, so 0 stands for no year.
int TGeboorteCriterium::Year() const
{
    return YearOnly() ? FYear->text().trimmed().toInt() : 0;
}

void TGeboorteCriterium::ClearDate()
{
    FDate->SetDate(QDate());
}

// Date and Year each answer in their own mode only, so at most one of the two parameters is
// filled.
void TGeboorteCriterium::SetParams(TQumoClientDataSet& dataSet) const
{
    TParam* datum = dataSet.ParamByName(QStringLiteral("GEBOORTEDATUM"));
    datum->Clear();
    if (const QDate date = Date(); date.isValid())
        datum->SetValue(date);
    TParam* jaar = dataSet.ParamByName(QStringLiteral("GEBOORTEJAAR"));
    jaar->Clear();
    if (const int year = Year(); year != 0)
        jaar->SetValue(year);
}

// Carries the value over to the other edit before swapping them. 14 May 1985 becomes 1985;
// switching back gives today's day and month in 1985, so the original day is not restored. Without
// a valid date or year the other edit keeps what it held.
void TGeboorteCriterium::YearOnlyChanged(bool yearOnly)
{
    if (yearOnly) {
        const QDate date = FDate->Date();
        // Setting the text fires the edit's own change signal, so OnChange can run here already
        // and again at the end.
        if (date.isValid())
            FYear->setText(QString::number(date.year()));
        FDate->hide();
        FYear->show();
        if (FLabel)
            FLabel->setBuddy(FYear);
        FYear->setFocus();
    } else {
        const int year = FYear->text().trimmed().toInt();
        if (year != 0)
            FDate->SetDate(Zoekcriteria::TodayInYear(Zoekcriteria::FullYear(year)));
        FYear->hide();
        FDate->show();
        if (FLabel)
            FLabel->setBuddy(FDate);
        FDate->setFocus();
    }
    if (OnChange)
        OnChange();
}
