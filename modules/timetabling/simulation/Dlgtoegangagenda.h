#pragma once
// When a substitute reaches the agendas of the lesson groups he takes over:
// from the moment the substitution exists, from its start or a number of
// days before it; up to the end of the school year, its end or a number of
// days after it.

#include "widgets/Qumodlg.h"

class QRadioButton;
class QSpinBox;

class TToegangAgendaDialog : public TQumoDlg
{
public:
    explicit TToegangAgendaDialog(QWidget* parent = nullptr);

    // No day count before the start: from the moment the record exists.
    bool GeenVoor() const;
    void SetGeenVoor(bool value);
    // Days before the start (0: the start date itself).
    int VoorStart() const;
    void SetVoorStart(int days);
    // No day count after the end: up to the end of the school year.
    bool GeenNa() const;
    void SetGeenNa(bool value);
    int NaEinde() const;
    void SetNaEinde(int days);

private:
    void Toon();

    QRadioButton* RBVoorMoment = nullptr;
    QRadioButton* RBVoorBegin = nullptr;
    QRadioButton* RBVoorDagen = nullptr;
    QSpinBox* SEVoor = nullptr;
    QRadioButton* RBNaEinde = nullptr;
    QRadioButton* RBNaEindDatum = nullptr;
    QRadioButton* RBNaDagen = nullptr;
    QSpinBox* SENa = nullptr;
    bool FGeenVoor = true;
    int FVoor = 0;
    bool FGeenNa = true;
    int FNa = 0;
};
