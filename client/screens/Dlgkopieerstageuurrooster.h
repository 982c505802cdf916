#pragma once
// Asks from which weekday an internship timetable is copied and to which
// days: the source day 1 (Monday) to 7 (Sunday) and the target days as a
// set whose bit d stands for day d. The source day's own box is cleared
// and disabled.

#include "basescreens_export.h"
#include "widgets/Qumoform.h"

#include <QList>

class QCheckBox;
class QListWidget;
class QPushButton;

class BASESCREENS_EXPORT TKopieerStageUurroosterForm : public TQumoForm
{
    QUMO_FORM_CLASS(TKopieerStageUurroosterForm)
public:
    explicit TKopieerStageUurroosterForm(QWidget* parent = nullptr);
    ~TKopieerStageUurroosterForm() override;

    // 1 to 7; 0 when no day is chosen.
    int GetDag() const;
    void SetDag(int dag);
    // Bit d for each ticked day d.
    quint8 GetDagen() const;

    QListWidget* LBKopieerVan() const { return FVan; }
    // The box of day 1 to 7; nullptr otherwise.
    QCheckBox* Box(int dag) const;
    QPushButton* BOK() const { return FOK; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }

private:
    void SourceChanged();

    QListWidget* FVan = nullptr;
    QList<QCheckBox*> FBoxes;
    QPushButton* FOK = nullptr;
    QPushButton* FAnnuleren = nullptr;
};
