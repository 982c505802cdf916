#pragma once
// Asks for a course number and the register it belongs to ("Cursus zoeken
// op cursusnummer"), for the adult-education course screens:
//
//     TSearchCursusNrForm dlg(this);
//     dlg.SetUseVWO(true);                       // adult education: stDavinci
//     if (dlg.ShowModal() == mrOk) Find(dlg.NR(), dlg.ST());
//
// The number takes only the characters 0 to 9 and A to F (a to f become
// capitals); every other character typed is dropped, backspace included.

#include "basescreens_export.h"
#include "widgets/Qumoform.h"

#include <QString>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

enum TSearchType
{
    stZerozu,
    stMatrix,
    stDavinci
};

class BASESCREENS_EXPORT TSearchCursusNrForm : public TQumoForm
{
    QUMO_FORM_CLASS(TSearchCursusNrForm)
public:
    explicit TSearchCursusNrForm(QWidget* parent = nullptr);
    ~TSearchCursusNrForm() override;

    QString NR() const;
    void SetNR(const QString& nr);
    // stDavinci in adult-education mode, else the register chosen.
    TSearchType ST() const;
    void SetST(TSearchType type);
    bool UseVWO() const { return FUseVWO; }
    // Adult-education mode: the choice of register is hidden.
    void SetUseVWO(bool value);

    // Whether the number edit takes the typed character (after making a to
    // f capitals); false drops it.
    static bool AcceptNrChar(QChar& c);

    QWidget* PType() const { return FPType; }
    QGroupBox* RGSearch() const { return FRGSearch; }
    QLineEdit* ENr() const { return FNr; }
    QPushButton* BOK() const { return FOK; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FUseVWO = false;
    QWidget* FPType = nullptr;
    QGroupBox* FRGSearch = nullptr;
    QButtonGroup* FSearchButtons = nullptr;
    QLineEdit* FNr = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FAnnuleren = nullptr;
};
