#pragma once
// The choice of action and document before an enrolment print batch.
//
// "&Actie" (print, screen, PDF export, mail as PDF) and "&Formulier" (the
// display names the caller fills in); "Benaming van klas of IMV opnemen in
// bestandsnaam" counts only for the PDF export and the mail. "&OK" becomes
// available when a document is chosen while an action already is.
//
//     TVWOAfdrukPerKlasKiesFrmDialoog dialoog(this);
//     dialoog.SetTitel(S("VWO: Afdrukken per klas: selecteer actie en formulier"));
//     dialoog.SetFormulieren(namen);
//     if (dialoog.exec() == QDialog::Accepted) ... dialoog.Actie(), dialoog.Formulier()

#include "widgets/Qumodlg.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QPushButton;

class TVWOAfdrukPerKlasKiesFrmDialoog : public TQumoDlg
{
public:
    explicit TVWOAfdrukPerKlasKiesFrmDialoog(QWidget* parent = nullptr);

    void SetTitel(const QString& titel);
    void SetFormulieren(const QStringList& namen);
    // -1 while nothing is chosen.
    int Actie() const;
    int Formulier() const;
    bool NaamInBestandsnaam() const;

    QComboBox* CBActie() const { return FActie; }
    QComboBox* CBFormulier() const { return FFormulier; }
    QCheckBox* CBNaamInBestand() const { return FNaamInBestand; }
    QPushButton* BOK() const { return FOK; }

private:
    void ActieGewijzigd();
    void FormulierGewijzigd();

    QComboBox* FActie = nullptr;
    QComboBox* FFormulier = nullptr;
    QCheckBox* FNaamInBestand = nullptr;
    QPushButton* FOK = nullptr;
};
