#pragma once
// The check of administrative tasks of adult education: for an institution
// and a date range, the items of one of nine checks (lessons without
// complete attendance, classes without points, participants without an
// admission-test result, study certificate or approved evaluation, organised
// module variants with few participants or free places, rooms and teachers
// booked twice). Every list is read only; the screen writes nothing.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QStringList>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoLookupEdit;

class TVWOControleSchermForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOControleSchermForm)
public:
    explicit TVWOControleSchermForm(QWidget* parent = nullptr);

    static constexpr int AantalControles = 9;
    // The indexes of the box "&Controleer...".
    enum TControle { kZonderParticipaties, kZonderPunten, kZonderToelatingsproef, kZonderStudiebewijs,
                     kAantalCursisten, kVrijePlaatsen, kDubbeleLokalen, kDubbeleLesgevers,
                     kZonderGoedkeuring };

    void Ophalen();
    void Leegmaken();

    TQumoClientDataSet* Lijst(int controle) const { return FLijsten[controle]; }
    // The base filter of the certificates list.
    QString CertificaatFilter() const { return FCertificaatFilter; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void ControleGekozen();
    void UpdateActions();
    void OpleidingFilter();
    void ZetInvoer(bool aan);

    std::array<TQumoClientDataSet*, AantalControles> FLijsten{};
    std::array<TDataSource*, AantalControles> FBronnen{};
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FOpleidingen = nullptr;

    TQumoLookupEdit* LEInstelling = nullptr;
    TQumoDBDateEdit* DEVan = nullptr;
    TQumoDBDateEdit* DETot = nullptr;
    QLabel* LVan = nullptr;
    QComboBox* CBControle = nullptr;
    QSpinBox* SEAantal = nullptr;
    QCheckBox* CKZonderEvaluatiecode = nullptr;
    QCheckBox* CKOpenKlassen = nullptr;
    QCheckBox* CKAfstand = nullptr;
    QCheckBox* CKAfwijkend = nullptr;
    QWidget* PNFilter = nullptr;
    TQumoLookupEdit* LEOpleiding = nullptr;
    QStackedWidget* FPaginas = nullptr;
    QToolButton* BOphalen = nullptr;
    QAction* AOphalen = nullptr;
    QAction* ACancel = nullptr;

    QDate FServerDatum;
    QString FCertificaatFilter;
    // The training the lists are filtered on; -1 none (forgotten when a list opens).
    qint64 FOpleidingID = -1;
    bool FOpgehaald = false;
};
