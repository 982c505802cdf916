#pragma once
// The staff members with a birthday on a date (the work date unless set),
// in service on it, of one institution or of all: as a list per
// institution on the menu, and once a day by itself after login when the
// preference asks for it (login event "JarigPersoneel").

#include "Frmbrowsebasis.h"

#include <QDate>

class QLabel;
class TFormManager;

class TjarigPersoneelForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TjarigPersoneelForm)
public:
    explicit TjarigPersoneelForm(QWidget* parent = nullptr);

    // The date shown; an invalid date: the work date.
    const QDate& ShowDate() const { return FShowDate; }
    void SetShowDate(const QDate& date) { FShowDate = date; }
    // The institution (IS_ID; -1: every institution) as the caller sets it.
    void SetInstelling(int isID);
    QLabel* TitlePanel() const { return FTitel; }

protected:
    void DoBeforeOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    QDate Datum() const;
    QDate FShowDate;
    QLabel* FTitel = nullptr;
};

class TJarigPersoneelPerISForm : public TjarigPersoneelForm
{
    QUMO_FORM_CLASS(TJarigPersoneelPerISForm)
public:
    explicit TJarigPersoneelPerISForm(QWidget* parent = nullptr);
};

// The after-login handler of the birthday list.
class TJarigPersoneelEvent
{
public:
    void OnLogin();
};

namespace Frmpsbrowsejarig {

inline constexpr const char* LoginEventName = "JarigPersoneel";

// Registers the login event with one TJarigPersoneelEvent that the form
// manager keeps until the module goes.
void RegisterLoginEvent(TFormManager& manager);

} // namespace Frmpsbrowsejarig
