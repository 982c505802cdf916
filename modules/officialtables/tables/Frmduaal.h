#pragma once
// Dual learning: the standard trajectories with their agreement kind and,
// per trajectory, its qualifications with their kind. Each kind is a combo
// of the fixed codes whose index the row keeps; the label beside it names
// the chosen kind.

#include "Frmofftabel.h"

class QComboBox;
class QLabel;

// The combo of a kind field with its description label.
class TOffDuaalForm : public TOffTabelForm
{
public:
    QComboBox* CBSoort() const { return FSoort; }
    QLabel* LSoort() const { return FSoortLabel; }

protected:
    TOffDuaalForm(QWidget* parent, const TOffTabelDef& def, const char* soortVeld, const char* label,
                  QStringList codes, QString (*omschrijving)(int));
    void TabelStaat() override;

private:
    void ToonOmschrijving();

    QString FSoortVeld;
    QComboBox* FSoort = nullptr;
    QLabel* FSoortLabel = nullptr;
    QString (*FOmschrijving)(int) = nullptr;
    bool FLaden = false;
};

class TOffDuaalTrajectenForm : public TOffDuaalForm
{
    QUMO_FORM_CLASS(TOffDuaalTrajectenForm)
public:
    explicit TOffDuaalTrajectenForm(QWidget* parent = nullptr);
};

class TOffDuaalKwalificatiesForm : public TOffDuaalForm
{
    QUMO_FORM_CLASS(TOffDuaalKwalificatiesForm)
public:
    explicit TOffDuaalKwalificatiesForm(QWidget* parent = nullptr);
};
