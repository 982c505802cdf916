#pragma once
// The dialog of one calendar item: its subject and notes (80 characters
// each), its first and last day and, for calendar types that count them,
// its units. The calendar frame (Frakalender.h) opens it to add ("Item
// toevoegen kalender") and to change ("Item wijzigen kalender") an item.

#include "basescreens_export.h"

#include <QDate>
#include "widgets/Qumodlg.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

class BASESCREENS_EXPORT TItemKalenderForm : public TQumoDlg
{
public:
    explicit TItemKalenderForm(QWidget* parent = nullptr);
    ~TItemKalenderForm() override;

    // Shows or hides the units and their caption.
    void SetUnitsVisible(bool visible);
    bool UnitsVisible() const;

    QLineEdit* EOmschrijving = nullptr;
    QPlainTextEdit* MOpmerking = nullptr;
    QDateEdit* DEVan = nullptr;
    QDateEdit* DETot = nullptr;
    QLabel* LEenheden = nullptr;
    QSpinBox* SEEenheden = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BAnnuleren = nullptr;
};
