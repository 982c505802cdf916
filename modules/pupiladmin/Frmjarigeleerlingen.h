#pragma once
// The pupils with a birthday on a date (the work date unless a date is
// set), enrolled on it in the school of one institution: once a day by
// itself after login for the preferred institution when the preference
// asks for it (login event "JarigeLeerlingen"), and per institution from
// the institution list.

#include "Frmbrowsebasis.h"

#include <QDate>

class QLabel;
class TFormManager;

class TJarigeLeerlingenForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TJarigeLeerlingenForm)
public:
    explicit TJarigeLeerlingenForm(QWidget* parent = nullptr);

    // The date shown; an invalid date: the work date.
    const QDate& ShowDate() const { return FShowDate; }
    void SetShowDate(const QDate& date) { FShowDate = date; }
    void SetInstelling(int isID);
    QLabel* Koptekst() const { return FKop; }
    // The date the list shows.
    QDate Datum() const;

protected:
    void DoBeforeOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    QDate FShowDate;
    QLabel* FKop = nullptr;
};

class TJarigeLeerlingenPerISForm : public TJarigeLeerlingenForm
{
    QUMO_FORM_CLASS(TJarigeLeerlingenPerISForm)
public:
    explicit TJarigeLeerlingenPerISForm(QWidget* parent = nullptr);
};

// The after-login handler of the birthday list.
class TJarigeLeerlingEvent
{
public:
    void OnLogin();
};

namespace Frmjarigeleerlingen {

inline constexpr const char* LoginEventName = "JarigeLeerlingen";

// Registers the login event with one TJarigeLeerlingEvent that the form
// manager keeps until the module goes.
void RegisterLoginEvent(TFormManager& manager, const QString& module);

} // namespace Frmjarigeleerlingen
