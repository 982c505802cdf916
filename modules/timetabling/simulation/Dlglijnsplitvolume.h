#pragma once
// The dialog that splits the hours of a teaching-load line into several volumes that add up to its hours.
//
// The user types the volumes in a one-column grid; after each valid amount
// the grid is balanced again: what is missing at the last row becomes a new
// row, any other difference is taken up by the last row.

#include "rtl/Currency.h"
#include "widgets/Qumodlg.h"

#include <QList>

class QLabel;
class QTableWidget;
class QTableWidgetItem;

class TLijnSplitsenPerVolumeForm : public TQumoDlg
{
public:
    explicit TLijnSplitsenPerVolumeForm(QWidget* parent = nullptr);

    Currency TotaalUren() const { return FTotaalUren; }
    // Shows the total and makes it the one volume.
    void SetTotaalUren(Currency value);
    // The volumes above 0, in order.
    QList<Currency> GetUren() const;
    // Every volume as the grid holds it.
    const QList<Currency>& Volumes() const { return FVolumes; }

private:
    void GridEdited(QTableWidgetItem* item);
    void ShowVolumes();

    QLabel* FOrigineel = nullptr;
    QTableWidget* FGrid = nullptr;
    Currency FTotaalUren;
    QList<Currency> FVolumes;
};
