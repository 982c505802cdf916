#pragma once
// Changing the number of staying pupils of a capacity and the capacities
// above it (TWijzigZittendenDialog): the capacities concerned, the moment
// of the change, whether they are indicator pupils, up or down, and by how
// many (1 to 5555).

#include "widgets/Qumodlg.h"

#include <QDateTime>

class QDateEdit;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

class TWijzigZittendenDialog : public TQumoDlg
{
public:
    explicit TWijzigZittendenDialog(QWidget* parent = nullptr);

    int GetAantal() const;
    void SetAantal(int aantal);
    bool GetVerhoging() const;
    void SetVerhoging(bool verhoging);
    bool GetIsIndicator() const;
    void SetIsIndicator(bool indicator);
    QDateTime Gettijdstip() const;
    void setTijdstip(const QDateTime& moment);
    // The capacities concerned, one a line; the window grows to show them.
    void SetList(const QString& lijst);
    QString List() const;
    // "Verhogen met" or "Verlagen met".
    QString AantalLabel() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ToonRichting();

    QLabel* FTitel = nullptr;
    QLabel* FLijst = nullptr;
    QDateEdit* FDatum = nullptr;
    QTimeEdit* FTijd = nullptr;
    QRadioButton* FIndicatorJa = nullptr;
    QRadioButton* FIndicatorNee = nullptr;
    QRadioButton* FVerhoging = nullptr;
    QRadioButton* FVerlaging = nullptr;
    QLabel* FLAantal = nullptr;
    QSpinBox* FAantal = nullptr;
    QWidget* FGegevens = nullptr;
};
