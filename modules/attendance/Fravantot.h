#pragma once
// A period of half days: a "Van" and a "Tot" date, each with its half
// ("VM" the morning, "NM" the afternoon). The calendar details show the
// selection of the month view in it; the entry per pupil types into it.
// A "Tot" before "Van" swaps the two dates; a half typed in lower case
// becomes upper case.

#include <QWidget>

class QComboBox;
class QDate;
class QDateEdit;
struct TDateHourRange;

class TVanTotFrame : public QWidget
{
public:
    explicit TVanTotFrame(QWidget* parent = nullptr);
    ~TVanTotFrame() override;

    // Start: EVan's date, half 2 when EVanUur reads "NM", else 1; end:
    // ETot's date, half 1 when ETotUur reads "VM", else 2.
    void GetRange(TDateHourRange& range) const;
    // Shows the dates and halves (1 "VM", 2 "NM").
    void SetRange(const QDate& van, int vanUur, const QDate& tot, int totUur);
    // Read-only: only shows the period.
    void SetReadOnly(bool value);

    QDateEdit* EVan = nullptr;
    QDateEdit* ETot = nullptr;
    QComboBox* EVanUur = nullptr;
    QComboBox* ETotUur = nullptr;

private:
    void DateChanged();
    void UpperCase(QComboBox* box);

    bool FSwapping = false;
};
