#pragma once
// Asks the code and description of a copy of a test definition; the caller
// reads both after OK.

#include "basescreens_export.h"
#include "widgets/Qumoform.h"

class QLineEdit;
class QPushButton;
class TQumoClientDataSet;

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

namespace Frmpersoontestkopieer {

// The job that copies a definition: [VD_ID, -1, code, description].
inline constexpr int JobCopierenPersoneeltest = 233;

// Copies the current definition of `definities` (VD_ID, VD_CODE,
// VD_OMSCHRIJVING) under the code and description the user enters in
// `dialog` (filled with the current ones): a code that a definition of the
// list already has (exactly) is refused with "Code '" + code + "' bestaat
// reeds !!!"; otherwise job 233 runs without job id and the list is read
// again, on the row it was on. True when the job ran.
BASESCREENS_EXPORT bool KopieerDefinitie(TQumoForm& form, TQumoClientDataSet& definities,
                                         TPersoonTestKopieerForm& dialog);

} // namespace Frmpersoontestkopieer
