#pragma once
// Asks a date with a time of day ("Geef datum en tijd"), with a check box
// the caller may caption; OK needs a date and a time other than 00:00
// (midnight counts as no time).

#include "basescreens_export.h"
#include "widgets/Qumoform.h"

#include <QDateTime>

class QCheckBox;
class QPushButton;
class QTimeEdit;
class TQumoDBDateEdit;

class BASESCREENS_EXPORT TDateTimeDialog : public TQumoForm
{
    QUMO_FORM_CLASS(TDateTimeDialog)
public:
    explicit TDateTimeDialog(QWidget* parent = nullptr);
    ~TDateTimeDialog() override;

    // The date plus the time of day; writing splits it over both boxes.
    QDateTime Tijdstip() const;
    void SetTijdstip(const QDateTime& value);
    bool GetVink() const;
    void SetVink(bool value);
    // The check box's caption; a text shows the box, an empty one hides it.
    QString VinkText() const;
    void SetVinkText(const QString& text);

    TQumoDBDateEdit* EDDatum() const { return FDatum; }
    QTimeEdit* EDTijd() const { return FTijd; }
    QCheckBox* CBVink() const { return FVink; }
    QPushButton* BOK() const { return FOK; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }
    void UpdateOK();

private:
    TQumoDBDateEdit* FDatum = nullptr;
    QTimeEdit* FTijd = nullptr;
    QCheckBox* FVink = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FAnnuleren = nullptr;
};
