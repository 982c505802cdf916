#pragma once
// Asks the code and description of a copy of a test definition; the caller
// reads both after OK.

#include "basescreens_export.h"
#include "widgets/Qumoform.h"

class QLineEdit;
class QPushButton;

class BASESCREENS_EXPORT TPersoonTestKopieerForm : public TQumoForm
{
    QUMO_FORM_CLASS(TPersoonTestKopieerForm)
public:
    static constexpr int MaxCode = 10;
    static constexpr int MaxOmschrijving = 50;

    explicit TPersoonTestKopieerForm(QWidget* parent = nullptr);
    ~TPersoonTestKopieerForm() override;

    QString Code() const;
    void SetCode(const QString& code);
    QString Omschrijving() const;
    void SetOmschrijving(const QString& omschrijving);

    QLineEdit* ECode() const { return FCode; }
    QLineEdit* EOmschrijving() const { return FOmschrijving; }
    QPushButton* BOK() const { return FOK; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }

private:
    QLineEdit* FCode = nullptr;
    QLineEdit* FOmschrijving = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FAnnuleren = nullptr;
};
