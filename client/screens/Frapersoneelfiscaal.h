#pragma once
// The counts of a staff member's dependants that a notification of his
// fiscal state to the staff platform carries, computed from his family.
//
//     fra->Calculate(CDSKinderen, serverDatum);   // the family dataset, the date

#include "basescreens_export.h"
#include "persona/PersonaUtils.h"

#include <QDate>
#include <QList>
#include <QWidget>

class QLineEdit;
class TDataSet;

class BASESCREENS_EXPORT TPersoneelFiscaalFrame : public QWidget
{
public:
    explicit TPersoneelFiscaalFrame(QWidget* parent = nullptr);
    ~TPersoneelFiscaalFrame() override;

    // Counts the dependants of the family dataset at the date and shows them.
    void Calculate(TDataSet* aDataSet, const QDate& aSysteemDatum);

    const TPersoneelGezinFiscaal& Fiscaal() const { return FFiscaal; }
    // The twelve counts in the frame's order.
    const QList<QLineEdit*>& Edits() const { return FEdits; }

private:
    void ShowCounts();

    TPersoneelGezinFiscaal FFiscaal;
    QList<QLineEdit*> FEdits;
};
