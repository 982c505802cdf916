#pragma once
// The dialog in which the hour-distribution screen merges lesson hours: it shows the subject and the two pupil groups and asks the kind of hour and the number of hours.
//
// The dialog has no behaviour of its own: the calling screen fills the value
// labels and the two combo boxes, shows it and reads the choices back.

#include "widgets/Qumodlg.h"

class QComboBox;
class QLabel;

class TLesurenSamenvoegenForm : public TQumoDlg
{
public:
    explicit TLesurenSamenvoegenForm(QWidget* parent = nullptr);

    // The value labels of the subject and of the two pupil groups.
    QLabel* LVak() const { return FLVak; }
    QLabel* LGroep1() const { return FLGroep1; }
    QLabel* LGroep2() const { return FLGroep2; }
    QComboBox* CBSoortUur() const { return FCBSoortUur; }
    QComboBox* CBAantalUren() const { return FCBAantalUren; }

private:
    QLabel* FLVak = nullptr;
    QLabel* FLGroep1 = nullptr;
    QLabel* FLGroep2 = nullptr;
    QComboBox* FCBSoortUur = nullptr;
    QComboBox* FCBAantalUren = nullptr;
};
