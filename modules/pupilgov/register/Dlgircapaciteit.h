#pragma once
// The dialogs of the capacity screen: raising the number of places of a
// capacity (TVerhoogCapaciteitDialog) and declaring a capacity full or
// lifting that (TVolzetVerklaringDialog). Both ask the moment from which
// the change holds; a moment at 00:00 is refused.

#include "widgets/Qumodlg.h"

#include <QDateTime>

class QDateEdit;
class QLabel;
class QLineEdit;
class QTimeEdit;

class TVerhoogCapaciteitDialog : public TQumoDlg
{
public:
    explicit TVerhoogCapaciteitDialog(QWidget* parent = nullptr);

    // Appends the capacity's text to "Capaciteit voor ".
    void SetLabel(const QString& capaciteit);
    void SetDatum(const QDateTime& moment);
    // The old numbers, which are also the new ones to start from; a null
    // indicator number shows empty.
    void SetAantallen(int totaal, const QVariant& indicator);
    QDateTime GetDatum() const;
    int NieuwTotaal() const;
    // Null when left empty.
    QVariant NieuwIndicator() const;

    QLineEdit* EDNieuwTotaal() const { return FNieuwTotaal; }
    QLineEdit* EDNieuwIndicator() const { return FNieuwIndicator; }
    QLineEdit* EDNieuwNietIndicator() const { return FNieuwNietInd; }
    QTimeEdit* TETijd() const { return FTijd; }

private:
    void Herbereken();
    void Wijzigen();

    QLabel* FLabel = nullptr;
    QDateEdit* FDatum = nullptr;
    QTimeEdit* FTijd = nullptr;
    QLineEdit* FOudTotaal = nullptr;
    QLineEdit* FOudIndicator = nullptr;
    QLineEdit* FOudNietInd = nullptr;
    QLineEdit* FNieuwTotaal = nullptr;
    QLineEdit* FNieuwIndicator = nullptr;
    QLineEdit* FNieuwNietInd = nullptr;
    int FOudTotaalWaarde = 0;
    int FOudIndicatorWaarde = 0;
};

enum class TTypeVolzetVerklaring
{
    tvvVolzetVerklaring,
    tvvVolzetOpheffen
};

class TVolzetVerklaringDialog : public TQumoDlg
{
public:
    explicit TVolzetVerklaringDialog(TTypeVolzetVerklaring type, QWidget* parent = nullptr);

    void SetPad(const QString& pad);
    void SetTijdstip(const QDateTime& moment);
    QDateTime GetTijdstip() const;
    QString Titel() const;

    QTimeEdit* TETijd() const { return FTijd; }

private:
    QLabel* FTitel = nullptr;
    QLabel* FPad = nullptr;
    QDateEdit* FDatum = nullptr;
    QTimeEdit* FTijd = nullptr;
};
