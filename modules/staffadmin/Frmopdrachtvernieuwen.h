#pragma once
// The dialog of the renewal of an assignment: the values the new
// assignment gets, taken from the current one and confirmed by the user.
// It uses the lists of the assignments tab that opens it.

#include "rtl/Currency.h"

#include <QDate>
#include "widgets/Qumodlg.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class TDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;

class TOpdrachtVernieuwenForm : public TQumoDlg
{
public:
    // An empty id is -1.
    struct TWaarden
    {
        QDate Begin;
        QDate Eind;
        Currency Uren;
        Currency VolledigeUren;
        qint64 ATO = -1;
        qint64 Vak = -1;
        qint64 GelijkstelVak = -1;
        qint64 Graad = -1;
        qint64 Onderwijsvorm = -1;
        qint64 GelijkstelOndv = -1;
        int Schaal = 0;
        qint64 Studiegebied = -1;
        qint64 Opleiding = -1;
        qint64 Module = -1;
        // The transferred arts-school hours (0: none).
        Currency UrenOverdracht;
    };
    struct TLijsten
    {
        TDataSet* ATO = nullptr;
        TDataSet* Vak = nullptr;
        TDataSet* Graad = nullptr;
        TDataSet* Onderwijsvorm = nullptr;
        TDataSet* Studiegebied = nullptr;
        TDataSet* Opleiding = nullptr;
        TDataSet* Module = nullptr;
    };

    // `ato4`: the id of ATO code 4; `vwo`: the schedule and the
    // adult-education values show.
    TOpdrachtVernieuwenForm(QWidget* parent, const TLijsten& lijsten, qint64 ato4, bool vwo);
    ~TOpdrachtVernieuwenForm() override;

    void SetWaarden(const TWaarden& waarden);
    TWaarden Waarden() const;

    TQumoDBDateEdit* EDBegin() const { return FBegin; }
    TQumoDBDateEdit* EDEind() const { return FEind; }
    QLineEdit* EDUren() const { return FUren; }
    QLineEdit* EDVolledigeUren() const { return FVolledig; }
    TQumoCustomLookupEdit* LEATO() const { return FATO; }
    QComboBox* CBSchaal() const { return FSchaal; }
    QPushButton* BOK() const { return FOK; }
    bool OKEnabled() const;

    // A text that is no number counts as 0.
    static Currency ReadUren(const QString& text);

protected:
    void accept() override;

private:
    void ATOChanged();
    void UpdateOK();

    qint64 FAto4;
    bool FVWO;
    Currency FUrenOverdracht;
    TQumoDBDateEdit* FBegin = nullptr;
    TQumoDBDateEdit* FEind = nullptr;
    QLineEdit* FUren = nullptr;
    QLineEdit* FVolledig = nullptr;
    TQumoCustomLookupEdit* FATO = nullptr;
    TQumoCustomLookupEdit* FVak = nullptr;
    TQumoCustomLookupEdit* FGelijkstelVak = nullptr;
    TQumoCustomLookupEdit* FGraad = nullptr;
    TQumoCustomLookupEdit* FOnderwijsvorm = nullptr;
    TQumoCustomLookupEdit* FGelijkstelOndv = nullptr;
    QComboBox* FSchaal = nullptr;
    TQumoCustomLookupEdit* FStudiegebied = nullptr;
    TQumoCustomLookupEdit* FOpleiding = nullptr;
    TQumoCustomLookupEdit* FModule = nullptr;
    QPushButton* FOK = nullptr;
};

class QRadioButton;
enum TNieuweOpdracht : quint8;

// "Type nieuwe opdracht": linear or modular, for a new assignment.
class TTypeOpdrachtForm : public TQumoDlg
{
public:
    explicit TTypeOpdrachtForm(QWidget* parent = nullptr);
    ~TTypeOpdrachtForm() override;
    // 0 linear, 1 modular.
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* RBLineair() const { return FLineair; }
    QRadioButton* RBModulair() const { return FModulair; }
    QPushButton* BOK() const { return FOK; }

    // The type of a new assignment by the preference: the fixed ones as they
    // are, the asking ones after the dialog with their choice preselected.
    static int TypeNieuweOpdracht(QWidget* parent, TNieuweOpdracht voorkeur);

private:
    QRadioButton* FLineair = nullptr;
    QRadioButton* FModulair = nullptr;
    QPushButton* FOK = nullptr;
};
