#pragma once
// The base of the family screens of a pupil (the pupils' card and the
// arts-school pupil): the family row of the pupil ("DSPLeerlingGezin", one
// row keyed by LL_ID, never inserted or deleted), the links to brothers and
// sisters in the database ("DSPLeerlingBroerZus") with the picker that fills
// a new or edited link, the address lists of the parents (one copy of
// "DSPSelectAdressenExtra" per address field, each with its own filter) and
// the prints with the institution of the master chain.
//
// A derived screen passes its address lists to the constructor, lays out its
// own controls with the helpers below and adds its field checks in
// BindFields:
//
//     TDKOLeerlingGezinForm::TDKOLeerlingGezinForm(QWidget* parent)
//         : TLeerlingGezinBaseForm(parent, {{"LL_VADERADRES_FK", "(LA_TYPEADRES = 'O') or ..."}})
//
// The sibling actions are "AAddBrotherSister" and "ADeleteBrotherSister"
// (CreateBroerZusActies); both follow the family row and the sibling list.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class QAction;
class QLineEdit;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoLookupEdit;

class BASESCREENS_EXPORT TLeerlingGezinBaseForm : public TQumoDBForm
{
public:
    ~TLeerlingGezinBaseForm() override;

    TQumoClientDataSet* CDSLeerlingGezin() const { return FCDSLeerlingGezin; }
    TQumoClientDataSet* CDSLeerlingBroerZus() const { return FCDSBroerZus; }
    // The address list of an address field ("LL_VADERADRES_FK"), nullptr
    // when the screen has none.
    TQumoClientDataSet* AdresLijst(const QString& field) const;
    QAction* Action(const QString& objectName) const;

    // The text of an address row: "%s: %s %s" of type code, street and
    // number, "/" and the box when there is one, then "%s,    %s %s" of that,
    // postcode and sub-municipality.
    static QString AdresOmschrijving(const TDataSet& dataSet);

protected:
    struct TAdresLijst
    {
        const char* Field;
        const char* Filter;
    };
    TLeerlingGezinBaseForm(QWidget* parent, std::initializer_list<TAdresLijst> adresLijsten);

    // Right after the family row opened, before its details open: the
    // screen sets the fields' look and checks.
    virtual void BindFields(TDataSet& dataSet) { Q_UNUSED(dataSet); }
    // Details of the screen's own that follow the family row, opened with
    // the siblings (before the address lists).
    virtual void OpenDetails() {}
    // After the family row opened or moved (and after UpdateActions).
    virtual void GezinChanged() {}

    // An action of the screen, run guarded.
    QAction* NieuweActie(const char* name, const QString& text, std::function<void()> run);
    // "AAddBrotherSister" and "ADeleteBrotherSister" with their texts and the
    // shared glyphs of adding and removing.
    std::pair<QAction*, QAction*> CreateBroerZusActies(const QString& toevoegen, const QString& verwijderen);
    // A look-up over its own copy of the nationalities, bound to the field.
    TQumoLookupEdit* NationaliteitLookup(const char* field, const char* name);
    // A look-up over the address list of the field, bound to it.
    TQumoLookupEdit* AdresLookup(const char* field, const char* name);
    // Blanks typed around the text are taken off as the user types.
    static void TrimWhileTyping(QLineEdit* editor);

    // The sibling actions follow the family row and the sibling list.
    void UpdateActions();
    // Whether putting a sibling row in edit opens the picker too (a new row
    // always does).
    void SetKiesBijWijzigen(bool kies) { FKiesBijWijzigen = kies; }

    TQumoClientDataSet* FCDSLeerlingGezin = nullptr;
    TDataSource* FDSLeerlingGezin = nullptr;
    TQumoClientDataSet* FCDSBroerZus = nullptr;
    TDataSource* FDSBroerZus = nullptr;
    QList<std::pair<QString, TQumoClientDataSet*>> FAdresLijsten;
    QList<QAction*> FActions;
    QList<TQumoClientDataSet*> FNationaliteiten;

private:
    bool FKiesBijWijzigen = false;

    void AddBroerZus();
    void DeleteBroerZus();
    void BroerZusKiezen(TDataSet& dataSet);
    void GetPrintParams(QStringList& params);
};
