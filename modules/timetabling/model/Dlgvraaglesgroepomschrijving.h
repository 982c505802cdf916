#pragma once
// The dialog that asks the name of a new lesson group, showing its parts.
//
//     TVraagLesgroepOmschrijvingDialog dialog(parent);
//     dialog.SetGroepen(&lesgroep);          // fills the list and the name
//     if (dialog.exec() == QDialog::Accepted) ... dialog.Omschrijving() ...

#include "widgets/Qumodlg.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class TLesgroep;

class TVraagLesgroepOmschrijvingDialog : public TQumoDlg
{
public:
    explicit TVraagLesgroepOmschrijvingDialog(QWidget* parent = nullptr);

    TLesgroep* Groepen() const { return FGroepen; }
    // One line per part in the list; the name edit gets the parts' class
    // codes and codes joined by ",".
    void SetGroepen(TLesgroep* groepen);
    QString Omschrijving() const;
    void SetOmschrijving(const QString& value);

    QListWidget* LLesgroepDelen() const { return FDelen; }
    QLineEdit* EOmschrijving() const { return FOmschrijving; }

private:
    TLesgroep* FGroepen = nullptr;
    QListWidget* FDelen = nullptr;
    QLineEdit* FOmschrijving = nullptr;
    QPushButton* FOK = nullptr;
};
