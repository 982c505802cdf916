#pragma once
// The declaration of a work accident of a staff member: the employer, the
// victim and the employment, the accident, care and absence, witnesses,
// police report, liable third parties and prevention, on ten pages, with
// its seven prints. Opened after the server made the declaration (job 476:
// the document wizard, or the accident record of the school).

#include "Frmdocdetails.h"

#include <QList>

class QTabWidget;
class TQumoDBCheckFlags;
class TSelectGemeenteFrame;

class TArbeidsOngevalAangifteForm : public TDocDetailsForm
{
    QUMO_FORM_CLASS(TArbeidsOngevalAangifteForm)
public:
    explicit TArbeidsOngevalAangifteForm(QWidget* parent = nullptr);
    ~TArbeidsOngevalAangifteForm() override;

    TQumoClientDataSet* CDSAangifte = nullptr;
    QTabWidget* PCAangifte = nullptr;
    // The check box of a bit of a bit set ("AOA_ONGEVALOPTIES", 5).
    TQumoDBCheckFlags* BitBox(const QString& field, int bit) const;
    QList<TSelectGemeenteFrame*> Gemeenten() const { return FGemeenten; }

protected:
    void MemberOpened() override;

private:
    QWidget* Pagina(const char* caption);
    void Bits(QWidget* page, QGridLayout* grid, int row, const char* field, std::initializer_list<int> bits,
              const char* caption);
    TSelectGemeenteFrame* Gemeente(QGridLayout* grid, int row, const char* field, const char* caption);

    struct TBitBox
    {
        QString Field;
        int Bit;
        TQumoDBCheckFlags* Box;
    };
    QList<TBitBox> FBitBoxes;
    QList<TSelectGemeenteFrame*> FGemeenten;
};
