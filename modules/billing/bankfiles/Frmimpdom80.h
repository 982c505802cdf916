#pragma once
// The import of a bank's Dom'80 migration file, whose lines of the creditor
// ("0") and of each migration ("1") go to the server (job 226, kind 7) once
// the file's creditor number matches the typed Dom'80 identification. The
// caption is "Fact : Extra-Import migratiebestand Dom'80". The file is read
// as it is (characters outside ASCII reach the server as question marks)
// and renamed with "Verwerkt" in front only after the server accepted it.

#include "widgets/Qumodbform.h"

class QLineEdit;
class QPushButton;

class TImpDom80Form : public TQumoDBForm
{
    QUMO_FORM_CLASS(TImpDom80Form)
public:
    explicit TImpDom80Form(QWidget* parent = nullptr);

    QLineEdit* EDom80 = nullptr;
    QLineEdit* EBestand = nullptr;
    QPushButton* BBestand = nullptr;
    QPushButton* BImport = nullptr;

    void BImportClick();

protected:
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void KiesBestand();
    QString FExportPath;
};
