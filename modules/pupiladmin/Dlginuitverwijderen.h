#pragma once
// The warning "Waarschuwing !" before an enrolment is deleted: whose
// enrolment it is and, line by line, what the delete removes from the
// database and cancels in the department's register (absences,
// attendance-register lines, career lines, support records, the enrolment
// and, when asked, the registered pupil). "&Uitvoeren" goes on; "&Niet
// uitvoeren" is the default and the cancel button.

#include "widgets/Qumoform.h"

#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class TDMQumo;

class TInuitVerwijderenDialog : public TQumoForm
{
    QUMO_FORM_CLASS(TInuitVerwijderenDialog)
public:
    explicit TInuitVerwijderenDialog(QWidget* parent = nullptr);
    ~TInuitVerwijderenDialog() override;

    // Reads the enrolment and fills the texts and the list of actions;
    // `metLeerling` adds the line of the registered pupil.
    void initDialog(TDMQumo* dataModule, int iuID, bool metLeerling);

    // The line of the absences for n absences of which d are known in the
    // register; empty for none.
    static QString AfwezigheidLijn(int n, int d);

    QStringList Acties() const;
    QString Leerling() const;
    QString Instelling() const;
    QString Inschrijvingsdatum() const;
    QPushButton* BUitvoeren() const { return FBUitvoeren; }
    QPushButton* BNietUitvoeren() const { return FBNietUitvoeren; }

private:
    QLabel* FLLeerling = nullptr;
    QLabel* FLInstelling = nullptr;
    QLabel* FLDatum = nullptr;
    QListWidget* FLBActies = nullptr;
    QPushButton* FBUitvoeren = nullptr;
    QPushButton* FBNietUitvoeren = nullptr;
};
