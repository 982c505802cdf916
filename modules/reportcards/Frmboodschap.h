#pragma once
// A passive message window: its user sets the caption (ftitel), the text
// (ftekst) and the font size (fgrootte), shows it while something runs and
// hides or frees it afterwards. It refuses every close request of the
// user.

#include "widgets/Qumoform.h"

#include <QPointer>

class QLabel;

class TBoodschapForm : public TQumoForm
{
    QUMO_FORM_CLASS(TBoodschapForm)
public:
    explicit TBoodschapForm(QWidget* parent = nullptr);

    QString ftitel;
    QString ftekst;
    int fgrootte = 12;

    QLabel* Boodschap() const { return FBoodschap; }

protected:
    void showEvent(QShowEvent* event) override;
    bool CanClose() override { return false; }

private:
    QLabel* FBoodschap;
};

// The module's one message window, made by whoever shows it first.
extern QPointer<TBoodschapForm> BoodschapForm;
