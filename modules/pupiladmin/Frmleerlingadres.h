#pragma once
// The addresses tab of a pupil's card ("LL Steekkaart Adressen"): the
// pupil's addresses with exactly one official address. Posting an address
// keeps the father's, mother's and guardian's address links of the family
// tab right (asking before it links a parent's own address, linking the
// official address to father and mother without asking) and offers the
// official or a parent's address to the brothers and sisters in the school
// (job 470).
//
// TOvernameAdresForm ("LL Steekkaart Adres Overname") picks an existing
// address of a brother or sister (or of any pupil) to copy into a new row.
// TSearchLeerlingAdresForm is the tab below the pupil search.

#include "widgets/Qumodbform.h"

#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoParamClientDataset;
class TSelectGemeenteFrame;
class QLineEdit;

class TLeerlingAdresForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingAdresForm)
public:
    explicit TLeerlingAdresForm(QWidget* parent = nullptr);
    ~TLeerlingAdresForm() override;

    TQumoClientDataSet* CDSLeerlingAdressen() const { return FCDSLeerlingAdressen; }
    TQumoClientDataSet* CDSLeerlingGezin() const { return FCDSLeerlingGezin; }
    QAction* Action(const QString& objectName) const;
    // The id of the official address row, -1 when none.
    qint64 OfficieelAdresID() const { return FOffAdID; }
    // Captions the free-field labels from the code list's rows (code and
    // caption); raises "Kon label ..." for a code without a label.
    void ZetLabels(const QList<std::pair<QString, QString>>& captions);
    // Copies an address chosen in the take-over dialog (its results) into
    // a new row.
    void NeemAdresOver(class TOvernameAdresForm& dialog);

protected:
    void InitDataModule() override;

private:
    void BuildControls();
    void BindFields(TDataSet& dataSet);
    void AfterOpen();
    void NewRecord(TDataSet& dataSet);
    void TypeValidate(TField& field);
    void BeforePost(TDataSet& dataSet);
    void BeforeDelete(TDataSet& dataSet);
    void AfterPost(TDataSet& dataSet);
    void ClearGezinAdres(qint64 leerlingID, const QString& column);
    bool SetGezinAdres(qint64 leerlingID, const QString& column, qint64 adresID);
    void OpenGezin(qint64 leerlingID);
    void TelefoonFormaat(TField& field);
    void OvernameAdres();
    void LaadLabels();
    void UpdateActions();
    int InstellingID() const;

    TQumoClientDataSet* FCDSLeerlingAdressen = nullptr;
    TDataSource* FDSLeerlingAdressen = nullptr;
    TQumoClientDataSet* FCDSLeerlingGezin = nullptr;
    TQumoParamClientDataset* FTypes = nullptr;
    TQumoParamClientDataset* FPlaatsen = nullptr;
    TSelectGemeenteFrame* FGemeente = nullptr;
    QList<QAction*> FActions;
    QList<QLabel*> FVrijeLabels;

    qint64 FOffAdID = -1;
    qint64 oldtype = -1;
    qint64 ApPID = -1;
    qint64 AmPID = -1;
    qint64 AvPID = -1;
    qint64 AoPID = -1;
    bool FDoFormatTel = false;
    bool fFormatting = false;
};

class TSearchLeerlingAdresForm : public TLeerlingAdresForm
{
    QUMO_FORM_CLASS(TSearchLeerlingAdresForm)
public:
    explicit TSearchLeerlingAdresForm(QWidget* parent = nullptr);
};

class TOvernameAdresForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOvernameAdresForm)
public:
    explicit TOvernameAdresForm(QWidget* parent = nullptr);
    ~TOvernameAdresForm() override;

    // Keeps the pupil and lists the addresses of the brothers and sisters
    // (or of every pupil, with the check box off).
    void SetLLID(int llID);
    void CheckProviderName();

    TQumoClientDataSet* CDSSelectLeerlingAdres() const { return FList; }
    QCheckBox* CBBroerZus() const { return FBroerZus; }
    QComboBox* CBVelden() const { return FVelden; }
    QLineEdit* EDZoek() const { return FZoek; }
    QPushButton* BOverName() const { return FOverName; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }

    // The results of "Adres &Overname"; FAdresID -1 when nothing was chosen.
    qint64 FAdresID = -1;
    QVariant FLA_TYPEADRES_FKP, FLA_AANSPREKING_FKP, FLA_NAAM, FLA_ADRESBIJ_FKP, FLA_GEMEENTE_FK, FLA_STRAAT,
        FLA_STRAATNR, FLA_STRAATBUS, FLA_TELEFOONBIJ_FKP, FLA_TELEFOON, FLA_GSM, FLA_FAX, FLA_EMAIL;

private:
    void BOverNameClick();
    void Zoek(const QString& text);

    int FLLID = -1;
    TQumoClientDataSet* FList = nullptr;
    TDataSource* FDSList = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QCheckBox* FBroerZus = nullptr;
    QComboBox* FVelden = nullptr;
    QLineEdit* FZoek = nullptr;
    QPushButton* FOverName = nullptr;
    QPushButton* FAnnuleren = nullptr;
};
